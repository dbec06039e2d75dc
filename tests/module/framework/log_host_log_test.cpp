/*
 * Checks the two routes a Pelmar_log call takes: an engine log line written at once, and named
 * texts that wait in the scheduler's queue until a later frame hands them to the host. Tests
 * therefore read the echo straight after the call and step frames before reading the host side.
 * Info texts are shortened on both routes, while huge exception texts reach the host as a head and
 * a tail. The scheduler's own failure reports end in the same host log, with or without the
 * kyNative component. Loger's plain lines depend on the static isDebug flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/exception.h"
#include "engine/text/utf16.h"
#include "module/framework/loger.h"
#include "module/framework/pelmar_log.h"
#include "tests/module/framework/bridge_fixture.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

class HostLog : public testing_support::BridgeTest {
 protected:
  // The host log entries sent once the bridge's queue has run.
  std::vector<Entries> sentEntries() {
    // Entries wait in the queue, so reading the host without stepping frames would miss what was
    // just logged.
    steps(2);
    std::vector<Entries> out;
    for (const auto& m : hostLog()) out.push_back(m.entries);
    return out;
  }
};

TEST_F(HostLog, EachLevelSendsItsKeyWithTheTagAndEchoesAtOnce) {
  Pelmar_log::l("loaded", "ResourceManager.load_finish");
  Pelmar_log::w("slow", "GameEntrace.on_gameinit");
  Pelmar_log::e("broken");
  EXPECT_EQ(log().entries().size(), 3u);  // the echo does not wait for a frame
  EXPECT_EQ(log().messages(engine::LogType::Info), std::vector<std::string>{"[ResourceManager.load_finish]loaded"});
  EXPECT_EQ(log().messages(engine::LogType::Warning), std::vector<std::string>{"[GameEntrace.on_gameinit]slow"});
  EXPECT_EQ(log().messages(engine::LogType::Error), std::vector<std::string>{"[]broken"});
  // The tag follows the level's name with nothing between them, and a call without a tag sends the
  // bare name, as uError here.
  EXPECT_EQ(sentEntries(), (std::vector<Entries>{{{"uLogResourceManager.load_finish", "loaded"}},
                                                 {{"uWarnGameEntrace.on_gameinit", "slow"}},
                                                 {{"uError", "broken"}}}));
}

TEST_F(HostLog, AnExceptionSendsItsMessageAndStackAndWritesTwoErrorLines) {
  Pelmar_log::e(engine::Exception("bad state", "at Game.Update()\nat Loop()"), "");
  EXPECT_EQ(log().messages(engine::LogType::Error),
            (std::vector<std::string>{"[]bad state", "at Game.Update()\nat Loop()"}));
  // Both texts travel in one host message, although the echo above is two lines and its stack line
  // has no brackets.
  EXPECT_EQ(sentEntries(),
            (std::vector<Entries>{{{"uError", "bad state"}, {"uStackTrace", "at Game.Update()\nat Loop()"}}}));
}

TEST_F(HostLog, AHugeStackTextReachesTheHostAsItsHeadAndTailWithWhatWasCut) {
  // A runaway recursion's stack: the same frame line, megabytes of it, between a first
  // and a last line that must survive.
  std::string stack = "at First()\n";
  while (stack.size() < 5'400'000) stack += "at Recurse(ñ)\n";
  stack += "at Last()";
  // The 40,000-byte message must be shortened as well as the stack: the loop below looks for the
  // cut marker in both entries.
  Pelmar_log::e(engine::Exception(std::string(40'000, 'm'), stack), "");
  const auto sent = sentEntries();
  ASSERT_EQ(sent.size(), 1u);
  for (const auto& [name, text] : sent[0]) {
    EXPECT_LE(text.size(), Pelmar_log::kStackLimit + 64) << name;
    // ñ takes two bytes in UTF-8, so a cut at a plain byte count could split one and leave invalid
    // text.
    EXPECT_TRUE(engine::isValidUtf8(text)) << name;
    EXPECT_NE(text.find(" bytes cut ...]"), std::string::npos) << name;
  }
  const std::string& keptStack = sent[0][1].second;
  EXPECT_EQ(keptStack.rfind("at First()", 0), 0u);
  EXPECT_EQ(keptStack.substr(keptStack.size() - 9), "at Last()");
  const std::size_t at = keptStack.find("[... ") + 5;
  const std::size_t cut = std::stoul(keptStack.substr(at));
  // Head, tail and the stated cut must add up to the original size. If the kept text were abc, a
  // marker line saying 94 bytes cut, then xyz, the head would end at index 3, three bytes would
  // follow the marker, and 3 + 3 + 94 = 100.
  EXPECT_EQ(keptStack.size() - (keptStack.find("]\n", at) + 2) + keptStack.find("\n[... ") + cut, stack.size());
  // Texts within the limit are untouched.
  EXPECT_EQ(Pelmar_log::capped("at Short()"), "at Short()");
}

TEST_F(HostLog, InfoTextsAreCutTo500Utf16UnitsNeverInsideAPair) {
  const std::string pair = "🎱";  // two UTF-16 units
  // units is the length expected after the cut. The fourth text has 498 + 2 + 1 = 501 units, so
  // the pair just fits and only the b goes. The last has 600, and each control character counts as
  // one unit.
  struct Case {
    std::string text;
    std::size_t units;
  } cases[] = {
      {std::string(501, 'a'), 500},
      {std::string(500, 'a'), 500},
      {std::string(499, 'a') + pair, 499},  // the pair would end at unit 501: left out whole
      {std::string(498, 'a') + pair + "b", 500},
      {std::string(200, 'a') + std::string(400, '\x01'), 500},
  };
  for (const auto& c : cases) {
    host().clear();
    log().clear();
    Pelmar_log::l(c.text, "t");
    auto sent = sentEntries();
    ASSERT_EQ(sent.size(), 1u);
    const std::string& value = sent[0][0].second;
    EXPECT_EQ(engine::utf16Length(value), c.units);
    EXPECT_EQ(c.text.compare(0, value.size(), value), 0);
    EXPECT_TRUE(engine::isValidUtf8(value));
    // The echo carries the shortened text too, and the tag does not count towards the 500 units.
    EXPECT_EQ(log().messages(engine::LogType::Info).at(0), "[t]" + value);
  }
  // Warnings and errors are never cut.
  host().clear();
  Pelmar_log::w(std::string(600, 'w'));
  Pelmar_log::e(std::string(600, 'e'));
  auto sent = sentEntries();
  EXPECT_EQ(sent.at(0).at(0).second.size(), 600u);
  EXPECT_EQ(sent.at(1).at(0).second.size(), 600u);
}

TEST_F(HostLog, WritesWhateverTheDebugFlagSaysAndLosesOnlyTheHostEntryWithoutAScheduler) {
  Loger::isDebug = false;
  Pelmar_log::l("kept");
  EXPECT_EQ(sentEntries().size(), 1u);

  host().clear();
  // Without the scheduler there is no queue to carry the host entry; the echo does not need one.
  engine::Object::DestroyImmediate(scheduler_->gameObject());
  Pelmar_log::e("only echoed");
  EXPECT_TRUE(log().contains("[]only echoed"));
  EXPECT_TRUE(sentEntries().empty());
}

TEST_F(HostLog, TheSchedulersFailureReportsGoToTheHostLog) {
  // The function throws later, inside the scheduler's pass, and the report's tag is the key's text
  // plus .logic_update.
  kyFramework::ky_update::doUpdate(kyFramework::Key("GameLoop"),
                                   [](float) { throw engine::Exception("tick failed", "at Tick()"); });
  steps(2);
  auto sent = sentEntries();
  ASSERT_GE(sent.size(), 1u);
  EXPECT_EQ(sent[0], (Entries{{"uErrorGameLoop.logic_update", "tick failed"}, {"uStackTrace", "at Tick()"}}));
}

// The scheduler's reports read the same before the bridge component wakes as after it.
class ReportsBeforeTheBridge : public testing_support::EngineTest {
 protected:
  // Provides a host and a scheduler but no kyNative, so the test can add that component between
  // two rounds of failures.
  void SetUp() override {
    kyFramework::native_android::SetHost(host_);
    kyFramework::installFailureReport(nullptr);
    engine::GameObject::Create("ky_update")->AddComponent<kyFramework::ky_update>();
    Loger::isDebug = false;
  }
  void TearDown() override {
    EngineTest::TearDown();
    kyFramework::kyNative::Clear();
    kyFramework::native_android::SetHost(nullptr);
  }
  // What one throwing update and one throwing TryRun leave: the engine error lines and the
  // host entries.
  std::pair<std::vector<std::string>, std::vector<Entries>> failures(const std::string& key) {
    host_->clear();
    log().clear();
    kyFramework::ky_update::TryRun([] { throw engine::Exception("try failed", "at Try()"); });
    kyFramework::ky_update::doUpdate(kyFramework::Key(key),
                                     [](float) { throw engine::Exception("tick failed", "at Tick()"); });
    // Four frames give the update time to fail and its report time to reach the host. The expected
    // lists hold one report, so a failing update that reported again in a later frame would break
    // the comparison.
    steps(4);
    std::vector<Entries> sent;
    // Other entries on this channel are skipped, so only error reports are compared.
    for (const auto& m : host_->messages("pel", "uop_navite_log"))
      if (m.entries[0].first.rfind("uError", 0) == 0) sent.push_back(m.entries);
    return {log().messages(engine::LogType::Error), sent};
  }
  std::shared_ptr<host::RecordingHost> host_ = std::make_shared<host::RecordingHost>();
};

TEST_F(ReportsBeforeTheBridge, MatchThoseAfterItWakes) {
  const auto expected = [](const std::string& key) {
    return std::pair{
        std::vector<std::string>{"[" + key + ".logic_update]tick failed", "at Tick()"},
        std::vector<Entries>{{{"uError" + key + ".logic_update", "tick failed"}, {"uStackTrace", "at Tick()"}}}};
  };
  EXPECT_EQ(failures("Early"), expected("Early"));  // no TryRun lines with the debug flag off
  engine::GameObject::Create("kyNative")->AddComponent<kyFramework::kyNative>();
  steps(2);
  EXPECT_EQ(failures("Late"), expected("Late"));
}

TEST(LogerTest, TheEngineLinesAreGatedByTheDebugFlagButDebugJsonIsNot) {
  testing_support::LogCapture log;
  Loger::isDebug = false;
  Loger::Debug("d");
  Loger::Warning("w");
  Loger::Error("e");
  EXPECT_TRUE(log.entries().empty());

  Loger::DebugJson("reply", nullptr);
  Loger::DebugJson(nullptr);
  // b comes before a and the expected line keeps that order: members are written as they were
  // read, not sorted.
  kyFramework::Json value = kyFramework::Json::parse(R"({"b":"x","a":[1,2]})");
  Loger::DebugJson("reply", &value);
  EXPECT_EQ(log.messages(engine::LogType::Info),
            (std::vector<std::string>{"reply:null", "null", R"(reply:{"b":"x","a":[1,2]})"}));

  Loger::isDebug = true;
  Loger::Debug("d");
  Loger::Warning("w");
  Loger::Error("e");
  // The flag is static and outlives this test, so it is switched off again.
  Loger::isDebug = false;
  EXPECT_EQ(log.entries().size(), 6u);
  EXPECT_EQ(log.messages(engine::LogType::Error), std::vector<std::string>{"e"});
}

}  // namespace
