#include "module/framework/util_hex.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <memory>

#include "engine/core/exception.h"
#include "engine/text/utf16.h"

namespace {

constexpr char kLowerDigits[] = "0123456789abcdef";

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return text;
}

// The managed runtime's Unicode names mean a fixed byte order and no byte-order mark; ICU's
// plain "UTF-16" and "UTF-32" would write one.
std::string icuName(const std::string& charset) {
  const std::string name = lower(charset);
  if (name == "utf-16" || name == "unicode" || name == "utf-16le" || name == "ucs-2") return "UTF-16LE";
  if (name == "utf-16be" || name == "unicodefffe" || name == "bigendianunicode") return "UTF-16BE";
  if (name == "utf-32" || name == "utf-32le") return "UTF-32LE";
  if (name == "utf-32be") return "UTF-32BE";
  return charset;
}

struct ConverterClose {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};

int hexDigit(char16_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The white space the number reader skips beside a digit (line feed and space never reach it).
bool skippable(char16_t c) { return c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// One pair read as a hexadecimal number: two digits, or one digit beside white space.
bool readPair(char16_t a, char16_t b, std::uint8_t& out) {
  int high = hexDigit(a), low = hexDigit(b);
  if (high >= 0 && low >= 0) {
    out = std::uint8_t(high * 16 + low);
    return true;
  }
  if (high >= 0 && skippable(b)) {
    out = std::uint8_t(high);
    return true;
  }
  if (low >= 0 && skippable(a)) {
    out = std::uint8_t(low);
    return true;
  }
  return false;
}

}  // namespace

std::vector<std::uint8_t> Util_Hex::Encode(const std::u16string& text, const std::string& charset) {
  UErrorCode status = U_ZERO_ERROR;
  // An empty name would open ICU's default converter.
  std::unique_ptr<UConverter, ConverterClose> converter(charset.empty() ? nullptr
                                                                        : ucnv_open(icuName(charset).c_str(), &status));
  if (!converter || U_FAILURE(status))
    throw engine::ArgumentException("'" + charset + "' is not a supported encoding name.", engine::ParamName("name"));
  status = U_ZERO_ERROR;
  ucnv_setSubstChars(converter.get(), "?", 1, &status);
  std::vector<std::uint8_t> out(UCNV_GET_MAX_BYTES_FOR_STRING(text.size(), ucnv_getMaxCharSize(converter.get())) + 1);
  status = U_ZERO_ERROR;
  int32_t written = ucnv_fromUChars(converter.get(), reinterpret_cast<char*>(out.data()), int32_t(out.size()),
                                    text.data(), int32_t(text.size()), &status);
  if (U_FAILURE(status))
    throw engine::ArgumentException(std::string("the text cannot be encoded: ") + u_errorName(status));
  out.resize(std::size_t(written));
  return out;
}

std::string Util_Hex::ToHex(const std::optional<std::string>& s, const std::string& charset, bool fenge) {
  if (!s) throw engine::ArgumentNullException(engine::ParamName("s"));
  std::u16string text = engine::utf8ToUtf16(*s);
  if (text.size() % 2 == 1) text += u' ';
  std::vector<std::uint8_t> bytes = Encode(text, charset);
  std::string out;
  out.reserve(bytes.size() * 3);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out += kLowerDigits[bytes[i] >> 4];
    out += kLowerDigits[bytes[i] & 0xF];
    if (fenge && i + 1 < bytes.size()) out += ',';
  }
  return out;
}

std::vector<std::uint8_t> Util_Hex::UnHex(const std::optional<std::string>& hex, const std::string& /*charset*/) {
  if (!hex) throw engine::ArgumentNullException(engine::ParamName("hex"));
  // Counted in UTF-16 units, as the scripts count their texts.
  std::u16string digits;
  for (char16_t c : engine::utf8ToUtf16(*hex))
    if (c != u',' && c != u'\n' && c != u'\\' && c != u' ') digits += c;
  if (digits.size() % 2 == 1) throw engine::ArgumentException("hex is not a valid number!", engine::ParamName("hex"));
  std::vector<std::uint8_t> bytes(digits.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (!readPair(digits[2 * i], digits[2 * i + 1], bytes[i]))
      throw engine::ArgumentException("hex is not a valid hex number!", engine::ParamName("hex"));
  return bytes;
}

std::uint8_t Util_Hex::charToByte(char16_t c) {
  const char* found = c > 0x7F ? kLowerDigits + 16 : std::find(kLowerDigits, kLowerDigits + 16, char(c));
  return found == kLowerDigits + 16 ? 255 : std::uint8_t(found - kLowerDigits);
}

// Only lower-case digits are understood: a bad high character gives 0xF0 OR the low digit
// (255 shifted left by 4 and cut to 8 bits), a bad low character gives 0xFF. An odd last
// character is ignored. Scripts rely on these values, so they stay as they are.
std::vector<std::uint8_t> Util_Hex::HexToBytes(const std::optional<std::string>& hex) {
  if (!hex) throw engine::ArgumentNullException(engine::ParamName("hex"));
  const std::u16string units = engine::utf8ToUtf16(*hex);
  std::vector<std::uint8_t> bytes(units.size() / 2);
  for (std::size_t n = 0; n < bytes.size(); ++n)
    bytes[n] = std::uint8_t((unsigned(charToByte(units[2 * n])) << 4) | charToByte(units[2 * n + 1]));
  return bytes;
}

std::string Util_Hex::BytesToHex(const std::optional<std::vector<std::uint8_t>>& bytes) {
  std::string out;
  if (!bytes) return out;
  out.reserve(bytes->size() * 2);
  for (std::uint8_t b : *bytes) {
    out += kLowerDigits[b >> 4];
    out += kLowerDigits[b & 0xF];
  }
  return out;
}
