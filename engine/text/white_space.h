#pragma once
// White space as the managed runtime's Trim sees it: the ASCII controls tab to carriage
// return, space, U+0085, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F
// and U+3000.

#include <string_view>

namespace engine {

bool isWhiteSpace(char32_t codePoint);
// The UTF-8 text without white space at either end.
std::string_view trimWhiteSpace(std::string_view utf8);

}  // namespace engine
