// test_nPoint's apex and ky_deathCheck's probe.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "module/framework/debug_helpers.h"
#include "module/framework/loger.h"
#include "tests/module/framework/bridge_fixture.h"

namespace {

using kyFramework::ky_deathCheck;
using kyFramework::test_nPoint;

TEST(TestNPoint, TheApexLiesLeftOfTheBaseAtNTimesItsLength) {
  struct Case {
    engine::Vector2 p1, p2;
    float n;
    engine::Vector2 apex;
  };
  // The apex is the middle of the base plus n times its length, measured to the left of p1 to p2.
  // For (0,0) to (2,0) with n 0.5 that is (1,0) moved up by 1, giving (1,1). Swapping the two
  // points turns the side over, hence (1,-1) in the third row.
  const Case cases[] = {
      {{0, 0}, {2, 0}, 0.5f, {1, 1}},
      {{0, 0}, {0, 2}, 0.5f, {-1, 1}},
      {{2, 0}, {0, 0}, 0.5f, {1, -1}},
      {{0, 0}, {2, 0}, 1.0f, {1, 2}},
  };
  for (const auto& c : cases) {
    engine::Vector2 apex = test_nPoint::get_points_n(c.p1, c.p2, c.n);
    EXPECT_NEAR(apex.x, c.apex.x, 1e-6f);
    EXPECT_NEAR(apex.y, c.apex.y, 1e-6f);
  }
  // A base of no length has no direction, so both coordinates come out as NaN. That needs isnan,
  // because NaN compares unequal to everything, itself included.
  engine::Vector2 same = test_nPoint::get_points_n({1, 1}, {1, 1}, 0.5f);
  EXPECT_TRUE(std::isnan(same.x) && std::isnan(same.y));
}

class DebugHelpers : public testing_support::BridgeTest {
 protected:
  // isDebug is static and test_nPoint switches it on, so without this reset it would stay on for
  // later tests in the same process.
  void TearDown() override {
    BridgeTest::TearDown();
    Loger::isDebug = false;
  }
};

TEST_F(DebugHelpers, TestNPointSwitchesDebugOnAndMovesItsThirdObjectEveryFrame) {
  auto* a = engine::GameObject::Create("p1");
  auto* b = engine::GameObject::Create("p2");
  auto* c = engine::GameObject::Create("P3");
  // The z of 7 is there to be ignored: the third object must end at z 0.
  b->transform()->setLocalPosition({2, 0, 7});
  auto* point = engine::GameObject::Create("point")->AddComponent<test_nPoint>();
  point->p1 = a;
  point->p2 = b;
  point->P3 = c;
  step();
  EXPECT_TRUE(Loger::isDebug);
  EXPECT_NEAR(c->transform()->localPosition().x, 1, 1e-6f);
  EXPECT_NEAR(c->transform()->localPosition().y, 1, 1e-6f);
  EXPECT_EQ(c->transform()->localPosition().z, 0);
  // The whole list is compared, so a second calculation in the frame would fail too. n is not set
  // here, so the numbers rest on the component's default: nLen 1 from pLen 2 means 0.5. st and st1
  // add up to st2, a quarter turn plus an eighth, and bLen is the square root of 1 + 1.
  EXPECT_EQ(log().messages(engine::LogType::Info),
            (std::vector<std::string>{"lx:2", "ly:0", "pLen:2", "nLen:1", "aLen:1", "bLen:1.414214", "st:1.570796",
                                      "st1:0.7853981", "st2:2.356194", "cLen:-0.9999999", "dLen:0.9999999",
                                      "result:(1.0, 1.0)"}));
}

TEST_F(DebugHelpers, TheDeathCheckMakesItsFileOnceAndFindsTheClockRunning) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("death_check_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string saved = ky_deathCheck::savePath;
  ky_deathCheck::savePath = (dir / "log.txt").string();
  // Shortened from the 3000 ms put back at the end, since the test waits for three checks.
  ky_deathCheck::check_interval = std::chrono::milliseconds(30);

  // The counter is static and may not start at 0, so the waits below compare with this value plus
  // the checks already finished.
  const int before = ky_deathCheck::checksFinished();
  ky_deathCheck::Start();
  EXPECT_TRUE(fs::exists(ky_deathCheck::savePath));
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // second Start. It would be lost if that call made the file anew.
  std::ofstream(ky_deathCheck::savePath) << "kept";
  // Frames run while the check waits.
  while (ky_deathCheck::checksFinished() == before) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(ky_deathCheck::test);
  ky_deathCheck::Start();  // the file is there: left as it is
  std::ifstream in(ky_deathCheck::savePath);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
  while (ky_deathCheck::checksFinished() == before + 1) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // No frame ran during the wait above; two run here before the check's update entry is expected
  // to be gone.
  steps(2);
  EXPECT_FALSE(scheduler_->event_update.ContainsKey(kyFramework::Key("ky_deathCheck")));

  // A path that cannot be made is a warning.
  ky_deathCheck::savePath = (dir / "missing" / "log.txt").string();
  log().clear();
  // The parent directory does not exist, so the file cannot be made. The check starts all the
  // same, as the wait below relies on it finishing.
  ky_deathCheck::Start();
  EXPECT_TRUE(log().contains("ky_deathCheck: cannot create \"" + ky_deathCheck::savePath + "\""));
  while (ky_deathCheck::checksFinished() == before + 2) std::this_thread::sleep_for(std::chrono::milliseconds(2));

  // All three checks have finished by now, so the shared settings can be put back and the
  // directory removed without one still waiting on them.
  ky_deathCheck::savePath = saved;
  ky_deathCheck::check_interval = std::chrono::milliseconds(3000);
  fs::remove_all(dir);
}

}  // namespace
