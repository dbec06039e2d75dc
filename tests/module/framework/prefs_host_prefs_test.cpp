/*
 * Checks ky_PlayerPrefs as a store that answers from memory and mirrors its changes to the host.
 * An init message replaces the stored values; after that, a setter that changes a value stores it
 * at once and queues a message, which leaves in a later frame with one save behind it. Names carry
 * a prefix on the host's side but not in the getters and setters. Tests read the traffic frame by
 * frame, because the order and timing of the messages are part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/exception.h"
#include "module/framework/ky_player_prefs.h"
#include "tests/module/framework/bridge_fixture.h"

namespace {

using kyFramework::Json;
using Entries = std::vector<std::pair<std::string, std::string>>;

class HostPrefs : public testing_support::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    // An init without prefixed members empties the static store, so values from an earlier test do
    // not carry over.
    ky_PlayerPrefs::SendToGame(Json::parse(R"({"key":"playerprefs","method":"init"})"));
  }
  // What reached the host on "playerprefs", as "method key=value ...", frame by frame.
  std::vector<std::string> prefsTraffic(int frames) {
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
      // Emptied before each step, so a message is listed in the frame it left in. The "|" closes a
      // frame, and an idle frame is a lone "|".
      host().clear();
      step();
      for (const auto& m : host().messages()) {
        if (m.key != "playerprefs") continue;
        std::string line = m.method;
        for (const auto& [name, value] : m.entries) line += " " + name + "=" + value;
        out.push_back(line);
      }
      out.push_back("|");
    }
    return out;
  }
};

TEST_F(HostPrefs, ChangesGoOutFirstAndOneSaveFollowsAFrameLater) {
  ky_PlayerPrefs::SetInt("music", 1);
  ky_PlayerPrefs::SetInt("music", 1);  // unchanged: nothing
  ky_PlayerPrefs::SetFloat("volume", 0.5f);
  ky_PlayerPrefs::SetString("name", "Ann");
  // The first frame is idle, the second carries the three changes in call order, the third carries
  // the single save they share, and the fourth is idle again.
  EXPECT_EQ(prefsTraffic(4),
            (std::vector<std::string>{"|", "setint key=playerprefs_key_music value=1",
                                      "setfloat key=playerprefs_key_volume value=0.5",
                                      "setstring key=playerprefs_key_name value=Ann", "|", "save", "|", "|"}));
}

TEST_F(HostPrefs, UnchangedValuesSendNothingAndDeletionsAlwaysSend) {
  ky_PlayerPrefs::SetString("name", "Ann");
  prefsTraffic(3);
  ky_PlayerPrefs::SetString("name", "Ann");
  ky_PlayerPrefs::DeleteKey("absent");
  ky_PlayerPrefs::DeleteAll();
  // A deletion is sent even for a key that is not stored, but no save follows it: the third frame,
  // where a save would be, is idle.
  EXPECT_EQ(prefsTraffic(3),
            (std::vector<std::string>{"|", "deletekey key=playerprefs_key_absent", "deleteall", "|", "|"}));
  EXPECT_FALSE(ky_PlayerPrefs::HasKey("name"));
}

TEST_F(HostPrefs, InitLoadsPrefixedMembersByTheirJsonKind) {
  ky_PlayerPrefs::SetInt("stale", 3);
  // Strings stay strings, a number with a fraction or an exponent becomes a float, and a whole
  // number becomes an int if 32 bits can hold it. -2147483648 just fits; 4294967296 does not and
  // is skipped, as are booleans, null, lists and members without the prefix.
  ky_PlayerPrefs::SendToGame(Json::parse(R"({
      "key": "playerprefs", "method": "init",
      "playerprefs_key_volume": 0.5, "playerprefs_key_music": 1, "playerprefs_key_name": "Ann",
      "playerprefs_key_big": 1e3, "playerprefs_key_neg": -2147483648,
      "playerprefs_key_huge": 4294967296, "playerprefs_key_flag": true,
      "playerprefs_key_none": null, "playerprefs_key_list": [1], "other": 5,
      "playerprefs_key_a_playerprefs_key_b": "inner"})"));
  EXPECT_FALSE(ky_PlayerPrefs::HasKey("stale"));
  EXPECT_FLOAT_EQ(ky_PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(ky_PlayerPrefs::GetInt("music"), 1);
  EXPECT_EQ(ky_PlayerPrefs::GetString("name"), "Ann");
  EXPECT_FLOAT_EQ(ky_PlayerPrefs::GetFloat("big"), 1000.0f);  // an exponent makes a float
  EXPECT_EQ(ky_PlayerPrefs::GetInt("neg"), -2147483648);
  for (const char* skipped : {"huge", "flag", "none", "list", "other", "key", "method"})
    EXPECT_FALSE(ky_PlayerPrefs::HasKey(skipped)) << skipped;
  // Only the channel's leading prefix is taken off.
  EXPECT_EQ(ky_PlayerPrefs::GetString("a_playerprefs_key_b"), "inner");
}

TEST_F(HostPrefs, AKeyThatHoldsThePrefixTextSurvivesTheRoundTrip) {
  ky_PlayerPrefs::SetString("a_playerprefs_key_b", "v");
  steps(2);
  auto changes = sent("playerprefs", "setstring");
  ASSERT_EQ(changes.size(), 1u);
  Json back = Json::object();
  back["method"] = "init";
  // Feeds the sent name back as the host would. Removing the prefix text wherever it occurs would
  // turn the key into a_b, and the lookup below would miss it.
  back[*changes[0].find("key")] = *changes[0].find("value");
  ky_PlayerPrefs::SendToGame(back);
  EXPECT_EQ(ky_PlayerPrefs::GetString("a_playerprefs_key_b"), "v");
}

TEST_F(HostPrefs, DefaultsForAbsentKeysAndTypeErrorsForOtherTypes) {
  EXPECT_EQ(ky_PlayerPrefs::GetInt("absent", 7), 7);
  EXPECT_FLOAT_EQ(ky_PlayerPrefs::GetFloat("absent", 0.25f), 0.25f);
  EXPECT_EQ(ky_PlayerPrefs::GetString("absent", "x"), "x");
  // Asking with a default returns it without storing it.
  EXPECT_FALSE(ky_PlayerPrefs::HasKey("absent"));

  ky_PlayerPrefs::SendToGame(
      Json::parse(R"({"method":"init","playerprefs_key_i":1,"playerprefs_key_f":1.5,"playerprefs_key_s":"t"})"));
  EXPECT_THROW(ky_PlayerPrefs::GetFloat("i"), engine::InvalidCastException);
  EXPECT_THROW(ky_PlayerPrefs::GetInt("f"), engine::InvalidCastException);
  EXPECT_THROW(ky_PlayerPrefs::GetString("i"), engine::InvalidCastException);
  EXPECT_THROW(ky_PlayerPrefs::GetFloat("s"), engine::InvalidCastException);
  EXPECT_THROW(ky_PlayerPrefs::SetInt("s", 2), engine::InvalidCastException);
  EXPECT_THROW(ky_PlayerPrefs::SetString("i", "2"), engine::InvalidCastException);
  EXPECT_EQ(ky_PlayerPrefs::GetString("s"), "t");
  // The refused setters queued nothing and left the values alone, and an init is not echoed back
  // to the host either.
  EXPECT_EQ(prefsTraffic(3), (std::vector<std::string>{"|", "|", "|"}));
}

TEST_F(HostPrefs, TheHostsInitArrivesThroughTheBridgeAndAMissingMethodIsReported) {
  ASSERT_TRUE(bridge_->SendToGame(R"({"key":"playerprefs","method":"init","playerprefs_key_sound":0})"));
  ASSERT_TRUE(bridge_->SendToGame(R"({"key":"playerprefs","playerprefs_key_sound":1})"));
  // An unknown method is ignored without a report, so the single report expected below belongs to
  // the message with no method.
  ASSERT_TRUE(bridge_->SendToGame(R"({"key":"playerprefs","method":"other","playerprefs_key_sound":1})"));
  steps(3);  // dispatched in the second frame; the report leaves in the third
  // The default 5 tells a loaded 0 from an absent key, and the two later messages did not
  // overwrite it with 1.
  EXPECT_EQ(ky_PlayerPrefs::GetInt("sound", 5), 0);
  auto reports = hostLog();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].entries.at(0).first.find(".logic_later"), std::string::npos);
}

// The save latch is released with the queued call it stands for: a queue emptied by a
// clean-up (game tear-down) or refused (no scheduler) does not block later saves.
TEST_F(HostPrefs, ADroppedSaveRequestDoesNotBlockLaterSaves) {
  ky_PlayerPrefs::SetInt("music", 1);
  scheduler_->CleanUp();
  EXPECT_EQ(prefsTraffic(3), (std::vector<std::string>{"|", "|", "|"}));
  // 0 differs from the 1 set before, so this counts as a change and asks for a save again. A latch
  // still held from the dropped request would leave the save out.
  ky_PlayerPrefs::SetInt("music", 0);
  EXPECT_EQ(prefsTraffic(3),
            (std::vector<std::string>{"|", "setint key=playerprefs_key_music value=0", "|", "save", "|"}));

  engine::Object::DestroyImmediate(scheduler_->gameObject());
  ky_PlayerPrefs::SetInt("music", 2);  // stored, but nothing can leave
  EXPECT_EQ(ky_PlayerPrefs::GetInt("music"), 2);
  engine::GameObject::Create("ky_update")->AddComponent<kyFramework::ky_update>();
  // The set of 2 was refused while no scheduler existed. This one must get its save through the
  // new scheduler, and exactly one.
  ky_PlayerPrefs::SetInt("music", 3);
  auto traffic = prefsTraffic(4);
  EXPECT_EQ(std::count(traffic.begin(), traffic.end(), "save"), 1);
}

}  // namespace
