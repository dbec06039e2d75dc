// Named keyframe curves (registry, the sampled cache), the easing functions and the spline
// helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/content/component_registry.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "module/ui/tween/ky_animation_curve.h"
#include "module/ui/tween/ky_curves.h"
#include "module/ui/tween/ky_splines.h"
#include "module/ui/ui_module_component_types.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::AnimationCurve;
using engine::GameObject;
using engine::Keyframe;
using engine::Vector3;
using kyFramework::ky_animationCurve;
using kyFramework::ky_animationCurve2;
using kyFramework::ky_bezier;
using kyFramework::ky_catmullrom;
using kyFramework::ky_curves;

using NamedCurves = testing_support::EngineTest;

TEST_F(NamedCurves, RegisterUnderTheirObjectNameHideItAndLeaveByNameAlone) {
  // Adding the component to an active object wakes it at once. Waking registers it under the
  // object's name and switches the object off, so the later lookups find curves on inactive
  // objects.
  auto* first = GameObject::Create("bounce")->AddComponent<ky_animationCurve2>();
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(ky_animationCurve2::getCurve("bounce"), first);
  auto* second = GameObject::Create("bounce")->AddComponent<ky_animationCurve2>();
  EXPECT_EQ(ky_animationCurve2::getCurve("bounce"), second);  // the last to wake
  EXPECT_EQ(ky_animationCurve::getCurve("bounce"), nullptr);  // a registry of its own
  // The lookup is case-sensitive. An unknown name gives null, while a null name is an error and
  // throws.
  EXPECT_EQ(ky_animationCurve2::getCurve("Bounce"), nullptr);
  EXPECT_THROW(ky_animationCurve2::getCurve(nullptr), engine::ArgumentNullException);
  // The entry belongs to second by now, but it is found by name alone, so destroying first takes
  // it away and second can no longer be looked up.
  engine::Object::DestroyImmediate(first->gameObject());
  EXPECT_EQ(ky_animationCurve2::getCurve("bounce"), nullptr);  // removed by name

  auto* plain = GameObject::Create("plain")->AddComponent<ky_animationCurve>();
  plain->_curve =
      std::make_shared<engine::AnimationCurve>(AnimationCurve({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0)}));
  // Flat tangents make the curve 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, which has
  // no rounding error in binary and allows an exact comparison.
  EXPECT_EQ(ky_animationCurve::getCurve("plain")->Curve(0.25f), 0.15625f);
  EXPECT_EQ(plain->Curve(0.5f), 0.5f);
  engine::Object::DestroyImmediate(second->gameObject());
  engine::Object::DestroyImmediate(plain->gameObject());
}

TEST_F(NamedCurves, TheCacheKeepsTheFirstValueOfEachSlot) {
  auto* c = GameObject::Create("cached")->AddComponent<ky_animationCurve2>();
  // The first read fills the slot. The position is scaled by 100 and truncated, so 0.505 becomes
  // 50.5 and then slot 50.
  EXPECT_NEAR(c->Curve(0.505f), 0.505f, 1e-6f);
  EXPECT_EQ(c->Curve(0.509f), c->Curve(0.505f));  // slot 50 keeps 0.505
  EXPECT_NEAR(c->Curve(1.0f), 1.0f, 1e-6f);       // the last slot
  EXPECT_EQ(c->Curve(-0.001f), 0.0f);             // truncation toward zero: slot 0

  // A new curve: cached slots keep their values, the slot holding 0 is evaluated again.
  EXPECT_EQ(c->Curve(0.0f), 0.0f);
  // Replacing the curve does not clear the cache. A stored 0 means "not evaluated yet", so slot 0
  // takes the new value 3 while slot 50 keeps its old one.
  c->_curve = std::make_shared<engine::AnimationCurve>(AnimationCurve::Constant(0.0f, 1.0f, 3.0f));
  EXPECT_EQ(c->Curve(0.0f), 3.0f);
  EXPECT_NEAR(c->Curve(0.505f), 0.505f, 1e-6f);

  // 1.01 maps to slot 101 and -0.01 to slot -1, one step outside either end of 0..100.
  for (float outside : {1.01f, -0.01f, NAN}) EXPECT_THROW(c->Curve(outside), engine::IndexOutOfRangeException);
  // The index scale follows the new count but the array keeps its size: 0.9 now maps to slot 180,
  // beyond the last slot 100.
  c->CurvePointCount = 200;  // after the cache was made
  EXPECT_THROW(c->Curve(0.9f), engine::IndexOutOfRangeException);
  engine::Object::DestroyImmediate(c->gameObject());
}

TEST_F(NamedCurves, ComeFromTemplatesWithTheirCurveAndCacheSize) {
  RegisterUiModuleComponentTypes();
  auto* go = GameObject::Create("fromContent");
  // Switched off first, because a component added to an active object would wake before its
  // properties were there.
  go->SetActive(false);
  const auto props =
      nlohmann::ordered_json::parse(R"({"_curve": {"keys": [[0, 0, 0, 0], [1, 2, 0, 0]]}, "CurvePointCount": 4})");
  auto* c = static_cast<ky_animationCurve2*>(
      engine::ComponentRegistry::AddTo(*go, "ky_animationCurve2", props, engine::AssetResolver("")));
  go->SetActive(true);  // wakes with its properties set
  ASSERT_EQ(ky_animationCurve2::getCurve("fromContent"), c);
  EXPECT_EQ(c->CurvePointCount, 4);
  // Halfway between the keys 0 and 2 with flat tangents is 1. With a count of 4 this is slot 2,
  // hit exactly, so nothing is lost to truncation.
  EXPECT_EQ(c->Curve(0.5f), 1.0f);
  EXPECT_THROW(c->Curve(1.3f), engine::IndexOutOfRangeException);  // slot 5 of 0..4
  engine::Object::DestroyImmediate(go);
}

TEST(EasingCurves, MatchTheirFormulasAtTheTabledPoints) {
  struct Case {
    const char* name;
    float (*f)(float);
    float at0, atHalf, at1;
  };
  // 0.707107 is the sine of 45 degrees and 0.292893 is 1 minus it, so SpeedDown and SpeedUp mirror
  // each other. MoveBack returns to 0, which means an animation using it ends where it began.
  for (Case c :
       {Case{"SpeedDown", &ky_curves::SpeedDown, 0, 0.707107f, 1},
        Case{"SpeedUpDown", &ky_curves::SpeedUpDown, 0, 0.5f, 1}, Case{"SpeedUp", &ky_curves::SpeedUp, 0, 0.292893f, 1},
        Case{"MoveBack", &ky_curves::MoveBack, 0, 1, 0}, Case{"MoveOutBack", &ky_curves::MoveOutBack, 0, 1.101345f, 1},
        Case{"Shake", &ky_curves::Shake, 0, 0, 0}, Case{"Shake2", &ky_curves::Shake2, 0, 0, 0}}) {
    EXPECT_NEAR(c.f(0.0f), c.at0, 1e-6f) << c.name;
    EXPECT_NEAR(c.f(0.5f), c.atHalf, 1e-6f) << c.name;
    EXPECT_NEAR(c.f(1.0f), c.at1, 1e-6f) << c.name;
  }
  // The overshoot grows further after the half-time value 1.101345 before the curve settles at 1.
  EXPECT_NEAR(ky_curves::MoveOutBack(0.714286f), 1.236068f, 1e-5f);
  // Both shakes are 0 at the start, the middle and the end, so only a point in between shows their
  // swing and its sign.
  EXPECT_NEAR(ky_curves::Shake(0.125f), -0.875f, 1e-6f);
  EXPECT_NEAR(ky_curves::Shake2(0.125f), 1.0f, 1e-6f);
  // Single precision in the written order.
  EXPECT_EQ(ky_curves::SpeedUp(0.3f), std::sin((0.3f - 1.0f) * 3.1415927f * 0.5f) + 1.0f);
}

TEST(Splines, BezierFormsAgreeAndCatmullRomRunsFromBToC) {
  const Vector3 a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(3, -2, 5);
  const std::vector<Vector3> three = {a, b, c};
  // The weights at 0.5 are 0.25, 0.5 and 0.25: x is 0.5 + 0.25 = 0.75 and y is 0.25.
  const Vector3 q = ky_bezier::BezierCurve(a, b, c, 0.5f);
  EXPECT_EQ(q, Vector3(0.75f, 0.25f, 0.0f));
  EXPECT_EQ(ky_bezier::BezierCurve(&three, 0.5f), q);
  const std::vector<Vector3> four = {a, b, c, d};
  EXPECT_EQ(ky_bezier::BezierCurve(&four, 0.3f), ky_bezier::BezierCurve(a, b, c, d, 0.3f));
  EXPECT_EQ(ky_bezier::BezierCurve(a, d, 0.25f), Vector3(0.75f, -0.5f, 1.25f));
  // A null list yields the origin quietly, whereas an empty one below throws. Callers cannot treat
  // the two alike.
  EXPECT_EQ(ky_bezier::BezierCurve(nullptr, 0.5f), Vector3(0, 0, 0));
  const std::vector<Vector3> one = {d};
  EXPECT_EQ(ky_bezier::BezierCurve(&one, 0.7f), d);
  const std::vector<Vector3> none;
  EXPECT_THROW(ky_bezier::BezierCurve(&none, 0.5f), engine::IndexOutOfRangeException);

  // The curve runs only between the two middle points. The outer ones shape the tangents, so even
  // the far-off d does not shift the ends.
  EXPECT_EQ(ky_catmullrom::CatmullRomPoint(d, b, c, a, 0.0f), b);
  EXPECT_EQ(ky_catmullrom::CatmullRomPoint(d, b, c, a, 1.0f), c);
  // a = b, d = c on a line: the midpoint at u = 0.5.
  EXPECT_EQ(ky_catmullrom::CatmullRomPoint(a, a, Vector3(2, 0, 0), Vector3(2, 0, 0), 0.5f), Vector3(1, 0, 0));
}

}  // namespace
