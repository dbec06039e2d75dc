// Property tweens: value traces per target property stepped frame by frame, the values of
// GetValue, timing (delay, stop, repeated plays, MoveTo), the warnings of Play, and what a
// tween does when its target dies, its duration is not positive or its curve yields NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "module/framework/ky_update.h"
#include "module/ui/tween/ky_animation_curve.h"
#include "module/ui/tween/ky_tween_data.h"
#include "module/ui/tween/ky_tween_logic.h"
#include "tests/module/ui/tween/tween_fixture.h"

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using kyFramework::ky_tweenCommonData;
using kyFramework::ky_tweenDataColor;
using kyFramework::ky_tweenDataFloat;
using kyFramework::ky_tweenDataInt;
using kyFramework::ky_tweenDataQuaternion;
using kyFramework::ky_tweenDataVector3;
using kyFramework::ky_tweenType;
using kyFramework::ky_update;
using tween_testing::onceProgress;
using tween_testing::TweenTest;
namespace Tween = kyFramework::Tween;

// Gives a tween two of the three things Play asks for, timing data and a target; the third, the
// logic, comes from a CreateTween_ factory or CreateLogic. Play warns and starts nothing while one
// of them is missing.
template <class Data>
void prepare(Data& data, Transform* target, float duration, float delay = 0.0f,
             ky_tweenType type = ky_tweenType::ONCE) {
  data.SetCommonData(std::make_shared<ky_tweenCommonData>(duration, delay, type));
  data.transform = target;
}

// --- value traces of every target property ---

struct Vector3Case {
  const char* name;
  // Pointer to the member that attaches the logic for one property, so one test body can serve the
  // whole table.
  void (ky_tweenDataVector3::*factory)();
  // Must be true for the anchored readers: they static_cast the target to RectTransform, and the
  // cast is not checked at run time.
  bool rect;
  Vector3 (*read)(Transform&);
  // Euler angles pass through a rotation and back, which rounds them, so those two cases need
  // 2e-3. The others store the written vector and can be compared exactly.
  float tolerance;  // 0: bit for bit
};

Vector3 localPos(Transform& t) { return t.localPosition(); }
Vector3 worldPos(Transform& t) { return t.position(); }
Vector3 scale(Transform& t) { return t.localScale(); }
Vector3 localEuler(Transform& t) { return t.localEulerAngles(); }
Vector3 worldEuler(Transform& t) { return t.eulerAngles(); }
// Anchored position has two components, so z is filled with 0 and the test must not expect the
// tween's z from this reader.
Vector3 anchored(Transform& t) {
  auto p = static_cast<engine::RectTransform&>(t).anchoredPosition();
  return {p.x, p.y, 0.0f};
}
Vector3 anchored3D(Transform& t) { return static_cast<engine::RectTransform&>(t).anchoredPosition3D(); }

class Vector3Trace : public TweenTest, public ::testing::WithParamInterface<Vector3Case> {};

TEST_P(Vector3Trace, WritesFromPlusDifferenceTimesProgressEveryFrame) {
  const Vector3Case& c = GetParam();
  Transform* target = object("target", c.rect);
  // Euler angles read back in [0, 360): a range that stays inside it.
  const Vector3 from(10.0f, 20.0f, 30.0f);
  const Vector3 to(50.0f, 65.5f, 80.25f);
  auto data = std::make_shared<ky_tweenDataVector3>(from, to);
  prepare(*data, target, 1.0f);
  ((*data).*c.factory)();
  data->Play();
  // A key new to the scheduler spends one frame being merged. Spending a frame of zero time on it
  // lets the 0.1 below be the first time the clock sees; otherwise the trace would lag by one
  // step.
  merge();

  // Uneven on purpose: the running sums are about 0.1, 0.35, 0.4, 0.7, 0.9 and 1.3, so the last
  // frame overshoots the one second duration and exercises the clamp to 1.
  const std::vector<float> dts = {0.1f, 0.25f, 0.05f, 0.3f, 0.2f, 0.4f};
  float time = 0.0f;
  for (float dt : dts) {
    step(dt);
    // Added up in float, frame by frame, as the clock does. A precomputed sum could differ in its
    // last bit and fail the exact comparisons.
    time += dt;
    const float v = std::min(time / 1.0f, 1.0f);
    // The order of operations matters for bit equality. At 0.1 s, x is 10 + 40 * 0.1 = 14; once v
    // is clamped to 1 the result is the end value.
    const Vector3 expected = from + (to - from) * v;
    const Vector3 got = c.read(*target);
    // Comparing the function pointer picks out the two-component reader, whose z is 0 whatever the
    // tween wrote.
    const bool anchoredOnly = c.read == &anchored;
    SCOPED_TRACE(std::to_string(time));
    if (c.tolerance == 0.0f) {
      EXPECT_EQ(got.x, expected.x);
      EXPECT_EQ(got.y, expected.y);
      EXPECT_EQ(got.z, anchoredOnly ? 0.0f : expected.z);
    } else {
      EXPECT_NEAR(got.x, expected.x, c.tolerance);
      EXPECT_NEAR(got.y, expected.y, c.tolerance);
      EXPECT_NEAR(got.z, expected.z, c.tolerance);
    }
  }
}

// The last argument turns the name field into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Logics, Vector3Trace,
    ::testing::Values(
        Vector3Case{"LocalPos", &ky_tweenDataVector3::CreateTween_LocalPos, false, &localPos, 0.0f},
        Vector3Case{"WorldPos", &ky_tweenDataVector3::CreateTween_WorldPos, false, &worldPos, 0.0f},
        Vector3Case{"LocalScale", &ky_tweenDataVector3::CreateTween_LocalScale, false, &scale, 0.0f},
        Vector3Case{"LocalEuler", &ky_tweenDataVector3::CreateTween_LocalEuler, false, &localEuler, 2e-3f},
        Vector3Case{"WorldEuler", &ky_tweenDataVector3::CreateTween_WorldEuler, false, &worldEuler, 2e-3f},
        Vector3Case{"AnchordPos", &ky_tweenDataVector3::CreateTween_AnchordPos, true, &anchored, 0.0f},
        Vector3Case{"AnchordPos3d", &ky_tweenDataVector3::CreateTween_AnchordPos3d, true, &anchored3D, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

struct FloatCase {
  const char* name;
  void (ky_tweenDataFloat::*factory)();
  std::function<float(engine::GameObject&)> read;  // the component is added first
};

class FloatTrace : public TweenTest, public ::testing::WithParamInterface<FloatCase> {};

TEST_P(FloatTrace, WritesTheComponentPropertyEveryFrame) {
  Transform* target = object("target", true);
  const FloatCase& c = GetParam();
  // Has to come before the first step. If the loop's own read were the first call, that step would
  // have found no component to write to and the reading would be a fresh component's default.
  c.read(*target->gameObject());  // adds the component
  auto data = std::make_shared<ky_tweenDataFloat>(0.2f, 0.9f);
  prepare(*data, target, 0.5f);
  ((*data).*c.factory)();
  data->Play();
  merge();
  // Progress is 0.25, 0.5, 0.75, 1 and 1 again: the fifth frame falls after the end and checks
  // that the property keeps its final value.
  const std::vector<float> expected = onceProgress(0.125f, 0.5f, 5);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    step(0.125f);
    // Written as the same float expression the tween evaluates, since 0.2f + (0.9f - 0.2f) need
    // not equal 0.9f bit for bit.
    EXPECT_EQ(c.read(*target->gameObject()), 0.2f + (0.9f - 0.2f) * expected[i]) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Logics, FloatTrace,
                         ::testing::Values(FloatCase{"CanvasGroup", &ky_tweenDataFloat::CreateTween_CanvasGroup,
                                                     [](engine::GameObject& go) {
                                                       auto* g = go.GetComponent<engine::CanvasGroup>();
                                                       if (!g) g = go.AddComponent<engine::CanvasGroup>();
                                                       return g->alpha();
                                                     }},
                                           FloatCase{"ImageFill", &ky_tweenDataFloat::CreateTween_ImageFill,
                                                     [](engine::GameObject& go) {
                                                       auto* i = go.GetComponent<engine::Image>();
                                                       if (!i) i = go.AddComponent<engine::Image>();
                                                       return i->fillAmount();
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ColourAndRotationLogicsAttachedByCreateLogicWriteTheirTraces) {
  Transform* target = object("target", true);
  auto* image = target->gameObject()->AddComponent<engine::Image>();
  // All four channels move, in both directions, and every value is exact in binary, so EXPECT_EQ
  // holds. At progress 0.25 the colour is 0.75, 0.625, 0.375, 0.875.
  const Color from(1.0f, 0.5f, 0.25f, 1.0f), to(0.0f, 1.0f, 0.75f, 0.5f);
  auto colour = std::make_shared<ky_tweenDataColor>(from, to);
  prepare(*colour, target, 1.0f);
  colour->CreateLogic<Tween::ky_tweenColor>();
  colour->Play();

  Transform* spun = object("spun");
  auto rotation = std::make_shared<ky_tweenDataQuaternion>(Vector3(0, 0, 0), Vector3(0, 90, 0));
  prepare(*rotation, spun, 1.0f);
  rotation->CreateLogic<Tween::ky_tweenLocalRot>();
  rotation->Play();
  merge();

  // The same degree to radian factor as in the tween data. A more precise constant could give
  // slightly different end rotations.
  const Quaternion qFrom = Quaternion::EulerRadians(Vector3(0, 0, 0) * 0.017453292f);
  const Quaternion qTo = Quaternion::EulerRadians(Vector3(0, 90, 0) * 0.017453292f);
  for (float v : onceProgress(0.25f, 1.0f, 4)) {
    step(0.25f);
    const Color expected = from + (to - from) * v;
    EXPECT_EQ(image->color().r, expected.r);
    EXPECT_EQ(image->color().g, expected.g);
    EXPECT_EQ(image->color().b, expected.b);
    EXPECT_EQ(image->color().a, expected.a);
    // The path is an interpolation between two quaternions, not between Euler angles, so the
    // intermediate frames are checked against Lerp and just the end against an angle.
    EXPECT_TRUE(spun->localRotation().Equals(Quaternion::Lerp(qFrom, qTo, v)));
  }
  EXPECT_NEAR(spun->localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TweenTest, MaterialTweensWriteThePropertyOfTheRenderersOwnMaterialByName) {
  Transform* target = object("target");
  // The test keeps ownership of the asset and hands the renderer a bare pointer, so it must stay
  // alive while the tweens run.
  auto shared = std::make_unique<engine::Material>("Unlit");
  shared->SetFloat("_Glow", 0.5f);
  auto* renderer = target->gameObject()->AddComponent<engine::MeshRenderer>();
  renderer->setSharedMaterial(shared.get());

  auto glow = std::make_shared<kyFramework::ky_tweenDataFloatMaterial>("_Glow", 0.0f, 2.0f);
  prepare(*glow, target, 1.0f);
  glow->CreateTween_MaterialFloat();
  // Replaces the constructor's start value 0 with the material's present 0.5. It needs the logic,
  // so it follows the CreateTween_ call, and it precedes Play, which takes the difference: the
  // glow then runs 0.875, 1.25, 1.625, 2.
  glow->Tweener()->SetValueToFrom();
  EXPECT_EQ(glow->fromData, 0.5f);
  glow->Play();
  const Color from(0, 0, 0, 1), to(1, 0.5f, 0.25f, 0);
  auto tint = std::make_shared<kyFramework::ky_tweenDataColorMaterial>("_Tint", from, to);
  prepare(*tint, target, 1.0f);
  // Untagged tweens are keyed by their transform, which both tweens share here. The tag gives this
  // one a key of its own.
  tint->setTweenTag("tint");
  tint->CreateTween_MaterialColor();
  tint->Play();
  merge();
  engine::Material* material = renderer->materials().at(0);  // the instance
  for (float v : onceProgress(0.25f, 1.0f, 4)) {
    step(0.25f);
    EXPECT_EQ(material->GetFloat("_Glow"), 0.5f + (2.0f - 0.5f) * v);
    EXPECT_EQ(material->GetColor("_Tint").g, from.g + (to.g - from.g) * v);
  }
  // Writes went to the renderer's instance; had they reached the asset, everything else using it
  // would have changed too.
  EXPECT_EQ(shared->GetFloat("_Glow"), 0.5f);  // the asset stays

  // An index past the materials is silent; a negative one fails when first looked up.
  auto past = std::make_shared<kyFramework::ky_tweenDataFloatMaterial>("_Glow", 7.0f, 9.0f, 1);
  prepare(*past, target, 0.25f);
  past->CreateTween_MaterialFloat();
  past->Tweener()->SetValueToFrom();
  past->Play();
  // Enough frames for merging and for the whole 0.25 s. The value below is still the 2 left by the
  // first glow tween, not 7 or 9.
  steps(3, 0.25f);
  EXPECT_EQ(material->GetFloat("_Glow"), 2.0f);
  auto negative = std::make_shared<kyFramework::ky_tweenDataFloatMaterial>("_Glow", 7.0f, 9.0f, -1);
  prepare(*negative, target, 0.25f);
  negative->CreateTween_MaterialFloat();
  // Creating the logic with index -1 passes without complaint, because the material list is not
  // consulted until a value is read.
  EXPECT_THROW(negative->Tweener()->SetValueToFrom(), engine::IndexOutOfRangeException);
}

// --- GetValue ---

TEST_F(TweenTest, GetValueFollowsTheDifferenceComputedByPlay) {
  auto f = std::make_shared<ky_tweenDataFloat>(2.0f, 6.0f);
  EXPECT_EQ(f->GetValue(0.5f), 2.0f);  // no difference before any Play
  f->CreateTween_CanvasGroup();
  prepare(*f, object("t"), 1.0f);
  f->Play();
  // Play stored the difference 6 - 2 = 4, so half way is 2 + 4 * 0.5 = 4. Changing the bounds
  // later without another Play would leave that difference stale.
  EXPECT_EQ(f->GetValue(0.5f), 4.0f);
  EXPECT_EQ(f->GetValue(1.2f), 2.0f + 4.0f * 1.2f);  // no clamping

  struct IntCase {
    int from, to;
    float v;
    int expected;
  };
  // Results are cut toward zero, not rounded or floored: 5.5 gives 5 and -5.5 gives -5. NaN must
  // yield the start value, as converting NaN to int is undefined in C++.
  for (IntCase c :
       {IntCase{0, 10, 0.55f, 5}, IntCase{0, -10, 0.55f, -5}, IntCase{3, 4, 1.0f, 4}, IntCase{0, 10, NAN, 0}}) {
    auto i = std::make_shared<ky_tweenDataInt>(c.from, c.to);
    i->Play();  // warns (no logic) but takes the difference first
    EXPECT_EQ(i->GetValue(c.v), c.expected) << c.from << ".." << c.to << " at " << c.v;
  }
}

TEST_F(TweenTest, QuaternionDataConvertsEulerDegreesWithTheTweenFactor) {
  ky_tweenDataQuaternion q(Vector3(30, 45, 60), Vector3(0, 180, 0));
  EXPECT_TRUE(q.fromData.Equals(Quaternion::EulerRadians(Vector3(30, 45, 60) * 0.017453292f)));
  EXPECT_TRUE(q.toData.Equals(Quaternion::EulerRadians(Vector3(0, 180, 0) * 0.017453292f)));
  // The constructor taking quaternions stores them as given, with no degree conversion.
  ky_tweenDataQuaternion kept(Quaternion(0, 0, 1, 0), Quaternion(1, 0, 0, 0));
  EXPECT_TRUE(kept.fromData.Equals(Quaternion(0, 0, 1, 0)));
}

// --- timing ---

TEST_F(TweenTest, ADelayedStartWaitsForSchedulerTimeAndStopCancelsIt) {
  Transform* target = object("t");
  auto data = std::make_shared<ky_tweenDataVector3>(Vector3(0, 0, 0), Vector3(8, 0, 0));
  prepare(*data, target, 1.0f, 0.5f);
  data->CreateTween_LocalPos();
  // A marker outside the tween's range of 0 to 8, so even a write of the start value would show.
  target->setLocalPosition(Vector3(-1, 0, 0));
  data->Play();
  steps(2, 0.2f);  // 0.4 s
  EXPECT_EQ(target->localPosition().x, -1.0f);
  // Brings the total to 1.0 s, past the 0.5 s delay. The check is loose because the exact progress
  // depends on the frame in which the delayed start falls.
  steps(3, 0.2f);
  EXPECT_GT(target->localPosition().x, -1.0f);

  Transform* other = object("o");
  auto stopped = std::make_shared<ky_tweenDataVector3>(Vector3(0, 0, 0), Vector3(8, 0, 0));
  prepare(*stopped, other, 1.0f, 0.5f);
  stopped->CreateTween_LocalPos();
  other->setLocalPosition(Vector3(-1, 0, 0));
  stopped->Play();
  step(0.2f);
  // Stopped at 0.2 s, while still waiting. The 2 s that follow exceed delay plus duration, so a
  // start that survived would have moved the target.
  stopped->Stop();
  steps(10, 0.2f);
  EXPECT_EQ(other->localPosition().x, -1.0f);
}

TEST_F(TweenTest, TwoPlaysRunTwoTweenersEachCallingFinishAndStopOnTheTransformStopsBoth) {
  Transform* target = object("t");
  int finished = 0;
  auto a = std::make_shared<ky_tweenDataFloat>(0.0f, 1.0f);
  auto b = std::make_shared<ky_tweenDataFloat>(0.0f, 1.0f);
  // Both tweens report to one counter, which is why it is reset between the three parts of the
  // test.
  for (auto* d : {a.get(), b.get()}) {
    prepare(*d, target, 0.5f);
    d->CreateTween_CanvasGroup();
    d->finish = [&] { ++finished; };
  }
  target->gameObject()->AddComponent<engine::CanvasGroup>();
  a->Play();
  // A second Play does not replace the first: two clocks run on the same data and each calls
  // finish, hence 2.
  a->Play();
  steps(3, 0.25f);
  EXPECT_EQ(finished, 2);

  finished = 0;
  a->Play();
  b->Play();
  step(0.1f);
  // Stop clears by tag rather than by tween, so stopping b also ends a, and neither calls finish.
  b->Stop();  // both untagged: the tag is the shared transform
  steps(5, 0.25f);
  EXPECT_EQ(finished, 0);

  // With a tag of its own, a no longer shares b's key. Stopping b now leaves a running, and its
  // finish is the one counted.
  a->setTweenTag("own");
  a->Play();
  b->Play();
  step(0.1f);
  b->Stop();
  steps(5, 0.25f);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, MoveToContinuesFromThePresentValueOverAFullDuration) {
  Transform* target = object("t");
  auto data = std::make_shared<ky_tweenDataVector3>(Vector3(0, 0, 0), Vector3(10, 0, 0));
  prepare(*data, target, 1.0f);
  data->setTweenTag("first");
  data->CreateTween_LocalPos();
  data->Play();
  merge();
  steps(2, 0.25f);  // at 5
  ASSERT_EQ(target->localPosition().x, 5.0f);
  // Must come before MoveTo, which starts the new run under the same tag and would otherwise be
  // cleared with the old one. Left running, the old clock would write to the same position.
  ky_update::ClearTweener("first");  // only the new run below writes
  data->MoveTo(Vector3(-5, 0, 0));
  merge();
  EXPECT_EQ(data->fromData.x, 5.0f);
  for (float v : onceProgress(0.25f, 1.0f, 4)) {
    step(0.25f);
    // The start is now 5 and the difference -10, spread over the full second again and not the
    // half that was left: 2.5, 0, -2.5, -5.
    EXPECT_EQ(target->localPosition().x, 5.0f + (-5.0f - 5.0f) * v);
  }
  auto bare = std::make_shared<ky_tweenDataFloat>(0.0f, 1.0f);
  // MoveTo reads the present value through the logic, so without one it throws, whereas Play
  // merely warns.
  EXPECT_THROW(bare->MoveTo(1.0f), engine::NullReferenceException);
}

TEST_F(TweenTest, LoopAndPingPongRunUntilStop) {
  Transform* target = object("t");
  auto data = std::make_shared<ky_tweenDataVector3>(Vector3(0, 0, 0), Vector3(4, 0, 0));
  prepare(*data, target, 1.0f, 0.0f, ky_tweenType::PINGPONG);
  data->CreateTween_LocalPos();
  int finished = 0;
  data->finish = [&] { ++finished; };
  data->Play();
  merge();
  steps(6, 0.25f);  // 1.5 s: on the way back
  // The clock reached 4 at 1 s and turned back; half a second later it is at 4 * 0.5 = 2. Reaching
  // the far end does not count as finishing.
  EXPECT_EQ(target->localPosition().x, 2.0f);
  EXPECT_EQ(finished, 0);
  data->Stop();
  const float x = target->localPosition().x;
  steps(4, 0.25f);
  EXPECT_EQ(target->localPosition().x, x);
}

// --- the warnings of Play and the errors it raises ---

TEST_F(TweenTest, PlayWarnsForWhatIsMissingInOrderAndStartsNothing) {
  auto data = std::make_shared<ky_tweenDataFloat>(0.0f, 1.0f);
  data->Play();
  // Fragments are matched letter for letter against the whole log so far, so spelling and double
  // spaces must agree with the message. Each step below supplies the piece just reported missing,
  // which fixes the order: logic, timing data, transform.
  EXPECT_EQ(warnings("TransfromTweener---trans =  play has no logic data! type =  kyFramework.ky_tweenDataFloat "), 1);
  data->CreateTween_ImageFill();
  data->Play();
  EXPECT_EQ(warnings("TransfromTweener---trans =  play has no data! type =  kyFramework.ky_tweenDataFloat logic = "
                     "kyFramework.Tween.ky_tweenImageFill"),
            1);
  data->SetCommonData(std::make_shared<ky_tweenCommonData>(1.0f));
  data->Play();
  EXPECT_EQ(warnings("play has no transform! type =  kyFramework.ky_tweenDataFloat logic = "
                     "kyFramework.Tween.ky_tweenImageFill"),
            1);
  Transform* gone = object("gone");
  data->transform = gone;
  // Immediate destruction, so the reference is already dead when Play looks at it.
  engine::Object::DestroyImmediate(gone->gameObject());
  data->Play();
  // A count of 1 also shows that the earlier Play, whose transform was never set, did not print
  // "null"; that word marks a destroyed target.
  EXPECT_EQ(warnings("TransfromTweener---trans = null play has no transform!"), 1);
}

TEST_F(TweenTest, LogicsRefuseDataOfAnotherClassAndNonRectTargetsFailEachStep) {
  Tween::ky_tweenLocalPos logic;
  ky_tweenDataFloat wrong(0.0f, 1.0f);
  EXPECT_THROW(logic.SetTweenData(&wrong), engine::InvalidCastException);
  // Null is accepted where data of the wrong class is not, and the logic returns itself so calls
  // can be chained.
  EXPECT_EQ(logic.SetTweenData(nullptr), &logic);

  Transform* plain = object("plain");
  auto data = std::make_shared<ky_tweenDataVector3>(Vector3(7, 7, 7), Vector3(1, 1, 1));
  prepare(*data, plain, 1.0f);
  data->CreateTween_AnchordPos();
  // On a plain Transform the two-component anchored logic quietly skips the read, while the 3D one
  // at the end of this test throws. Callers cannot count on the same behaviour from both.
  data->Tweener()->SetValueToFrom();
  EXPECT_EQ(data->fromData.x, 7.0f);  // left as it was
  int finished = 0;
  data->finish = [&] { ++finished; };
  data->Play();
  steps(5, 0.25f);
  EXPECT_EQ(finished, 1);  // the clock reported each step and went on to its end
  EXPECT_EQ(plain->localPosition().x, 0.0f);

  data->CreateTween_AnchordPos3d();
  EXPECT_THROW(data->Tweener()->SetValueToFrom(), engine::NullReferenceException);
}

TEST_F(TweenTest, MissingComponentsAreSilent) {
  Transform* bare = object("bare");
  auto data = std::make_shared<ky_tweenDataFloat>(0.3f, 0.6f);
  prepare(*data, bare, 0.5f);
  data->CreateTween_CanvasGroup();
  data->Tweener()->SetValueToFrom();
  EXPECT_EQ(data->fromData, 0.3f);
  data->Play();
  // Lets the first run go through its 0.5 s with nothing to write to, so the run started below is
  // the one that sets alpha.
  steps(3, 0.25f);
  // Added later: found on the next step.
  auto* group = bare->gameObject()->AddComponent<engine::CanvasGroup>();
  data->Play();
  merge();
  step(0.25f);
  // One step of 0.25 s in a 0.5 s tween is progress 0.5, giving about 0.45.
  EXPECT_EQ(group->alpha(), 0.3f + (0.6f - 0.3f) * 0.5f);
}

// --- faults ---

TEST_F(TweenTest, ATargetDestroyedMidTweenIsNoLongerWrittenAndTheTweenStillFinishes) {
  Transform* target = object("t");
  auto data = std::make_shared<ky_tweenDataVector3>(Vector3(0, 0, 0), Vector3(1, 1, 1));
  prepare(*data, target, 1.0f);
  data->CreateTween_LocalScale();
  int finished = 0;
  data->finish = [&] { ++finished; };
  data->Play();
  step(0.25f);
  // The clock belongs to the scheduler and not to the target, so it goes on counting. The 1.25 s
  // that follow cover the rest of the tween and still bring its finish.
  engine::Object::Destroy(target->gameObject());
  steps(5, 0.25f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(data->transform.alive());
}

struct DurationCase {
  const char* name;
  float duration;
};

class NoDuration : public TweenTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(NoDuration, ShowsTheEndValueInItsOnlyStepAndFinishes) {
  Transform* target = object("t");
  auto data = std::make_shared<ky_tweenDataVector3>(Vector3(0, 0, 0), Vector3(3, 4, 5));
  prepare(*data, target, GetParam().duration);
  data->CreateTween_LocalPos();
  int finished = 0;
  data->finish = [&] { ++finished; };
  data->Play();
  // More frames than the tween needs: the extra ones would reveal a second finish or a value that
  // moves on after the end.
  steps(3, 0.1f);
  EXPECT_EQ(target->localPosition().x, 3.0f);
  EXPECT_EQ(target->localPosition().z, 5.0f);
  EXPECT_EQ(finished, 1);
}

// NaN is listed because it compares false with everything: a guard written as duration <= 0 would
// let it through, and dividing by it would make the progress NaN.
INSTANTIATE_TEST_SUITE_P(Durations, NoDuration,
                         ::testing::Values(DurationCase{"Zero", 0.0f}, DurationCase{"Negative", -2.0f},
                                           DurationCase{"NaN", NAN}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, NamedCurvesShapeTheProgressAndNaNLeavesThePropertyAlone) {
  auto* holder = engine::GameObject::Create("twice");
  auto* curve = holder->AddComponent<kyFramework::ky_animationCurve2>();
  curve->_curve =
      std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));  // doubles
  auto* broken = engine::GameObject::Create("broken")->AddComponent<kyFramework::ky_animationCurve2>();
  // The NaN tangents face the segment between the two keys, so evaluating there gives NaN although
  // both keys hold ordinary values.
  broken->_curve = std::make_shared<engine::AnimationCurve>(
      engine::AnimationCurve({engine::Keyframe(0, 0, 0, NAN), engine::Keyframe(1, 1, NAN, 0)}));

  struct CurveCase {
    const char* curve;
    float expected;  // after 0.25 s of 1 s
  };
  // Progress is 0.25 in each case. The doubling curve turns it into 0.5, a name without a curve
  // falls back to linear 0.25, and a NaN result skips the write, leaving the -9 set beforehand.
  for (CurveCase c : {CurveCase{"twice", 0.5f}, CurveCase{"nobody", 0.25f}, CurveCase{"broken", -9.0f}}) {
    // The target bears the curve's name too, so for "nobody" an object of that name exists but
    // carries no curve component.
    Transform* target = object(c.curve);
    target->setLocalPosition(Vector3(-9, 0, 0));
    auto data = std::make_shared<ky_tweenDataVector3>(Vector3(0, 0, 0), Vector3(1, 0, 0));
    prepare(*data, target, 1.0f);
    data->curve = c.curve;
    data->CreateTween_LocalPos();
    data->Play();
    merge();
    step(0.25f);
    EXPECT_EQ(target->localPosition().x, c.expected) << c.curve;
  }
  // Neither the unknown curve name nor the NaN result is reported as a tween warning; both are
  // handled silently.
  EXPECT_EQ(warnings("TransfromTweener"), 0);
}

}  // namespace
