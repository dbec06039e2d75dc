#pragma once
// Util_Hex: texts to hexadecimal through a named text encoding and back, and raw bytes to
// hexadecimal and back. The encodings are the platform's (ICU), named as the managed
// runtime names them: "utf-16" and "unicode" are UTF-16 little-endian without a byte-order
// mark, "ascii" writes "?" for what it cannot encode.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Util_Hex {
 public:
  // The bytes of s in the encoding charset names, as lower-case hexadecimal, with "," after
  // every byte but the last when fenge is set. A text of an odd number of UTF-16 units gets
  // one space appended first. An encoding name the platform does not know raises an
  // argument error; a null s raises ArgumentNullException.
  static std::string ToHex(const std::optional<std::string>& s, const std::string& charset, bool fenge);
  // The bytes written in hex, after every ",", line feed, backslash and space is removed;
  // each pair is read as a hexadecimal number of either case. charset is not used.
  static std::vector<std::uint8_t> UnHex(const std::optional<std::string>& hex, const std::string& charset);
  // Pairs of lower-case digits; any other character counts as 255 (see the .cpp).
  static std::vector<std::uint8_t> HexToBytes(const std::optional<std::string>& hex);
  // Two lower-case digits per byte; null gives the empty text.
  static std::string BytesToHex(const std::optional<std::vector<std::uint8_t>>& bytes);

  // The UTF-16 text's bytes in the named encoding; an unknown name raises an argument error.
  static std::vector<std::uint8_t> Encode(const std::u16string& text, const std::string& charset);

 private:
  static std::uint8_t charToByte(char16_t c);
};
