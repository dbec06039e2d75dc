// InputManage: the key-listener stack (Escape, else Return, to the last listener added),
// the input field subscriptions and the soft keyboard's height.
//
// A script removes a listener with a delegate equal to the one it added (the same method on
// the same target), as its own lists do; so each listener made from a script delegate is
// remembered with that delegate until it leaves its stack.
#include "module/ui/input_manage.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/ui/input_field.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/runtime/invoke.h"

namespace {

using KeyAction = std::function<void(engine::KeyCode)>;
using ScriptKeyAction = scripting::ScriptCallable<void(engine::KeyCode)>;

struct ScriptListener {
  engine::Ref<InputManage> owner;
  KeyCodeListener listener;
  ScriptKeyAction action;
};

std::vector<ScriptListener>& scriptListeners() {
  static std::vector<ScriptListener> listeners;
  return listeners;
}

bool onStack(const ScriptListener& entry) {
  InputManage* owner = entry.owner.tryGet();
  if (!owner || !entry.action.delegateObject()) return false;
  const auto& stack = owner->InputListionList;
  return std::find(stack.begin(), stack.end(), entry.listener) != stack.end();
}

// Forgets listeners that left their stack, whose manager is gone or whose domain unloaded.
void forgetGone() { std::erase_if(scriptListeners(), [](const ScriptListener& entry) { return !onStack(entry); }); }

// Delegate equality as the scripts see it: the virtual Equals of the delegate.
bool sameDelegate(MonoObject* a, MonoObject* b) {
  static MonoMethod* equals = scripting::findMethod(mono_get_object_class(), "Equals", 1);
  void* args[] = {b};
  MonoObject* result = scripting::invoke(scripting::virtualOf(a, equals), a, args);
  return result && *static_cast<MonoBoolean*>(mono_object_unbox(result));
}

void addListener(InputManage& manager, KeyAction action) {
  forgetGone();
  KeyCodeListener listener(action);
  if (auto* script = action.target<ScriptKeyAction>())
    scriptListeners().push_back({engine::Ref<InputManage>(&manager), listener, *script});
  manager.Add(std::move(listener));
}

void removeListener(InputManage& manager, MonoObject* delegate) {
  forgetGone();
  if (!delegate) return;
  // The first listener on the stack whose script delegate equals the given one.
  std::optional<KeyCodeListener> found;
  for (const KeyCodeListener& listener : manager.InputListionList) {
    for (const ScriptListener& entry : scriptListeners()) {
      if (entry.owner.tryGet() != &manager || !(entry.listener == listener)) continue;
      MonoObject* added = entry.action.delegateObject();
      if (added && sameDelegate(added, delegate)) found = listener;
      break;
    }
    if (found) break;
  }
  if (!found) return;
  manager.Remove(*found);
  forgetGone();
}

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
      .method<&addListener>("Add", {"callback"})
      .method<&removeListener>("Remove",
                       scripting::MemberOptions{"callback"}.withType(0, "global::System.Action<global::Engine.KeyCode>"))
      .staticMethod<&valueChanged>("InputFieldValueChangedListener", {"input", "callback"})
      .staticMethod<&submit>("OnSubmit", {"input", "callback"})
      .staticMethod<&endEdit>("InputFildEndEditListener", {"input", "callback"})
      .staticMethod<&InputManage::GetKeyboardHeight>("GetKeyboardHeight", {"includeInput"})
      .staticMethod<&InputManage::GetKeyboardHeightRatio>("GetKeyboardHeightRatio", {"includeInput"});
}
