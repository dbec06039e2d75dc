// The skeletal runtime: the content reader, poses at chosen times against transforms worked
// out by hand, and the animation state's reports and mixing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/exception.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace {

using skeleton_testing::armData;

// Plays short animations on a small arm skeleton and compares bones, slots and reports with values
// worked out by hand. Time enters through the animation state, which moves its tracks on and
// reports starts, events, completions and ends; it then writes the pose into the skeleton, whose
// world transforms are computed last. Posed bundles these steps and logs the reports as text, so
// that a test can compare their order as well as their content. The last test feeds malformed
// content to the reader.
constexpr float kTolerance = 1e-4f;

struct Posed {
  // Declared first because members initialise in this order, and both the skeleton and the state
  // are built from it.
  std::shared_ptr<engine::SkeletonData> data = armData();
  engine::Skeleton skeleton{data};
  engine::AnimationState state{data};
  std::vector<std::string> heard;

  // The handlers capture this, so a Posed has to stay where it was constructed; a copy's handlers
  // would still write to the first object's log.
  Posed() {
    state.OnStart([this](engine::TrackEntry& e) { heard.push_back("start " + e.animation().name); });
    state.OnEnd([this](engine::TrackEntry& e) { heard.push_back("end " + e.animation().name); });
    state.OnComplete([this](engine::TrackEntry& e) { heard.push_back("complete " + e.animation().name); });
    state.OnEvent([this](engine::TrackEntry&, const engine::SkeletonEvent& ev) {
      heard.push_back("event " + ev.name + " " + std::to_string(ev.intValue));
    });
  }
  // The order is fixed: Update moves the time, Apply turns it into local bone and slot values, and
  // only then can world transforms be derived from them. With a delta of 0 it applies the pose at
  // the current time.
  void pose(float delta) {
    state.Update(delta);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
  }
  // Hands over the log and leaves it empty, so each call returns only what was heard since the
  // previous one.
  std::vector<std::string> take() { return std::exchange(heard, {}); }
};

void expectNear(const engine::Vector2& actual, float x, float y) {
  EXPECT_NEAR(actual.x, x, kTolerance);
  EXPECT_NEAR(actual.y, y, kTolerance);
}

TEST(SkeletonPose, SetupPoseChainsParentTransforms) {
  // No pose() follows: construction alone has to leave the setup pose with its world transforms
  // computed.
  Posed p;
  auto& hand = *p.skeleton.FindBone("hand");
  // The arm turns 90 degrees at (10, 0): its x axis points up, so the hand sits at (10, 5)
  // and its x scale of 2 stretches along world y.
  EXPECT_NEAR(p.skeleton.FindBone("arm")->worldX, 10.0f, kTolerance);
  expectNear({hand.worldX, hand.worldY}, 10.0f, 5.0f);
  expectNear(hand.LocalToWorld({1, 0}), 10.0f, 7.0f);
  // Turned by 90 degrees, the hand's y axis points along world -x and is not stretched, hence 10 -
  // 1 = 9.
  expectNear(hand.LocalToWorld({0, 1}), 9.0f, 5.0f);
  EXPECT_NEAR(hand.worldRotationX(), 90.0f, kTolerance);
  EXPECT_EQ(p.skeleton.FindSlot("sleeve")->attachment()->kind(), engine::AttachmentKind::Mesh);
  EXPECT_NEAR(p.skeleton.FindSlot("body")->color.a, 128.0f / 255.0f, kTolerance);
}

TEST(SkeletonPose, RotationAtChosenTimes) {
  struct Case {
    float at;
    float armAngle;
  };
  // Setup 90 plus the timeline's 0 to 90 over one second.
  for (const Case c : {Case{0.0f, 90.0f}, Case{0.5f, 135.0f}, Case{1.0f, 180.0f}}) {
    // A fresh skeleton and state for each case make c.at the absolute time in the animation
    // instead of a step added to the previous case.
    Posed p;
    p.state.SetAnimation(0, "wave", false);
    p.pose(c.at);
    const float rad = c.armAngle * 3.14159265f / 180.0f;
    const auto& hand = *p.skeleton.FindBone("hand");
    // The hand circles the arm's origin (10, 0) at radius 5. At 135 degrees that is about (6.46,
    // 3.54).
    expectNear({hand.worldX, hand.worldY}, 10.0f + 5.0f * std::cos(rad), 5.0f * std::sin(rad));
    EXPECT_NEAR(p.skeleton.FindBone("arm")->rotation, c.armAngle, kTolerance) << c.at;
  }
}

TEST(SkeletonPose, TranslateScaleColourAttachmentAndDrawOrder) {
  Posed p;
  p.state.SetAnimation(0, "reach", false);
  p.pose(1.0f);  // half way: root moved (2, -1), hand scale x 2 * 2
  const auto& hand = *p.skeleton.FindBone("hand");
  // The setup position (10, 5) moved by (2, -1). The x scale is now 4, so the local point (1, 0)
  // lies 4 units further up, at y 8.
  expectNear({hand.worldX, hand.worldY}, 12.0f, 4.0f);
  expectNear(hand.LocalToWorld({1, 0}), 12.0f, 8.0f);
  const auto& body = *p.skeleton.FindSlot("body");
  EXPECT_NEAR(body.color.r, 0.5f, kTolerance);
  EXPECT_NEAR(body.color.b, 0.5f, kTolerance);
  EXPECT_EQ(p.skeleton.FindSlot("sleeve")->attachment()->name(), "glove");
  EXPECT_EQ(p.skeleton.drawOrder()[0]->data().name, "sleeve");
  // Steps add up: the animation now stands at 1.75.
  p.pose(0.75f);  // past 1.5: no attachment, setup draw order
  EXPECT_EQ(p.skeleton.FindSlot("sleeve")->attachment(), nullptr);
  EXPECT_EQ(p.skeleton.drawOrder()[0]->data().name, "body");
  // Back to the setup pose.
  p.skeleton.SetToSetupPose();
  // Resetting changes only local values, so world positions would stay those of the animation
  // without this call.
  p.skeleton.UpdateWorldTransform();
  expectNear({p.skeleton.FindBone("hand")->worldX, p.skeleton.FindBone("hand")->worldY}, 10.0f, 5.0f);
  EXPECT_EQ(p.skeleton.FindSlot("sleeve")->attachment()->name(), "sleeve");
}

TEST(AnimationStateReports, LoopingEntryCompletesAtEachLoopEndInTheFrameItPasses) {
  Posed p;
  p.state.SetAnimation(0, "wave", true);
  EXPECT_EQ(p.take(), (std::vector<std::string>{"start wave"}));
  std::vector<std::vector<std::string>> frames;
  for (int i = 0; i < 9; ++i) {
    p.pose(0.25f);
    frames.push_back(p.take());
  }
  using V = std::vector<std::string>;
  // Wave lasts one second, with step 0 at time 0 and step 7 at 0.5. Steps of 0.25 are exact in
  // binary, so frames 2, 4, 6 and 8 land right on these times. At a loop end the completion comes
  // first, then the event at time 0 of the new loop.
  EXPECT_EQ(frames, (std::vector<V>{{"event step 0"},
                                    {"event step 7"},
                                    {},
                                    {"complete wave", "event step 0"},
                                    {},
                                    {"event step 7"},
                                    {},
                                    {"complete wave", "event step 0"},
                                    {}}));
  // One long frame over two loop ends reports both, each after its loop's events.
  p.pose(2.0f);
  EXPECT_EQ(p.take(),
            (V{"event step 7", "complete wave", "event step 0", "event step 7", "complete wave", "event step 0"}));
}

TEST(AnimationStateReports, OnceCompletesOnceAndClearingEndsWithoutCompleting) {
  using V = std::vector<std::string>;
  Posed p;
  p.state.SetAnimation(0, "wave", false);
  p.take();
  p.pose(0.9f);
  p.take();
  // Goes from 0.9 to 1.1, past the end at 1; step 7 was reported in the frame before.
  p.pose(0.2f);
  EXPECT_EQ(p.take(), (V{"complete wave"}));
  p.pose(1.0f);
  EXPECT_EQ(p.take(), V{});
  EXPECT_NEAR(p.skeleton.FindBone("arm")->rotation, 180.0f, kTolerance);  // held at its end
  // Clearing is what ends a finished entry: until then it stays current and holds its last pose.
  p.state.ClearTrack(0);
  EXPECT_EQ(p.take(), (V{"end wave"}));
  EXPECT_EQ(p.state.GetCurrent(0), nullptr);

  // Cleared before its end: ended, never completed.
  p.state.SetAnimation(0, "wave", true);
  p.pose(0.5f);
  p.take();
  p.state.ClearTrack(0);
  // An emptied track must stay silent even when time passes where the loop end would have been.
  p.pose(1.0f);
  EXPECT_EQ(p.take(), (V{"end wave"}));

  // A zero-length animation completes on its first update; looping, on every update.
  p.state.SetAnimation(0, "blink", false);
  p.pose(0.1f);
  // The second update shows that an entry without looping does not complete again.
  p.pose(0.1f);
  EXPECT_EQ(p.take(), (V{"start blink", "complete blink"}));
}

TEST(AnimationStateReports, HandlersMaySetAnimationsAndRemoveThemselves) {
  Posed p;
  int completions = 0;
  int id = 0;
  // The handler captures id by reference because its value is known only after OnComplete returns.
  // It unsubscribes while it is being called, so the list of handlers has to tolerate changes
  // during delivery.
  id = p.state.OnComplete([&](engine::TrackEntry&) {
    ++completions;
    p.state.RemoveComplete(id);
    p.state.SetAnimation(0, "down", false);
  });
  p.state.SetAnimation(0, "wave", true);
  p.take();
  p.pose(1.0f);
  // Reports caused inside a handler queue behind those already due: step 0 of wave's next loop is
  // heard before wave ends and down starts.
  EXPECT_EQ(p.take(), (std::vector<std::string>{"event step 0", "event step 7", "complete wave", "event step 0",
                                                "end wave", "start down"}));
  p.pose(3.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(p.state.GetCurrent(0)->animation().name, "down");
}

TEST(AnimationStateMixing, WeightsRunOverTheMixDuration) {
  Posed p;
  // Applies to the change from wave to down only; the way back has no mix, as the end of the test
  // shows.
  p.state.SetMix("wave", "down", 0.5f);
  p.state.SetAnimation(0, "wave", false);
  p.pose(1.0f);  // arm at 180
  auto entry = p.state.SetAnimation(0, "down", false);
  ASSERT_EQ(entry->mixingFrom()->animation().name, "wave");
  EXPECT_FLOAT_EQ(entry->mixDuration, 0.5f);
  struct Step {
    float delta;
    float alpha;
    float armAngle;
  };
  // From 180 (wave held at its end) towards 0 (setup 90 plus -90).
  for (const Step s : {Step{0.0f, 0.0f, 180.0f}, Step{0.125f, 0.25f, 135.0f}, Step{0.125f, 0.5f, 90.0f},
                       Step{0.25f, 1.0f, 0.0f}, Step{0.25f, 1.0f, 0.0f}}) {
    p.pose(s.delta);
    EXPECT_FLOAT_EQ(entry->mixAlpha(), s.alpha);
    EXPECT_NEAR(p.skeleton.FindBone("arm")->rotation, s.armAngle, kTolerance);
  }
  // A finished mix lets go of the entry it came from.
  EXPECT_EQ(entry->mixingFrom(), nullptr);
  // No mix set: the default mix (0) switches at once.
  auto again = p.state.SetAnimation(0, "wave", false);
  EXPECT_FLOAT_EQ(again->mixAlpha(), 1.0f);
}

TEST(AnimationStateQueue, AddedEntriesFollowAndTimeScalesApply) {
  using V = std::vector<std::string>;
  Posed p;
  p.state.SetAnimation(0, "wave", false);
  p.state.AddAnimation(0, "down", true, 0.0f);  // at wave's end
  // Track 1 is empty, so its delay runs from now and not from the end of another entry.
  p.state.AddAnimation(1, "reach", false, 0.5f);
  p.take();
  p.state.timeScale = 2.0f;
  p.state.GetCurrent(0)->timeScale = 0.5f;
  // The two scales multiply: 0.4 * 2 * 0.5 = 0.4 on track 0. Track 1 has only the state's scale,
  // so 0.8 passes, 0.5 of it as delay, and reach has played 0.3.
  p.pose(0.4f);  // track 0 plays 0.4 s; track 1 waits out 0.8 of its 0.5 s delay
  EXPECT_NEAR(p.state.GetCurrent(0)->trackTime, 0.4f, kTolerance);
  EXPECT_NEAR(p.state.GetCurrent(1)->trackTime, 0.3f, kTolerance);
  p.take();
  p.pose(0.7f);  // wave reaches 1.1: completes, down starts with 0.1 s played
  // Reach stands at 0.3 + 1.4 = 1.7 of its 2 seconds by now, so track 1 adds nothing to the list.
  EXPECT_EQ(p.take(), (V{"event step 7", "complete wave", "end wave", "start down"}));
  EXPECT_NEAR(p.state.GetCurrent(0)->trackTime, 0.1f, 1e-3f);
  // An unknown animation name and a negative track index are refused with the same exception type.
  EXPECT_THROW(p.state.SetAnimation(0, "nope", false), engine::ArgumentException);
  EXPECT_THROW(p.state.SetAnimation(-1, "wave", false), engine::ArgumentException);
}

TEST(SkeletonData, RefusesBrokenContentNamingTheFault) {
  struct Case {
    const char* json;
    const char* says;
  };
  // Each entry pairs content with a part of the expected message. The mesh has a single vertex, so
  // triangle index 1 is out of range; the rotate keys go from time 1 back to 0; the event boom is
  // never declared.
  const Case cases[] = {
      {"[", "not JSON"},
      {R"({"bones": []})", "root bone"},
      {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", "before its parent"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "unknown bone"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})", "RRGGBBAA"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
           "skins": {"default": {"s": {"m": {"type": "mesh", "vertices": [0,0], "uvs": [0,0], "triangles": [0,1,0]}}}}})",
       "out of range"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0}]}}}}})",
       "time order"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"events": [{"name": "boom"}]}}})", "unknown event"},
  };
  for (const auto& c : cases) {
    try {
      engine::SkeletonData::FromJson(c.json);
      // Reached only if the reader accepts the content. An exception of another type is not caught
      // here and fails the test too.
      ADD_FAILURE() << c.json;
    } catch (const engine::FormatException& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
