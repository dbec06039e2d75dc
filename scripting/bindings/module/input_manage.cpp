// InputManage: the key-listener stack (Escape, else Return, to the last listener added),
// the input field subscriptions and the soft keyboard's height.
//
// A script removes a listener with a delegate equal to the one it added (the same method on
// the same target), as its own lists do. The stack itself reaches scripts live (the facade's
// InputListionList): a listener a script put there reads back as its own delegate.
#include "module/ui/input_manage.h"

#include <optional>

#include "engine/ui/input_field.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/binding/live_container.h"
#include "scripting/binding/weak_table.h"
#include "scripting/runtime/invoke.h"

namespace {

using KeyAction = std::function<void(engine::KeyCode)>;
using ScriptKeyAction = scripting::ScriptCallable<void(engine::KeyCode)>;

// The script delegate a listener runs; null for a native one.
MonoObject* scriptDelegateOf(const KeyCodeListener& listener) {
  const KeyAction* action = listener.action().get();
  const auto* script = action ? action->target<ScriptKeyAction>() : nullptr;
  return script ? script->delegateObject() : nullptr;
}

// Delegate equality as the scripts see it: the virtual Equals of the delegate.
bool sameDelegate(MonoObject* a, MonoObject* b) {
  static MonoMethod* equals = scripting::findMethod(mono_get_object_class(), "Equals", 1);
  void* args[] = {b};
  MonoObject* result = scripting::invoke(scripting::virtualOf(a, equals), a, args);
  return result && *static_cast<MonoBoolean*>(mono_object_unbox(result));
}

void addListener(InputManage& manager, KeyAction action) { manager.Add(KeyCodeListener(std::move(action))); }

void removeListener(InputManage& manager, MonoObject* delegate) {
  if (!delegate) return;
  // The first listener on the stack whose script delegate equals the given one.
  std::optional<KeyCodeListener> found;
  for (const KeyCodeListener& listener : manager.InputListionList) {
    MonoObject* added = scriptDelegateOf(listener);
    if (added && sameDelegate(added, delegate)) {
      found = listener;
      break;
    }
  }
  if (found) manager.Remove(*found);
}

// A native listener as one native function while a script holds it; the function keeps the
// listener's callback (so its address names no other while it lives).
std::shared_ptr<scripting::NativeFunction> nativeListener(const std::shared_ptr<const KeyAction>& action) {
  static engine::OrderedDictionary<const KeyAction*, std::weak_ptr<scripting::NativeFunction>> made;
  static int sweepAt = 64;
  if (auto* known = made.find(action.get()))
    if (auto native = known->lock()) return native;
  scripting::sweepWhenGrown(made, sweepAt, [](const auto& weak) { return weak.expired(); });
  auto native = scripting::makeNativeFunction(KeyAction([action](engine::KeyCode key) { (*action)(key); }));
  made.Set(action.get(), native);
  return native;
}

// Listeners cross as delegates: a script's as itself, a native one as a delegate calling it.
struct Listeners {
  static MonoObject* toBox(const KeyCodeListener& listener) {
    if (MonoObject* script = scriptDelegateOf(listener)) return script;
    if (!listener.action() || !*listener.action()) return nullptr;
    return scripting::Marshal<std::shared_ptr<scripting::NativeFunction>>::toIcall(nativeListener(listener.action()));
  }
  static KeyCodeListener fromBox(MonoObject* delegate) {
    return KeyCodeListener(scripting::Marshal<KeyAction>::fromManaged(delegate));
  }
};

void valueChanged(engine::Ref<engine::InputField> input, InputManage::TextAction callback) {
  InputManage::InputFieldValueChangedListener(input.tryGet(), std::move(callback));
}
void endEdit(engine::Ref<engine::InputField> input, InputManage::TextAction callback) {
  InputManage::InputFildEndEditListener(input.tryGet(), std::move(callback));
}
void submit(engine::Ref<engine::InputField> input, InputManage::TextAction callback) {
  InputManage::OnSubmit(input.tryGet(), std::move(callback));
}

}  // namespace

SCRIPT_BINDINGS(table) {
  using scripting::MemberOptions;
  table.bindClass<InputManage>("", "InputManage")
      .doc("The key-listener stack for the Escape and Return keys, input field subscriptions and the soft "
           "keyboard's height. Start-up adds it to the entry object.")
      .base<engine::Behaviour>()
      .staticProperty<SCRIPTING_STATIC_FIELD(&InputManage::instance)>(
          "instance", scripting::doc("The most recently created manager; null once it was destroyed."))
      .property<&scripting::memberLive<&InputManage::InputListionList, Listeners>>("InputListionListContainer",
                                                                                   scripting::internalMember())
      .method<&addListener>("Add", MemberOptions{"callback"}.doc(
                                       "Pushes a key listener on the stack. Each frame in which Escape (27), or "
                                       "else Return (13), went down, only the last listener added is called, with "
                                       "that key."))
      .method<&removeListener>(
          "Remove", MemberOptions{"callback"}
                        .withType(0, "global::System.Action<global::Engine.KeyCode>")
                        .doc("Removes the first listener on the stack equal to callback (the same method on the "
                             "same target); nothing when there is none."))
      .staticMethod<&valueChanged>(
          "InputFieldValueChangedListener",
          MemberOptions{"input", "callback"}.doc("Calls callback with the field's text on every change of its "
                                                 "value; a null or destroyed field is ignored."))
      .staticMethod<&submit>("OnSubmit", MemberOptions{"input", "callback"}.doc(
                                             "Calls callback with the field's text when it is submitted; a null or "
                                             "destroyed field is ignored."))
      .staticMethod<&endEdit>("InputFildEndEditListener",
                              MemberOptions{"input", "callback"}.doc(
                                  "Calls callback with the field's text when an edit ends; a null or destroyed "
                                  "field is ignored."))
      .staticMethod<&InputManage::GetKeyboardHeight>(
          "GetKeyboardHeight",
          MemberOptions{"includeInput"}.doc(
              "The soft keyboard's height in pixels: the display's height less the visible frame of the player's "
              "view and, with includeInput, less the input dialog's window. 0 without that view or dialog (as on "
              "a desktop host)."))
      .staticMethod<&InputManage::GetKeyboardHeightRatio>(
          "GetKeyboardHeightRatio",
          MemberOptions{"includeInput"}.doc("GetKeyboardHeight over the display's height, clamped to 0 … 1; 0 when "
                                            "no display is measured."));
}
