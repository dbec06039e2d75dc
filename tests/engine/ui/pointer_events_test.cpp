/*
 * Drives the event system with presses, moves and releases and compares the order in which
 * handlers hear them. Recorders placed on UI elements write to one shared journal, which is
 * compared whole, so an extra, missing or misplaced event fails a test. Most tests call the event
 * system directly; the last one injects engine input, which arrives when a frame is stepped.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/input.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Vector2;
using ui_testing::DragRecorder;
using ui_testing::HoverRecorder;
using ui_testing::Journal;
using ui_testing::PointerRecorder;

namespace {

class PointerEvents : public ui_testing::UiTest {
 protected:
  // Entries pile up until a test clears them, so a comparison covers everything since the last
  // clear. Each test gets a fresh fixture and starts with an empty journal.
  Journal journal;
  template <class R>
  R* listen(engine::Component* on) {
    // The recorder receives the journal's address, so all recorders of a test write into one
    // sequence and their relative order can be checked.
    return on->gameObject()->AddComponent<R>(&journal);
  }
};

TEST_F(PointerEvents, EventsBubbleToTheNearestHandlerOnly) {
  auto* panel = element("panel", {0, 0}, {400, 400});
  auto* row = element("row", {0, 0}, {300, 100}, panel->gameObject());
  auto* icon = element("icon", {0, 0}, {50, 50}, row->gameObject());
  auto* panelEars = listen<PointerRecorder>(panel);
  listen<PointerRecorder>(canvas);  // further up: never reached while the panel listens

  // The icon is hit but neither it nor the row has a handler, so the event climbs to the panel and
  // stops there.
  events().click(screen({0, 0}));
  EXPECT_EQ(journal, (Journal{"panel.down", "panel.up", "panel.click"}));

  journal.clear();
  panelEars->setEnabled(false);  // a disabled handler does not count
  events().click(screen({0, 0}));
  EXPECT_EQ(journal, (Journal{"UIRootCanvas.down", "UIRootCanvas.up", "UIRootCanvas.click"}));
  (void)icon;
}

TEST_F(PointerEvents, AClickNeedsTheReleaseOverThePressedObject) {
  auto* a = element("a", {-100, 0});
  auto* b = element("b", {100, 0});
  listen<PointerRecorder>(a);
  listen<PointerRecorder>(b);
  events().pointerDown(screen({-100, 0}));
  events().pointerUp(screen({100, 0}));
  // The release goes to the object that was pressed, not to the one under the pointer. Since those
  // differ there is no click, and b hears nothing.
  EXPECT_EQ(journal, (Journal{"a.down", "a.up"}));
}

TEST_F(PointerEvents, ADragBeginsPastTheThresholdAndTakesThePressFromAnotherObject) {
  auto* list = element("list", {0, 0}, {600, 600});
  auto* item = element("item", {0, 0}, {200, 200}, list->gameObject());
  listen<DragRecorder>(list);
  listen<PointerRecorder>(item);

  Vector2 start = screen({0, 0});  // (540, 960)
  events().pointerDown(start);
  events().pointerMove(start + Vector2(0, 9));  // under the 10-pixel threshold
  EXPECT_EQ(journal, (Journal{"item.down"}));
  // This one move of 30 pixels passes the threshold and causes three entries: the list begins its
  // drag, the item gets its release, and the first drag follows at the same point (540, 990). The
  // item has no drag handler, which is why its parent takes over, and the final release brings it
  // no click.
  events().pointerMove(start + Vector2(0, 30));
  events().pointerMove(start + Vector2(0, 60));
  events().pointerUp(start + Vector2(0, 60));
  EXPECT_EQ(journal, (Journal{"item.down", "list.begin(540, 990)", "item.up", "list.drag(540, 990)",
                              "list.drag(540, 1020)", "list.end(540, 1020)"}));
}

TEST_F(PointerEvents, ThePointerEntersAndLeavesUpToTheCommonParent) {
  auto* group = element("group", {0, 0}, {600, 200});
  auto* left = element("left", {-150, 0}, {200, 200}, group->gameObject());
  auto* right = element("right", {150, 0}, {200, 200}, group->gameObject());
  for (engine::Component* c : {static_cast<engine::Component*>(group), static_cast<engine::Component*>(left),
                               static_cast<engine::Component*>(right)})
    listen<HoverRecorder>(c);
  const int mouse = engine::EventSystem::kMousePointerId;

  events().pointerMove(screen({-150, 0}), mouse);
  EXPECT_EQ(journal, (Journal{"left.enter", "group.enter"}));
  journal.clear();
  events().pointerMove(screen({150, 0}), mouse);
  // The group holds both children, so crossing from one to the other neither leaves nor enters it.
  EXPECT_EQ(journal, (Journal{"left.exit", "right.enter"}));
  journal.clear();
  // The group reaches only 100 units up from the centre, so a point at 300 is outside it and the
  // child and the group are left, innermost first.
  events().pointerMove(screen({0, 300}), mouse);
  EXPECT_EQ(journal, (Journal{"right.exit", "group.exit"}));
  EXPECT_FALSE(events().IsPointerOverGameObject(mouse));

  // A finger enters on its press and leaves on its release; it does not hover.
  journal.clear();
  events().pointerMove(screen({-150, 0}), 0);
  EXPECT_TRUE(journal.empty());
  events().pointerDown(screen({-150, 0}), 0);
  EXPECT_TRUE(events().IsPointerOverGameObject(0));
  events().pointerUp(screen({-150, 0}), 0);
  EXPECT_EQ(journal, (Journal{"left.enter", "group.enter", "left.exit", "group.exit"}));
}

// Throws on every press: the other handlers on the object still hear it.
class ThrowingHandler : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData&) override { throw std::runtime_error("handler broke"); }
};

TEST_F(PointerEvents, AHandlerThatThrowsIsLoggedAndTheOthersStillHear) {
  auto* button = element("button");
  // The throwing handler is added before the recorder, so the recorder's entries show that the
  // exception did not end the delivery, nor the release and click that follow.
  button->gameObject()->AddComponent<ThrowingHandler>();
  listen<PointerRecorder>(button);
  events().click(screen({0, 0}));
  EXPECT_EQ(journal, (Journal{"button.down", "button.up", "button.click"}));
  EXPECT_TRUE(log().contains("handler broke"));
}

// Destroys its own object when pressed.
class SelfDestroying : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  // The component itself is gone when this call returns, so nothing may use its members
  // afterwards, and the caller must check that the object is still alive before going on.
  void OnPointerDown(engine::PointerEventData&) override { engine::Object::DestroyImmediate(gameObject()); }
};

TEST_F(PointerEvents, AnObjectDestroyedByItsHandlerIsNotTouchedAgain) {
  auto* doomed = element("doomed");
  doomed->gameObject()->AddComponent<SelfDestroying>();
  events().click(screen({0, 0}));
  EXPECT_EQ(topHit({0, 0}), "(none)");
  // The pointer's data outlives the pressed object; its reference to that object reports it as
  // dead instead of dangling.
  const engine::PointerEventData* data = events().pointerData(0);
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->pointerPress.alive());
}

TEST_F(PointerEvents, TheEnginesTouchesAndMouseReachTheUiAtTheFrameStart) {
  auto* button = element("button");
  listen<PointerRecorder>(button);
  using engine::Input;
  using engine::TouchPhase;
  Input::injectTouch(0, TouchPhase::Began, screen({0, 0}));
  // Injected input has no effect on the UI until a frame runs, so each phase gets its own step
  // before the journal is read.
  step();
  EXPECT_EQ(journal, (Journal{"button.down"}));
  Input::injectTouch(0, TouchPhase::Ended, screen({0, 0}));
  step();
  EXPECT_EQ(journal, (Journal{"button.down", "button.up", "button.click"}));

  journal.clear();
  Input::injectMousePosition(screen({10, 10}));
  Input::injectMouseButton(0, true);
  step();
  EXPECT_TRUE(events().IsPointerOverGameObject());  // the mouse hovers
  Input::injectMouseButton(0, false);
  step();
  EXPECT_EQ(journal, (Journal{"button.down", "button.up", "button.click"}));

  journal.clear();
  // With reading switched off, a full press and release within one frame leaves no trace in the
  // journal.
  events().readsInput = false;
  Input::injectMouseButton(0, true);
  Input::injectMouseButton(0, false);
  step();
  EXPECT_TRUE(journal.empty());
}

}  // namespace
