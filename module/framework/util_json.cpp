#include "module/framework/util_json.h"

#include "engine/text/utf16.h"

namespace kyFramework {

namespace {

void appendUnit(std::string& out, unsigned unit) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(unit >> shift) & 0xF];
}

void appendEscaped(std::string& out, char32_t c) {
  switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    default: break;
  }
  if (c >= 0x20 && c <= 0x7E) {
    out += char(c);
  } else if (c > 0xFFFF) {
    char32_t v = c - 0x10000;
    appendUnit(out, 0xD800 + unsigned(v >> 10));
    appendUnit(out, 0xDC00 + unsigned(v & 0x3FF));
  } else {
    appendUnit(out, unsigned(c));
  }
}

void write(std::string& out, const Json& value) {
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [name, member] : value.items()) {
        if (!first) out += ',';
        first = false;
        appendJsonString(out, name);
        out += ':';
        write(out, member);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const Json& element : value) {
        if (!first) out += ',';
        first = false;
        write(out, element);
      }
      out += ']';
      return;
    }
    case Json::value_t::string:
      appendJsonString(out, value.get_ref<const std::string&>());
      return;
    default:
      // Numbers, booleans, null and binary values hold no text to escape.
      out += value.dump();
      return;
  }
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t position = 0;
  while (position < text.size()) {
    auto byte = static_cast<unsigned char>(text[position]);
    if (byte < 0x80) {
      appendEscaped(out, byte);
      ++position;
    } else {
      appendEscaped(out, engine::decodeUtf8(text, position));
    }
  }
  out += '"';
}

std::string writeJson(const Json& value) {
  std::string out;
  write(out, value);
  return out;
}

}  // namespace kyFramework

namespace {

template <class Entries>
std::string mapText(const Entries& data) {
  std::string out = "{";
  bool first = true;
  for (const auto& [name, value] : data) {
    if (!first) out += ',';
    first = false;
    kyFramework::appendJsonString(out, name);
    out += ':';
    if constexpr (requires { value.has_value(); }) {
      if (!value) {
        out += "null";
        continue;
      }
      kyFramework::appendJsonString(out, *value);
    } else {
      kyFramework::appendJsonString(out, value);
    }
  }
  out += '}';
  return out;
}

}  // namespace

std::string Util_Json::toJson(const std::vector<Entry>& data) { return mapText(data); }
std::string Util_Json::toJson(const kyFramework::StringMap& data) { return mapText(data); }

kyFramework::Json Util_Json::DictToJson(const std::vector<Entry>& data) {
  return kyFramework::Json::parse(toJson(data));
}
kyFramework::Json Util_Json::DictToJson(const kyFramework::StringMap& data) {
  return kyFramework::Json::parse(toJson(data));
}
