// PMMgr: the platform's answers through the recording host, and the host's own reports on
// the "permission" channel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/permissions.h"
#include "engine/platform/player_prefs.h"
#include "module/framework/pm_mgr.h"
#include "tests/module/framework/bridge_fixture.h"

namespace {

using engine::PermissionAnswer;
using SDK::PMMgr;

class Permissions : public testing_support::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    engine::Permission::SetService(host_);
    engine::PlayerPrefs::DeleteAll();
    Loger::isDebug = true;
    PMMgr::Init();
    // The callback holds a pointer to this fixture while PMMgr's listener table is static, so
    // TearDown has to remove it before the fixture goes away.
    PMMgr::AddPmListener(listenerKey_, [this](const std::string& name) { announced.push_back(name); });
  }
  void TearDown() override {
    PMMgr::RemovePmListener(listenerKey_);
    engine::Permission::SetService(nullptr);
    engine::PlayerPrefs::DeleteAll();
    BridgeTest::TearDown();
  }
  // Drops the opening brace to put the channel key in front: {"result":[1]} becomes
  // {"key":"permission","result":[1]}. The argument must start with a brace and hold at least one
  // member. The two frames let the scheduler deliver the report.
  void report(const std::string& json) {
    ASSERT_TRUE(bridge_->SendToGame(R"({"key":"permission",)" + json.substr(1)));
    steps(2);
  }
  std::string talk() { return engine::PlayerPrefs::GetString(PMMgr::kTalkKey, "(none)"); }
  std::vector<std::string> debugLines() { return log().messages(engine::LogType::Info); }

  // Kept as a member because keys compare by identity: removal needs this same key, not one with
  // equal text.
  kyFramework::Key listenerKey_{"test listener"};
  std::vector<std::string> announced;
};

TEST_F(Permissions, HostReportsAreRecordedAndOnlyGrantsAnnounced) {
  // Names and results are paired by position, and x has no result, so it is dropped. -1 is a
  // refusal: the camera's result is stored but not announced. 0 is a grant, and for record-audio
  // it also stores _open under the talk key.
  report(R"({"permission":["android.permission.CAMERA","android.permission.RECORD_AUDIO","x"],"result":[-1,0]})");
  EXPECT_EQ(announced, std::vector<std::string>{PMMgr::PM_AUDIO});
  EXPECT_EQ(talk(), "_open");
  EXPECT_EQ(PMMgr::results().Count(), 2);
  EXPECT_EQ(PMMgr::results().at("android.permission.CAMERA"), -1);
  EXPECT_EQ(debugLines(), (std::vector<std::string>{"权限：android.permission.CAMERA >> -1",
                                                    "权限：android.permission.RECORD_AUDIO >> 0"}));

  // A refused record-audio permission leaves nothing but its result.
  engine::PlayerPrefs::DeleteAll();
  announced.clear();
  report(R"({"permission":["android.permission.RECORD_AUDIO"],"result":[-1]})");
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(talk(), "(none)");
  EXPECT_EQ(PMMgr::results().at(PMMgr::PM_AUDIO), -1);
}

TEST_F(Permissions, ABrokenReportFailsInTheSchedulersPassAfterTheGoodPositions) {
  // Position 0 is finished before position 1 is read, so a is announced although the text "two"
  // then raises an error. The result 1 counts as a grant here, like 0.
  report(R"({"permission":["a","b"],"result":[1,"two"]})");
  EXPECT_EQ(announced, std::vector<std::string>{"a"});
  EXPECT_FALSE(log().messages(engine::LogType::Error).empty());
  announced.clear();
  log().clear();
  // With no list of names the report fails before it can announce anything.
  report(R"({"result":[1]})");
  EXPECT_TRUE(announced.empty());
  EXPECT_FALSE(log().messages(engine::LogType::Error).empty());
}

TEST_F(Permissions, RequestsAnswerInALaterFrame) {
  struct Case {
    PermissionAnswer answer;
    std::vector<std::string> announced;
    std::string callback;
    std::string line;
    std::string talk;
  };
  const Case cases[] = {
      {PermissionAnswer::Denied, {}, "false", "权限拒绝PermissionDenied:", "(none)"},
      {PermissionAnswer::DeniedAndDontAskAgain, {}, "false", "权限拒绝且不再访问PermissionDAndDA:", "(none)"},
      {PermissionAnswer::Granted, {PMMgr::PM_AUDIO}, "true", "权限允许PermissionGrated:", "_open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    announced.clear();
    engine::PlayerPrefs::DeleteAll();
    host().setPermission(PMMgr::PM_AUDIO, c.answer);
    std::vector<std::string> answers;
    log().clear();
    // False means that the permission is not held yet; the answer comes through the callback, and
    // not before the next frame.
    EXPECT_FALSE(PMMgr::GetPer_AUDIO([&](bool granted) { answers.push_back(granted ? "true" : "false"); }));
    EXPECT_TRUE(answers.empty());
    step();
    EXPECT_EQ(answers, std::vector<std::string>{c.callback});
    EXPECT_EQ(announced, c.announced);
    EXPECT_EQ(talk(), c.talk);
    // Asking writes two lines ahead of the answer's own: the permission is missing, then it is
    // being requested.
    EXPECT_EQ(debugLines(),
              (std::vector<std::string>{std::string("没有权限：") + PMMgr::PM_AUDIO,
                                        std::string("获取权限：") + PMMgr::PM_AUDIO, c.line + PMMgr::PM_AUDIO}));
    // A grant is remembered by the platform; a denial is asked again.
    EXPECT_EQ(PMMgr::CheckPermission(PMMgr::PM_AUDIO), c.answer == PermissionAnswer::Granted);
    if (c.answer == PermissionAnswer::Granted) break;
  }
}

TEST_F(Permissions, AGrantedPermissionIsNotAskedForAgain) {
  host().authorizePermission(PMMgr::PM_AUDIO);
  std::vector<std::string> requestsBefore = host().permissionRequests();
  int called = 0;
  // When the permission is already held, the return value is the whole answer. The callback is not
  // run, so a caller that waits for it would wait in vain.
  EXPECT_TRUE(PMMgr::GetPer_AUDIO([&](bool) { ++called; }));
  EXPECT_TRUE(PMMgr::CheckPermission(PMMgr::PM_AUDIO));
  steps(2);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(host().permissionRequests(), requestsBefore);
  EXPECT_TRUE(debugLines().empty());
}

TEST_F(Permissions, ListenersRunInTableOrderAndAChangeFromInsideStopsTheRest) {
  kyFramework::Key second("second"), third("third");
  PMMgr::AddPmListener(second, [&](const std::string&) {
    announced.push_back("second");
    PMMgr::RemovePmListener(second);
  });
  PMMgr::AddPmListener(third, [&](const std::string&) { announced.push_back("third"); });
  report(R"({"permission":["a","b"],"result":[0,0]})");
  // For a, the first listener records the name, then the second records itself and leaves the
  // table. That change ends the pass with an error, so third is not called and position b is not
  // handled.
  EXPECT_EQ(announced, (std::vector<std::string>{"a", "second"}));
  EXPECT_FALSE(log().messages(engine::LogType::Error).empty());
  // Keys compare by identity: an equal text is another key.
  PMMgr::RemovePmListener(kyFramework::Key("third"));
  announced.clear();
  report(R"({"permission":["c"],"result":[0]})");
  EXPECT_EQ(announced, (std::vector<std::string>{"c", "third"}));
  // The table would otherwise keep a callback that refers to this test's fixture.
  PMMgr::RemovePmListener(third);
}

TEST_F(Permissions, TheChannelGoesWithTheBridgesListenersButTheScriptListenersStay) {
  // Clear takes away PMMgr's hook on the channel: the bridge still accepts the report, but it
  // reaches no listener. The listeners are held by PMMgr itself, so calling Init again is enough
  // to reach them.
  kyFramework::kyNative::Clear();
  report(R"({"permission":["a"],"result":[0]})");
  EXPECT_TRUE(announced.empty());
  PMMgr::Init();
  report(R"({"permission":["a"],"result":[0]})");
  EXPECT_EQ(announced, std::vector<std::string>{"a"});
}

}  // namespace
