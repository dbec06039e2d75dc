#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::ScrollRect;
using engine::Vector2;

namespace {

// A vertical list: a 700 x 1000 view at the canvas centre with 700 x 3000 of content
// hanging from its top edge.
class Scrolling : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    view = element("view", {0, 0}, {700, 1000});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    auto* list = element("content", {0, 0}, {700, 3000}, view->gameObject());
    list->setRaycastTarget(false);
    content = list->rectTransform();
    content->setAnchorMin({0.5f, 1.0f});
    content->setAnchorMax({0.5f, 1.0f});
    content->setPivot({0.5f, 1.0f});
    content->setAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->onValueChanged.AddListener([this](Vector2 v) { changes.push_back(v); });
    step();
  }

  // Drags by `pixels` (screen, upwards positive) over `frames` frames, one move per frame.
  void dragUp(float pixels, int frames, bool release = true) {
    Vector2 at = screen({0, 0});
    events().pointerDown(at);
    for (int i = 1; i <= frames; ++i) {
      events().pointerMove(at + Vector2(0, pixels * float(i) / float(frames)));
      step();
    }
    if (release) events().pointerUp(at + Vector2(0, pixels));
  }

  engine::Image* view = nullptr;
  ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  std::vector<Vector2> changes;
};

TEST_F(Scrolling, NormalisedPositionReadsAndMovesTheContent) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // at the top
  EXPECT_TRUE(changes.empty());

  scroll->setVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(content->anchoredPosition().y, 2000.0f, 1e-3f);
  scroll->setVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(content->anchoredPosition().y, 1500.0f, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-6f);
  EXPECT_TRUE(changes.empty());  // told in the late update
  step();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_NEAR(changes[0].y, 0.25f, 1e-6f);
  step();
  EXPECT_EQ(changes.size(), 1u);  // nothing moved since
}

TEST_F(Scrolling, ADragMovesTheContentWithThePointerAndInertiaCarriesItOn) {
  // 144 pixels are 100 canvas units; the drag begins at the first move (36 pixels, past
  // the threshold) and follows the pointer from there.
  dragUp(144.0f, 4, false);
  EXPECT_NEAR(content->anchoredPosition().y, 75.0f, 1e-3f);
  EXPECT_TRUE(scroll->dragging());
  EXPECT_GT(scroll->velocity().y, 0.0f);
  events().pointerUp(screen({0, 0}) + Vector2(0, 144));

  float last = content->anchoredPosition().y;
  float speed = scroll->velocity().y;
  for (int i = 0; i < 5; ++i) {
    step();
    EXPECT_GT(content->anchoredPosition().y, last);
    EXPECT_LT(scroll->velocity().y, speed);
    last = content->anchoredPosition().y;
    speed = scroll->velocity().y;
  }
  steps(600);
  EXPECT_EQ(scroll->velocity().y, 0.0f);
  EXPECT_FALSE(changes.empty());
  EXPECT_LT(changes.back().y, 0.95f);
}

TEST_F(Scrolling, PastTheEdgeElasticPullsBackAndClampedHolds) {
  dragUp(-144.0f, 4, false);  // pulls the top of the list down into the view
  float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0.0f);
  EXPECT_GT(pulled, -100.0f);  // resisted, not the full 100 units
  events().pointerUp(screen({0, 0}) + Vector2(0, -144));
  steps(300);
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-2f);

  scroll->movementType = ScrollRect::MovementType::Clamped;
  dragUp(-144.0f, 4);
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(Scrolling, AZeroFrameTimeMovesNothing) {
  scroll->setVelocity({0, 500});
  player().step(0.0f);
  EXPECT_EQ(content->anchoredPosition().y, 0.0f);
  EXPECT_EQ(scroll->velocity().y, 500.0f);
  step();
  EXPECT_GT(content->anchoredPosition().y, 0.0f);
}

}  // namespace
