#pragma once
// Puts a text on the system clipboard.

#include <string>

class TextManager {
 public:
  // Through the engine's text editor: the text set, all of it selected, then copied.
  static void Copy(const std::string& info);
};
