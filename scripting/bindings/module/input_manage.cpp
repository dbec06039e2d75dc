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
  table.bindClass<InputManage>("", "InputManage")
      .base<engine::Behaviour>()
      .staticProperty<SCRIPTING_STATIC_FIELD(&InputManage::instance)>("instance")
      .property<&scripting::memberLive<&InputManage::InputListionList, Listeners>>("InputListionListContainer",
                                                                                   scripting::internalMember())
      .method<&addListener>("Add", {"callback"})
      .method<&removeListener>(
          "Remove", scripting::MemberOptions{"callback"}.withType(0, "global::System.Action<global::Engine.KeyCode>"))
      .staticMethod<&valueChanged>("InputFieldValueChangedListener", {"input", "callback"})
      .staticMethod<&submit>("OnSubmit", {"input", "callback"})
      .staticMethod<&endEdit>("InputFildEndEditListener", {"input", "callback"})
      .staticMethod<&InputManage::GetKeyboardHeight>("GetKeyboardHeight", {"includeInput"})
      .staticMethod<&InputManage::GetKeyboardHeightRatio>("GetKeyboardHeightRatio", {"includeInput"});
}
