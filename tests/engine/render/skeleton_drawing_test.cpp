// A posed skeleton drawn in a canvas: regions and a mesh on two textures, tinted by slot
// colours, in the draw order the animation sets.
#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_graphic.h"
#include "tests/engine/render/canvas_fixture.h"

namespace {

using testing_support::CanvasTest;

// A torso, an upper arm turned by the animation and a triangular hand mesh on the arm's end;
// the hand's slot is drawn first until the animation brings it to the front.
const char* kPuppet = R"({
  "bones": [
    {"name": "root", "x": -20, "y": -8},
    {"name": "arm", "parent": "root", "x": 10, "y": 6, "rotation": 10},
    {"name": "hand", "parent": "arm", "x": 28}
  ],
  "slots": [
    {"name": "hand", "bone": "hand", "attachment": "palm"},
    {"name": "torso", "bone": "root", "attachment": "torso", "color": "ffffffc0"},
    {"name": "arm", "bone": "arm", "attachment": "arm", "color": "80ff80ff"}
  ],
  "skins": {"default": {
    "torso": {"torso": {"type": "region", "sprite": "atlas", "width": 24, "height": 30}},
    "arm": {"arm": {"type": "region", "sprite": "stripes", "x": 14, "width": 28, "height": 8}},
    "hand": {"palm": {"type": "mesh", "sprite": "atlas", "vertices": [0,-8, 14,0, 0,8], "uvs": [0,0, 1,0.5, 0,1], "triangles": [0,1,2]}}
  }},
  "animations": {"raise": {
    "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 60}]},
              "hand": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.5, "y": 1.5}]}},
    "drawOrder": [{"time": 0.5, "order": ["torso", "arm", "hand"]}]
  }}
})";

TEST_F(CanvasTest, PosedSkeletonDrawsItsAttachmentsInDrawOrder) {
  auto* graphic = element<engine::SkeletonGraphic>("puppet", {0, 0}, {96, 64});
  // The arm's sprite is on a texture of its own: the torso, the arm and the hand draw as
  // three runs, the graphic and two submeshes on its object.
  auto* stripes = texture(
      4, 4, [](int x, int) { return x % 2 ? engine::Color32(255, 255, 0, 255) : engine::Color32(255, 0, 255, 255); });
  graphic->SetSkeletonData(
      engine::SkeletonData::FromJson(kPuppet),
      {{"atlas", framedSprite()},
       {"stripes", engine::Sprite::Create(stripes, engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100.0f)}});
  graphic->animationState()->SetAnimation(0, "raise", false);
  graphic->UpdateSkeleton(0.5f);  // arm at 10 + 30 degrees, hand scaled 1.25, hand in front
  EXPECT_EQ(graphic->runCount(), 3);
  EXPECT_EQ(graphic->gameObject()->GetComponents<engine::SkeletonSubmesh>().size(), 2u);
  EXPECT_TRUE(matches(*frame(), "posed_skeleton"));
}

}  // namespace
