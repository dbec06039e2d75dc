/*
 * Checks how canvas groups combine along the parent chain: which elements a ray reaches, how alpha
 * multiplies and whether a control may interact. Each test nests elements built by the fixture,
 * puts groups on them and reads the combined answer back through hit lists, alphaFor or
 * IsInteractable. Flags are changed step by step on the same groups, so an expectation depends on
 * the calls made before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas_group.h"
#include "engine/ui/selectable.h"
#include "tests/engine/ui/ui_fixture.h"

using Names = std::vector<std::string>;

namespace {

class CanvasGroups : public ui_testing::UiTest {};

TEST_F(CanvasGroups, AGroupThatDoesNotBlockLetsRaysThroughToWhatLiesBehind) {
  element("behind", {0, 0}, {400, 400});
  auto* panel = element("panel", {0, 0}, {300, 300});
  element("button", {0, 0}, {100, 100}, panel->gameObject());
  auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
  // Hits are listed front to back: a child before its parent, and a later sibling before an
  // earlier one.
  EXPECT_EQ(allHits({0, 0}), (Names{"button", "panel", "behind"}));

  group->setBlocksRaycasts(false);
  EXPECT_EQ(allHits({0, 0}), (Names{"behind"}));

  // A group that ignores its parents takes the say for its subtree.
  auto* inner = panel->transform()->GetChild(0)->gameObject()->AddComponent<engine::CanvasGroup>();
  inner->setIgnoreParentGroups(true);
  // The button now answers to its own group, which still blocks rays. The panel stays under the
  // outer group and is passed through.
  EXPECT_EQ(allHits({0, 0}), (Names{"button", "behind"}));

  // A disabled group has no say.
  group->setEnabled(false);
  inner->setIgnoreParentGroups(false);
  EXPECT_EQ(allHits({0, 0}), (Names{"button", "panel", "behind"}));
}

TEST_F(CanvasGroups, AlphaMultipliesAndInteractableMustHoldAllTheWayUp) {
  auto* outer = element("outer", {0, 0}, {300, 300});
  auto* inner = element("inner", {0, 0}, {100, 100}, outer->gameObject());
  auto* outerGroup = outer->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* innerGroup = inner->gameObject()->AddComponent<engine::CanvasGroup>();
  outerGroup->setAlpha(0.5f);
  innerGroup->setAlpha(0.5f);
  // Both groups count: 0.5 * 0.5 = 0.25. Once the inner group ignores its parents, its own 0.5 is
  // what remains.
  EXPECT_FLOAT_EQ(engine::CanvasGroup::alphaFor(inner->gameObject()), 0.25f);
  innerGroup->setIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(engine::CanvasGroup::alphaFor(inner->gameObject()), 0.5f);
  // Alpha is kept within 0 to 1, so 7 is stored as 1, and NaN is stored as 0.
  innerGroup->setAlpha(7.0f);
  EXPECT_FLOAT_EQ(innerGroup->alpha(), 1.0f);
  innerGroup->setAlpha(std::nanf(""));
  EXPECT_FLOAT_EQ(innerGroup->alpha(), 0.0f);

  innerGroup->setIgnoreParentGroups(false);
  auto* control = inner->gameObject()->AddComponent<engine::Selectable>();
  EXPECT_TRUE(control->IsInteractable());
  outerGroup->setInteractable(false);
  EXPECT_FALSE(control->IsInteractable());

  // A press on a control that may not interact does not select it.
  events().click(screen({0, 0}));
  EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
  outerGroup->setInteractable(true);
  events().click(screen({0, 0}));
  EXPECT_EQ(events().currentSelectedGameObject(), inner->gameObject());
  EXPECT_TRUE(control->hasSelection());
  // A press on nothing selectable ends the selection.
  events().click(screen({300, 500}));
  EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
  EXPECT_FALSE(control->hasSelection());
}

}  // namespace
