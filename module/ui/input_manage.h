#pragma once
// The key-listener stack: every frame, the Escape key (27) or else the Return key (13) that
// went down is handed to the most recently added listener only. Also the subscriptions of
// script callbacks to an input field's notifications, and the soft keyboard's height.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/key_code.h"

namespace engine {
class InputField;
}

// A key listener with an identity, so that the one added can be removed again: copies are
// equal, listeners made separately are not.
class KeyCodeListener {
 public:
  KeyCodeListener() = default;
  KeyCodeListener(std::function<void(engine::KeyCode)> action);
  void operator()(engine::KeyCode key) const;
  explicit operator bool() const { return action_ && *action_; }
  bool operator==(const KeyCodeListener& other) const { return action_ == other.action_; }
  // The callback it runs, shared by the listener's copies; null for an empty listener.
  const std::shared_ptr<const std::function<void(engine::KeyCode)>>& action() const { return action_; }

 private:
  std::shared_ptr<const std::function<void(engine::KeyCode)>> action_;
};

class InputManage : public engine::Behaviour {
 public:
  using TextAction = std::function<void(std::string)>;

  // The most recently created component; it reads as absent once destroyed.
  static inline engine::Ref<InputManage> instance;

  std::vector<KeyCodeListener> InputListionList;

  void Add(KeyCodeListener callback);
  // Removes the first listener equal to the given one.
  void Remove(const KeyCodeListener& callback);

  // The callback hears the field's text on each change, at the end of an edit, or on a
  // submit; a missing field is ignored.
  static void InputFieldValueChangedListener(engine::InputField* input, TextAction callback);
  static void InputFildEndEditListener(engine::InputField* input, TextAction callback);
  static void OnSubmit(engine::InputField* input, TextAction callback);

  // The soft keyboard's height in pixels, as the platform measures its views: the display's
  // height less the visible frame of the player's view and, with includeInput, less the
  // input dialog's window. Without the view or the dialog (a desktop host) it is 0.
  static int GetKeyboardHeight(bool includeInput);
  // The height over the display's height, within 0 to 1 (0 while no display is measured).
  static float GetKeyboardHeightRatio(bool includeInput);

  void Awake() override;
  void Update() override;
};
