#pragma once
// Right-to-left text: the bidirectional embedding level of every UTF-16 unit of a text
// (FriBidi, one paragraph per '\n', each taking its direction from its first strong letter),
// the mirrored forms right-to-left runs are shaped with, and the visual order of a line.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct BidiLevels {
  // Per UTF-16 unit: odd levels run right to left. Both units of a pair share a level.
  std::vector<std::uint8_t> levels;
  // Per UTF-16 unit: the level of its paragraph (0 left to right, 1 right to left).
  std::vector<std::uint8_t> paragraph;
};

// Units marked in `skip` (rich-text tags) take no part in the analysis: they neither set a
// paragraph's direction nor split a run, and take the level of the unit before them.
BidiLevels bidiLevels(const std::u16string& text, const std::vector<bool>& skip);

// The text with every character of a right-to-left unit that has a mirrored form (brackets,
// less-than and greater-than...) replaced by it; the length stays the same.
std::u16string mirrorRightToLeft(const std::u16string& text, const BidiLevels& bidi);

// Indices 0..n-1 in the order they are shown, left to right: runs at each level reversed from
// the highest level down to the lowest odd one.
std::vector<int> visualOrder(const std::vector<std::uint8_t>& levels);

}  // namespace engine
