/*
 * Injects device events and checks what the static Input, Screen and Clipboard calls report.
 * Events injected between frames take effect at the next step(), which is why nearly every check
 * on keys, buttons and touches follows one. The answers then hold until another step replaces
 * them. Screen and clipboard settings need no step and are read back at once. This state belongs
 * to the current player, so a second player starts with its own defaults.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/input/text_editor.h"
#include "tests/support/engine_fixture.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Runs a check inside every frame's Update, where game code reads input.
class FrameProbe : public engine::Behaviour {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    // SetUp steps a frame before a test has assigned a callback, and calling an empty
    // std::function would throw.
    if (onUpdate) onUpdate();
  }
};

class InputTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    probe = engine::GameObject::Create("probe")->AddComponent<FrameProbe>();
    step();  // past the probe's Start
  }
  FrameProbe* probe = nullptr;
};

// What the three key queries answered in one frame. The defaulted equality lets a whole run of
// frames be compared as one vector.
struct KeyView {
  bool down, held, up;
  bool operator==(const KeyView&) const = default;
};

TEST_F(InputTest, KeysAreSeenInTheFrameAfterTheyArrive) {
  std::vector<KeyView> escape;
  probe->onUpdate = [&] {
    escape.push_back(
        {Input::GetKeyDown(KeyCode::Escape), Input::GetKey(KeyCode::Escape), Input::GetKeyUp(KeyCode::Escape)});
  };
  Input::injectKeyDown(KeyCode::Escape);
  step();  // went down
  step();  // held
  Input::injectKeyUp(KeyCode::Escape);
  step();  // released
  step();  // nothing
  // A tap inside one frame reports both down and up while held stays false, which is the fifth row
  // below. The six steps give six rows; the step in SetUp is not recorded.
  Input::injectKeyTap(KeyCode::Escape);
  step();  // down and up in one frame
  step();
  EXPECT_EQ(escape, (std::vector<KeyView>{{true, true, false},
                                          {false, true, false},
                                          {false, false, true},
                                          {false, false, false},
                                          {true, false, true},
                                          {false, false, false}}));
}

TEST_F(InputTest, KeysAreIndependentAndRepeatsWhileHeldAreIgnored) {
  Input::injectKeyDown(KeyCode::Return);
  Input::injectKeyDown(KeyCode::Escape);
  step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::anyKeyDown());
  // The key is already held, so the repeat must not raise GetKeyDown or anyKeyDown a second time.
  Input::injectKeyDown(KeyCode::Return);  // auto-repeat while held
  step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::GetKey(KeyCode::Return));
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_TRUE(Input::anyKey());
}

TEST_F(InputTest, MouseButtonsAndPosition) {
  Input::injectMousePosition(Vector2(10, 20));
  Input::injectMouseButton(0, true);
  step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  // Asking about an unknown button just answers false, whereas injecting a negative one throws.
  EXPECT_FALSE(Input::GetMouseButton(7));  // no such button
  EXPECT_EQ(Input::mousePosition(), engine::Vector3(10, 20, 0));
  Input::injectMouseButton(0, false);
  step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_THROW(Input::injectMouseButton(-1, true), engine::ArgumentOutOfRangeException);
}

TEST_F(InputTest, FingersGoThroughTheirPhasesOneFrameEach) {
  // The finger id is 3 but the touch is read at index 0: GetTouch takes a position in the list of
  // current touches, not an id.
  Input::injectTouch(3, TouchPhase::Began, Vector2(100, 100));
  step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

  Input::injectTouch(3, TouchPhase::Moved, Vector2(110, 100));
  // Both moves fall into one frame and merge. The last position wins, and the delta is counted
  // from the previous frame's (100, 100), giving (30, -10) and not the (20, -10) since the first
  // move.
  Input::injectTouch(3, TouchPhase::Moved, Vector2(130, 90));
  step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 90));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));

  step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

  Input::injectTouch(3, TouchPhase::Ended, Vector2(130, 90));
  // An ended finger is still listed for one frame so that Ended can be read. It is gone after the
  // following step.
  step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), engine::IndexOutOfRangeException);
}

// Both events arrive before the same step, yet they are spread over two frames because a touch
// holds a single phase at a time. A key tap differs: its down and up show in one frame.
TEST_F(InputTest, AQuickTapShowsItsBeginAndItsEnd) {
  Input::injectTouch(0, TouchPhase::Began, Vector2(5, 5));
  Input::injectTouch(0, TouchPhase::Ended, Vector2(5, 5));
  step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstFingerIsReported) {
  Input::injectTouch(0, TouchPhase::Began, Vector2(1, 1));
  Input::injectTouch(1, TouchPhase::Began, Vector2(2, 2));
  step();
  EXPECT_EQ(Input::touchCount(), 2);
  // The switch applies to reads at once, without a step, and the finger that began first stays.
  Input::setMultiTouchEnabled(false);
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches().size(), 1u);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, ScreenReportsWhatTheDeviceSetAndRefusesAnEmptyScreen) {
  using engine::Screen;
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::safeArea(), engine::Rect(0, 0, 1080, 1920));
  EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
  EXPECT_EQ(engine::SleepTimeout::NeverSleep, -1);
  EXPECT_EQ(engine::SleepTimeout::SystemSetting, -2);

  Screen::setSafeArea(engine::Rect(0, 0, 1080, 1800));
  // Setting the resolution resets the safe area to the full screen, so a device's own safe area
  // must be set after it.
  Screen::setResolution(1080, 2340);
  EXPECT_EQ(Screen::safeArea(), engine::Rect(0, 0, 1080, 2340));  // a new screen is all safe
  Screen::setSafeArea(engine::Rect(0, 90, 1080, 2160));
  EXPECT_EQ(Screen::safeArea(), engine::Rect(0, 90, 1080, 2160));
  EXPECT_THROW(Screen::setResolution(0, 100), engine::ArgumentOutOfRangeException);
  // The refused call changed nothing: the width is still 1080, not 0.
  EXPECT_EQ(Screen::width(), 1080);
}

TEST_F(InputTest, EveryPlayerStartsFromTheDefaults) {
  engine::Screen::setResolution(640, 480);
  engine::Screen::setSleepTimeout(engine::SleepTimeout::NeverSleep);
  engine::Clipboard::setText("left over");
  // Left waiting without a step, so that it would show up in the other player's first frame if
  // players shared their events.
  Input::injectKeyDown(KeyCode::A);
  {
    engine::Player other;  // becomes the current player while it lives
    other.step(0.016f);
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    EXPECT_EQ(engine::Clipboard::text(), "");
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  }
  // Once the inner player is gone the first one is current again, with its own settings intact.
  EXPECT_EQ(engine::Screen::width(), 640);
}

TEST_F(InputTest, TextEditorCopiesTheSelectionToTheClipboard) {
  engine::TextEditor editor;
  // The literal is split because a hex escape takes in every hex digit after it: a b directly
  // after \x80 would be read as part of the number.
  editor.setText(
      "a\xF0\x9F\x98\x80"
      "b");                     // a, an emoji (two UTF-16 units), b
  EXPECT_FALSE(editor.Copy());  // nothing selected
  EXPECT_EQ(engine::Clipboard::text(), "");
  editor.SelectAll();
  // The index counts UTF-16 units: 1 + 2 + 1 = 4, not the 3 characters or the 6 bytes of UTF-8.
  EXPECT_EQ(editor.cursorIndex(), 4u);
  EXPECT_TRUE(editor.Copy());
  EXPECT_EQ(engine::Clipboard::text(),
            "a\xF0\x9F\x98\x80"
            "b");

  engine::Clipboard::setText("xy");
  // The whole text is still selected, so the paste replaces it, and the cursor ends after the two
  // new characters.
  editor.Paste();
  EXPECT_EQ(editor.text(), "xy");
  EXPECT_EQ(editor.cursorIndex(), 2u);
}

}  // namespace
