/*
 * Plays presses, drags, key taps and keyboard states into the UI input widgets and checks what
 * comes out of their callbacks. Pointer events go in as screen pixels, and the 1080 x 2340 screen
 * maps 1.44 of them to one canvas unit, so expected values depend on which of the two a widget
 * reports. Where several callbacks take part they write to one shared journal, which makes their
 * order part of the expectation. Input manager, clipboard and soft keyboard are reached through
 * static members, so a test that changes them affects more than its own widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/rect_transform.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/platform/soft_keyboard.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "module/ui/button_detection.h"
#include "module/ui/custom_input_field.h"
#include "module/ui/input_manage.h"
#include "module/ui/ky_drag.h"
#include "module/ui/ky_input.h"
#include "module/ui/ky_touch.h"
#include "module/ui/ky_toucher.h"
#include "module/ui/no_draw_raycast.h"
#include "module/ui/scroll_view.h"
#include "module/ui/text_manager.h"
#include "module/ui/vector_manage.h"
#include "tests/module/ui/ui_module_fixture.h"

using engine::KeyCode;
using engine::Vector2;
using Journal = std::vector<std::string>;

namespace {

// The root canvas is built anew for each test, and the journal starts empty because gtest
// constructs a new fixture object every time. The callbacks capture this object, so they are valid
// only as long as the test runs.
class InputWidgets : public ui_module_testing::UiModuleTest {
 protected:
  void SetUp() override {
    UiModuleTest::SetUp();
    root = makeRootCanvas();
  }
  engine::GameObject* root = nullptr;
  Journal journal;
};

TEST_F(InputWidgets, CanvasUnitsAre750PerScreenWidth) {
  // Both axes use the width's factor, 750 / 1080, so 540 pixels down the screen become 375 units;
  // z passes through unchanged. The screen height follows the same way: 2340 x 750 / 1080 = 1625.
  engine::Vector3 p = ky_toucher::ViewToCanvas(1080, 540, 5);
  EXPECT_EQ(p.x, 750.0f);
  EXPECT_EQ(p.y, 375.0f);
  EXPECT_EQ(p.z, 5.0f);
  EXPECT_EQ(ky_toucher::ScreenH(), 1625.0f);  // 1080 x 2340
}

TEST_F(InputWidgets, TheToucherReportsInCanvasUnitsAndEachDragFromItsOwnBegin) {
  auto* pad = element<NoDrawRaycast>("pad", root, {0, 0}, {600, 600});
  auto* toucher = pad->gameObject()->AddComponent<ky_toucher>();
  // Builds a callback that journals its label and the position. One decimal is enough for these
  // values and keeps float noise from the division by 1.44 out of the strings.
  auto note = [this](const char* what) {
    return [this, what](Vector2 v) { journal.push_back(what + v.ToString("F1")); };
  };
  toucher->event_down = note("down");
  toucher->event_mBegin = note("begin");
  toucher->event_move = note("move");
  toucher->event_up = note("end");
  toucher->event_pUp = [this] { journal.push_back("release"); };

  // Screen pixels 1.44 to the canvas unit: 144 pixels are 100 units.
  Vector2 start(540, 1170);
  // The press is reported at (540 / 1.44, 1170 / 1.44) = (375, 812.5).
  events().pointerDown(start);
  // The drag begins at the first move past the threshold, and its first step comes with
  // it, from the begin; the next step is the movement since.
  events().pointerMove(start + Vector2(144, 0));
  // Steps are differences, not positions: another 144 pixels right and 72 up give (100, 50).
  events().pointerMove(start + Vector2(288, 72));
  // The release comes before the drag's end, and the end carries a position again: (828 / 1.44,
  // 1242 / 1.44) = (575, 862.5).
  events().pointerUp(start + Vector2(288, 72));
  EXPECT_EQ(journal, (Journal{"down(375.0, 812.5)", "begin(475.0, 812.5)", "move(0.0, 0.0)", "move(100.0, 50.0)",
                              "release", "end(575.0, 862.5)"}));
  // The stored begin is the point where the drag started, 100 units right of the press, and the
  // later steps leave it alone.
  EXPECT_EQ(toucher->beginPos.ToString("F3"), "(475.000, 812.500)");

  // A second gesture on the same toucher must not measure from the first one. Its begin is at
  // (1170 - 144) / 1.44 = 712.5, so the next step is -100 down to 612.5.
  journal.clear();
  events().pointerDown(start);
  events().pointerMove(start + Vector2(0, -144));
  events().pointerMove(start + Vector2(0, -288));
  events().pointerUp(start + Vector2(0, -288));
  EXPECT_EQ(journal, (Journal{"down(375.0, 812.5)", "begin(375.0, 712.5)", "move(0.0, 0.0)", "move(0.0, -100.0)",
                              "release", "end(375.0, 612.5)"}));
  EXPECT_EQ(toucher->beginPos.ToString("F3"), "(375.000, 712.500)");
}

TEST_F(InputWidgets, ForwardersPassScreenPixelsToWhatIsSet) {
  // All three forwarders sit on one object, so a single drag reaches each of them and the journal
  // shows how their events interleave.
  auto* area = element<NoDrawRaycast>("area", root, {0, 0}, {600, 600});
  auto* button = area->gameObject()->AddComponent<ButtonDetection>();
  auto* touch = area->gameObject()->AddComponent<ky_touch>();
  auto* drag = area->gameObject()->AddComponent<ky_drag>();
  auto note = [this](const char* what) {
    return [this, what](Vector2 v) { journal.push_back(what + v.ToString("F0")); };
  };
  button->PointerDown = note("button.down");
  button->OnDrag = note("button.drag");
  touch->touchUp = note("touch.up");
  touch->touchExit = note("touch.exit");
  drag->beginDrag = note("drag.begin");
  drag->dragEnd = note("drag.end");
  // Unset callbacks (button up, touch down and move, drag steps) do nothing.
  events().drag(Vector2(540, 1170), Vector2(540, 1200), 1);
  // The values are raw pixels, with no division by 1.44. Only the press reports the start point;
  // everything after it reports 1200. The pointer's up precedes the drag's end, and the exit comes
  // last.
  EXPECT_EQ(journal, (Journal{"button.down(540, 1170)", "drag.begin(540, 1200)", "button.drag(540, 1200)",
                              "touch.up(540, 1200)", "drag.end(540, 1200)", "touch.exit(540, 1200)"}));
}

TEST_F(InputWidgets, EscapeComesBeforeReturnAndOnlyTheLastListenerHearsIt) {
  auto* input = engine::GameObject::Create("GameEntrance")->AddComponent<InputManage>();
  EXPECT_EQ(InputManage::instance.tryGet(), input);
  step();
  std::vector<std::string> heard;
  KeyCodeListener first([&](KeyCode k) { heard.push_back("first " + std::to_string(int(k))); });
  KeyCodeListener last([&](KeyCode k) { heard.push_back("last " + std::to_string(int(k))); });

  engine::Input::injectKeyTap(KeyCode::Escape);
  step();  // no listener: nothing
  input->Add(first);
  input->Add(last);
  // Both keys go down in the same frame, Return first, yet the frame reports Escape alone (27).
  // The 13 in the result comes from the separate tap in the next frame.
  engine::Input::injectKeyTap(KeyCode::Return);
  engine::Input::injectKeyTap(KeyCode::Escape);
  step();
  engine::Input::injectKeyTap(KeyCode::Return);
  step();
  step();  // no key
  // With the last listener gone, the one added before it becomes the last and hears the next
  // Escape.
  input->Remove(last);
  input->Remove(KeyCodeListener([](KeyCode) {}));  // never added: nothing removed
  engine::Input::injectKeyTap(KeyCode::Escape);
  step();
  EXPECT_EQ(heard, (std::vector<std::string>{"last 27", "last 13", "first 27"}));

  engine::Object::DestroyImmediate(input->gameObject());
  EXPECT_FALSE(InputManage::instance.alive());  // absent, not dangling
}

TEST_F(InputWidgets, InputFieldsTellTheScriptsAboutTheirText) {
  auto* box = element<engine::Image>("field", root, {0, 0}, {400, 80});
  auto* field = box->gameObject()->AddComponent<CustomInputField>();
  auto* label = element<engine::Text>("label", box->gameObject());
  field->setTextComponent(label);
  // The focus is read inside the callback, which pins the order: the field is already focused when
  // onSelect runs and no longer focused when onDeselect runs.
  field->onSelect = [&] { journal.push_back(field->isFocused() ? "select (focused)" : "select"); };
  field->onDeselect = [&] { journal.push_back(field->isFocused() ? "deselect (focused)" : "deselect"); };
  InputManage::InputFieldValueChangedListener(field, [&](std::string t) { journal.push_back("value " + t); });
  InputManage::InputFildEndEditListener(field, [&](std::string t) { journal.push_back("end " + t); });
  InputManage::OnSubmit(field, [&](std::string t) { journal.push_back("submit " + t); });
  // A null field is accepted and its listener is never heard.
  InputManage::OnSubmit(nullptr, [&](std::string) { journal.push_back("never"); });

  events().click(screen({0, 0}));
  // Appended text is reported character by character, so "go" gives two value changes.
  field->AppendText("go");
  // The click lands 500 units above the centre, far outside the field's half height of 40. Editing
  // ends before the deselect, and leaving the field this way is no submit.
  events().click(screen({0, 500}));
  EXPECT_EQ(journal, (Journal{"select (focused)", "value g", "value go", "end go", "deselect"}));
}

TEST_F(InputWidgets, TheKeyboardHeightIsWhatTheVisibleFrameLeavesOfTheDisplay) {
  struct Case {
    const char* what;
    engine::SoftKeyboardState keyboard;
    int height, heightWithInput;
    float ratio;
  };
  // The height is the display minus the visible frame, 2340 - 1404 = 936, and the ratio is 936 /
  // 2340 = 0.4. Asking with the input takes off its 120 as well, giving 816, or nothing when that
  // value is absent. Without a view or a dialog everything is 0. With the keyboard down the input
  // is still subtracted, so the result goes below zero: 0 - 120 = -120.
  const Case cases[] = {
      {"desktop: no view, no dialog", {}, 0, 0, 0.0f},
      {"no dialog", {true, 1500, false, 120, 2340}, 0, 0, 0.0f},
      {"no view", {false, 1500, true, 120, 2340}, 0, 0, 0.0f},
      {"keyboard up", {true, 1404, true, 120, 2340}, 936, 816, 0.4f},
      {"dialog without a window", {true, 1404, true, std::nullopt, 2340}, 936, 936, 0.4f},
      {"keyboard down", {true, 2340, true, 120, 2340}, 0, -120, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SoftKeyboard::setState(c.keyboard);
    EXPECT_EQ(InputManage::GetKeyboardHeight(false), c.height);
    EXPECT_EQ(InputManage::GetKeyboardHeight(true), c.heightWithInput);
    EXPECT_FLOAT_EQ(InputManage::GetKeyboardHeightRatio(false), c.ratio);
  }
  // The state is static, so it would otherwise carry over into later tests.
  engine::SoftKeyboard::reset();
}

TEST_F(InputWidgets, TheTapAreaAsksTheHostForTextInput) {
  auto* area = element<NoDrawRaycast>("chat", root, {0, 0}, {300, 100});
  auto* input = area->gameObject()->AddComponent<ky_input>();
  // Only ky_input was added by hand; the toucher on the same object is there by the time
  // AddComponent returns.
  ASSERT_TRUE(input->toucher.alive());
  EXPECT_EQ(input->toucher.tryGet(), area->gameObject()->GetComponent<ky_toucher>());
  EXPECT_EQ(input->rTransform.tryGet(), area->transform());
  // Nothing is registered under this name until the first tap, so an answer from the host fails
  // here, while the same call passes after the tap.
  EXPECT_THROW(kyFramework::kyNative::testSendToGame("ky_input", "reply", nullptr), engine::KeyNotFoundException);

  events().click(screen({0, 0}));
  steps(2);
  ASSERT_EQ(sent("ky_input", "enableinput").size(), 1u);
  EXPECT_EQ(sent("ky_input", "enableinput")[0].data.Count(), 0);
  // Whatever the host answers there is dropped.
  EXPECT_NO_THROW(kyFramework::kyNative::testSendToGame("ky_input", "reply", nullptr));
}

TEST_F(InputWidgets, SmallWidgets) {
  TextManager::Copy("room 42");
  EXPECT_EQ(engine::Clipboard::text(), "room 42");

  auto* hole = element<NoDrawRaycast>("hole", root, {0, 0}, {200, 200});
  // The widget builds no vertices but still takes the pointer, as the single hit below shows. That
  // count must be taken before the list is added, since the list covers the same spot.
  hole->Rebuild();
  EXPECT_EQ(hole->mesh().currentVertCount(), 0);
  EXPECT_FALSE(hole->useLegacyMeshGeneration());
  ASSERT_EQ(events().RaycastAll(screen({0, 0})).size(), 1u);

  auto* list = element<engine::Image>("list", root, {0, 0}, {400, 400});
  auto* view = list->gameObject()->AddComponent<ScrollView>();
  view->content = element<engine::Image>("content", list->gameObject(), {0, 0}, {400, 1200})->rectTransform();
  events().pointerDown(screen({0, 0}));
  events().pointerMove(screen({0, 0}) + Vector2(0, 40));
  EXPECT_TRUE(view->SliderEnd);  // set on the drag's begin
  // Cleared by hand, so that the second check can only be satisfied by the drag's end.
  view->SliderEnd = false;
  events().pointerUp(screen({0, 0}) + Vector2(0, 40));
  EXPECT_TRUE(view->SliderEnd);  // and on its end
}

TEST_F(InputWidgets, TransitionPositionTakesTheLocalPositionAsAScreenPoint) {
  auto* panel = element<engine::Image>("panel", root, {100, 0}, {200, 200});
  auto* marker = engine::GameObject::Create("marker");
  // Without a main camera the point is used directly as screen pixels: 540 + 144 = 684 is the
  // panel's centre.
  marker->transform()->setLocalPosition({684, 1170, 0});  // (684, 1170) as screen pixels
  Vector2 local = VectorManage::TransitionPostion(marker->transform(), panel->rectTransform());
  // The panel's centre is 100 units (144 pixels) right of the screen's centre (540, 1170).
  EXPECT_NEAR(local.x, 0.0f, 1e-3f);
  EXPECT_NEAR(local.y, 0.0f, 1e-3f);
  EXPECT_THROW(VectorManage::TransitionPostion(nullptr, panel->rectTransform()), engine::NullReferenceException);

  // Through a perspective main camera 10 units in front of the panel's centre: a point 10
  // units behind the panel's plane and 100 pixels right is seen half as far right on it.
  auto* eye = engine::GameObject::Create("Main Camera");
  // From here on a main camera exists, and the same call projects through it instead of reading
  // the position as pixels.
  eye->setTag("MainCamera");
  eye->transform()->setPosition({684, 1170, -10});
  eye->AddComponent<engine::Camera>();
  marker->transform()->setLocalPosition({784, 1170, 10});
  local = VectorManage::TransitionPostion(marker->transform(), panel->rectTransform());
  // The line from z = -10 to z = 10 crosses the panel's plane halfway, so 100 pixels become 50,
  // which is 50 / 1.44 = 34.72 units. The tolerance is wider than above because the value passes
  // through a projection.
  EXPECT_NEAR(local.x, 50.0f / 1.44f, 1e-2f);
  EXPECT_NEAR(local.y, 0.0f, 1e-2f);
}

}  // namespace
