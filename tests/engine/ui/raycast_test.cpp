/*
 * Checks which UI elements a raycast reports at a canvas point, and in what order. The tests build
 * a small tree with element() and layer(), then compare the names from topHit() or allHits(),
 * topmost first. No frame is stepped here: changes to order, flags, rotation and scale must show
 * in the very next raycast, and only the new screen size goes through ForceUpdateCanvases().
 */
#include <gtest/gtest.h>

#include "engine/core/rect_transform.h"
#include "engine/math/quaternion.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Vector2;
using Names = std::vector<std::string>;

namespace {

class Raycast : public ui_testing::UiTest {};

TEST_F(Raycast, TheRootCanvasLaysCanvasUnitsOverTheScreen) {
  engine::Rect r = static_cast<engine::RectTransform*>(root->transform())->rect();
  EXPECT_FLOAT_EQ(r.width, 750.0f);
  EXPECT_FLOAT_EQ(r.height, 1920.0f / 1.44f);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.44f);

  element("box", {200, -300}, {100, 40});
  EXPECT_EQ(topHit({200, -300}), "box");
  // The box spans x 150 to 250 and y -320 to -280, so this point and the next two lie one unit
  // inside or outside its edges.
  EXPECT_EQ(topHit({249, -281}), "box");
  EXPECT_EQ(topHit({251, -300}), "(none)");
  EXPECT_EQ(topHit({200, -279}), "(none)");

  // A new screen size reaches the canvas at the next update.
  engine::Screen::setResolution(750, 1000);
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
  // Raw pixels, because screen() keeps the 1080 x 1920 mapping. At factor 1 the centre is (375,
  // 500), which puts the box at (375 + 200, 500 - 300).
  EXPECT_EQ(engine::EventSystem::current().RaycastAll({575, 200}).size(), 1u);
}

TEST_F(Raycast, LaterSiblingsAndChildrenAreOnTop) {
  element("back", {0, 0}, {300, 300});
  auto* front = element("front", {0, 0}, {300, 300});
  element("icon", {0, 0}, {50, 50}, front->gameObject());
  EXPECT_EQ(allHits({0, 0}), (Names{"icon", "front", "back"}));
  EXPECT_EQ(allHits({100, 0}), (Names{"front", "back"}));

  // The icon moves along with its parent, so the drawing order becomes front, icon, back, and the
  // hits are its reverse.
  front->transform()->SetAsFirstSibling();
  EXPECT_EQ(allHits({0, 0}), (Names{"back", "icon", "front"}));
}

TEST_F(Raycast, AHigherCanvasSortingOrderWinsOverHierarchyOrder) {
  auto* dialogs = layer("dialogs", 10);
  auto* hud = layer("hud", 5);
  element("dialog", {0, 0}, {200, 200}, dialogs->gameObject());
  element("bar", {0, 0}, {200, 200}, hud->gameObject());
  element("background", {0, 0}, {700, 700});  // on the root canvas, after both layers
  EXPECT_EQ(allHits({0, 0}), (Names{"dialog", "bar", "background"}));

  hud->setSortingOrder(20);
  EXPECT_EQ(allHits({0, 0}), (Names{"bar", "dialog", "background"}));

  // Without override sorting a nested canvas draws with its parent's order, and the
  // hierarchy decides between equal orders.
  hud->setOverrideSorting(false);
  EXPECT_EQ(allHits({0, 0}), (Names{"dialog", "background", "bar"}));
}

TEST_F(Raycast, OnlyLiveRaycastTargetsAreHit) {
  element("under", {0, 0}, {300, 300});
  auto* deaf = element("deaf", {0, 0}, {300, 300});
  auto* off = element("off", {0, 0}, {300, 300});
  auto* hidden = element("hidden", {0, 0}, {300, 300});
  deaf->setRaycastTarget(false);
  off->setEnabled(false);
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(allHits({0, 0}), (Names{"under"}));

  canvas->setEnabled(false);
  EXPECT_EQ(allHits({0, 0}), Names{});
}

TEST_F(Raycast, ANestedCanvasIsHitOnlyThroughItsOwnRaycaster) {
  auto* popup = layer("popup", 5);
  element("panel", {0, 0}, {200, 200}, popup->gameObject());
  element("base", {0, 0}, {300, 300});
  EXPECT_EQ(allHits({0, 0}), (Names{"panel", "base"}));
  popup->GetComponent<engine::GraphicRaycaster>()->setEnabled(false);
  EXPECT_EQ(allHits({0, 0}), (Names{"base"}));
}

TEST_F(Raycast, GraphicsTurnedAwayAreSkippedUnlessAsked) {
  auto* card = element("card", {0, 0}, {200, 200});
  card->transform()->setLocalEulerAngles({0, 180, 0});
  EXPECT_EQ(topHit({0, 0}), "(none)");
  // The card still covers the centre after half a turn about y, so only its facing can have kept
  // it out above.
  raycaster->ignoreReversedGraphics = false;
  EXPECT_EQ(topHit({0, 0}), "card");
}

TEST_F(Raycast, MirroredAndScaledElementsAreHitWhereTheyAre) {
  auto* wide = element("wide", {-200, 0}, {100, 100});
  // Doubled about its centre, the element spans x -300 to -100. Unscaled it would end at -250 and
  // -150, and both hits below would miss.
  wide->transform()->setLocalScale({-2, 1, 1});  // mirrored and twice as wide
  EXPECT_EQ(topHit({-101, 0}), "wide");
  EXPECT_EQ(topHit({-299, 0}), "wide");
  EXPECT_EQ(topHit({-301, 0}), "(none)");
}

}  // namespace
