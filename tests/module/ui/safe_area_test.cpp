/*
 * Checks how the fitter turns the screen's safe area into panel offsets in canvas units, and when
 * a height given by the host replaces the upper inset. The fitter does its work while it is being
 * added, so the safe area and the host value must be set before that; the offsets can then be read
 * without a step. It is gone after the next frame. The expected numbers come from a canvas 750
 * units wide over 1080 pixels, which makes the 2340 pixel screen 1625 units high.
 */
#include <gtest/gtest.h>

#include "engine/core/rect_transform.h"
#include "module/ui/ky_safearea.h"
#include "tests/module/ui/ui_module_fixture.h"

using engine::Rect;
using engine::Vector2;

namespace {

class SafeArea : public ui_module_testing::UiModuleTest {
 protected:
  // A full-screen panel under the root canvas with the fitter added to it.
  engine::RectTransform* fit() {
    auto* root = makeRootCanvas();
    auto* panel = engine::GameObject::Create("panel", true);
    panel->transform()->SetParent(root->transform(), false);
    auto* rt = static_cast<engine::RectTransform*>(panel->transform());
    // Stretched anchors with no size difference make the panel fill the canvas with all offsets at
    // zero, so any offset read later was set by the fitter.
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    rt->setSizeDelta({0, 0});
    fitter = engine::Ref<ky_safearea>(panel->AddComponent<ky_safearea>());
    return rt;
  }
  void hostHeight(kyFramework::Json value) {
    // Replaces the whole static game data, so the value stays in force until the next call.
    Manager::GameManager::GameData = kyFramework::Json::object({{"bscreen_height", value}});
  }
  engine::Ref<ky_safearea> fitter;
};

TEST_F(SafeArea, ACutOutAboveAndABarBelowBecomeInsetsInCanvasUnits) {
  // 90 pixels of cut-out above, 60 of bar below: 62.5 and 41.67 canvas units.
  engine::Screen::setSafeArea(Rect(0, 60, 1080, 2190));
  auto* rt = fit();
  EXPECT_EQ(rt->offsetMin().x, 0.0f);
  EXPECT_NEAR(rt->offsetMin().y, 60.0f * 750.0f / 1080.0f, 1e-3f);
  EXPECT_EQ(rt->offsetMax().x, 0.0f);
  // The offset is measured from the upper anchor, so an inset from the top is negative.
  EXPECT_NEAR(rt->offsetMax().y, -62.5f, 1e-3f);
  step();
  EXPECT_FALSE(fitter.alive());  // it acts once and goes
}

TEST_F(SafeArea, TheHostMayGiveTheUpperInsetAsAFractionOfTheScreen) {
  engine::Screen::setSafeArea(Rect(0, 0, 1080, 2250));
  // The safe area alone would give 62.5 units, so 81.25 shows that the host value wins.
  hostHeight("0.05");
  auto* rt = fit();
  EXPECT_NEAR(rt->offsetMax().y, -81.25f, 1e-3f);  // 5% of 1625 units
  EXPECT_TRUE(log().contains("bsHeight:0.05"));
  EXPECT_TRUE(log().contains("vHeight:1625"));
}

TEST_F(SafeArea, AnyHostFractionIsTakenAsTheGameCultureReadsIt) {
  struct Case {
    const char* value;
    // Nothing is clamped: 1.5 pushes the edge past the whole screen and -0.1 moves it 162.5 units
    // above. The comma is a group separator, so "0,05" reads as 5, and outer spaces are ignored.
    float upper;
  } cases[] = {{"1.5", 1.5f * 1625.0f}, {"-0.1", -0.1f * 1625.0f}, {"0,05", 5.0f * 1625.0f}, {" 0.25 ", 406.25f}};
  engine::Screen::setSafeArea(Rect(0, 0, 1080, 2250));
  for (auto& c : cases) {
    hostHeight(c.value);
    auto* rt = fit();
    EXPECT_NEAR(rt->offsetMax().y, -c.upper, 1e-2f) << c.value;
  }
}

TEST_F(SafeArea, ABadHostValueIsIgnoredWithAWarning) {
  struct Case {
    kyFramework::Json value;
    const char* warning;
  } cases[] = {{0.05, "not a text"},
               {"abc", "not a decimal"},
               {"0.05.1", "not a decimal"},
               {"NaN", "not a finite number"},
               {"-Infinity", "not a finite number"}};
  engine::Screen::setSafeArea(Rect(0, 0, 1080, 2250));
  for (auto& c : cases) {
    // Cleared each round, or a warning from an earlier case could satisfy this one.
    log().clear();
    hostHeight(c.value);
    auto* rt = fit();
    // The safe area's own upper inset: 90 pixels are 62.5 units.
    EXPECT_NEAR(rt->offsetMax().y, -62.5f, 1e-3f) << c.value.dump();
    EXPECT_TRUE(log().contains(c.warning)) << c.value.dump();
    EXPECT_FALSE(log().contains("bsHeight:"));
  }
}

TEST_F(SafeArea, AnEmptySafeAreaLeavesTheRectangleAsItIs) {
  // Zero width alone makes the area empty, whatever its height.
  engine::Screen::setSafeArea(Rect(0, 0, 0, 2250));
  auto* root = makeRootCanvas();
  auto* panel = engine::GameObject::Create("panel", true);
  panel->transform()->SetParent(root->transform(), false);
  auto* rt = static_cast<engine::RectTransform*>(panel->transform());
  rt->setAnchoredPosition({10, 20});
  rt->setSizeDelta({30, 40});
  engine::Ref<ky_safearea> once(panel->AddComponent<ky_safearea>());
  EXPECT_EQ(rt->anchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(rt->sizeDelta(), Vector2(30, 40));
  step();
  EXPECT_FALSE(once.alive());
}

}  // namespace
