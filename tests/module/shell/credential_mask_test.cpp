// Which member names the log mask takes for credentials: whole names and their word parts,
// never a word that merely contains a credential word.
#include "module/shell/credential_mask.h"

#include <gtest/gtest.h>

namespace {

TEST(CredentialMask, NamesAreReadAsTheirWordParts) {
  const char* credentials[] = {
      "x-auth-token", "X-Auth-Token", "access_key", "accessKey", "AccessKey", "X-Api-Key", "apiKey", "APIKey",
      "apikey",       "signature",    "password",   "userPassword", "PASSWORD", "secret", "client_secret",
      "cookie",       "Set-Cookie",   "authorization", "Proxy-Authorization", "auth", "OAuth", "refresh_token",
      "sessionId",    "session_id",   "session",    "private_key", "credentials", "pwd"};
  const char* others[] = {"author", "authorName", "sessionCount", "session_count", "Uid", "region", "lang",
                          "keyboard", "tokenizer", "passage", "secretary", "cookieless", "key", "id", ""};
  for (const char* name : credentials) EXPECT_TRUE(Manager::isCredentialName(name)) << name;
  for (const char* name : others) EXPECT_FALSE(Manager::isCredentialName(name)) << name;
}

TEST(CredentialMask, OnlyCredentialMembersAreMaskedAtEveryDepth) {
  const auto message = kyFramework::Json::parse(
      R"({"author":"Ann","sessionCount":3,"list":[{"access_key":"K","n":1}],"signature":"S","cookie":null})");
  EXPECT_EQ(Manager::maskedJsonText(message),
            R"({"author":"Ann","sessionCount":3,"list":[{"access_key":"***","n":1}],"signature":"***","cookie":null})");
}

}  // namespace
