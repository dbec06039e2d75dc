/*
 * Checks the arithmetic that places and scales UI rectangles, the swap of a plain transform for a
 * rectangle, and the lookup of layers by name. Most expectations are exact numbers worked out from
 * anchors, pivots and screen sizes. Refused values are checked through the log.
 */
#include <gtest/gtest.h>

#include "engine/core/layer_mask.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform_utility.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::CanvasScaler;
using engine::RectTransformUtility;
using engine::Vector2;

namespace {

class Layout : public ui_testing::UiTest {};

TEST_F(Layout, InsetsFromTheLeftAndUpperEdgesThenStretchedAnchorsFillTheParent) {
  auto* panel = element("panel", {40, -30}, {123, 45});
  auto* rt = panel->rectTransform();
  // Each call pins both anchors of one axis to an edge and sets position and size there, here to
  // zero. Moving the anchors afterwards keeps those zeros as offsets, so the panel matches its
  // parent. Without these calls the size of 123 would remain and make the stretched panel 123
  // units wider than the parent.
  RectTransformUtility::SetInsetAndSizeFromParentEdge(*rt, RectTransformUtility::Edge::Left, 0, 0);
  RectTransformUtility::SetInsetAndSizeFromParentEdge(*rt, RectTransformUtility::Edge::Top, 0, 0);
  rt->setAnchorMin({0, 0});
  rt->setAnchorMax({1, 1});
  EXPECT_EQ(rt->offsetMin(), Vector2(0, 0));
  EXPECT_EQ(rt->offsetMax(), Vector2(0, 0));
  EXPECT_EQ(rt->rect(), static_cast<engine::RectTransform*>(root->transform())->rect());

  // An inset and a size along one edge.
  RectTransformUtility::SetInsetAndSizeFromParentEdge(*rt, RectTransformUtility::Edge::Right, 10, 50);
  EXPECT_EQ(rt->anchorMin().x, 1.0f);
  EXPECT_EQ(rt->sizeDelta().x, 50.0f);
  // The position is measured from the right edge to the pivot: -(10 + 50 * 0.5) = -35.
  EXPECT_EQ(rt->anchoredPosition().x, -35.0f);  // pivot 0.5: the centre 35 units in
}

TEST_F(Layout, ScalerModesGiveTheCanvasScale) {
  CanvasScaler scaler;
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {750, 1334};
  // The width ratio is 1080 / 750 = 1.44 and the height ratio 2340 / 1334, about 1.75. A match of
  // 0 takes the width and 1 the height, while Expand takes the smaller ratio and Shrink the
  // larger.
  struct Case {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float expected;
  } cases[] = {
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1080.0f / 750.0f},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 2340.0f / 1334.0f},
      {CanvasScaler::ScreenMatchMode::Expand, 0.0f, 1080.0f / 750.0f},
      {CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 2340.0f / 1334.0f},
  };
  for (auto& c : cases) {
    scaler.screenMatchMode = c.mode;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_EQ(scaler.scaleFactorFor({1080, 2340}, 480), c.expected);
  }
  scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  scaler.matchWidthOrHeight = 0.5f;
  // The halfway blend is only required to lie strictly between the two ratios, which leaves its
  // formula open.
  float blend = scaler.scaleFactorFor({1080, 2340}, 480);
  EXPECT_GT(blend, 1080.0f / 750.0f);
  EXPECT_LT(blend, 2340.0f / 1334.0f);

  scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize;
  EXPECT_FLOAT_EQ(scaler.scaleFactorFor({1080, 2340}, 144), 2.0f);         // 144 dpi over 72 points
  EXPECT_FLOAT_EQ(scaler.scaleFactorFor({1080, 2340}, 0), 96.0f / 72.0f);  // unknown density

  canvas->setScaleFactor(0.0f);
  EXPECT_TRUE(log().contains("positive"));
}

TEST_F(Layout, AUiComponentTurnsAPlainTransformIntoARectangleInPlace) {
  auto* parent = engine::GameObject::Create("parent");
  auto* child = engine::GameObject::Create("child");
  // A second sibling makes the index check below mean something: a replacement appended at the end
  // would get index 1 instead of 0.
  auto* after = engine::GameObject::Create("after");
  child->transform()->SetParent(parent->transform());
  after->transform()->SetParent(parent->transform());
  child->transform()->setLocalPosition({1, 2, 3});
  // This handle is taken before the swap, because the old transform is destroyed by it. Raw
  // pointers to that transform would dangle, so the code below fetches child->transform() again.
  engine::Ref<engine::Transform> plain(child->transform());

  auto* image = child->AddComponent<engine::Image>();
  auto* rect = image->rectTransform();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(child->transform(), rect);
  EXPECT_EQ(rect->GetSiblingIndex(), 0);
  EXPECT_EQ(rect->parent(), parent->transform());
  EXPECT_EQ(rect->localPosition(), engine::Vector3(1, 2, 3));
  EXPECT_TRUE(plain.destroyed());
}

TEST_F(Layout, RenderLayersByName) {
  EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(engine::LayerMask::LayerToName(0), "Default");
  // Layers are bit positions in the mask: bit 0 for "Default" and bit 5 for "UI" give 1 + 32 = 33.
  EXPECT_EQ(engine::LayerMask::GetMask({"Default", "UI"}), 0b100001);
  root->setLayer(5);
  // Layer 32 lies past the last bit of a 32-bit mask; it is refused and the earlier 5 stays.
  root->setLayer(32);
  EXPECT_EQ(root->layer(), 5);
  EXPECT_TRUE(log().contains("Layer 32"));
}

}  // namespace
