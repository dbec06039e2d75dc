/*
 * Breaks lines that are too wide, starting from their end, and caches the result. text() compares
 * the raw text and font size with the last ones and calls init on a change; init keeps the lines
 * that fit and passes the others to enter_text, which measures them word by word against mWidth.
 */
#include "module/ui/ky_text_left_enter.h"

#include <vector>

#include "engine/core/rect_transform.h"
#include "engine/text/split.h"
#include "engine/text/utf16.h"
#include "module/ui/util_text.h"

namespace {

// The line with every run from "<" to the next ">" deleted.
std::string withoutTags(const std::string& line) {
  // A "<" without a later ">" is kept as ordinary text, so "a < b" stays whole.
  std::string out;
  std::size_t i = 0;
  while (i < line.size()) {
    std::size_t close = line[i] == '<' ? line.find('>', i + 1) : std::string::npos;
    if (close == std::string::npos) {
      out += line[i++];
      continue;
    }
    i = close + 1;
  }
  return out;
}

}  // namespace

const std::string& ky_TextLeftEnter::text() const {
  auto* self = const_cast<ky_TextLeftEnter*>(this);
  if (Text::text() != last_text || fontSize() != last_size) {
    self->last_text = Text::text();
    self->last_size = fontSize();
    self->init();
  }
  return r_text;
}

void ky_TextLeftEnter::init() {
  engine::RectTransform* rect = rectTransform();
  mWidth = rect ? rect->sizeDelta().x : 0.0f;
  if (!_isLeft) {
    r_text = last_text;
    return;
  }
  std::string out;
  for (const std::string& line : engine::SplitText(last_text, '\n')) {
    if (mWidth >= Util_Text::GetTextWidth(this, withoutTags(line)) || engine::utf16Length(line) < 2)
      out += line + "\n";
    else
      out += enter_text(line);
  }
  out.pop_back();  // The last "\n".
  r_text = out;
}

// If the box holds two words but not three, "one two three" gives the line "two three" and then
// the line "one".
std::string ky_TextLeftEnter::enter_text(const std::string& line) const {
  const std::vector<std::string> words = engine::SplitText(line, ' ');
  std::string result;
  std::string piece = "\n";
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    const std::string candidate = piece.size() > 1 ? *word + " " + piece : *word + piece;
    if (Util_Text::GetTextWidth(this, candidate) <= mWidth) {
      piece = candidate;
    } else if (piece == "\n") {
      result += candidate;  // A word wider than the box, alone on its line.
    } else {
      result += piece;
      // The word starts the next piece unmeasured; if it is too wide, the next word cannot join it
      // and it is written alone.
      piece = *word + "\n";
    }
  }
  // A piece that holds no word would only add an empty line.
  return piece == "\n" ? result : result + piece;
}
