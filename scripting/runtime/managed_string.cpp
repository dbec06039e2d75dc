#include "scripting/runtime/managed_string.h"

#include <mono/metadata/appdomain.h>

#include "engine/text/utf16.h"

namespace scripting {

std::string toUtf8(MonoString* text) {
  if (!text) return {};
  const auto* units = reinterpret_cast<const char16_t*>(mono_string_chars(text));
  int length = mono_string_length(text);
  // ASCII, the common case, needs no decoding.
  std::string out;
  out.resize(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i) {
    if (units[i] >= 0x80) return engine::utf16ToUtf8(std::u16string_view(units, length));
    out[static_cast<std::size_t>(i)] = static_cast<char>(units[i]);
  }
  return out;
}

MonoString* newManagedString(std::string_view utf8) {
  return mono_string_new_len(mono_domain_get(), utf8.data(), static_cast<unsigned>(utf8.size()));
}

}  // namespace scripting
