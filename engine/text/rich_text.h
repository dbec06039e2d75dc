#pragma once
// The rich-text tags of the toolkit's text element: <b>, <i>, <size=N> and <color=...>
// (#RRGGBB, #RRGGBBAA or a colour name), each closed by its </...>. A tag's units are kept
// in the text (so that indices still count them) but hidden; a tag that is not one of
// these, or closes nothing that is open, stays as text.

#include <string>
#include <vector>

#include "engine/math/color32.h"

namespace engine {

struct RichTextUnit {
  bool hidden = false;  // Part of a tag.
  bool bold = false;
  bool italic = false;
  int size = 0;
  Color32 color;
};

// One entry per UTF-16 unit; with tags off every unit has the base size and colour. Sizes
// from tags are multiplied by sizeScale (the base size is given already scaled).
std::vector<RichTextUnit> parseRichText(const std::u16string& text, bool tags, int baseSize, Color32 baseColor,
                                        float sizeScale = 1.0f);

}  // namespace engine
