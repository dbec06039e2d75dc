#include "module/shell/credential_mask.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/json_depth.h"

namespace Manager {
namespace {

// Word parts that name a credential wherever they stand in a name.
constexpr std::array<std::string_view, 16> kCredentialWords = {
    "token",  "tokens",  "auth",       "authorization", "authentication", "password", "passwd",    "pwd",
    "secret", "secrets", "credential", "credentials",   "cookie",         "cookies",  "signature", "jwt"};
// Two word parts that name a credential together ("access_key", "sessionId"), written as
// they read glued; glued in one word they name it too ("apikey").
constexpr std::array<std::string_view, 6> kCredentialPairs = {"accesskey", "apikey",    "privatekey",
                                                              "secretkey", "sessionid", "sessionkey"};

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The word parts of a name, in lower case: split at every character that is not a letter or
// a digit and at camel-case steps ("xAuthToken", "APIKey" → "api", "key").
std::vector<std::string> wordsOf(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  };
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (!isUpper(c) && !isLower(c) && !isDigit(c)) {
      flush();
      continue;
    }
    if (isUpper(c) && i > 0) {
      const char before = name[i - 1];
      const bool afterLower = isLower(before) || isDigit(before);
      const bool endsAcronym = isUpper(before) && i + 1 < name.size() && isLower(name[i + 1]);
      if (afterLower || endsAcronym) flush();
    }
    word += isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
  }
  flush();
  return words;
}

template <std::size_t N>
bool among(const std::array<std::string_view, N>& set, std::string_view word) {
  for (std::string_view entry : set)
    if (entry == word) return true;
  return false;
}

kyFramework::Json maskValue(const kyFramework::Json& value, std::size_t depth);

// A text that is itself a JSON object or array (a header map sent as text) is masked inside
// and kept as text.
kyFramework::Json maskText(const kyFramework::Json& text, std::size_t depth) {
  const std::string& raw = text.get_ref<const std::string&>();
  // What nests too deep to be read cannot be shown safely either.
  if (engine::jsonTextDepth(raw) + depth > engine::kMaxJsonDepth) return kMaskedValue;
  kyFramework::Json inner = kyFramework::Json::parse(raw, nullptr, /*allow_exceptions=*/false);
  if (inner.is_discarded() || !inner.is_structured()) return text;
  return kyFramework::dumpCompact(maskValue(inner, depth));
}

// depth: the levels above the value, counting those of the texts it sits in. A value nested
// deeper than the module reads anything is masked whole.
kyFramework::Json maskValue(const kyFramework::Json& value, std::size_t depth) {
  if (value.is_string()) return maskText(value, depth);
  if (!value.is_structured()) return value;
  if (depth >= engine::kMaxJsonDepth) return kMaskedValue;
  if (value.is_array()) {
    kyFramework::Json out = kyFramework::Json::array();
    for (const auto& element : value) out.push_back(maskValue(element, depth + 1));
    return out;
  }
  kyFramework::Json out = kyFramework::Json::object();
  for (const auto& [name, member] : value.items())
    out[name] =
        isCredentialName(name) && !member.is_null() ? kyFramework::Json(kMaskedValue) : maskValue(member, depth + 1);
  return out;
}

}  // namespace

bool isCredentialName(std::string_view name) {
  const std::vector<std::string> words = wordsOf(name);
  // "session" alone is the session itself; "sessionCount" is not.
  if (words.size() == 1 && words[0] == "session") return true;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (among(kCredentialWords, words[i]) || among(kCredentialPairs, words[i])) return true;
    if (i + 1 < words.size() && among(kCredentialPairs, words[i] + words[i + 1])) return true;
  }
  return false;
}

kyFramework::Json maskCredentials(const kyFramework::Json& value) { return maskValue(value, 0); }

std::string maskedJsonText(const kyFramework::Json& value) { return kyFramework::dumpCompact(maskValue(value, 0)); }

std::string maskedRequestHeaderText(const kyFramework::Json& message) {
  auto msg = message.is_object() ? message.find("msg") : message.end();
  if (msg == message.end() || !msg->is_string()) return maskedJsonText(message);
  const kyFramework::Json inner = engine::parseJsonWithinDepth(msg->get_ref<const std::string&>());
  if (!inner.is_discarded() && inner.is_structured()) return maskedJsonText(message);
  kyFramework::Json copy = message;
  copy["msg"] = kMaskedValue;
  return maskedJsonText(copy);
}

}  // namespace Manager
