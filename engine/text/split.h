#pragma once
// A text cut at every occurrence of a separator, as the managed runtime's String.Split of
// one character does: every part in order, empty ones kept, one more than separators.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<std::string> SplitText(std::string_view text, char separator);

}  // namespace engine
