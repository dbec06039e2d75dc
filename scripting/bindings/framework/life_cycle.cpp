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
      .doc("A component that reports its life cycle (\"Awake\", \"Start\", \"Enable\", \"Disable\", \"Destroy\") "
           "to the one listener the scripts registered for its type text and that event. Type texts and event names "
           "match exactly. What a listener throws is not caught. Main thread only.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&ky_QuonBehaviour::mType)>(
          "mType", scripting::doc("The type text, set in the scene. An instance is registered under the type it has "
                                  "when it is created; changing it later does not move it."))
      .method<&values>("ValueList", MemberOptions{}.asInternal())
      .method<&setValues>("SetValueList", MemberOptions{"list"}.asInternal())
      .staticMethod<&ky_QuonBehaviour::AddListener>(
          "AddListener", MemberOptions{"_mType", "_event", "listener"}.doc(
                             "Sets the one listener of the type and event, replacing an earlier one; it is called "
                             "with the instance. An instance already past that event is not called for it."))
      .staticMethod<&ky_QuonBehaviour::AwakeListener>(
          "AwakeListener", MemberOptions{"type", "listener"}.doc("AddListener for \"Awake\": when an instance is "
                                                                 "created."))
      .staticMethod<&ky_QuonBehaviour::StartListener>(
          "StartListener", MemberOptions{"type", "listener"}.doc("AddListener for \"Start\": before an instance's "
                                                                 "first frame."))
      .staticMethod<&ky_QuonBehaviour::EnableListener>(
          "EnableListener", MemberOptions{"type", "listener"}.doc("AddListener for \"Enable\": each time an "
                                                                  "instance is enabled."))
      .staticMethod<&ky_QuonBehaviour::DisableListener>(
          "DisableListener", MemberOptions{"type", "listener"}.doc("AddListener for \"Disable\": each time an "
                                                                   "instance is disabled."))
      .staticMethod<&ky_QuonBehaviour::DestroyListener>(
          "DestroyListener", MemberOptions{"type", "listener"}.doc("AddListener for \"Destroy\": when an instance "
                                                                   "is destroyed."))
      .staticMethod<&removeType>(
          "RemoveListener", MemberOptions{"_mType"}.doc("Removes every listener of the type."))
      .staticMethod<&removeEvent>(
          "RemoveListener", MemberOptions{"_mType", "_mEvent"}.doc("Removes the listener of the type and event."))
      .staticMethod<&callOne>(
          "CallEvent", MemberOptions{"_quon", "_event"}.doc("Calls the listener of the instance's type and the event "
                                                            "with the instance, when there is one."))
      .staticMethod<&callAll>(
          "CallEvent", MemberOptions{"_mType", "_mEvent"}.doc(
                           "Calls the listener of the type and event once for every live instance of every type (not "
                           "only that type's), in creation order per type; nothing without a listener. A listener "
                           "that throws ends the round."))
      .staticMethod<&ky_QuonBehaviour::Clear>(
          "Clear", scripting::doc("Forgets every listener and every live instance (done at game tear-down); "
                                  "instances still alive then miss later rounds of CallEvent by type."));

  table.bindClass<destroyListener>("kyFramework", "destroyListener")
      .doc("A component that runs callbacks when it is destroyed, with its object or alone, as long as the game "
           "manager is alive (nothing runs during or after tear-down).")
      .base<engine::Behaviour>()
      .addable()
      .method<&callbacks>("CallbackList", MemberOptions{}.asInternal())
      .method<&setCallbacks>("SetCallbackList", MemberOptions{"list"}.asInternal())
      .staticMethod<&destroyListener::AddListener>(
          "AddListener", MemberOptions{"_go", "_event"}.doc("Adds the callback to the object's listener (adding the "
                                                            "component when it has none); callbacks run in the "
                                                            "order added."))
      .staticMethod<&destroyListener::SetListener>(
          "SetListener", MemberOptions{"_go", "_event"}.doc("As AddListener, but the callback replaces every earlier "
                                                            "one."))
      .staticMethod<&destroyListener::RemoveListener>(
          "RemoveListener", MemberOptions{"_go"}.doc("Destroys the object's listener component, which runs its "
                                                     "callbacks once more as it goes."));
}
