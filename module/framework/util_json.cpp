#include "module/framework/util_json.h"

#include <vector>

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
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\r':
      out += "\\r";
      return;
    default:
      break;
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

// A scalar: numbers, booleans, null and binary values hold no text to escape.
void writeScalar(std::string& out, const Json& value) {
  if (value.is_string()) {
    appendJsonString(out, value.get_ref<const std::string&>());
  } else {
    out += value.dump();
  }
}

// Walks with a stack of its own, not the native one, so that no nesting depth can overflow
// the thread's stack.
void write(std::string& out, const Json& root) {
  struct Open {
    const Json* container;
    Json::const_iterator next;
  };
  if (!root.is_structured()) {
    writeScalar(out, root);
    return;
  }
  std::vector<Open> open;
  auto enter = [&](const Json& container) {
    out += container.is_object() ? '{' : '[';
    open.push_back({&container, container.cbegin()});
  };
  enter(root);
  while (!open.empty()) {
    Open& top = open.back();
    if (top.next == top.container->cend()) {
      out += top.container->is_object() ? '}' : ']';
      open.pop_back();
      continue;
    }
    if (top.next != top.container->cbegin()) out += ',';
    const bool inObject = top.container->is_object();
    if (inObject) {
      appendJsonString(out, top.next.key());
      out += ':';
    }
    const Json& element = *top.next;
    ++top.next;
    if (element.is_structured()) {
      enter(element);  // may move `top`
    } else {
      writeScalar(out, element);
    }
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
  for (const auto& entry : data) {
    // Named members rather than a structured binding: `if constexpr (requires ...)` cannot
    // name a binding with every compiler the fuzz build uses.
    const auto& name = entry.first;
    const auto& value = entry.second;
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
