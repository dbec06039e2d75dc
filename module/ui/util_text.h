#pragma once
// Util_Text: the width of a string set in a text element's font, and strings cut to a width
// with "..." at their end.

#include <string>

namespace engine {
class Text;
}

class Util_Text {
 public:
  // The unwrapped width of str in the element's font, size, style, line spacing and
  // overflow settings, tags measured as characters, in the element's own units.
  static float GetTextWidth(const engine::Text* text, const std::string& str);
  // str when it fits width; else str cut by whole characters, at least one kept, until it
  // fits together with "...", and "..." after it (the result may still be too wide).
  static std::string LimitWidth(const engine::Text* text, const std::string& str, float width);
  // The element's text replaced by its text limited to width, or to its rectangle's width.
  static void LimitWidth(engine::Text* text, float width);
  static void LimitWidth(engine::Text* text);
};
