#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/framework/ky_native.h"
#include "module/framework/ky_player_prefs.h"
#include "tests/module/framework/bridge_fixture.h"

namespace {

using kyFramework::Json;
using kyFramework::kyNative;
using kyFramework::StringMap;

class BridgeMessages : public testing_support::BridgeTest {
 protected:
  // A listener that writes what it received into the shared timeline.
  kyNative::Listener into(std::vector<std::string>& timeline, const std::string& name) {
    return [&timeline, name](const Json& m) { timeline.push_back(name + ":" + m.at("method").get<std::string>()); };
  }
};

TEST_F(BridgeMessages, KeysMatchWhateverTheirLetterCase) {
  std::vector<std::string> got;
  kyNative::AddListener("gamemgr", into(got, "gamemgr"));
  kyNative::AddListener("sysInfo", into(got, "sysinfo"));
  // True means that the text was accepted and queued. The listener runs in a later frame, which is
  // why nothing is compared before the steps.
  EXPECT_TRUE(bridge_->SendToGame(R"({"key":"GameMgr","method":"a"})"));
  EXPECT_TRUE(bridge_->SendToGame(R"({"key":"SYSINFO","method":"b"})"));
  EXPECT_TRUE(bridge_->SendToGame(R"({"key":"sysinfo","method":"c"})"));
  steps(2);
  EXPECT_EQ(got, (std::vector<std::string>{"gamemgr:a", "sysinfo:b", "sysinfo:c"}));
}

// Sends and dispatches share the scheduler's queue: both directions keep the order in which
// they were queued, across frames.
TEST_F(BridgeMessages, InAndOutKeepTheirQueueOrderAcrossFrames) {
  std::vector<std::string> timeline;
  struct TimelineHost : kyFramework::NativeHost {
    std::vector<std::string>* timeline;
    void SendToJava(const std::string& key, const std::string& method, const StringMap&) override {
      timeline->push_back("out " + key + ":" + method);
    }
  };
  auto recorder = std::make_shared<TimelineHost>();
  recorder->timeline = &timeline;
  kyFramework::native_android::SetHost(recorder);
  kyNative::AddListener("pel", [&](const Json& m) {
    timeline.push_back("in pel:" + m.at("method").get<std::string>());
    kyNative::SendToNative("pel", "answer-" + m.at("method").get<std::string>());
  });

  kyNative::SendToNative("grpc", "before");
  bridge_->SendToGame(R"({"key":"pel","method":"first"})");
  bridge_->SendToGame(R"({"key":"pel","method":"second"})");
  kyNative::SendToNative("grpc", "after");
  EXPECT_TRUE(timeline.empty());
  for (int frame = 0; frame < 3; ++frame) {
    step();
    timeline.push_back("frame");
  }
  EXPECT_EQ(timeline, (std::vector<std::string>{"frame",  // queued between frames: due in the second one
                                                "out grpc:before", "in pel:first", "in pel:second", "out grpc:after",
                                                "frame", "out pel:answer-first", "out pel:answer-second", "frame"}));
}

TEST_F(BridgeMessages, AMissingMapGoesOutEmpty) {
  kyNative::SendToNative("sysInfo", "");
  // Free text travels as the method of a message with the key "log", with no entries.
  kyNative::LogToNative("free text");
  StringMap empty;
  kyNative::SendToNative("ky_input", "enableinput", &empty);
  steps(2);
  EXPECT_EQ(host().messages(), (std::vector<host::HostMessage>{
                                   {"sysInfo", "", {}}, {"log", "free text", {}}, {"ky_input", "enableinput", {}}}));
}

TEST_F(BridgeMessages, TheLaterListenerReplacesTheEarlierOneEvenForQueuedMessages) {
  std::vector<std::string> got;
  kyNative::AddListener("grpc", into(got, "old"));
  kyNative::AddListener("GRPC", into(got, "new"));
  bridge_->SendToGame(R"({"key":"grpc","method":"a"})");
  // The listener is looked up at dispatch and not at receipt, so the message already queued for
  // "new" goes to "newest".
  kyNative::AddListener("grpc", into(got, "newest"));  // between receipt and dispatch
  steps(2);
  EXPECT_EQ(got, std::vector<std::string>{"newest:a"});
}

TEST_F(BridgeMessages, AfterClearAMessageIsDroppedWithTheDebugLineOfItsKeyOnly) {
  Loger::isDebug = true;
  kyNative::Clear();
  EXPECT_TRUE(
      bridge_->SendToGame(R"({"key":"PlayerPrefs","method":"init","playerprefs_key_music":1,"token":"SECRET"})"));
  steps(3);
  EXPECT_FALSE(ky_PlayerPrefs::HasKey("music"));
  EXPECT_EQ(log().messages(engine::LogType::Info), std::vector<std::string>{"[Native] no found key: PlayerPrefs"});
  EXPECT_FALSE(log().contains("SECRET"));
}

TEST_F(BridgeMessages, RefusedTextsDispatchNothingAndShowNoContent) {
  std::vector<std::string> got;
  kyNative::AddListener("pel", into(got, "pel"));
  const char* refused[] = {"",
                           "pel",
                           "[{\"key\":\"pel\"}]",
                           "{\"key\":1,\"method\":\"m\"}",
                           "{\"method\":\"gameinit\",\"userid\":\"SECRET\"}",
                           "{\"key\":\"pel\",\"method\":\"gameinit\",\"userid\":\"SECRET\"",
                           "{\"key\":\"pel\" \"userid\":\"SECRET\"}"};
  for (const char* text : refused) EXPECT_FALSE(bridge_->SendToGame(text)) << text;
  EXPECT_TRUE(bridge_->SendToGame(R"({"key":"pel","method":"ok"})"));
  steps(3);
  EXPECT_EQ(got, std::vector<std::string>{"pel:ok"});
  EXPECT_EQ(log().messages(engine::LogType::Error).size(), std::size(refused));
  EXPECT_FALSE(log().contains("SECRET"));
  EXPECT_TRUE(hostLog().empty());
}

TEST_F(BridgeMessages, FailuresInTheDispatchAreReportedUnderTheBridgesTagAndTheNextMessageRuns) {
  std::vector<std::string> got;
  kyNative::AddListener("grpc", [](const Json&) { throw engine::Exception("reply broke", "at Reply()"); });
  kyNative::AddListener("permission", into(got, "permission"));
  bridge_->SendToGame(R"({"key":"grpc","method":"call","msg":"SECRET"})");
  bridge_->SendToGame(R"({"key":"permission","method":"removed"})");
  kyNative::RemoveListener("Permission");  // between receipt and dispatch
  kyNative::AddListener("ky_input", into(got, "ky_input"));
  bridge_->SendToGame(R"({"key":"ky_input","method":"next"})");
  steps(4);
  EXPECT_EQ(got, std::vector<std::string>{"ky_input:next"});

  const std::string tag = kyFramework::Key(static_cast<const engine::Object*>(bridge_)).text() + ".logic_later";
  auto reports = hostLog();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].entries, (std::vector<std::pair<std::string, std::string>>{{"uError" + tag, "reply broke"},
                                                                                  {"uStackTrace", "at Reply()"}}));
  EXPECT_EQ(reports[1].entries.at(0).first, "uError" + tag);
  EXPECT_FALSE(log().contains("SECRET"));
}

TEST_F(BridgeMessages, AFailedSendIsWrittenToTheEngineLogOnceAndNeverToTheHost) {
  // Only the first send fails. It is not retried, and the second one still goes through.
  host().failNextSends(1);
  kyNative::SendToNative("grpc", "lost");
  kyNative::SendToNative("grpc", "kept");
  steps(5);
  // A report to the host would use the same channel that has just failed, so the host must receive
  // nothing but the kept message.
  EXPECT_EQ(host().messages(), (std::vector<host::HostMessage>{{"grpc", "kept", {}}}));
  auto errors = log().messages(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  // Searching backwards from position 0 can only match at the start, so this checks the prefix of
  // the line.
  EXPECT_EQ(errors[0].rfind("[kyNative.SendToNative.logic_later]", 0), 0u);
}

TEST_F(BridgeMessages, WithoutASchedulerNothingMovesEitherWay) {
  std::vector<std::string> got;
  kyNative::AddListener("pel", into(got, "pel"));
  // Destroyed at once, not at the end of the frame, so no scheduler is left when the messages are
  // sent.
  engine::Object::DestroyImmediate(scheduler_->gameObject());
  // Still true: the result tells whether the text was readable, not whether it will be delivered.
  EXPECT_TRUE(bridge_->SendToGame(R"({"key":"pel","method":"lost"})"));
  kyNative::SendToNative("pel", "lost");
  steps(3);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(host().count(), 0u);
}

TEST_F(BridgeMessages, TestEntriesCallTheListenerAtOnce) {
  std::vector<Json> got;
  kyNative::AddListener("gamemgr", [&](const Json& m) { got.push_back(m); });
  StringMap data;
  data.Set("game", "pool");
  // The method is added to a copy or to the map's values as one more field, after "game".
  kyNative::testSendToGame("GAMEMGR", "gameinit", &data);
  // When a JSON text is given it is passed on as it stands, so its own method "unload" wins over
  // the argument.
  kyNative::testSendToGame("gamemgr", "ignored", std::string(R"({"method":"unload"})"));
  kyNative::testSendToGame("gamemgr", "nop_ping_death");
  // No frame has run, so three results here prove that these calls do not go through the queue.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].dump(), R"({"game":"pool","method":"gameinit"})");
  EXPECT_EQ(got[1].dump(), R"({"method":"unload"})");
  EXPECT_EQ(got[2].dump(), R"({"method":"nop_ping_death"})");
  EXPECT_EQ(kyNative::RunningTime(), "ANDROID");
  try {
    // The closing brace is missing. The exception text must not quote the input, since it could
    // carry a token into a log.
    kyNative::testSendToGame("gamemgr", "", std::string(R"({"token":"SECRET")"));
    ADD_FAILURE() << "a text that is not JSON was taken";
  } catch (const engine::FormatException& e) {
    EXPECT_EQ(std::string(e.what()).find("SECRET"), std::string::npos);
  }
}

// Not based on the bridge fixture, because that one clears the start-up messages that are checked
// here.
class BridgeStart : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    kyNative::Clear();
    kyFramework::native_android::SetHost(nullptr);
    kyFramework::installFailureReport(nullptr);
  }
  std::shared_ptr<host::RecordingHost> host_ = std::make_shared<host::RecordingHost>();
};

TEST_F(BridgeStart, TheFirstBridgeStartsAndASecondOneDestroysItsOwnObject) {
  kyFramework::native_android::SetHost(host_);
  engine::GameObject::Create("ky_update")->AddComponent<kyFramework::ky_update>();
  auto* first = engine::GameObject::Create("kyNative")->AddComponent<kyNative>();
  auto* otherObject = engine::GameObject::Create("second");
  engine::Ref<engine::GameObject> other(otherObject);
  auto* second = otherObject->AddComponent<kyNative>();
  EXPECT_EQ(kyNative::ins.tryGet(), first);
  EXPECT_NE(second, first);
  steps(3);
  EXPECT_FALSE(other.alive());
  EXPECT_EQ(first->gameObject()->scene(), engine::kKeptScene);

  std::vector<std::string> order;
  for (const auto& m : host_->messages()) {
    std::string line = m.key + ":" + m.method;
    for (const auto& [name, value] : m.entries) line += " " + name + "=" + value;
    order.push_back(line);
  }
  ASSERT_GE(order.size(), 4u);
  // The scheduler's own start line may stand first; then the bridge's, in this order.
  std::vector<std::string> bridgeLines(order.end() - 4, order.end());
  EXPECT_EQ(bridgeLines,
            (std::vector<std::string>{"pel:uop_navite_log uLogkyNative.Start=kyNative Init !!!!", "native:start",
                                      "pel:start", "pel:uop_navite_log uLogkyNative.Start=SDK version: 2480"}));
  EXPECT_EQ(host_->messages("native", "start").size(), 1u);

  // The bridge registered the preferences listener when it was created.
  ASSERT_TRUE(first->SendToGame(R"({"key":"playerprefs","method":"init","playerprefs_key_music":1})"));
  steps(2);
  EXPECT_EQ(ky_PlayerPrefs::GetInt("music"), 1);
}

}  // namespace
