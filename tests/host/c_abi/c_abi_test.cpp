/*
 * Drives the module through its C interface as a host would and checks what comes back. The
 * fixture creates a module and registers record() with an Inbox as its user pointer; frames()
 * steps the module, and messages reach the inbox during those steps. A test therefore sends
 * something, steps a few frames and then compares the inbox or the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gamemodule/gamemodule.h"
#include "module/framework/ky_native.h"
#include "tests/support/log_capture.h"

namespace {

// Owns copies of the strings, because tests read them long after the callback has returned.
struct Received {
  std::string key;
  std::string method;
  // A list of pairs rather than a map, so the order of arrival counts in the comparison.
  std::vector<std::pair<std::string, std::string>> entries;
  bool operator==(const Received&) const = default;
};

struct Inbox {
  std::vector<Received> messages;
  // Lets the callback call back into the module that is running it.
  gamemodule* module = nullptr;
  bool destroyFromCallback = false;
};

void record(void* user, const char* key, const char* method, const char* const* names, const char* const* values,
            size_t count) {
  auto* inbox = static_cast<Inbox*>(user);
  Received message{key, method, {}};
  // names[i] belongs to values[i]. With a count of 0 neither array is read and the entries stay
  // empty.
  for (size_t i = 0; i < count; ++i) message.entries.emplace_back(names[i], values[i]);
  inbox->messages.push_back(std::move(message));
  // Comes after the message is stored, so the inbox is complete whatever the destroy does.
  if (inbox->destroyFromCallback) gamemodule_destroy(inbox->module);
}

class CAbiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = gamemodule_create();
    ASSERT_NE(module_, nullptr);
    log_.clear();  // the start scene's own start-up lines
    inbox_.module = module_;
    // Registered before the first step, so none of the start-up messages is missed.
    gamemodule_set_message_callback(module_, &record, &inbox_);
  }
  // Only one module can live at a time, so each test has to end its own before the next SetUp
  // creates one.
  void TearDown() override { gamemodule_destroy(module_); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) gamemodule_step(module_, 1.0f / 60);
  }
  // Past the start-up messages.
  void started() {
    frames(2);
    inbox_.messages.clear();
  }

  testing_support::LogCapture log_;
  gamemodule* module_ = nullptr;
  Inbox inbox_;
};

TEST_F(CAbiTest, StartMessagesReachTheCallbackInOrder) {
  frames(2);
  std::vector<std::pair<std::string, std::string>> keysAndMethods;
  for (const auto& m : inbox_.messages) keysAndMethods.emplace_back(m.key, m.method);
  EXPECT_EQ(keysAndMethods, (std::vector<std::pair<std::string, std::string>>{{"pel", "uop_navite_log"},
                                                                              {"pel", "uop_navite_log"},
                                                                              {"native", "start"},
                                                                              {"pel", "start"},
                                                                              {"pel", "uop_navite_log"}}));
  // The ("native", "start") message carries no map, which reaches the callback as a count of 0.
  EXPECT_TRUE(inbox_.messages[2].entries.empty());
}

TEST_F(CAbiTest, RepliesKeepTheModulesMapOrder) {
  started();
  // Registered in lower case while the message below says "GameMgr": it arrives only if the case
  // of the key does not matter.
  kyFramework::kyNative::AddListener("gamemgr", [](const kyFramework::Json& message) {
    kyFramework::StringMap map;
    map.Set("zeta", message.at("method").get<std::string>());
    // Set after "zeta", so a map that sorted its keys would swap the two and fail the comparison.
    map.Set("alpha", "2");
    // The map ends with this listener, but the host gets the reply a frame later, so its contents
    // must be taken during the call.
    kyFramework::kyNative::SendToNative("pel", "uop_ping_death", &map);
  });
  EXPECT_EQ(gamemodule_send_to_game(module_, R"({"key":"GameMgr","method":"nop_ping_death"})"), 1);
  // Received between frames: dispatched in the second frame, answered in the third.
  frames(3);
  EXPECT_EQ(inbox_.messages,
            (std::vector<Received>{{"pel", "uop_ping_death", {{"zeta", "nop_ping_death"}, {"alpha", "2"}}}}));
}

TEST_F(CAbiTest, MalformedTextIsRefusedWithoutItsContentInAnyLog) {
  started();
  // Empty text, valid JSON that is not an object, keys that are not strings, an object cut short
  // and one with a brace too many.
  const char* refused[] = {
      "",
      "null",
      "[]",
      "\"text\"",
      "{\"key\":null}",
      "{\"key\":[\"pel\"]}",
      "{\"key\":\"pel\",\"token\":\"SECRET-42\"",  // cut short
      "{\"key\":\"pel\",\"token\":\"SECRET-42\"}}",
  };
  for (const char* text : refused) EXPECT_EQ(gamemodule_send_to_game(module_, text), 0) << text;
  EXPECT_EQ(gamemodule_send_to_game(module_, nullptr), 0);
  EXPECT_EQ(gamemodule_send_to_game(nullptr, "{\"key\":\"pel\"}"), 0);
  // Two of the texts carry the token; an error line may say that parsing failed but must not quote
  // the text.
  EXPECT_FALSE(log_.contains("SECRET"));
  // Eight texts, eight error lines: the null text and the null module are refused too, but without
  // an error line.
  EXPECT_EQ(log_.messages(engine::LogType::Error).size(), std::size(refused));

  // The module goes on.
  frames(2);
  EXPECT_TRUE(inbox_.messages.empty());
  kyFramework::kyNative::LogToNative("alive");
  frames(2);
  ASSERT_EQ(inbox_.messages.size(), 1u);
  // LogToNative sends its text as the method name.
  EXPECT_EQ(inbox_.messages[0].method, "alive");
}

TEST_F(CAbiTest, WithoutACallbackSendsFailIntoTheEngineLog) {
  // Null takes away the callback that SetUp registered, before any message has gone out.
  gamemodule_set_message_callback(module_, nullptr, nullptr);
  frames(2);
  auto errors = log_.messages(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 5u);  // the five start-up messages, each once
  for (const auto& e : errors) EXPECT_NE(e.find("no message callback"), std::string::npos);
  frames(5);
  EXPECT_EQ(log_.messages(engine::LogType::Error).size(), 5u);  // no report loop
}

TEST_F(CAbiTest, OneModuleAtATimeAndNoDestroyFromItsOwnFrame) {
  EXPECT_EQ(gamemodule_create(), nullptr);
  inbox_.destroyFromCallback = true;
  frames(2);
  // Switched off before the next step, whose messages would otherwise try to destroy the module
  // again.
  inbox_.destroyFromCallback = false;
  EXPECT_TRUE(log_.contains("refused from inside the module's own frame"));
  gamemodule_step(module_, 1.0f / 60);  // still alive

  // Outside a frame the destroy works and makes room for a new module, which TearDown then ends.
  gamemodule_destroy(module_);
  module_ = gamemodule_create();
  EXPECT_NE(module_, nullptr);
}

}  // namespace
