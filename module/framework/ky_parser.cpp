#include "module/framework/ky_parser.h"

#include <unicode/uloc.h>
#include <unicode/unum.h>

#include <memory>

#include "engine/math/float_to_int.h"
#include "engine/text/number_parse.h"
#include "engine/text/utf16.h"
#include "module/framework/loger.h"

namespace kyFramework {

namespace {

// Deleter for the unique_ptr in symbolsOf, which closes the ICU formatter on each return path.
struct FormatClose {
  void operator()(UNumberFormat* format) const { unum_close(format); }
};

// The culture's number symbols, as UTF-16 texts.
struct Symbols {
  std::u16string decimal, group, minus, plus, exponent;
};

bool symbolsOf(const std::string& culture, Symbols& out) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UNumberFormat, FormatClose> format(
      unum_open(UNUM_DECIMAL, nullptr, 0, culture.c_str(), nullptr, &status));
  if (U_FAILURE(status) || !format) return false;
  auto symbol = [&](UNumberFormatSymbol which, std::u16string& text) {
    // A symbol may fill all 16 units: ICU then only warns that there is no terminator, and the
    // text is built from the length. A longer one is an error and fails the whole culture.
    UChar buffer[16];
    UErrorCode error = U_ZERO_ERROR;
    int32_t length = unum_getSymbol(format.get(), which, buffer, 16, &error);
    if (U_FAILURE(error) || length <= 0 || length > 16) return false;
    text.assign(reinterpret_cast<const char16_t*>(buffer), std::size_t(length));
    return true;
  };
  return symbol(UNUM_DECIMAL_SEPARATOR_SYMBOL, out.decimal) && symbol(UNUM_GROUPING_SEPARATOR_SYMBOL, out.group) &&
         symbol(UNUM_MINUS_SIGN_SYMBOL, out.minus) && symbol(UNUM_PLUS_SIGN_SYMBOL, out.plus) &&
         symbol(UNUM_EXPONENTIAL_SYMBOL, out.exponent);
}

// Strips the bidirectional marks some cultures put around their signs.
std::u16string withoutMarks(std::u16string text) {
  std::erase_if(text, [](char16_t c) { return c == 0x200E || c == 0x200F || c == 0x061C; });
  return text;
}

// An empty symbol must not match: the rewriting loop would advance by 0 and never end.
bool startsAt(const std::u16string& text, std::size_t at, const std::u16string& symbol) {
  return !symbol.empty() && text.compare(at, symbol.size(), symbol) == 0;
}

}  // namespace

bool ky_Parser::tryParseInCulture(const std::string& number, const std::string& culture, double& result) {
  Symbols symbols;
  if (!symbolsOf(culture, symbols)) return false;
  // Lets a bare sign in the text match a culture symbol that ICU gives with marks around it.
  symbols.minus = withoutMarks(symbols.minus);
  symbols.plus = withoutMarks(symbols.plus);
  // The text rewritten in the invariant symbols; a "." or "," that is no symbol of the
  // culture becomes a character no number contains.
  const std::u16string text = engine::utf8ToUtf16(number);
  // Where "." groups and "," is the decimal point, "1.234,5" becomes "1,234.5" and reads as
  // 1234.5. Where "." is no symbol at all, "1.5" gets the U+0001 character in its place and fails
  // instead of being read with a foreign decimal point.
  std::u16string invariant;
  for (std::size_t at = 0; at < text.size();) {
    if (startsAt(text, at, symbols.decimal)) {
      invariant += u'.';
      at += symbols.decimal.size();
    } else if (startsAt(text, at, symbols.group)) {
      invariant += u',';
      at += symbols.group.size();
    } else if (startsAt(text, at, symbols.minus)) {
      invariant += u'-';
      at += symbols.minus.size();
    } else if (startsAt(text, at, symbols.plus)) {
      invariant += u'+';
      at += symbols.plus.size();
    } else {
      char16_t c = text[at++];
      invariant += (c == u'.' || c == u',') ? u'\x01' : c;
    }
  }
  return engine::tryParseDouble(engine::utf16ToUtf8(invariant),
                                engine::NumberStyles::Float | engine::NumberStyles::AllowThousands, result);
}

std::string ky_Parser::currentCulture() { return uloc_getDefault(); }

double ky_Parser::toDouble(const std::string& number) {
  double value = 0;
  if (engine::tryParseDouble(number, engine::NumberStyles::Float, value)) return value;
  if (tryParseInCulture(number, currentCulture(), value)) return value;
  Loger::Error("Double格式转换失败:" + number);
  return 0;
}

// "-2.9" gives -2, and "3000000000" gives 2147483647 here but 3000000000 from toLong.
std::int32_t ky_Parser::toInt(const std::string& number) { return engine::saturatingToInt32(toDouble(number)); }
std::int64_t ky_Parser::toLong(const std::string& number) { return engine::saturatingToInt64(toDouble(number)); }
float ky_Parser::toFloat(const std::string& number) { return static_cast<float>(toDouble(number)); }

}  // namespace kyFramework
