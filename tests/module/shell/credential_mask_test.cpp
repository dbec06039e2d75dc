// Which member names the log mask takes for credentials: whole names and their word parts,
// never a word that merely contains a credential word.
#include "module/shell/credential_mask.h"

#include <gtest/gtest.h>

namespace {

// Tests the mask in two layers: isCredentialName judges one member name, and maskedJsonText walks
// a whole value and puts "***" in place of what such members hold. Names are split at separators
// and at changes of case, so "userPassword" counts while "tokenizer" does not.
TEST(CredentialMask, NamesAreReadAsTheirWordParts) {
  const char* credentials[] = {
      "x-auth-token",  "X-Auth-Token", "access_key", "accessKey",     "AccessKey",           "X-Api-Key",   "apiKey",
      "APIKey",        "apikey",       "signature",  "password",      "userPassword",        "PASSWORD",    "secret",
      "client_secret", "cookie",       "Set-Cookie", "authorization", "Proxy-Authorization", "auth",        "OAuth",
      "refresh_token", "sessionId",    "session_id", "session",       "private_key",         "credentials", "pwd"};
  // A part can be harmless alone or in other company: "session" and "sessionId" are credentials
  // but "sessionCount" is not, and "key" is none although "apiKey" is.
  const char* others[] = {"author",   "authorName", "sessionCount", "session_count", "Uid",        "region", "lang",
                          "keyboard", "tokenizer",  "passage",      "secretary",     "cookieless", "key",    "id",
                          ""};
  for (const char* name : credentials) EXPECT_TRUE(Manager::isCredentialName(name)) << name;
  for (const char* name : others) EXPECT_FALSE(Manager::isCredentialName(name)) << name;
}

TEST(CredentialMask, OnlyCredentialMembersAreMaskedAtEveryDepth) {
  const auto message = kyFramework::Json::parse(
      R"({"author":"Ann","sessionCount":3,"list":[{"access_key":"K","n":1}],"signature":"S","cookie":null})");
  // The mask is a text whatever it replaces, so even the null of "cookie" becomes "***". "n"
  // beside the masked key in the list keeps its number.
  EXPECT_EQ(Manager::maskedJsonText(message),
            R"({"author":"Ann","sessionCount":3,"list":[{"access_key":"***","n":1}],"signature":"***","cookie":null})");
}

TEST(CredentialMask, ValuesNestedPastTheLimitAreMaskedWholeWithoutOverflow) {
  kyFramework::Json deep = {{"token", "T"}};
  // Wraps the credential in 100000 arrays, moving the value each round so that the growing nest is
  // never copied.
  for (int i = 0; i < 100000; ++i) {
    kyFramework::Json outer = kyFramework::Json::array();
    outer.push_back(std::move(deep));
    deep = std::move(outer);
  }
  // Neither "key" nor "deep" is a credential name, so a "***" in the result can come only from the
  // nested value.
  const std::string text = Manager::maskedJsonText({{"key", "k"}, {"deep", std::move(deep)}});
  EXPECT_EQ(text.find("\"T\""), std::string::npos);
  EXPECT_NE(text.find("\"***\""), std::string::npos);
  // A text member holding JSON nested too deep to read is masked whole as well.
  const std::string inner = std::string(600, '[') + "\"secret\"" + std::string(600, ']');
  // "msg" is no credential name either; the 600 brackets on each side are what gets the text
  // masked.
  EXPECT_EQ(Manager::maskedJsonText({{"msg", inner}}), R"({"msg":"***"})");
}

}  // namespace
