/*
 * Converts, measures, cuts and repairs text between UTF-8 and UTF-16. All UTF-8 reading goes
 * through one strict decoder that moves the caller's position forward by at least one byte, so
 * every loop over it ends. The functions that must tell a real U+FFFD from a decoding failure
 * share a visitor that also passes the source bytes.
 */
#include "engine/text/utf16.h"

namespace engine {

namespace {

bool isContinuation(unsigned char b, unsigned char low = 0x80, unsigned char high = 0xBF) {
  return b >= low && b <= high;
}

// Calls visit(codePoint, bytes, wellFormed) for each code point of the text in order.
template <typename Visit>
void forEachCodePoint(std::string_view text, Visit&& visit) {
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t start = position;
    char32_t cp = decodeUtf8(text, position);
    // The decoder returns U+FFFD both for bad input and for a properly encoded U+FFFD; only the
    // latter has the bytes EF BF BD at its start.
    bool wellFormed = cp != kReplacementCharacter || text.substr(start, 3) == "\xEF\xBF\xBD";
    if (!visit(cp, text.substr(start, position - start), wellFormed)) return;
  }
}

// The bytes of a well-formed code point as they are, else U+FFFD.
void appendCodePoint(std::string& out, std::string_view bytes, bool wellFormed) {
  if (wellFormed)
    out.append(bytes);
  else
    appendUtf8(out, kReplacementCharacter);
}

}  // namespace

char32_t decodeUtf8(std::string_view text, std::size_t& position) {
  auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byteAt(position);
  if (lead < 0x80) {
    ++position;
    return lead;
  }
  int length;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  char32_t cp;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    ++position;  // a continuation byte or a lead byte that never occurs
    return kReplacementCharacter;
  }
  // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC. Only
  // the second byte has a narrowed range.
  for (int i = 1; i < length; ++i) {
    std::size_t at = position + std::size_t(i);
    bool ok = at < text.size() && (i == 1 ? isContinuation(byteAt(at), low, high) : isContinuation(byteAt(at)));
    if (!ok) {
      // The byte that failed is not consumed, since it may start a code point: E2 82 41 gives one
      // U+FFFD for two bytes, then 'A'.
      position += std::size_t(i);  // the maximal ill-formed subpart is one replacement
      return kReplacementCharacter;
    }
    cp = (cp << 6) | (byteAt(at) & 0x3F);
  }
  position += std::size_t(length);
  return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
  // Must come before the length is chosen, or a surrogate would be written as three ill-formed
  // bytes.
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementCharacter;
  if (cp < 0x80) {
    out.push_back(char(cp));
  } else if (cp < 0x800) {
    out.push_back(char(0xC0 | (cp >> 6)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(char(0xE0 | (cp >> 12)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (cp >> 18)));
    out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  }
}

std::size_t utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  std::size_t position = 0;
  while (position < utf8.size()) units += decodeUtf8(utf8, position) > 0xFFFF ? 2 : 1;
  return units;
}

std::u16string utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: no byte yields more than one unit, and four bytes yield two.
  out.reserve(utf8.size());
  std::size_t position = 0;
  while (position < utf8.size()) {
    char32_t cp = decodeUtf8(utf8, position);
    if (cp > 0xFFFF) {
      // The 20 bits left are split in halves: U+1F600 leaves 0xF600, giving D83D and DE00.
      cp -= 0x10000;
      out.push_back(char16_t(0xD800 + (cp >> 10)));
      out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(char16_t(cp));
    }
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  // Only a starting size; one unit can need three bytes.
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t unit = utf16[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else {
      appendUtf8(out, unit);  // a lone surrogate becomes U+FFFD
    }
  }
  return out;
}

std::string cutToUtf16Units(std::string_view utf8, std::size_t maxUnits) {
  std::string out;
  std::size_t units = 0;
  forEachCodePoint(utf8, [&](char32_t cp, std::string_view bytes, bool wellFormed) {
    std::size_t width = cp > 0xFFFF ? 2 : 1;
    // Stops at the first code point that does not fit, even if a later, narrower one would, so the
    // result stays a prefix. With maxUnits 2, 'a' followed by U+1F600 would need 3 units and gives
    // just "a".
    if (units + width > maxUnits) return false;
    units += width;
    appendCodePoint(out, bytes, wellFormed);
    return true;
  });
  return out;
}

bool isValidUtf8(std::string_view text) {
  bool valid = true;
  forEachCodePoint(text, [&](char32_t, std::string_view, bool wellFormed) {
    // The first ill-formed part ends the walk, so a later good code point cannot overwrite false;
    // empty text is valid.
    valid = wellFormed;
    return valid;
  });
  return valid;
}

std::string sanitizeUtf8(std::string_view text) {
  std::string out;
  // The output can outgrow this, as one bad byte becomes three.
  out.reserve(text.size());
  forEachCodePoint(text, [&](char32_t, std::string_view bytes, bool wellFormed) {
    appendCodePoint(out, bytes, wellFormed);
    return true;
  });
  return out;
}

}  // namespace engine
