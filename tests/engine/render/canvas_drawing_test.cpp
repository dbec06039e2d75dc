// Canvases drawing images: the image types and their meshes, sorting, canvas groups,
// batching, rectangle and stencil masks, canvases drawn by cameras.

#include <gtest/gtest.h>

#include "engine/ui/event_data.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/stencil_material.h"
#include "engine/ui/text.h"
#include "tests/engine/render/canvas_fixture.h"

namespace {

using namespace engine;
using testing_support::CanvasTest;

struct Corner {
  Vector3 position;
  Vector2 uv;
};

void expectMesh(const Graphic& g, const std::vector<Corner>& expected, const std::vector<int>& indices) {
  const auto& v = g.mesh().vertices();
  ASSERT_EQ(v.size(), expected.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    EXPECT_EQ(v[i].position, expected[i].position) << "vertex " << i;
    EXPECT_EQ(Vector2(v[i].uv0.x, v[i].uv0.y), expected[i].uv) << "vertex " << i;
  }
  EXPECT_EQ(g.mesh().indices(), indices);
}

TEST_F(CanvasTest, ImageMeshesFollowTheirTypeExactly) {
  Sprite* sprite = framedSprite();
  // Simple with preserved aspect: a square sprite in a 40 x 20 rectangle keeps 20 x 20,
  // centred by the pivot.
  Image* simple = element("simple", {0, 0}, {40, 20});
  simple->setSprite(sprite);
  simple->setPreserveAspect(true);
  simple->Rebuild();
  expectMesh(*simple, {{{-10, -10, 0}, {0, 0}}, {{-10, 10, 0}, {0, 1}}, {{10, 10, 0}, {1, 1}}, {{10, -10, 0}, {1, 0}}},
             {0, 1, 2, 2, 3, 0});

  // Sliced: a border of 2 pixels at 100 pixels per unit over a reference of 100 is 2 units;
  // without the centre 8 quads remain.
  Image* sliced = element("sliced", {0, 0}, {20, 10});
  sliced->setSprite(sprite);
  sliced->setType(Image::Type::Sliced);
  sliced->setFillCenter(false);
  sliced->Rebuild();
  ASSERT_EQ(sliced->mesh().currentVertCount(), 32);
  // The third quad is the left column's top corner: x -10..-8, y 3..5, uv 0..0.25, 0.75..1.
  const auto& v = sliced->mesh().vertices();
  EXPECT_EQ(v[8].position, Vector3(-10, 3, 0));
  EXPECT_EQ(v[10].position, Vector3(-8, 5, 0));
  EXPECT_EQ(Vector2(v[8].uv0.x, v[8].uv0.y), Vector2(0, 0.75f));
  EXPECT_EQ(Vector2(v[10].uv0.x, v[10].uv0.y), Vector2(0.25f, 1));
  // Borders wider than the rectangle shrink to meet in the middle.
  sliced->rectTransform()->setSizeDelta({2, 10});
  sliced->Rebuild();
  EXPECT_EQ(sliced->mesh().vertices()[12].position.x, 0.0f) << "the middle column starts at the centre";

  // Filled, radial 90 from the bottom left, clockwise, a half: the triangle cut at 45 degrees
  // leaves the quad's top-right corner on the diagonal.
  Image* radial = element("radial", {0, 0}, {10, 10});
  radial->setType(Image::Type::Filled);
  radial->setFillMethod(Image::FillMethod::Radial90);
  radial->setFillAmount(0.5f);
  radial->Rebuild();
  ASSERT_EQ(radial->mesh().currentVertCount(), 4);
  const auto& r = radial->mesh().vertices();
  EXPECT_EQ(r[0].position, Vector3(-5, -5, 0));
  EXPECT_NEAR(r[1].position.y, 5, 1e-4);
  EXPECT_NEAR(r[2].position.x, 5, 1e-4);
  EXPECT_NEAR(r[2].position.y, 5, 1e-4);
  EXPECT_EQ(r[3].position, r[2].position) << "clockwise from the left edge: the right edge is not reached";

  // Radial 360 at a quarter: one quadrant whole, three empty.
  radial->setFillMethod(Image::FillMethod::Radial360);
  radial->setFillAmount(0.25f);
  radial->Rebuild();
  EXPECT_EQ(radial->mesh().currentVertCount(), 4);
  radial->setFillAmount(0.0f);
  radial->Rebuild();
  EXPECT_EQ(radial->mesh().currentVertCount(), 0);

  // Tiled 20 x 6 with a 4-unit centre tile and 2-unit borders: centre 16 x 2 in 4 tiles,
  // each edge along x in 4 pieces, along y in 1, and 4 corners.
  Image* tiled = element("tiled", {0, 0}, {20, 6});
  tiled->setSprite(sprite);
  tiled->setType(Image::Type::Tiled);
  tiled->Rebuild();
  EXPECT_EQ(tiled->mesh().currentVertCount(), 4 * (4 + 8 + 2 + 4));
}

// One picture of every image type: simple, preserve aspect, sliced, tiled, then horizontal,
// vertical and the three radial fills.
TEST_F(CanvasTest, ImageTypesDrawAsTheirMeshesSay) {
  Sprite* sprite = framedSprite();
  auto add = [&](const char* name, Vector2 at, Vector2 size, Image::Type type) {
    Image* i = element(name, at, size);
    i->setSprite(sprite);
    i->setType(type);
    return i;
  };
  add("simple", {-36, 18}, {16, 16}, Image::Type::Simple);
  add("aspect", {-12, 18}, {24, 12}, Image::Type::Simple)->setPreserveAspect(true);
  add("sliced", {16, 18}, {24, 20}, Image::Type::Sliced);
  add("tiled", {38, 18}, {14, 20}, Image::Type::Tiled);
  struct Fill {
    Image::FillMethod method;
    int origin;
    float amount;
  };
  const Fill fills[] = {{Image::FillMethod::Horizontal, 0, 0.5f},
                        {Image::FillMethod::Vertical, 1, 0.75f},
                        {Image::FillMethod::Radial90, 0, 0.5f},
                        {Image::FillMethod::Radial180, 0, 0.75f},
                        {Image::FillMethod::Radial360, 2, 0.6f}};
  float x = -38;
  for (const Fill& f : fills) {
    Image* i = add("fill", {x, -14}, {16, 16}, Image::Type::Filled);
    i->setFillMethod(f.method);
    i->setFillOrigin(f.origin);
    i->setFillAmount(f.amount);
    x += 19;
  }
  EXPECT_TRUE(matches(*frame(), "image_types"));
}

// Two root canvases sorted by order, a nested canvas overriding sorting, a half-transparent
// canvas group, and sibling order within a canvas.
TEST_F(CanvasTest, CanvasesSortAndGroupsFadeTheirGraphics) {
  canvas->setSortingOrder(5);
  Image* back = element("back", {-10, 0}, {40, 40});
  back->setColor(Color(1, 0, 0, 1));
  Image* front = element("front", {0, 0}, {20, 20});  // later sibling: drawn over back
  front->setColor(Color(0, 0, 1, 1));

  auto* lowRoot = GameObject::Create("Low", true);
  auto* low = lowRoot->AddComponent<Canvas>();
  low->setSortingOrder(1);  // below the first canvas although enabled later
  Image* under = element("under", {20, 10}, {30, 30}, lowRoot);
  under->setColor(Color(0, 1, 0, 1));

  auto* nestedObject = GameObject::Create("Nested", true);
  nestedObject->transform()->SetParent(lowRoot->transform(), false);
  auto* nested = nestedObject->AddComponent<Canvas>();
  nested->setOverrideSorting(true);
  nested->setSortingOrder(9);  // over everything
  Image* top = element("top", {30, -20}, {16, 16}, nestedObject);
  top->setColor(Color(1, 1, 0, 1));

  auto* faded = element("faded", {-34, -22}, {20, 16});
  faded->setColor(Color(1, 1, 1, 1));
  faded->gameObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);

  Texture2D* picture = frame();
  EXPECT_TRUE(matches(*picture, "canvas_order"));
  // Half white over black.
  const Color32 halfWhite = picture->GetPixel32(48 - 34, 32 - 22);
  EXPECT_NEAR(halfWhite.r, 128, 1);
  EXPECT_EQ(picture->GetPixel32(48 + 30, 32 - 20), Color32(255, 255, 0, 255));
}

TEST_F(CanvasTest, GraphicsBatchByMaterialAndTextureWhereOrderAllows) {
  Texture2D* a = texture(1, 1, [](int, int) { return Color32(255, 0, 0, 255); });
  Texture2D* b = texture(1, 1, [](int, int) { return Color32(0, 0, 255, 255); });
  Sprite* sa = Sprite::Create(a, Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f));
  Sprite* sb = Sprite::Create(b, Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f));
  // Six images in a row alternating textures, none overlapping: two draw calls.
  for (int i = 0; i < 6; ++i)
    element("i" + std::to_string(i), {-40.0f + 15 * i, 0}, {10, 10})->setSprite(i % 2 ? sb : sa);
  auto& stats = CanvasStatistics::current();
  frame();
  EXPECT_EQ(stats.drawCalls, 2);
  EXPECT_EQ(stats.rebuilds, 1);

  // Nothing changed: the same buffers draw again.
  stats = {};
  frame();
  EXPECT_EQ(stats.rebuilds, 0);
  EXPECT_EQ(stats.drawCalls, 2);

  // An image of texture a over one of texture b: it can't move before b, three calls.
  Image* over = element("over", {-25, 3}, {10, 10});
  over->setSprite(sa);
  stats = {};
  Texture2D* picture = frame();
  EXPECT_EQ(stats.rebuilds, 1);
  EXPECT_EQ(stats.drawCalls, 3);
  EXPECT_EQ(picture->GetPixel32(48 - 25, 32 + 6), Color32(255, 0, 0, 255)) << "drawn over the blue image";

  // A colour change rebuilds the list.
  stats = {};
  over->setColor(Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(frame()->GetPixel32(48 - 25, 32 + 6), Color32(128, 0, 0, 255));
  EXPECT_EQ(stats.rebuilds, 1);
}

// A scroll list clipped by a rectangle mask, and nested stencil masks: the outer one shown,
// the inner one hidden; the child shows only where both masks drew.
TEST_F(CanvasTest, RectangleAndStencilMasksClipWhatLiesBelowThem) {
  Image* view = element("view", {-24, 0}, {36, 40});
  view->setColor(Color(0.2f, 0.2f, 0.2f, 1));
  view->gameObject()->AddComponent<RectMask2D>();
  for (int i = 0; i < 4; ++i) {
    Image* row = element("row", {0, 20.0f - 14 * i}, {30, 12}, view->gameObject());
    row->setColor(i % 2 ? Color(0, 1, 0, 1) : Color(0, 0, 1, 1));
  }
  Image* outside = element("outside", {0, 40}, {30, 10}, view->gameObject());  // wholly clipped
  outside->setColor(Color(1, 1, 1, 1));

  Image* outer = element("outer", {24, 0}, {36, 36});
  outer->setColor(Color(0.5f, 0, 0, 1));
  outer->gameObject()->AddComponent<Mask>();
  Image* inner = element("inner", {10, 10}, {30, 30}, outer->gameObject());
  inner->gameObject()->AddComponent<Mask>()->setShowMaskGraphic(false);
  Image* child = element("child", {-10, -10}, {40, 40}, inner->gameObject());
  child->setColor(Color(1, 1, 0, 1));

  Texture2D* picture = frame();
  EXPECT_TRUE(matches(*picture, "masks"));
  EXPECT_TRUE(outside->canvasRenderer().cull);
  EXPECT_EQ(picture->GetPixel32(48 + 24, 32), Color32(255, 255, 0, 255)) << "inside both masks";
  EXPECT_EQ(picture->GetPixel32(48 + 24 - 15, 32 - 15), Color32(128, 0, 0, 255)) << "outer only: its own graphic";
  EXPECT_EQ(picture->GetPixel32(48 + 45, 32 + 21), Color32(0, 0, 0, 255)) << "inner only: nothing";

  // Stencil copies are shared and counted: they go with the masks.
  EXPECT_GT(StencilMaterial::count(), 0);
  outer->gameObject()->SetActive(false);
  frame();
  EXPECT_EQ(StencilMaterial::count(), 0);
}

TEST_F(CanvasTest, MasksDeeperThanEightFallBackWithAWarning) {
  GameObject* parent = root;
  for (int i = 0; i < 9; ++i) {
    Image* m = element("m" + std::to_string(i), {0, 0}, {40, 40}, parent);
    m->gameObject()->AddComponent<Mask>();
    parent = m->gameObject();
  }
  frame();
  EXPECT_TRUE(log().contains("Attempting to use a stencil mask with depth > 8"));
}

TEST_F(CanvasTest, TextDrawsNothingWithoutAGlyphSource) {
  struct NoSource {
    engine::ITextGlyphSource* saved = Text::glyphSource();
    NoSource() { Text::setGlyphSource(nullptr); }
    ~NoSource() { Text::setGlyphSource(saved); }
  } noSource;
  auto* text = element<Text>("text", {0, 0}, {80, 40});
  text->setText("Hello");
  text->setColor(Color(1, 1, 1, 1));
  Texture2D* picture = frame();
  for (const Color32& c : picture->GetPixels32()) ASSERT_EQ(c, Color32(0, 0, 0, 255));
}

// A world-space canvas drawn by a perspective camera into its target, with the camera's
// renderers behind it.
TEST_F(CanvasTest, WorldSpaceCanvasesDrawThroughTheirCamera) {
  Camera* camera = orthoCamera(2, Color(0.1f, 0.1f, 0.1f, 1));
  camera->orthographic = false;
  auto* worldRoot = GameObject::Create("World", true);
  auto* world = worldRoot->AddComponent<Canvas>();
  world->setRenderMode(RenderMode::WorldSpace);
  world->setWorldCamera(Ref<Object>(camera));
  auto* rt = static_cast<RectTransform*>(worldRoot->transform());
  rt->setSizeDelta({200, 100});
  rt->setPosition(Vector3(0, 0, 0));
  rt->setLocalScale(Vector3(0.02f, 0.02f, 0.02f));
  rt->setLocalRotation(Quaternion::Euler(0, 30, 0));
  Image* panel = element("panel", {0, 0}, {200, 100}, worldRoot);
  panel->setColor(Color(0, 0.5f, 1, 1));
  Image* mark = element("mark", {50, 0}, {40, 40}, worldRoot);
  mark->setColor(Color(1, 0.5f, 0, 1));
  canvas->setEnabled(false);
  EXPECT_TRUE(matches(*frame(), "world_canvas"));
}

// Pointer rays reach a world-space canvas through its camera: the raycaster hits the graphic
// under the screen point the camera sees it at, and nothing beside it.
TEST_F(CanvasTest, RaysReachWorldSpaceCanvasesThroughTheirCamera) {
  Camera* camera = orthoCamera(2);
  camera->orthographic = false;
  auto* worldRoot = GameObject::Create("World", true);
  auto* world = worldRoot->AddComponent<Canvas>();
  world->setRenderMode(RenderMode::WorldSpace);
  auto* raycaster = worldRoot->AddComponent<GraphicRaycaster>();
  EXPECT_EQ(raycaster->eventCamera(), camera) << "the main camera when the canvas names none";
  world->setWorldCamera(Ref<Object>(camera));
  auto* rt = static_cast<RectTransform*>(worldRoot->transform());
  rt->setSizeDelta({200, 100});
  rt->setPosition(Vector3(1, 0, 0));
  rt->setLocalScale(Vector3(0.01f, 0.01f, 0.01f));
  Image* target = element("target", {0, 0}, {100, 100}, worldRoot);
  canvas->setEnabled(false);

  const Vector3 centre = camera->WorldToScreenPoint(target->transform()->position());
  PointerEventData data;
  std::vector<RaycastResult> hits;
  data.position = Vector2(centre.x, centre.y);
  raycaster->Raycast(data, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject.get(), target->gameObject());
  hits.clear();
  data.position = Vector2(centre.x - 12, centre.y);  // left of the 1-unit square's edge
  raycaster->Raycast(data, hits);
  EXPECT_TRUE(hits.empty());

  // The same point seen through the camera lands at the graphic's centre.
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*target->rectTransform(),
                                                                       Vector2(centre.x, centre.y), camera, local));
  EXPECT_NEAR(local.x, 0, 1e-2);
  EXPECT_NEAR(local.y, 0, 1e-2);
}

// A camera-space canvas fills its camera's viewport at the plane distance: laid out in the
// viewport's pixels, drawn through the camera, hit by rays through it.
TEST_F(CanvasTest, CameraSpaceCanvasesFillTheirCamerasView) {
  Camera* camera = orthoCamera(3, Color(0, 0, 0, 1));
  camera->orthographic = false;
  camera->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);  // the right half: 48 x 64 pixels
  canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(Ref<Object>(camera));
  canvas->setPlaneDistance(5);
  auto* raycaster = root->AddComponent<GraphicRaycaster>();
  Image* corner = element("corner", {-19, 27}, {10, 10});  // the viewport's top-left corner
  corner->setColor(Color(1, 0, 0, 1));
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(canvas->rectTransform()->rect().width, 48.0f);
  EXPECT_EQ(canvas->rectTransform()->rect().height, 64.0f);

  Texture2D* picture = frame();
  EXPECT_EQ(picture->GetPixel32(48 + 5, 64 - 5), Color32(255, 0, 0, 255));
  EXPECT_EQ(picture->GetPixel32(48 + 12, 64 - 5), Color32(0, 0, 0, 255));
  EXPECT_EQ(picture->GetPixel32(40, 60), Color32(0, 0, 0, 255)) << "nothing left of the viewport";

  PointerEventData data;
  data.position = Vector2(48 + 5, 64 - 5);
  std::vector<RaycastResult> hits;
  raycaster->Raycast(data, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject.get(), corner->gameObject());
}

}  // namespace
