#pragma once
// ky_TextLeftEnter: a text element that re-wraps its lines for right-to-left reading. A line
// wider than the element's box is broken from its end into pieces that fit, written out last
// piece first, each on a line of its own with its words in their order; a word wider than the
// box stands alone, unbroken.

#include <string>

#include "engine/ui/text.h"

class ky_TextLeftEnter : public engine::Text {
 public:
  static inline bool _isLeft = true;
  // Texts laid out already keep their wrap until their text or font size changes.
  static void setIsLeft(bool isLeft) { _isLeft = isLeft; }

  std::string last_text;
  int last_size = 0;
  std::string r_text;
  float mWidth = 0.0f;

  // The text as re-wrapped, rebuilt when the raw text or the font size changed since the
  // last read. Assigning stores the raw text.
  const std::string& text() const override;

 private:
  void init();
  std::string enter_text(const std::string& line) const;
};
