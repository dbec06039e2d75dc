// The ready-made animation families: a value trace per family and overload stepped with
// chosen frame times against the formulas, and the rules of their arguments, keys, lists,
// Catmull-Rom paths and the candy drop and jump.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "module/ui/tween/ky_curves.h"
#include "module/ui/tween/ky_splines.h"
#include "module/ui/tween/ky_tween_data.h"
#include "module/ui/tween/ky_ui_animation.h"
#include "tests/module/ui/tween/tween_fixture.h"

namespace {

using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using kyFramework::ky_bezier;
using kyFramework::ky_catmullrom;
using kyFramework::ky_curves;
using kyFramework::ky_delegate_ff;
using kyFramework::ky_tweenType;
using kyFramework::ky_uiAnimation;
using kyFramework::makeListRef;
using kyFramework::tweenEulerRotation;
using tween_testing::TweenTest;
using A = ky_uiAnimation;
using Trs = std::vector<Ref<Transform>>;
using Pts = std::vector<Vector3>;

// What a family's trace row knows: the two targets (a under a parent at (10, 0, 0), b a
// root) and the curve the row passes.
struct Scene {
  Transform* a;
  Transform* b;
  // Null on rows without a curve. The trace then hands the check plain clamped progress, so the
  // same row code serves both kinds.
  ky_delegate_ff curve;
};

// Starts the animation and returns the check of one frame at progress v.
using Start = std::function<std::function<void(float v)>(Scene&)>;

struct FamilyCase {
  const char* name;
  bool withCurve;  // MoveOutBack, which overshoots
  // Must read the starting pose before it calls the animation, because the returned check compares
  // later frames with that captured pose.
  Start start;
};

// For world-space rows. Values of a pass through the parent at x = 10 on the way in and out, and
// that sum can round, so a bit-exact match can't be demanded.
void near(const Vector3& got, const Vector3& expected, const char* what) {
  EXPECT_NEAR(got.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, expected.z, 1e-4f) << what;
}
// Float equality without tolerance. It holds only while the expected value is computed with the
// same operations in the same order as the animation, so reordering the arithmetic on either side
// can break a row by one last bit.
void exact(const Vector3& got, const Vector3& expected, const char* what) {
  EXPECT_EQ(got.x, expected.x) << what;
  EXPECT_EQ(got.y, expected.y) << what;
  EXPECT_EQ(got.z, expected.z) << what;
}
// Compares component by component, so q and -q count as different although they turn an object the
// same way. The sign chosen by the interpolation is therefore part of what is checked.
void rotated(const Quaternion& got, const Quaternion& expected, const char* what) {
  EXPECT_NEAR(got.x, expected.x, 1e-6f) << what;
  EXPECT_NEAR(got.y, expected.y, 1e-6f) << what;
  EXPECT_NEAR(got.z, expected.z, 1e-6f) << what;
  EXPECT_NEAR(got.w, expected.w, 1e-6f) << what;
}

// Not clamped: a curve value above 1 has to land beyond the target. From 1 to 5 at v = 1.1 this
// gives 1 + 4 * 1.1 = 5.4. The exact() rows also depend on this order of operations.
Vector3 lerp(const Vector3& from, const Vector3& to, float v) { return from + (to - from) * v; }

// The components of each target differ from one another, so a swapped axis or a swapped list entry
// shows up as a wrong number.
const Vector3 kTo(5, -3, 8), kTo2(-2, 6, 1), kCtrl(0, 9, 0), kCtrl2(7, 7, -7), kScale(2, 3, 0.5f);
const Vector3 kEuler(0, 90, 30), kEuler2(45, 0, 0);

std::vector<FamilyCase> familyCases() {
  return {
      {"MoveToLocal", false,
       [](Scene& s) {
         // No space argument is passed and the check reads the local position. With the parent at
         // x = 10, a world-space write would be off by 10 on x.
         const Vector3 from = s.a->localPosition();
         A::MoveTo(s.a, kTo, 1.0f, 0.0f, nullptr, nullptr, s.curve);
         return [=](float v) { exact(s.a->localPosition(), lerp(from, kTo, v), "a"); };
       }},
      {"MoveToWorldOvershooting", true,
       [](Scene& s) {
         // The 0 at the end of the call selects world space, so the start is read there too: local
         // (1, 2, 3) under the parent is (11, 2, 3).
         const Vector3 from = s.a->position();
         A::MoveTo(s.a, kTo, 1.0f, 0.0f, nullptr, nullptr, s.curve, 0);
         return [=](float v) { near(s.a->position(), lerp(from, kTo, v), "a"); };
       }},
      {"MoveToTwoLists", false,
       [](Scene& s) {
         // Entry i of the targets belongs to entry i of the transforms: a goes to kTo and b to
         // kTo2, each from its own start.
         const Vector3 fa = s.a->localPosition(), fb = s.b->localPosition();
         A::MoveTo(makeListRef(Trs{s.a, s.b}), makeListRef(Pts{kTo, kTo2}), 1.0f, 0.0f, nullptr, nullptr, s.curve);
         return [=](float v) {
           exact(s.a->localPosition(), lerp(fa, kTo, v), "a");
           exact(s.b->localPosition(), lerp(fb, kTo2, v), "b");
         };
       }},
      {"MoveToThreeListsAnySpaceButOneIsWorld", false,
       [](Scene& s) {
         // The starts come from the list and not from the objects, which stand elsewhere, so the
         // first frame jumps onto the given line. The space value 2 is neither 0 nor 1 and still
         // has to write world positions.
         const Vector3 fa(1, 1, 1), fb(0, 0, 0);
         A::MoveTo(makeListRef(Trs{s.a, s.b}), makeListRef(Pts{fa, fb}), makeListRef(Pts{kTo, kTo2}), 1.0f, 0.0f,
                   nullptr, nullptr, s.curve, 2);
         return [=](float v) {
           near(s.a->position(), lerp(fa, kTo, v), "a");
           near(s.b->position(), lerp(fb, kTo2, v), "b");
         };
       }},
      {"QuadraticBezier", true,
       [](Scene& s) {
         // The path starts at this explicit point, not at b's own (-4, 0, 2). The overshooting
         // curve also evaluates the polynomial at v above 1, where it runs on past kTo.
         const Vector3 from(1, 0, 0);
         A::MoveWithBezier(s.b, from, kCtrl, kTo, 1.0f, 0.0f, nullptr, nullptr, s.curve);
         return [=](float v) { exact(s.b->localPosition(), ky_bezier::BezierCurve(from, kCtrl, kTo, v), "b"); };
       }},
      {"QuadraticBezierLists", false,
       [](Scene& s) {
         // The lists are columns, one path per index: a runs kTo2, kCtrl, kTo while b runs kTo,
         // kCtrl2, kTo2.
         A::MoveWithBezier(makeListRef(Trs{s.a, s.b}), makeListRef(Pts{kTo2, kTo}), makeListRef(Pts{kCtrl, kCtrl2}),
                           makeListRef(Pts{kTo, kTo2}), 1.0f, 0.0f, nullptr, nullptr, s.curve);
         return [=](float v) {
           exact(s.a->localPosition(), ky_bezier::BezierCurve(kTo2, kCtrl, kTo, v), "a");
           exact(s.b->localPosition(), ky_bezier::BezierCurve(kTo, kCtrl2, kTo2, v), "b");
         };
       }},
      {"CubicBezier", false,
       [](Scene& s) {
         A::MoveWithBezier(s.b, kTo2, kCtrl, kCtrl2, kTo, 1.0f, 0.0f, nullptr, nullptr, s.curve);
         return [=](float v) { exact(s.b->localPosition(), ky_bezier::BezierCurve(kTo2, kCtrl, kCtrl2, kTo, v), "b"); };
       }},
      {"CubicBezierListsWorld", false,
       [](Scene& s) {
         // Both objects share the two control points but swap start and end, so mixing up the
         // first and last list would exchange their paths.
         A::MoveWithBezier(makeListRef(Trs{s.a, s.b}), makeListRef(Pts{kTo, kTo2}), makeListRef(Pts{kCtrl, kCtrl}),
                           makeListRef(Pts{kCtrl2, kCtrl2}), makeListRef(Pts{kTo2, kTo}), 1.0f, 0.0f, nullptr, nullptr,
                           s.curve, 0);
         return [=](float v) {
           near(s.a->position(), ky_bezier::BezierCurve(kTo, kCtrl, kCtrl2, kTo2, v), "a");
           near(s.b->position(), ky_bezier::BezierCurve(kTo2, kCtrl, kCtrl2, kTo, v), "b");
         };
       }},
      {"CatmullRom", false,
       [](Scene& s) {
         auto path = makeListRef(Pts{kTo, kCtrl, kTo2});
         A::MoveWithCatmullRom(s.b, path, 1.0f, 0.0f, nullptr, nullptr, s.curve);
         // The expected path is built by hand, with the first and last point doubled, instead of
         // being read from the list the call has extended. Three points become five, which gives
         // two segments.
         const Pts ext = {kTo, kTo, kCtrl, kTo2, kTo2};
         return [=](float v) {
           // Both segments get an equal share of the progress whatever their length. At v = 0.6,
           // seg is 1.2, so segment 1 is used at u = 0.2 with points ext[1] to ext[4].
           const float seg = 2.0f * v;
           // At v = 1, seg is 2 and an uncapped index would read ext[5], one past the end. Capping
           // it at 1 gives u = 1 on the last segment, which is its end point kTo2.
           const int i = std::min(int(std::floor(seg)), 1);
           const float u = seg - float(i);
           exact(s.b->localPosition(),
                 ky_catmullrom::CatmullRomPoint(ext[std::size_t(i)], ext[std::size_t(i) + 1], ext[std::size_t(i) + 2],
                                                ext[std::size_t(i) + 3], u),
                 "b");
         };
       }},
      {"ScaleTo", true,
       [](Scene& s) {
         const Vector3 from = s.a->localScale();
         A::ScaleTo(s.a, kScale, 1.0f, 0.0f, nullptr, nullptr, s.curve);
         return [=](float v) { exact(s.a->localScale(), lerp(from, kScale, v), "a"); };
       }},
      {"ScaleToLists", false,
       [](Scene& s) {
         // The check uses (1, 1, 1) as the start, the scale both fresh objects still have, since
         // the scene sets only positions.
         A::ScaleTo(makeListRef(Trs{s.a, s.b}), makeListRef(Pts{kScale, kTo}), 1.0f, 0.0f, nullptr, nullptr, s.curve);
         return [=](float v) {
           exact(s.a->localScale(), lerp(Vector3(1, 1, 1), kScale, v), "a");
           exact(s.b->localScale(), lerp(Vector3(1, 1, 1), kTo, v), "b");
         };
       }},
      {"RotateTo", false,
       [](Scene& s) {
         // The expected rotation is a quaternion Lerp between the start and the converted Euler
         // target. Interpolating the three angles separately would give other values between the
         // ends.
         const Quaternion from = s.a->localRotation();
         A::RotateTo(s.a, kEuler, 1.0f, 0.0f, nullptr, nullptr, s.curve);
         return [=](float v) {
           rotated(s.a->localRotation(), Quaternion::Lerp(from, tweenEulerRotation(kEuler), v), "a");
         };
       }},
      {"RotateToListsWorld", false,
       [](Scene& s) {
         const Quaternion fa = s.a->rotation(), fb = s.b->rotation();
         A::RotateTo(makeListRef(Trs{s.a, s.b}), makeListRef(Pts{kEuler, kEuler2}), 1.0f, 0.0f, nullptr, nullptr,
                     s.curve, 0);
         return [=](float v) {
           rotated(s.a->rotation(), Quaternion::Lerp(fa, tweenEulerRotation(kEuler), v), "a");
           rotated(s.b->rotation(), Quaternion::Lerp(fb, tweenEulerRotation(kEuler2), v), "b");
         };
       }},
      {"MoveAndRotateTo", false,
       [](Scene& s) {
         // Position and rotation have separate space arguments: 0 writes the position in world
         // space and 1 writes the rotation locally, so each start is read in its own space.
         const Vector3 from = s.a->position();
         const Quaternion r = s.a->localRotation();
         A::MoveAndRotateTo(s.a, kTo, kEuler, 1.0f, 0.0f, nullptr, nullptr, s.curve, 0, 1);
         return [=](float v) {
           near(s.a->position(), lerp(from, kTo, v), "a");
           rotated(s.a->localRotation(), Quaternion::Lerp(r, tweenEulerRotation(kEuler), v), "a");
         };
       }},
      {"MoveAndRotateToLists", false,
       [](Scene& s) {
         const Vector3 fb = s.b->localPosition();
         A::MoveAndRotateTo(makeListRef(Trs{s.b}), makeListRef(Pts{kTo}), makeListRef(Pts{kEuler2}), 1.0f, 0.0f,
                            nullptr, nullptr, s.curve);
         return [=](float v) {
           exact(s.b->localPosition(), lerp(fb, kTo, v), "b");
           rotated(s.b->localRotation(), Quaternion::Lerp(Quaternion(), tweenEulerRotation(kEuler2), v), "b");
         };
       }},
      {"MoveAndScaleTo", true,
       [](Scene& s) {
         // One curve value drives both halves, so position and scale overshoot together and come
         // back to their targets in the same frame.
         const Vector3 from = s.b->localPosition();
         A::MoveAndScaleTo(s.b, kTo, kScale, 1.0f, 0.0f, nullptr, nullptr, s.curve);
         return [=](float v) {
           exact(s.b->localPosition(), lerp(from, kTo, v), "b");
           exact(s.b->localScale(), lerp(Vector3(1, 1, 1), kScale, v), "b");
         };
       }},
      {"MoveAndScaleToLists", false,
       [](Scene& s) {
         const Vector3 fa = s.a->localPosition();
         A::MoveAndScaleTo(makeListRef(Trs{s.a}), makeListRef(Pts{kTo2}), makeListRef(Pts{kScale}), 1.0f, 0.0f, nullptr,
                           nullptr, s.curve);
         return [=](float v) {
           exact(s.a->localPosition(), lerp(fa, kTo2, v), "a");
           exact(s.a->localScale(), lerp(Vector3(1, 1, 1), kScale, v), "a");
         };
       }},
      {"ScaleAndRotateTo", false,
       [](Scene& s) {
         A::ScaleAnRotateTo(s.b, kScale, kEuler, 1.0f, 0.0f, nullptr, nullptr, s.curve);
         return [=](float v) {
           exact(s.b->localScale(), lerp(Vector3(1, 1, 1), kScale, v), "b");
           rotated(s.b->localRotation(), Quaternion::Lerp(Quaternion(), tweenEulerRotation(kEuler), v), "b");
         };
       }},
      {"ScaleAndRotateToLists", false,
       [](Scene& s) {
         A::ScaleAnRotateTo(makeListRef(Trs{s.a, s.b}), makeListRef(Pts{kScale, kTo}),
                            makeListRef(Pts{kEuler, kEuler2}), 1.0f, 0.0f, nullptr, nullptr, s.curve);
         // Each half is checked on a different object, scale on b and rotation on a, so both
         // entries of the lists have to be applied.
         return [=](float v) {
           exact(s.b->localScale(), lerp(Vector3(1, 1, 1), kTo, v), "b");
           rotated(s.a->localRotation(), Quaternion::Lerp(Quaternion(), tweenEulerRotation(kEuler), v), "a");
         };
       }},
      {"CandyJump", true,
       [](Scene& s) {
         // Only x survives from the start (1, 2, 3). The jump writes y as height times curve value
         // and z as 0; at half time MoveOutBack is about 1.1013, so y is about 2.753.
         const float x = s.a->localPosition().x;
         A::PlayCandyJump(makeListRef(Trs{s.a}), 2.5f, 1.0f, 0.0f, nullptr, nullptr, s.curve);
         return [=](float v) { exact(s.a->localPosition(), Vector3(x, 2.5f * v, 0.0f), "a"); };
       }},
  };
}

// Joins the stepping helpers of TweenTest with one FamilyCase per run, so every row starts from a
// newly built scene.
class FamilyTrace : public TweenTest, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(FamilyTrace, WritesTheFormulaOfItsFamilyEveryFrameAndCallsBackInOrder) {
  Transform* parent = object("parent");
  parent->setPosition(Vector3(10, 0, 0));
  Scene scene{object("a"), object("b"), nullptr};
  scene.a->SetParent(parent, false);
  // Positions have to be set before the row's start function runs, since that is where the
  // starting values are captured.
  scene.a->setLocalPosition(Vector3(1, 2, 3));
  scene.b->setLocalPosition(Vector3(-4, 0, 2));
  if (GetParam().withCurve) scene.curve = &ky_curves::MoveOutBack;
  auto check = GetParam().start(scene);

  float time = 0.0f;
  // Uneven steps reach 0.2, 0.5, 0.6, 0.85 and 1.15 s, so a result that depended on a fixed frame
  // length would show. The last step deliberately runs past the duration of 1 s.
  for (float dt : {0.2f, 0.3f, 0.1f, 0.25f, 0.3f}) {
    step(dt);
    time += dt;
    // The frame at 1.15 s counts as progress 1: the final write must be the exact end value and
    // not an extrapolation.
    const float linear = std::min(time, 1.0f);
    SCOPED_TRACE("after " + std::to_string(time) + " s");
    // The curve is applied to the clamped progress, never the other way round. Clamping the
    // curve's result would cut off the overshoot, for example 1.101345 at 0.5.
    check(scene.curve ? scene.curve(linear) : linear);
  }
}

// The row name becomes part of the test name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Families, FamilyTrace, ::testing::ValuesIn(familyCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- callbacks, keys and arguments ---

TEST_F(TweenTest, UpdateFollowsTheWritesAndFinishComesOnceAtTheEnd) {
  Transform* t = object("t");
  std::vector<std::string> calls;
  A::MoveTo(
      t, Vector3(4, 0, 0), 0.5f, 0.0f,
      [&](float v) {
        // The position is read inside the callback, which shows that the write came first. Three
        // characters are kept, so 0.500000 is logged as 0.5.
        calls.push_back("update " + std::to_string(v).substr(0, 3) + " at " +
                        std::to_string(t->localPosition().x).substr(0, 3));
      },
      [&] { calls.push_back("finish"); });
  // Two steps fill the 0.5 s and the third runs after the end, where a repeated update or finish
  // would add another entry.
  steps(3, 0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"update 0.5 at 2.0", "update 1.0 at 4.0", "finish"}));
}

TEST_F(TweenTest, ADelayedMoveStartsFromThePositionCapturedAtTheCall) {
  Transform* t = object("t");
  t->setLocalPosition(Vector3(1, 0, 0));
  // Duration and delay are 1 s each, so 1.5 s after the call the tween stands at half.
  A::MoveTo(t, Vector3(3, 0, 0), 1.0f, 1.0f);
  step(0.5f);
  t->setLocalPosition(Vector3(100, 0, 0));  // another script moves it meanwhile
  steps(2, 0.5f);                           // 0.5 s into the tween
  // Starting from the captured 1 gives 2. Had the start been read when the delay ended, halfway
  // between 100 and 3 would be 51.5.
  EXPECT_EQ(t->localPosition().x, 1.0f + 2.0f * 0.5f);
}

TEST_F(TweenTest, UntaggedCallsOfAFamilyShareOneKeyAndDeadTargetsStartNothing) {
  int finished = 0;
  Transform* a = object("a");
  Transform* b = object("b");
  A::MoveTo(a, Vector3(1, 0, 0), 1.0f, 0.0f, nullptr, [&] { ++finished; });
  // The second call does not replace the first. Both moves stay alive under the family's shared
  // key, so one clear has to reach both.
  A::MoveTo(b, Vector3(1, 0, 0), 1.0f, 0.0f, nullptr, [&] { ++finished; });
  A::ScaleTo(
      b, Vector3(3, 3, 3), 1.0f, 0.0f, nullptr, [&] { ++finished; }, nullptr, ky_tweenType::ONCE, "own");
  step(0.25f);
  // Stops both moves where they stand after one step, without calling their finish. The scale
  // survives because its tag "own" gives it another key.
  A::ClearTweener(A::kMoveTo());
  steps(4, 0.25f);
  EXPECT_EQ(a->localPosition().x, 0.25f);
  EXPECT_EQ(finished, 1);  // only the tagged scale

  // The Ref is taken before the destruction, so it still refers to an object, but a dead one. That
  // is a different case from an empty Ref.
  const Ref<Transform> gone(object("gone"));
  engine::Object::DestroyImmediate(gone->gameObject());
  A::MoveTo(gone, Vector3(1, 0, 0), 0.1f, 0.0f, nullptr, [&] { ++finished; });
  // 0.5 s is well beyond the 0.1 s duration, so a tween that had started on the dead target would
  // have counted its finish by now.
  steps(2, 0.25f);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, ListFormsCheckTheirListsAndRefuseDeadEntriesWhenTheyCaptureStarts) {
  Transform* a = object("a");
  const Ref<Transform> dead(object("dead"));
  engine::Object::DestroyImmediate(dead->gameObject());
  int updates = 0;
  auto count = [&](float) { ++updates; };
  // Four refusals that neither throw nor start anything: a null transform list, empty lists, one
  // transform against two targets, and a null target list.
  A::MoveTo(nullptr, makeListRef(Pts{Vector3()}), 1.0f, 0.0f, count);
  A::MoveTo(makeListRef(Trs{}), makeListRef(Pts{}), 1.0f, 0.0f, count);
  A::MoveTo(makeListRef(Trs{a}), makeListRef(Pts{Vector3(), Vector3()}), 1.0f, 0.0f, count);
  A::ScaleTo(makeListRef(Trs{a}), nullptr, 1.0f, 0.0f, count);
  step(0.25f);
  EXPECT_EQ(updates, 0);
  // This form reads every start position during the call, so a dead entry throws right here and
  // not in a later step. A destroyed object and a Ref that was never set raise different
  // exceptions.
  EXPECT_THROW(A::MoveTo(makeListRef(Trs{a, dead}), makeListRef(Pts{Vector3(), Vector3()}), 1.0f),
               engine::MissingReferenceException);
  EXPECT_THROW(A::RotateTo(makeListRef(Trs{a, Ref<Transform>()}), makeListRef(Pts{Vector3(), Vector3()}), 1.0f),
               engine::NullReferenceException);
  // The three-list move captures nothing: dead entries are skipped at every step.
  A::MoveTo(makeListRef(Trs{dead, a}), makeListRef(Pts{Vector3(), Vector3()}),
            makeListRef(Pts{Vector3(), Vector3(8, 0, 0)}), 1.0f, 0.0f, count);
  step(0.25f);
  EXPECT_EQ(a->localPosition().x, 2.0f);
  // The update comes once per step for the whole list, and the skipped dead entry does not
  // suppress it. The live entry is at 8 * 0.25 = 2.
  EXPECT_EQ(updates, 1);
}

TEST_F(TweenTest, CallerListsAreReadAtEveryStepAndAShortenedOneFailsTheStep) {
  Transform* a = object("a");
  Transform* b = object("b");
  // The test keeps its own pointer to the list so that it can edit the items while the tween runs.
  auto targets = std::make_shared<kyFramework::VectorListRef<Vector3>>(Pts{Vector3(4, 0, 0), Vector3(4, 0, 0)});
  int updates = 0;
  A::MoveTo(makeListRef(Trs{a, b}), targets, 1.0f, 0.0f, [&](float) { ++updates; });
  step(0.25f);
  // Each step computes from the captured start and the current target, so the change bends the
  // whole line. At half time a is at 0 + (-4) * 0.5 = -2, with no trace of the earlier 1.
  targets->items[0] = Vector3(-4, 0, 0);  // redirects the tween
  step(0.25f);
  EXPECT_EQ(a->localPosition().x, -2.0f);
  // Leaves one target for two transforms. Entries are written in order, so at 0.75 a gets -4 *
  // 0.75 = -3 and the step then fails at index 1.
  targets->items.pop_back();
  step(0.25f);
  EXPECT_EQ(a->localPosition().x, -3.0f);  // written before the missing index
  // b keeps the value of the half-time step, 4 * 0.5. The failed step also ends before its update
  // callback, which leaves the count at 2.
  EXPECT_EQ(b->localPosition().x, 2.0f);
  EXPECT_EQ(updates, 2);
}

TEST_F(TweenTest, CatmullRomExtendsTheCallersListAndRunsThroughItsPoints) {
  Transform* t = object("t");
  const Vector3 pa(0, 0, 0), pb(4, 2, 0);
  auto path = std::make_shared<kyFramework::VectorListRef<Vector3>>(Pts{pa, pb});
  A::MoveWithCatmullRom(t, path, 1.0f);
  // The end points are doubled in the caller's own list, during the call and before any step. Code
  // that reuses a list has to expect two more points after each call.
  EXPECT_EQ(path->items, (Pts{pa, pa, pb, pb}));
  step(0.5f);
  EXPECT_EQ(t->localPosition(), Vector3(2, 1, 0));
  step(0.5f);
  EXPECT_EQ(t->localPosition(), pb);

  // Reusing the list doubles its ends again. Six points make three segments, and the two outer
  // ones have equal ends, so the object rests there for a third of the time each.
  A::MoveWithCatmullRom(t, path, 1.0f, 0.0f, nullptr, nullptr, nullptr, 1, ky_tweenType::ONCE, "again");
  EXPECT_EQ(path->items, (Pts{pa, pa, pa, pb, pb, pb}));  // three segments: A-A, A-B, B-B
  // At one third the A-A segment is over and the object has not moved. Another sixth reaches 0.5,
  // the middle of A-B, so x is 2. The tolerance is there because thirds are not exact in binary.
  step(1.0f / 3.0f);
  EXPECT_NEAR(t->localPosition().x, 0.0f, 1e-5f);
  step(1.0f / 6.0f);
  EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-5f);

  A::MoveWithCatmullRom(t, makeListRef(Pts{pa}), 1.0f);
  // A single point cannot form a segment, so the call warns. The count of 1 also shows that the
  // two earlier calls gave no such warning.
  EXPECT_EQ(warnings("ky_uiAnimation MoveWithCatmullRom atleast 2 count!"), 1);
}

TEST_F(TweenTest, TheCubicBezierListFormCallsBackOncePerObject) {
  int updates = 0, finished = 0;
  Trs objects = {object("a"), object("b"), object("c")};
  // Parentheses make three copies of the point. Every path is then a single spot, which is enough
  // because only the callbacks are counted.
  const Pts points(3, Vector3(1, 1, 1));
  A::MoveWithBezier(
      makeListRef(objects), makeListRef(points), makeListRef(points), makeListRef(points), makeListRef(points), 0.5f,
      0.0f, [&](float) { ++updates; }, [&] { ++finished; });
  step(0.25f);
  // Three objects give three updates in one step, unlike the list move, which reports once for the
  // whole list. A caller that counts finishes has to divide by the number of objects.
  EXPECT_EQ(updates, 3);
  step(0.25f);
  EXPECT_EQ(finished, 3);
}

TEST_F(TweenTest, TheCandyJumpIsAbsoluteAndTheDropFinishesBeforeItsChildrenJump) {
  Transform* t = object("t");
  t->setLocalPosition(Vector3(3, 7, 2));
  A::PlayCandyJump(makeListRef(Trs{t}), 2.0f, 1.0f);
  step(0.5f);
  // The height counts from 0 and not from the start: y is 2 * 0.5 = 1 instead of 7 plus something,
  // x stays at 3, and z is set to 0.
  EXPECT_EQ(t->localPosition(), Vector3(3, 1, 0));

  Transform* withChild = object("withChild");
  Transform* child = object("child");
  child->SetParent(withChild, false);
  // Values far from the jump's own y and z of 0 make the first jump write visible in the child's
  // position.
  child->setLocalPosition(Vector3(5, 5, 5));
  Transform* childless = object("childless");
  std::vector<std::string> calls;
  A::PlayDropAndJump(
      makeListRef(Trs{withChild, childless}), makeListRef(Pts{Vector3(0, 9, 0), Vector3(1, 9, 0)}),
      makeListRef(Pts{Vector3(0, 0, 0), Vector3(1, 0, 0)}), 3.0f, 0.5f, 1.0f, [&](float) { calls.push_back("update"); },
      [&] { calls.push_back("finish with child at " + std::to_string(int(child->localPosition().y))); }, nullptr,
      &ky_curves::MoveBack);
  // Two quarter steps complete the 0.5 s drop but must not yet move the child.
  steps(2, 0.25f);
  // The child still being at 5 inside the callback proves the order: the finish runs before the
  // jump has written anything.
  EXPECT_EQ(calls, (std::vector<std::string>{"update", "update", "finish with child at 5"}));
  // An object without a child simply lands on its end point, and nothing more happens to it.
  EXPECT_EQ(childless->localPosition(), Vector3(1, 0, 0));
  step(0.5f);  // half the jump: MoveBack peaks
  // The jump moves the child in its local space: x is kept, y is 3 * 1 at the peak, and z drops
  // from 5 to 0.
  EXPECT_EQ(child->localPosition().x, 5.0f);
  EXPECT_NEAR(child->localPosition().y, 3.0f, 1e-5f);
  EXPECT_EQ(child->localPosition().z, 0.0f);

  // A looping drop never lands, so nothing jumps.
  steps(2, 0.25f);  // the first jump ends
  // Put back after the first jump has ended, so that any later jump write would change y or z and
  // be noticed.
  child->setLocalPosition(Vector3(5, 5, 5));
  A::PlayDropAndJump(makeListRef(Trs{withChild}), makeListRef(Pts{Vector3()}), makeListRef(Pts{Vector3()}), 3.0f, 0.5f,
                     1.0f, nullptr, nullptr, nullptr, nullptr, 1, ky_tweenType::LOOP);
  // Two seconds cover four rounds of the 0.5 s drop, so a jump started at the end of any finished
  // round would have moved the child.
  steps(8, 0.25f);
  EXPECT_EQ(child->localPosition(), Vector3(5, 5, 5));
}

}  // namespace
