/*
 * Keeps key listeners in a vector used as a stack and polls the keys in Update, which runs at most
 * one listener per call. A listener's identity is the shared pointer made in its constructor:
 * copies carry it along and Remove compares it. The static functions keep no state of their own;
 * they pass callbacks on to an input field or compute from the soft keyboard's current state.
 */
#include "module/ui/input_manage.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/platform/soft_keyboard.h"
#include "engine/ui/input_field.h"

// An empty function leaves action_ null, so empty listeners compare equal to one another and
// calling one does nothing.
KeyCodeListener::KeyCodeListener(std::function<void(engine::KeyCode)> action)
    : action_(action ? std::make_shared<const std::function<void(engine::KeyCode)>>(std::move(action)) : nullptr) {}

void KeyCodeListener::operator()(engine::KeyCode key) const {
  if (action_ && *action_) (*action_)(key);
}

void InputManage::Awake() { instance = engine::Ref<InputManage>(this); }

void InputManage::Add(KeyCodeListener callback) { InputListionList.push_back(std::move(callback)); }

void InputManage::Remove(const KeyCodeListener& callback) {
  // The search starts at the oldest entry: from A, B, A, removing A leaves B, A, and A still gets
  // the next key.
  auto it = std::find(InputListionList.begin(), InputListionList.end(), callback);
  if (it != InputListionList.end()) InputListionList.erase(it);
}

void InputManage::Update() {
  engine::KeyCode key;
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    key = engine::KeyCode::Escape;
  } else if (engine::Input::GetKeyDown(engine::KeyCode::Return)) {
    key = engine::KeyCode::Return;
  } else {
    return;
  }
  if (InputListionList.empty()) return;
  // A copy: the listener may remove itself or add others.
  KeyCodeListener last = InputListionList.back();
  // An empty listener on top uses up the key: the ones below it are not tried.
  last(key);
}

void InputManage::InputFieldValueChangedListener(engine::InputField* input, TextAction callback) {
  if (input && input->alive()) input->onValueChanged.AddListener(std::move(callback));
}

void InputManage::InputFildEndEditListener(engine::InputField* input, TextAction callback) {
  if (input && input->alive()) input->onEndEdit.AddListener(std::move(callback));
}

void InputManage::OnSubmit(engine::InputField* input, TextAction callback) {
  if (input && input->alive()) input->onSubmit.AddListener(std::move(callback));
}

int InputManage::GetKeyboardHeight(bool includeInput) {
  const engine::SoftKeyboardState keyboard = engine::SoftKeyboard::state();
  if (!keyboard.hasView || !keyboard.hasInputDialog) return 0;
  const int input = includeInput ? keyboard.inputWindowHeight.value_or(0) : 0;
  // A display 1920 high with 1200 still visible and an input window of 100 gives 620 with
  // includeInput and 720 without.
  return keyboard.displayHeight - input - keyboard.visibleFrameHeight;
}

float InputManage::GetKeyboardHeightRatio(bool includeInput) {
  const float display = static_cast<float>(engine::SoftKeyboard::state().displayHeight);
  if (display <= 0.0f) return 0.0f;  // no display measured: nothing covers it
  return engine::Mathf::Clamp01(static_cast<float>(GetKeyboardHeight(includeInput)) / display);
}
