// The game-control methods on the channels "gamemgr", "pel" and "pelMain": answers, letter
// case, the request header and what its log line may show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/shell/game_entrance.h"
#include "module/shell/game_manager.h"
#include "tests/module/shell/shell_fixture.h"

namespace shell_testing {
namespace {

// Sends host messages as JSON text and looks at what comes out in three places: the answers to the
// host, the log lines sent to it, and the values GameManager keeps in its static members. Control
// methods are first matched by channel and method name, then the failing and the
// credential-carrying messages follow. The rule behind the credential tests is that the kept value
// stays whole while every logged copy of it is masked.
struct Case {
  const char* message;
  std::vector<host::HostMessage> answer;
};

// The channel is matched without regard to case ("PEL" answers), the method with regard to it
// ("NOP_PING_DEATH" does not). Answers go out on "pel" whichever channel asked. An empty expected
// list means that the host gets nothing at all.
TEST_F(ShellTest, ControlMethodsAnswerOnPelAndOtherMethodsAreIgnored) {
  const Case cases[] = {
      {R"({"key":"gamemgr","method":"nop_ping_death"})", {{"pel", "uop_ping_death", {}}}},
      {R"({"key":"PEL","method":"nop_ping_death"})", {{"pel", "uop_ping_death", {}}}},
      {R"({"key":"pelMain","method":"nop_sdk_version"})", {{"pel", "uop_sdk_version", {{"version", "2480"}}}}},
      {R"({"key":"pel","method":"NOP_PING_DEATH"})", {}},
      {R"({"key":"pel","method":"GameInit","path":"/nowhere"})", {}},
      {R"({"key":"pel","method":"unknown"})", {}},
      {R"({"key":"pel","method":"nop_api_request_header"})", {}},
  };
  for (const auto& c : cases) {
    // Each case compares the full message list, so what earlier cases sent has to go first.
    host().clear();
    send(c.message, 3);
    EXPECT_EQ(host().messages(), c.answer) << c.message;
  }
  // Nothing of these started or ended a game.
  EXPECT_FALSE(Manager::GameManager::GameData.has_value());
  // The header request in the table has no "msg", and such a request must leave the header unset.
  EXPECT_FALSE(Manager::GameManager::ApiRequestHeader.has_value());
  EXPECT_NE(Manager::GameManager::Instance(), nullptr);
}

// One message has a number as its method and the other has none. Each failure must be reported
// once and must not stop the messages that follow.
TEST_F(ShellTest, AMessageWithoutATextMethodFailsInsideTheDelayedCallGuard) {
  send(R"({"key":"gamemgr","method":7})", 3);
  send(R"({"key":"gamemgr"})", 3);
  int reports = 0;
  for (const auto& message : hostLog())
    for (const auto& [name, text] : message.entries) reports += name.rfind("uError", 0) == 0;
  EXPECT_EQ(reports, 2);
  // The entry goes on.
  host().clear();
  send(R"({"key":"gamemgr","method":"nop_ping_death"})", 3);
  EXPECT_EQ(host().messages("pel", "uop_ping_death").size(), 1u);
}

// Credentials sit at three depths: directly in "msg", in a nested object, and in JSON that is
// itself held in a text member. The last has to be parsed, masked and written back as text.
TEST_F(ShellTest, TheRequestHeaderIsKeptWhileItsLogLineMasksEveryCredential) {
  const std::string message =
      R"({"key":"pel","method":"nop_api_request_header","msg":{"x-auth-token":"SECRET-1","Uid":"42",)"
      R"("region":"eu","inner":{"Authorization":"Bearer SECRET-2","password":"SECRET-3"},)"
      R"("asText":"{\"X-Auth-Token\":\"SECRET-4\",\"lang\":\"en\"}"}})";
  send(message);

  ASSERT_TRUE(Manager::GameManager::ApiRequestHeader.has_value());
  // The kept header must hold the real value; masking works on what is logged, not on this copy.
  EXPECT_EQ((*Manager::GameManager::ApiRequestHeader)["x-auth-token"], "SECRET-1");

  auto lines = hostLog(std::string("uLog") + GameEntrance::kHeaderTag);
  ASSERT_EQ(lines.size(), 1u);
  // Members keep their order and spelling, and "Uid", "region" and "lang" stay readable.
  EXPECT_EQ(lines[0], R"({"key":"pel","method":"nop_api_request_header","msg":{"x-auth-token":"***","Uid":"42",)"
                      R"("region":"eu","inner":{"Authorization":"***","password":"***"},)"
                      R"("asText":"{\"X-Auth-Token\":\"***\",\"lang\":\"en\"}"}})");
  // No line anywhere, to the host or in the engine log, holds a secret.
  for (const auto& sent : host().messages())
    for (const auto& [name, text] : sent.entries) EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
  EXPECT_FALSE(log().contains("SECRET"));
}

// Text that is not JSON has no member names to judge by, so all of it is replaced, the harmless
// "Uid: 42" included.
TEST_F(ShellTest, AHeaderSentAsPlainTextIsMaskedWholeInItsLogLine) {
  send(R"({"key":"pel","method":"nop_api_request_header","msg":"X-Auth-Token: SECRET-1\nUid: 42"})");
  ASSERT_TRUE(Manager::GameManager::ApiRequestHeader.has_value());
  EXPECT_EQ(*Manager::GameManager::ApiRequestHeader, "X-Auth-Token: SECRET-1\nUid: 42");
  auto lines = hostLog(std::string("uLog") + GameEntrance::kHeaderTag);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], R"({"key":"pel","method":"nop_api_request_header","msg":"***"})");
  EXPECT_FALSE(log().contains("SECRET"));
}

TEST_F(ShellTest, TheGameInitLineKeepsItsShapeWithEveryCredentialMasked) {
  send(R"({"key":"gamemgr","method":"gameinit","userid":"u-1","token":"SECRET-1","sessionKey":"SECRET-2",)"
       R"("extra":{"access_key":"SECRET-3","lang":"en"}})");
  auto lines = hostLog(std::string("uLog") + GameEntrance::kInitTag);
  ASSERT_FALSE(lines.empty());
  // Only the first line with this tag is compared, so starting the game may log more under it.
  // "userid" is no credential and stays.
  EXPECT_EQ(lines[0], R"({"key":"gamemgr","method":"gameinit","userid":"u-1","token":"***","sessionKey":"***",)"
                      R"("extra":{"access_key":"***","lang":"en"}})");
  for (const auto& sent : host().messages())
    for (const auto& [name, text] : sent.entries) EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
  EXPECT_FALSE(log().contains("SECRET"));
  // The game itself still reads the credentials.
  EXPECT_EQ((*Manager::GameManager::GameData)["token"], "SECRET-1");
}

}  // namespace
}  // namespace shell_testing
