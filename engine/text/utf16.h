#pragma once
// UTF-8 texts measured and cut in UTF-16 code units, the units the managed side and the
// host's Java strings count in.
//
// Invalid UTF-8 never stops a function here: each maximal ill-formed subsequence (a stray
// continuation byte, a truncated or overlong sequence, an encoded surrogate, a value past
// U+10FFFF) reads as one U+FFFD, one unit. Functions that return UTF-8 return valid UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point starting at `position`, which moves past it (past the ill-formed part for
// U+FFFD). `position` must be below text.size().
char32_t decodeUtf8(std::string_view text, std::size_t& position);
// Appends the UTF-8 form of a code point; surrogates and values past U+10FFFF become U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);

// The number of UTF-16 units of the text: 2 for each code point above U+FFFF, else 1.
std::size_t utf16Length(std::string_view utf8);
std::u16string utf8ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

// The longest prefix of at most maxUnits UTF-16 units that ends on a code point boundary:
// a pair that would be split is left out whole.
std::string cutToUtf16Units(std::string_view utf8, std::size_t maxUnits);

bool isValidUtf8(std::string_view text);
// The text with every ill-formed part replaced by U+FFFD.
std::string sanitizeUtf8(std::string_view text);

}  // namespace engine
