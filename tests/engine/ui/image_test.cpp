/*
 * Checks how an image turns its fill settings, sprite and colour into a visible rectangle, a size
 * and a mesh. The tests change state through setters, then bring the mesh up to date with Rebuild,
 * a forced canvas update or a stepped frame before they read it. Mesh modifiers on the same object
 * get their turn after the graphic has built its own vertices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/image/sprite.h"
#include "engine/image/texture2d.h"
#include "engine/ui/vertex_helper.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Image;
using engine::Rect;

namespace {

class Images : public ui_testing::UiTest {};

TEST_F(Images, FillAmountIsClampedAndNaNFillsNothing) {
  auto* bar = element("bar", {0, 0}, {200, 20});
  // NaN fails every ordered comparison, so a clamp made of plain comparisons could let it through;
  // here it has to end as 0.
  struct Case {
    float given, kept;
  } cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}, {INFINITY, 1.0f}};
  for (auto c : cases) {
    bar->setFillAmount(c.given);
    EXPECT_EQ(bar->fillAmount(), c.kept) << c.given;
  }
}

TEST_F(Images, LinearFillsShowTheFilledPartFromTheirOrigin) {
  auto* bar = element("bar", {0, 0}, {200, 20});  // local rect (-100, -10, 200, 20)
  bar->setType(Image::Type::Filled);
  bar->setFillAmount(0.25f);
  // A quarter of 200 is 50, so origin 0 shows x from -100 to -50 and origin 1 shows 50 to 100.
  // Vertically a quarter of 20 is 5, starting at -10 or at 10 - 5 = 5.
  struct Case {
    Image::FillMethod method;
    int origin;
    Rect shown;
  } cases[] = {
      {Image::FillMethod::Horizontal, 0, Rect(-100, -10, 50, 20)},
      {Image::FillMethod::Horizontal, 1, Rect(50, -10, 50, 20)},
      {Image::FillMethod::Vertical, 0, Rect(-100, -10, 200, 5)},
      {Image::FillMethod::Vertical, 1, Rect(-100, 5, 200, 5)},
      {Image::FillMethod::Radial360, 2, Rect(-100, -10, 200, 20)},  // radial: the whole rect
  };
  for (auto& c : cases) {
    // The method is set before the origin because setting it resets the origin; the other order
    // would lose c.origin.
    bar->setFillMethod(c.method);
    EXPECT_EQ(bar->fillOrigin(), 0);  // a new method starts at its first origin
    bar->setFillOrigin(c.origin);
    EXPECT_EQ(bar->filledRect(), c.shown) << int(c.method) << " " << c.origin;
  }

  bar->setFillMethod(Image::FillMethod::Horizontal);
  bar->setFillOrigin(2);  // a horizontal fill has no third origin
  EXPECT_EQ(bar->fillOrigin(), 0);
  EXPECT_TRUE(log().contains("Fill origin 2"));

  bar->Rebuild();
  ASSERT_EQ(bar->mesh().currentVertCount(), 4);
  // Vertex 2 is the upper right corner of the filled part: x = -100 + 50, y = 10.
  EXPECT_EQ(bar->mesh().vertices()[2].position, engine::Vector3(-50, 10, 0));
  bar->setFillAmount(0.0f);
  bar->Rebuild();
  EXPECT_EQ(bar->mesh().currentVertCount(), 0);
}

TEST_F(Images, NativeSizeIsTheSpriteInCanvasUnits) {
  auto* icon = element("icon", {0, 0}, {10, 10});
  auto* texture = engine::Texture2D::Create(64, 32);
  auto* sprite = engine::Sprite::Create(texture, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 200.0f);
  ASSERT_NE(sprite, nullptr);
  icon->SetNativeSize();  // no sprite: unchanged
  EXPECT_EQ(icon->rectTransform()->sizeDelta(), engine::Vector2(10, 10));
  icon->setSprite(sprite);
  icon->SetNativeSize();
  // With 200 given to the sprite, its 64 x 32 pixels come out as 32 x 16 units, half in each
  // direction.
  EXPECT_EQ(icon->rectTransform()->sizeDelta(), engine::Vector2(32, 16));
}

// Drops every other triangle: the mesh modifiers run after the graphic built its mesh.
class HalfMesh : public engine::Behaviour, public engine::IMeshModifier {
 public:
  // The stream holds three vertices per triangle, so a quad gives 6 and resize(3) keeps its first
  // triangle. Clear must come before the add, or the new triangle would join the old mesh.
  void ModifyMesh(engine::VertexHelper& vh) override {
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    stream.resize(3);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
  }
};

TEST_F(Images, MeshModifiersRewriteTheBuiltMeshAndTheCanvasUpdateRebuildsDirtyGraphics) {
  auto* box = element("box", {0, 0}, {100, 50});
  // Clears the dirty state left from creation, so that the later flag can be put down to the
  // changes made below.
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_FALSE(box->verticesDirty());
  EXPECT_EQ(box->mesh().currentIndexCount(), 6);
  box->gameObject()->AddComponent<HalfMesh>();
  box->setColor(engine::Color::red());
  EXPECT_TRUE(box->verticesDirty());
  step();  // every frame starts with the canvas update
  EXPECT_FALSE(box->verticesDirty());
  EXPECT_EQ(box->mesh().currentVertCount(), 3);
  EXPECT_EQ(box->mesh().vertices()[0].color, engine::Color32(255, 0, 0, 255));
}

}  // namespace
