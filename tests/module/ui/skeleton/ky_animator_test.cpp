// ky_animator over the animation controller: states of a controller asset playing transform
// and colour curves, forwards and backwards, stopped and disabled.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/exception.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "module/ui/skeleton/ky_animator.h"
#include "tests/support/engine_fixture.h"

namespace {

// "grow": scale x from 1 to 3 over 2 s, and the child "lid" fading out; "spin": looping.
const char* kController = R"({"states": [
  {"name": "grow", "clip": {"length": 2, "curves": [
    {"path": "", "property": "localScale.x", "curve": {"keys": [[0, 1, 1, 1], [2, 3, 1, 1]]}},
    {"path": "lid", "property": "color.a", "curve": {"keys": [[0, 1, -0.5, -0.5], [2, 0, -0.5, -0.5]]}}]}},
  {"name": "spin", "clip": {"length": 1, "loop": true, "curves": [
    {"path": "", "property": "localEulerAngles.z", "curve": {"keys": [[0, 0, 90, 90], [1, 90, 90, 90]]}}]}}
]})";

class KyAnimator : public testing_support::EngineTest {
 protected:
  KyAnimator() {
    box = engine::GameObject::Create("box", true);
    auto* lidObject = engine::GameObject::Create("lid", true);
    lidObject->transform()->SetParent(box->transform(), false);
    lid = lidObject->AddComponent<engine::Image>();
    box->AddComponent<engine::Animator>()->SetController(nlohmann::ordered_json::parse(kController));
  }
  float scaleX() const { return box->transform()->localScale().x; }
  engine::GameObject* box = nullptr;
  engine::Image* lid = nullptr;
};

TEST_F(KyAnimator, PlaysForwardsAndBackwardsFromTheOffset) {
  ky_animator anim(box);
  struct Case {
    float speed;
    float offset;
    float startScale;
    float afterHalfSecond;
  };
  // Forwards from 0.25 (0.5 s in); backwards from 1 - 0.25 (1.5 s in).
  for (const Case c : {Case{1.0f, 0.25f, 1.5f, 2.0f}, Case{-1.0f, 0.25f, 2.5f, 2.0f}, Case{2.0f, 0.0f, 1.0f, 2.0f}}) {
    anim.Play("grow", c.speed, c.offset);
    EXPECT_TRUE(box->GetComponent<engine::Animator>()->isInPlayback());
    EXPECT_FLOAT_EQ(scaleX(), c.startScale) << c.speed;
    steps(2, 0.25f);
    EXPECT_FLOAT_EQ(scaleX(), c.afterHalfSecond) << c.speed;
  }
  EXPECT_FLOAT_EQ(box->GetComponent<engine::Animator>()->normalizedTime(), 0.5f);
  EXPECT_FLOAT_EQ(lid->color().a, 0.5f);
  // Past the end a clip that does not loop holds its last value.
  steps(8, 0.25f);
  EXPECT_FLOAT_EQ(scaleX(), 3.0f);
}

TEST_F(KyAnimator, StopAndDisableHoldThePose) {
  ky_animator anim(box);
  anim.Play("spin", 1.0f, 0.5f);
  steps(1, 0.25f);
  EXPECT_NEAR(box->transform()->localEulerAngles().z, 67.5f, 1e-3f);
  anim.Stop();
  steps(4, 0.25f);
  EXPECT_NEAR(box->transform()->localEulerAngles().z, 67.5f, 1e-3f);
  anim.Play("spin", 1.0f, 0.75f);
  steps(2, 0.25f);  // loops past 1 back to 0.25
  EXPECT_NEAR(box->transform()->localEulerAngles().z, 22.5f, 1e-3f);
  anim.SetEnabled(false);
  steps(2, 0.25f);
  EXPECT_NEAR(box->transform()->localEulerAngles().z, 22.5f, 1e-3f);
  anim.SetEnabled(true);
  steps(1, 0.25f);
  EXPECT_NEAR(box->transform()->localEulerAngles().z, 45.0f, 1e-3f);
  EXPECT_THROW(anim.Play("nope", 1.0f, 0.0f), engine::ArgumentException);
  EXPECT_THROW(box->GetComponent<engine::Animator>()->SetController(nlohmann::ordered_json::parse(
                   R"({"states": [{"name": "x", "clip": {"curves": [{"property": "mass", "curve": {}}]}}]})")),
               engine::FormatException);
}

}  // namespace
