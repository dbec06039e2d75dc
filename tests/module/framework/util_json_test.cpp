// The module's JSON writer and Util_Json: compact texts in map order with one escaping that
// leaves only printable ASCII in the text.
#include <gtest/gtest.h>

#include <string>

#include "module/framework/util_json.h"

namespace {

using kyFramework::Json;

struct EscapeCase {
  const char* name;
  std::string text;
  std::string written;  // between the quotes
};

TEST(JsonWriter, EscapesEveryCharacterOutsidePrintableAsciiWithUpperCaseDigits) {
  const EscapeCase cases[] = {
      {"plain", "abc /~", "abc /~"},
      {"quote and backslash", "a\"b\\c", "a\\\"b\\\\c"},
      {"short escapes", "\b\t\n\f\r", "\\b\\t\\n\\f\\r"},
      {"other controls", std::string("\x00\x01\x1f", 3), "\\u0000\\u0001\\u001F"},
      {"delete", "\x7f", "\\u007F"},
      {"latin", "caf\xC3\xA9", "caf\\u00E9"},
      {"cjk", "\xE4\xB8\xAD", "\\u4E2D"},
      {"beyond the basic plane", "\xF0\x9F\x98\x80", "\\uD83D\\uDE00"},
      {"ill-formed",
       "a\xFF"
       "b",
       "a\\uFFFDb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(kyFramework::writeJson(Json(c.text)), "\"" + c.written + "\"");
    // The same escaping for keys, and the text reads back as it was (ill-formed input as U+FFFD).
    Json object = {{c.text, c.text}};
    std::string text = kyFramework::writeJson(object);
    EXPECT_EQ(text, "{\"" + c.written + "\":\"" + c.written + "\"}");
    for (char ch : text) {
      EXPECT_TRUE(ch >= 0x20 && ch <= 0x7E) << text;
    }
    if (std::string(c.name) != "ill-formed") {
      EXPECT_EQ(Json::parse(text), object);
    }
  }
}

TEST(JsonWriter, WritesValuesCompactlyInMemberOrder) {
  Json value = Json::parse(R"({"z":1,"a":[true,null,2.5,"x"],"m":{"k":-3},"e":{},"l":[]})");
  EXPECT_EQ(kyFramework::writeJson(value), R"({"z":1,"a":[true,null,2.5,"x"],"m":{"k":-3},"e":{},"l":[]})");
  // dumpCompact is the same writer.
  EXPECT_EQ(kyFramework::dumpCompact(Json("\xC3\xA9")), "\"\\u00E9\"");
}

TEST(JsonWriter, WritesAValueOfAnyDepthWithoutRecursion) {
  constexpr int kDepth = 200000;  // far past what the native stack holds in recursive calls
  Json deep = Json::array();
  for (int i = 1; i < kDepth; ++i) {
    Json outer = Json::object();
    outer["a"] = std::move(deep);
    deep = std::move(outer);
  }
  const std::string text = kyFramework::writeJson(deep);
  EXPECT_EQ(text.size(), std::size_t(kDepth - 1) * std::string(R"({"a":})").size() + 2);
  EXPECT_EQ(text.substr(0, 12), R"({"a":{"a":{")");
  EXPECT_EQ(text.substr(text.size() - std::size_t(kDepth - 1) - 2), "[]" + std::string(kDepth - 1, '}'));
}

TEST(UtilJson, MapsBecomeObjectTextsInMapOrderWithNullValues) {
  EXPECT_EQ(Util_Json::toJson(kyFramework::StringMap()), "{}");
  kyFramework::StringMap one;
  one.Set("a", "1");
  EXPECT_EQ(Util_Json::toJson(one), R"({"a":"1"})");
  EXPECT_EQ(Util_Json::toJson(one).size(), 9u);

  // Slot order: a removed key's slot is taken by the next new key.
  kyFramework::StringMap map;
  map.Set("b", "q\"");
  map.Set("c", "x");
  map.Set("a", "\xC3\xA9");
  map.Remove("c");
  map.Set("d", "y");
  EXPECT_EQ(Util_Json::toJson(map), R"({"b":"q\"","d":"y","a":"\u00E9"})");

  std::vector<Util_Json::Entry> withNull = {{"k", std::nullopt}, {"v", "w"}};
  EXPECT_EQ(Util_Json::toJson(withNull), R"({"k":null,"v":"w"})");
  Json read = Util_Json::DictToJson(withNull);
  EXPECT_TRUE(read["k"].is_null());
  EXPECT_EQ(read["v"], "w");
  EXPECT_EQ(Util_Json::DictToJson(map).dump(), R"({"b":"q\"","d":"y","a":"é"})");
}

}  // namespace
