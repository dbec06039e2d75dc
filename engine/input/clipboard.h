#pragma once
// The system clipboard's text.

#include <string>

namespace engine {

class Clipboard {
 public:
  static std::string text();
  static void setText(std::string text);
};

}  // namespace engine
