// kyFramework.ky_QuonBehaviour (the per-type life-cycle registry) and
// kyFramework.destroyListener. The lists of both cross as copies: mValue through the facade's
// List<string> property, EventDestroy as one delegate combined from the callbacks.
#include "module/framework/destroy_listener.h"
#include "module/framework/ky_quon_behaviour.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

namespace {

using kyFramework::destroyListener;
using kyFramework::ky_QuonBehaviour;
using scripting::MemberOptions;

void removeType(const std::string& type) { ky_QuonBehaviour::RemoveListener(type); }
void removeEvent(const std::string& type, const std::string& event) { ky_QuonBehaviour::RemoveListener(type, event); }
void callOne(ky_QuonBehaviour* quon, const std::string& event) { ky_QuonBehaviour::CallEvent(quon, event); }
void callAll(const std::string& type, const std::string& event) { ky_QuonBehaviour::CallEvent(type, event); }

std::vector<std::string> values(ky_QuonBehaviour& quon) { return quon.mValue; }
void setValues(ky_QuonBehaviour& quon, std::vector<std::string> list) { quon.mValue = std::move(list); }

std::vector<destroyListener::Callback> callbacks(destroyListener& listener) { return listener.EventDestroy; }
void setCallbacks(destroyListener& listener, std::vector<destroyListener::Callback> list) {
  std::erase_if(list, [](const destroyListener::Callback& callback) { return !callback; });
  listener.EventDestroy = std::move(list);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<ky_QuonBehaviour>("kyFramework", "ky_QuonBehaviour")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_QuonBehaviour::mType)>("mType")
      .method<&values>("ValueList", MemberOptions{}.asInternal())
      .method<&setValues>("SetValueList", MemberOptions{"list"}.asInternal())
      .staticMethod<&ky_QuonBehaviour::AddListener>("AddListener", {"_mType", "_event", "listener"})
      .staticMethod<&ky_QuonBehaviour::AwakeListener>("AwakeListener", {"type", "listener"})
      .staticMethod<&ky_QuonBehaviour::StartListener>("StartListener", {"type", "listener"})
      .staticMethod<&ky_QuonBehaviour::EnableListener>("EnableListener", {"type", "listener"})
      .staticMethod<&ky_QuonBehaviour::DisableListener>("DisableListener", {"type", "listener"})
      .staticMethod<&ky_QuonBehaviour::DestroyListener>("DestroyListener", {"type", "listener"})
      .staticMethod<&removeType>("RemoveListener", {"_mType"})
      .staticMethod<&removeEvent>("RemoveListener", {"_mType", "_mEvent"})
      .staticMethod<&callOne>("CallEvent", {"_quon", "_event"})
      .staticMethod<&callAll>("CallEvent", {"_mType", "_mEvent"})
      .staticMethod<&ky_QuonBehaviour::Clear>("Clear");

  table.bindClass<destroyListener>("kyFramework", "destroyListener")
      .base<engine::Behaviour>()
      .addable()
      .method<&callbacks>("CallbackList", MemberOptions{}.asInternal())
      .method<&setCallbacks>("SetCallbackList", MemberOptions{"list"}.asInternal())
      .staticMethod<&destroyListener::AddListener>("AddListener", {"_go", "_event"})
      .staticMethod<&destroyListener::SetListener>("SetListener", {"_go", "_event"})
      .staticMethod<&destroyListener::RemoveListener>("RemoveListener", {"_go"});
}
