// Runtime permissions: answers from the host's service reach the request's callbacks in a
// later frame; without a service nothing is granted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/permissions.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Permission;
using engine::PermissionAnswer;

// Tests share one recorder: callbacks append a word for the kind of answer plus the permission's
// name to heard, so a single comparison checks which callback ran, for what, and in which order.
class PermissionTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    // The service is set on the Permission class itself, not on the fixture, so without this reset
    // it would carry over into the next test, and one of them starts by expecting no service.
    Permission::SetService(nullptr);
    EngineTest::TearDown();
  }
  // The callbacks capture this and write to the fixture's heard, so they must not run after the
  // fixture is gone.
  engine::PermissionCallbacks recording() {
    engine::PermissionCallbacks callbacks;
    callbacks.PermissionGranted = [this](const std::string& p) { heard.push_back("granted " + p); };
    callbacks.PermissionDenied = [this](const std::string& p) { heard.push_back("denied " + p); };
    callbacks.PermissionDeniedAndDontAskAgain = [this](const std::string& p) { heard.push_back("forever " + p); };
    return callbacks;
  }
  std::vector<std::string> heard;
};

TEST_F(PermissionTest, EachAnswerReachesItsCallbackInALaterFrame) {
  auto table = std::make_shared<engine::TablePermissionService>();
  // set only decides what a later request will be told, so "mic" is not yet authorized below;
  // authorize makes "storage" count as granted without a request.
  table->set("mic", PermissionAnswer::Granted);
  table->set("camera", PermissionAnswer::Denied);
  table->set("contacts", PermissionAnswer::DeniedAndDontAskAgain);
  table->authorize("storage");
  Permission::SetService(table);
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission("mic"));
  EXPECT_TRUE(Permission::HasUserAuthorizedPermission("storage"));

  // "other" has no entry in the table and comes back as a plain denial. Even though the table
  // knows its answers at once, nothing is heard before the step.
  for (const char* name : {"mic", "camera", "contacts", "other"}) Permission::RequestUserPermission(name, recording());
  EXPECT_TRUE(heard.empty());
  step();
  EXPECT_EQ(heard, (std::vector<std::string>{"granted mic", "denied camera", "forever contacts", "denied other"}));
  // A grant is remembered; the denials are not.
  EXPECT_TRUE(Permission::HasUserAuthorizedPermission("mic"));
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission("camera"));
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission("other"));
}

TEST_F(PermissionTest, WithoutAServiceNothingIsGrantedAndAnswersFromOtherThreadsWaitForAFrame) {
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission("mic"));
  // A request without a service is still answered, with a denial in the next frame, so a caller
  // waiting for a callback is not left hanging.
  Permission::RequestUserPermission("mic", recording());
  step();
  EXPECT_EQ(heard, std::vector<std::string>{"denied mic"});

  // A service that answers later, from a thread of its own.
  struct Later : engine::PermissionService {
    bool HasUserAuthorizedPermission(const std::string&) override { return false; }
    void RequestUserPermission(const std::string&, std::function<void(PermissionAnswer)> answer) override {
      // Holds on to the answer function so the test can choose when, and on which thread, to call
      // it.
      pending = std::move(answer);
    }
    std::function<void(PermissionAnswer)> pending;
  };
  auto later = std::make_shared<Later>();
  Permission::SetService(later);
  heard.clear();
  Permission::RequestUserPermission("mic", recording());
  steps(2);
  EXPECT_TRUE(heard.empty());
  // After join the answer has certainly been given, so an empty heard shows that it waits for the
  // frame. It also means heard is read here without racing the other thread.
  std::thread([&] { later->pending(PermissionAnswer::Granted); }).join();
  EXPECT_TRUE(heard.empty());
  step();
  EXPECT_EQ(heard, std::vector<std::string>{"granted mic"});

  // An answer after the player ended goes nowhere.
  heard.clear();
  Permission::RequestUserPermission("mic", recording());
  shutDown();
  // The service still holds a callable answer after shutdown; calling it must be harmless and must
  // not reach the callbacks.
  later->pending(PermissionAnswer::Granted);
  EXPECT_TRUE(heard.empty());
}

TEST(PermissionAnswerText, TheThreeSettingWords) {
  PermissionAnswer answer;
  ASSERT_TRUE(engine::parsePermissionAnswer("granted", answer));
  EXPECT_EQ(answer, PermissionAnswer::Granted);
  ASSERT_TRUE(engine::parsePermissionAnswer("denied-forever", answer));
  EXPECT_EQ(answer, PermissionAnswer::DeniedAndDontAskAgain);
  ASSERT_TRUE(engine::parsePermissionAnswer("denied", answer));
  EXPECT_EQ(answer, PermissionAnswer::Denied);
  // An unknown word is reported by the return value instead of being taken as one of the answers.
  EXPECT_FALSE(engine::parsePermissionAnswer("yes", answer));
}

}  // namespace
