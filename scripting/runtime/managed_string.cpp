/*
 * Converts text between managed UTF-16 strings and native UTF-8, copying plain ASCII directly and
 * leaving any other text to the engine's converters.
 */
#include "scripting/runtime/managed_string.h"

#include <mono/metadata/appdomain.h>

#include "engine/text/utf16.h"
#include "scripting/runtime/domain.h"

namespace scripting {

std::string toUtf8(MonoString* text) {
  if (!text) return {};
  const auto* units = reinterpret_cast<const char16_t*>(mono_string_chars(text));
  int length = mono_string_length(text);
  // ASCII, the common case, needs no decoding.
  std::string out;
  out.resize(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i) {
    // The partial copy in out is dropped and the whole text is converted from its start: "abé"
    // stops at the third unit and comes out as 4 bytes.
    if (units[i] >= 0x80) return engine::utf16ToUtf8(std::u16string_view(units, length));
    out[static_cast<std::size_t>(i)] = static_cast<char>(units[i]);
  }
  return out;
}

MonoString* newManagedString(std::string_view utf8) {
  // From UTF-16: Mono's own UTF-8 path costs more than twice as much.
  constexpr std::size_t kShort = 256;
  if (utf8.size() <= kShort) {
    mono_unichar2 units[kShort];
    std::size_t i = 0;
    for (; i < utf8.size() && static_cast<unsigned char>(utf8[i]) < 0x80; ++i)
      units[i] = static_cast<mono_unichar2>(utf8[i]);
    // A byte of 0x80 or above leaves i short of the size, and the whole text is then decoded
    // below. Empty text passes here with length 0.
    if (i == utf8.size()) return mono_string_new_utf16(currentMonoDomain(), units, static_cast<int32_t>(i));
  }
  std::u16string wide = engine::utf8ToUtf16(utf8);
  return mono_string_new_utf16(currentMonoDomain(), reinterpret_cast<const mono_unichar2*>(wide.data()),
                               static_cast<int32_t>(wide.size()));
}

}  // namespace scripting
