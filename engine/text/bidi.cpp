/*
 * Cuts the text at each '\n' and runs FriBidi on one paragraph at a time, with UTF-16 units joined
 * into code points and skipped units left out. The resulting levels are spread back over the
 * units, so both arrays are as long as the text and indexed like it. Mirroring reads those levels
 * unit by unit, while reordering works on a bare list of levels.
 */
#include "engine/text/bidi.h"

#include <fribidi.h>

#include <algorithm>

namespace engine {

namespace {

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Levels of one paragraph, units [start, end) of the text.
void paragraphLevels(const std::u16string& text, const std::vector<bool>& skip, std::size_t start, std::size_t end,
                     BidiLevels& out) {
  std::vector<FriBidiChar> codePoints;
  std::vector<std::size_t> firstUnit;  // Of each code point.
  for (std::size_t i = start; i < end; ++i) {
    if (skip[i]) continue;
    char32_t c = text[i];
    firstUnit.push_back(i);
    // A pair becomes one code point with one entry: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
    // 0x1F600. A surrogate with no partner inside the paragraph passes through as its own value.
    if (isHighSurrogate(text[i]) && i + 1 < end && isLowSurrogate(text[i + 1])) {
      c = 0x10000 + ((char32_t(text[i]) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
      ++i;
    }
    codePoints.push_back(c);
  }
  const auto length = FriBidiStrIndex(codePoints.size());
  std::vector<FriBidiCharType> types(codePoints.size());
  std::vector<FriBidiBracketType> brackets(codePoints.size());
  std::vector<FriBidiLevel> levels(codePoints.size());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (length > 0) {
    fribidi_get_bidi_types(codePoints.data(), length, types.data());
    fribidi_get_bracket_types(codePoints.data(), length, types.data(), brackets.data());
    // Zero means FriBidi failed; the paragraph then counts as plain left to right.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0)
      std::fill(levels.begin(), levels.end(), FriBidiLevel(0)), direction = FRIBIDI_PAR_LTR;
  }
  const std::uint8_t base = FRIBIDI_IS_RTL(direction) ? 1 : 0;
  std::uint8_t last = base;
  std::size_t next = 0;
  for (std::size_t i = start; i < end; ++i) {
    // Units that begin no code point, such as low surrogates and skipped ones, repeat the level
    // before them, or the paragraph's level at its start.
    if (next < firstUnit.size() && firstUnit[next] == i) last = std::uint8_t(levels[next++]);
    out.levels[i] = last;
    out.paragraph[i] = base;
  }
  if (end < text.size()) out.levels[end] = base, out.paragraph[end] = base;  // The '\n'.
}

}  // namespace

BidiLevels bidiLevels(const std::u16string& text, const std::vector<bool>& skip) {
  BidiLevels out;
  out.levels.assign(text.size(), 0);
  out.paragraph.assign(text.size(), 0);
  std::size_t start = 0;
  // When end is text.size(), start becomes one larger and the loop stops.
  while (start <= text.size()) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    paragraphLevels(text, skip, start, end, out);
    start = end + 1;
  }
  return out;
}

std::u16string mirrorRightToLeft(const std::u16string& text, const BidiLevels& bidi) {
  std::u16string out = text;
  for (std::size_t i = 0; i < out.size(); ++i) {
    FriBidiChar mirrored = 0;
    // Every mirrored character lies in the basic plane.
    if ((bidi.levels[i] & 1) && !isHighSurrogate(out[i]) && !isLowSurrogate(out[i]) &&
        fribidi_get_mirror_char(out[i], &mirrored) && mirrored <= 0xFFFF)
      out[i] = char16_t(mirrored);
  }
  return out;
}

std::vector<int> visualOrder(const std::vector<std::uint8_t>& levels) {
  std::vector<int> order(levels.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  if (levels.empty()) return order;
  const std::uint8_t highest = *std::max_element(levels.begin(), levels.end());
  // Stays 255 when no level is odd, so the loop below does not run and the order is unchanged.
  std::uint8_t lowestOdd = 255;
  for (std::uint8_t level : levels)
    if (level & 1) lowestOdd = std::min(lowestOdd, level);
  // Levels 0 1 2 2 1 go from 0 1 2 3 4 to 0 1 3 2 4 at level 2, then to 0 4 2 3 1 at level 1.
  for (int level = highest; level >= int(lowestOdd) && level > 0; --level) {
    std::size_t i = 0;
    while (i < order.size()) {
      if (levels[std::size_t(order[i])] < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < order.size() && levels[std::size_t(order[j])] >= level) ++j;
      std::reverse(order.begin() + long(i), order.begin() + long(j));
      i = j;
    }
  }
  return order;
}

}  // namespace engine
