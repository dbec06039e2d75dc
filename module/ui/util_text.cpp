/*
 * Measures strings through the text generator with settings taken from a text element, and
 * shortens them by measuring again after each cut. The LimitWidth overloads build on each other:
 * rectangle to width, then width to string.
 */
#include "module/ui/util_text.h"

#include "engine/core/exception.h"
#include "engine/core/rect_transform.h"
#include "engine/text/text_generator.h"
#include "engine/text/utf16.h"
#include "engine/ui/text.h"

namespace {

const engine::Text& checked(const engine::Text* text) {
  if (!text) engine::throwNullReference();
  return *text;
}

}  // namespace

float Util_Text::GetTextWidth(const engine::Text* text, const std::string& str) {
  const engine::Text& t = checked(text);
  engine::TextGenerationSettings settings;
  settings.font = t.font().tryGet();
  settings.fontSize = t.fontSize();
  settings.fontStyle = t.fontStyle();
  settings.lineSpacing = t.lineSpacing();
  settings.verticalOverflow = t.verticalOverflow();
  settings.horizontalOverflow = t.horizontalOverflow();
  settings.richText = false;
  settings.scaleFactor = 1.0f;
  settings.textAnchor = engine::TextAnchor::UpperLeft;
  settings.resizeTextForBestFit = false;
  settings.generationExtents = engine::Vector2();
  settings.pivot = engine::Vector2();
  return engine::TextGenerator::PreferredWidth(str, settings);
}

std::string Util_Text::LimitWidth(const engine::Text* text, const std::string& str, float width) {
  const float d = GetTextWidth(text, "...");
  float b = GetTextWidth(text, str);
  if (!(b > width)) return str;
  std::string cut = str;
  // A character is a UTF-16 unit; a pair goes whole.
  std::size_t units = engine::utf16Length(cut);
  // With a width of 50, dots of 6 and six characters of 10 each, 60 is too wide; the cuts give 50
  // (56 with the dots), then 40 (46), so four characters stay.
  while (d + b > width && units >= 2) {
    cut = engine::cutToUtf16Units(cut, units - 1);
    // Counted afresh, since dropping a pair removes two units at once.
    units = engine::utf16Length(cut);
    b = GetTextWidth(text, cut);
  }
  return cut + "...";
}

void Util_Text::LimitWidth(engine::Text* text, float width) {
  checked(text);
  text->setText(LimitWidth(text, text->text(), width));
}

void Util_Text::LimitWidth(engine::Text* text) {
  checked(text);
  engine::RectTransform* rect = text->rectTransform();
  // Without a rectangle the width is 0, so any text with a positive width is cut as short as the
  // loop allows.
  LimitWidth(text, rect ? rect->sizeDelta().x : 0.0f);
}
