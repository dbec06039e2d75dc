// Util_Hex: texts through named encodings to hexadecimal and back, and plain byte texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/exception.h"
#include "module/framework/util_hex.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct ToHexCase {
  std::string text;
  const char* charset;
  bool fenge;
  const char* hex;
};

TEST(UtilHex, ToHexEncodesThroughTheNamedEncodingPaddingAnOddText) {
  const ToHexCase cases[] = {
      {"abc", "utf-8", false, "61626320"},
      {"ab", "UTF-8", true, "61,62"},
      {"a\n", "utf-8", false, "610a"},
      {"ab", "utf-16", false, "61006200"},
      {"ab", "unicode", true, "61,00,62,00"},
      {"ab", "utf-16BE", false, "00610062"},
      {"\xC3\xA9", "iso-8859-1", false, "e920"},
      {"\xC3\xA9\xC3\xA9", "ascii", false, "3f3f"},
      {"\xE4\xB8\xAD\xE6\x96\x87", "gb2312", false, "d6d0cec4"},
      {"\xE4\xB8\xAD", "utf-8", false, "e4b8ad20"},
      {"\xF0\x9F\x98\x80", "utf-8", false, "f09f9880"},  // two units: no padding
      {"", "utf-8", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.charset) + " " + c.text);
    EXPECT_EQ(Util_Hex::ToHex(c.text, c.charset, c.fenge), c.hex);
  }
  EXPECT_THROW(Util_Hex::ToHex("ab", "no-such-encoding", false), engine::ArgumentException);
  EXPECT_THROW(Util_Hex::ToHex("ab", "", false), engine::ArgumentException);
  EXPECT_THROW(Util_Hex::ToHex(std::nullopt, "utf-8", false), engine::ArgumentNullException);
}

TEST(UtilHex, UnHexReadsPairsOfEitherCaseAfterDroppingSeparators) {
  EXPECT_EQ(Util_Hex::UnHex("61,62", "any"), (Bytes{0x61, 0x62}));
  EXPECT_EQ(Util_Hex::UnHex("6 1\n62", "utf-8"), (Bytes{0x61, 0x62}));
  EXPECT_EQ(Util_Hex::UnHex("AbcD\\ef", ""), (Bytes{0xAB, 0xCD, 0xEF}));
  EXPECT_EQ(Util_Hex::UnHex("\t6", ""), (Bytes{0x06}));  // white space beside one digit
  EXPECT_EQ(Util_Hex::UnHex("", ""), Bytes{});

  struct Refused {
    const char* hex;
    const char* message;
  };
  const Refused refused[] = {
      {"616", "hex is not a valid number!"},
      {"6g", "hex is not a valid hex number!"},
      {"\t\r", "hex is not a valid hex number!"},
      {"-1", "hex is not a valid hex number!"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.hex);
    try {
      Util_Hex::UnHex(r.hex, "");
      ADD_FAILURE() << "no error";
    } catch (const engine::ArgumentException& e) {
      EXPECT_EQ(e.plainMessage(), r.message);
      EXPECT_EQ(e.paramName(), "hex");
    }
  }
  EXPECT_THROW(Util_Hex::UnHex(std::nullopt, ""), engine::ArgumentNullException);
}

TEST(UtilHex, HexToBytesKnowsOnlyLowerCaseDigitsAndBytesToHexWritesThem) {
  struct Case {
    const char* hex;
    Bytes bytes;
  };
  const Case cases[] = {
      {"0aff", {0x0A, 0xFF}}, {"0AFF", {0xFF, 0xFF}}, {"A0", {0xF0}}, {"abc", {0xAB}}, {"a", {}}, {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Util_Hex::HexToBytes(std::string(c.hex)), c.bytes) << c.hex;
  EXPECT_EQ(Util_Hex::BytesToHex(Bytes{0x00, 0x0F, 0xA0}), "000fa0");
  EXPECT_EQ(Util_Hex::BytesToHex(std::nullopt), "");
}

}  // namespace
