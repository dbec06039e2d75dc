/*
 * Copies a JSON value while replacing credential members with a mask. maskValue walks arrays and
 * objects and hands texts to maskText, which parses them and calls maskValue again on an object or
 * array found inside, so the two recurse into each other. The input is never changed.
 */
#include "module/shell/credential_mask.h"

#include <array>
#include <string>

namespace Manager {
namespace {

constexpr std::array<std::string_view, 11> kCredentialWords = {
    "token", "auth", "password", "passwd", "secret", "credential", "cookie", "session",
    "apikey", "api_key", "api-key"};

std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

kyFramework::Json maskValue(const kyFramework::Json& value);

// A text that is itself a JSON object or array (a header map sent as text) is masked inside
// and kept as text.
kyFramework::Json maskText(const kyFramework::Json& text) {
  const std::string& raw = text.get_ref<const std::string&>();
  kyFramework::Json inner = kyFramework::Json::parse(raw, nullptr, /*allow_exceptions=*/false);
  // Plain text and bare scalars such as "42" come back exactly as they were.
  if (inner.is_discarded() || !inner.is_structured()) return text;
  return kyFramework::dumpCompact(maskValue(inner));
}

kyFramework::Json maskValue(const kyFramework::Json& value) {
  if (value.is_string()) return maskText(value);
  if (value.is_array()) {
    kyFramework::Json out = kyFramework::Json::array();
    for (const auto& element : value) out.push_back(maskValue(element));
    return out;
  }
  if (!value.is_object()) return value;
  kyFramework::Json out = kyFramework::Json::object();
  // A credential's whole value is replaced, even an object or array, while a null one stays null.
  for (const auto& [name, member] : value.items())
    out[name] = isCredentialName(name) && !member.is_null() ? kyFramework::Json(kMaskedValue) : maskValue(member);
  return out;
}

}  // namespace

bool isCredentialName(std::string_view name) {
  const std::string lower = lowerAscii(name);
  // Matching is by substring, so "X-Auth-Token" is caught, and so is "author" because it contains
  // "auth".
  for (std::string_view word : kCredentialWords)
    if (lower.find(word) != std::string::npos) return true;
  return false;
}

kyFramework::Json maskCredentials(const kyFramework::Json& value) { return maskValue(value); }

std::string maskedJsonText(const kyFramework::Json& value) {
  return kyFramework::dumpCompact(maskValue(value));
}

}  // namespace Manager
