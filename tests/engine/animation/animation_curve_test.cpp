// Keyframe curves: Hermite segments worked out by hand, steps, wrap modes on both sides,
// key editing, and the JSON form templates and scenes carry.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/animation/animation_curve.h"
#include "engine/core/exception.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

// (0, 0) flat, (2, 4) arriving with slope 1 and leaving flat, (3, 1) arriving with slope -2.
AnimationCurve threeKeys() {
  // Given out of time order on purpose, so that the tests also cover sorting. The last key's
  // outgoing slope of 5 shapes no segment, since a segment uses its left key's outgoing and its
  // right key's incoming tangent.
  return AnimationCurve({Keyframe(3, 1, -2, 5), Keyframe(0, 0, 0, 0), Keyframe(2, 4, 1, 0)});
}

TEST(AnimationCurve, HermiteSegmentsGiveTheValuesWorkedOutByHand) {
  // Segment (0,0)-(2,4): d = 2, m0 = 0, m1 = 1 * 2.
  //   t = 1:   s = .5:  h01 = -.125, h11 = .5      -> -.25 + 2     = 1.75
  //   t = 0.5: s = .25: h01 = -.046875, h11 = .15625 -> -.09375 + .625 = .53125
  // Segment (2,4)-(3,1): d = 1, m0 = 0, m1 = -2; t = 2.5: .5*4 + .25 + .5 = 2.75.
  const AnimationCurve curve = threeKeys();
  struct Case {
    float t, expected;
  };
  // Exact comparison works because these times and results are sums of powers of two, which a
  // float holds without rounding.
  for (Case c : {Case{0, 0}, Case{0.5f, 0.53125f}, Case{1, 1.75f}, Case{2, 4}, Case{2.5f, 2.75f}, Case{3, 1}})
    EXPECT_EQ(curve.Evaluate(c.t), c.expected) << "t = " << c.t;
  EXPECT_EQ(curve.keys().front().time, 0.0f);  // sorted
}

// Loop shifts the time by the span of 3: 4 - 3 = 1 and -1 + 3 = 2. PingPong repeats every 6 and
// mirrors the second half: 4 becomes 6 - 4 = 2, 7 becomes 7 - 6 = 1, and -1 becomes 5, then 6 - 5
// = 1.
TEST(AnimationCurve, WrapModesOnEitherSide) {
  struct Case {
    const char* name;
    WrapMode pre, post;
    float t, expected;
  };
  // The keys span [0, 3].
  for (Case c : {Case{"ClampBefore", WrapMode::Clamp, WrapMode::Clamp, -1, 0},
                 Case{"ClampAfter", WrapMode::Clamp, WrapMode::ClampForever, 5, 1},
                 Case{"LoopAfter", WrapMode::Clamp, WrapMode::Loop, 4, 1.75f},                // as at 1
                 Case{"LoopBefore", WrapMode::Loop, WrapMode::Clamp, -1, 4},                  // as at 2
                 Case{"PingPongAfter", WrapMode::Clamp, WrapMode::PingPong, 4, 4},            // back at 2
                 Case{"PingPongBefore", WrapMode::PingPong, WrapMode::Clamp, -1, 1.75f},      // as at 1
                 Case{"PingPongFarAfter", WrapMode::Clamp, WrapMode::PingPong, 7, 1.75f}}) {  // 7 -> 1
    AnimationCurve curve = threeKeys();
    curve.preWrapMode = c.pre;
    curve.postWrapMode = c.post;
    EXPECT_EQ(curve.Evaluate(c.t), c.expected) << c.name;
  }
}

TEST(AnimationCurve, EdgeShapes) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  EXPECT_EQ(AnimationCurve({Keyframe(1, 7)}).Evaluate(-5.0f), 7.0f);
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite outgoing tangent turns the segment into a step: it holds 2 right up to the next
  // key's time, where 5 takes over.
  AnimationCurve stepped({Keyframe(0, 2, 0, inf), Keyframe(1, 5, 0, 0)});
  EXPECT_EQ(stepped.Evaluate(0.99f), 2.0f);
  EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
  // NaN equals nothing, itself included, so this needs isnan rather than EXPECT_EQ.
  EXPECT_TRUE(std::isnan(threeKeys().Evaluate(NAN)));

  const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
  // These times have no exact binary form, hence the tolerance.
  for (float t : {0.1f, 0.505f, 0.9f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-6f);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_EQ(ease.Evaluate(0.5f), 0.5f);
  // At 0.25 that is 0.1875 - 0.03125.
  EXPECT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
}

TEST(AnimationCurve, KeysAreAddedMovedAndRemovedInTimeOrder) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_EQ(curve.AddKey(0.5f, 3.0f), 1);
  // A time already taken is refused with -1 and the present key keeps its value, which the check
  // for 3 below confirms.
  EXPECT_EQ(curve.AddKey(0.5f, 9.0f), -1);
  // Moving the key from 0.5 to 2 carries it past the one at 1, so its index changes from 1 to 2.
  EXPECT_EQ(curve.MoveKey(1, Keyframe(2.0f, 3.0f)), 2);
  EXPECT_EQ(curve.keys().back().value, 3.0f);
  curve.RemoveKey(0);
  EXPECT_EQ(curve.length(), 2);
  // Two keys remain, so 2 is the first index out of range.
  EXPECT_THROW(curve.RemoveKey(2), engine::ArgumentOutOfRangeException);
}

TEST(AnimationCurve, ReadsAndWritesItsContentForm) {
  // Mixes both key forms, an array of time, value, incoming and outgoing tangent and an object
  // whose absent tangents read as 0, and both wrap mode forms, name and number.
  const auto json = nlohmann::ordered_json::parse(R"({
    "keys": [[3, 1, -2, 5], {"time": 0, "value": 0}, {"time": 2, "value": 4, "inTangent": 1}],
    "preWrapMode": "PingPong", "postWrapMode": 2})");
  const AnimationCurve curve = engine::ReadAnimationCurve(json);
  EXPECT_EQ(curve.keys(), threeKeys().keys());
  EXPECT_EQ(curve.preWrapMode, WrapMode::PingPong);
  EXPECT_EQ(curve.postWrapMode, WrapMode::Loop);
  const AnimationCurve again = engine::ReadAnimationCurve(engine::WriteAnimationCurve(curve));
  EXPECT_EQ(again.keys(), curve.keys());
  EXPECT_EQ(again.postWrapMode, WrapMode::Loop);

  // In turn: a root that is no object, a key without a value, a key without a time, a time that is
  // no number, and an unknown wrap mode.
  for (const char* bad : {R"([1, 2])", R"({"keys": [[1]]})", R"({"keys": [{"value": 1}]})", R"({"keys": [["a", 1]]})",
                          R"({"keys": [], "postWrapMode": "Sideways"})"})
    EXPECT_THROW(engine::ReadAnimationCurve(nlohmann::ordered_json::parse(bad)), engine::FormatException) << bad;
}

}  // namespace
