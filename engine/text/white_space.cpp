/*
 * Trims Unicode white space from both ends of UTF-8 text by decoding forward, returning a view
 * into the caller's bytes that lives no longer than they do.
 */
#include "engine/text/white_space.h"

#include "engine/text/utf16.h"

namespace engine {

bool isWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view trimWhiteSpace(std::string_view utf8) {
  std::size_t begin = 0;
  while (begin < utf8.size()) {
    std::size_t next = begin;
    if (!isWhiteSpace(decodeUtf8(utf8, next))) break;
    begin = next;
  }
  // Walk forward remembering where the last non-white code point ended.
  std::size_t end = begin;
  std::size_t position = begin;
  while (position < utf8.size()) {
    char32_t cp = decodeUtf8(utf8, position);
    // For " a b " end moves to 2, then 4, giving "a b"; all-white text leaves it at begin, giving
    // an empty view.
    if (!isWhiteSpace(cp)) end = position;
  }
  return utf8.substr(begin, end - begin);
}

}  // namespace engine
