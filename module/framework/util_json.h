#pragma once
// Util_Json and the module's one JSON writer. Every JSON text the module writes (host log
// lines, the scripts' JSON data, object dumps) comes from writeJson: compact, and with one
// string escaping that keeps the text plain ASCII, so that a host reading it byte by byte
// never meets a raw control or non-ASCII character.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "module/framework/host_message.h"

namespace kyFramework {

// The value as compact JSON text (no white space). Strings are escaped as
// appendJsonString does; numbers, booleans and null as the object model writes them.
std::string writeJson(const Json& value);

// Appends text as a quoted JSON string: a quote and a backslash get a backslash before
// them; backspace, tab, line feed, form feed and carriage return become \b \t \n \f \r;
// every other character below 0x20 or above 0x7E becomes \u and four upper-case hexadecimal
// digits of its UTF-16 code (a character beyond U+FFFF as its two surrogates). Ill-formed
// UTF-8 reads as U+FFFD.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace kyFramework

// A text map as JSON text or as a JSON object. Values may be null (the scripts' maps can
// hold null values); keys never are.
class Util_Json {
 public:
  using Entry = std::pair<std::string, std::optional<std::string>>;

  // "{", then each entry as "key":"value" (null as null) in the map's order, separated by
  // ",", then "}".
  static std::string toJson(const std::vector<Entry>& data);
  static std::string toJson(const kyFramework::StringMap& data);
  // toJson's text read back by the module's JSON reader.
  static kyFramework::Json DictToJson(const std::vector<Entry>& data);
  static kyFramework::Json DictToJson(const kyFramework::StringMap& data);
};
