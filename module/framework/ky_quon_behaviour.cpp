/*
 * Lets code outside the component react to its life cycle by type name. One static table holds the
 * listeners by type and event, another the instances of each type. Awake registers the instance
 * and OnDestroy removes it, and each life-cycle method passes its event to the listener of the
 * instance's mType. An event can also be sent to the registered instances of a type, in the order
 * they awoke.
 */
#include "module/framework/ky_quon_behaviour.h"

#include <algorithm>

namespace kyFramework {

engine::OrderedDictionary<std::string, engine::OrderedDictionary<std::string, ky_QuonBehaviour::Listener>>&
ky_QuonBehaviour::_eventListener() {
  static engine::OrderedDictionary<std::string, engine::OrderedDictionary<std::string, Listener>> listeners;
  return listeners;
}

engine::OrderedDictionary<std::string, std::shared_ptr<ky_QuonBehaviour::Instances_>>& ky_QuonBehaviour::_quonDict() {
  static engine::OrderedDictionary<std::string, std::shared_ptr<Instances_>> instances;
  return instances;
}

namespace {

// The listener of (type, event), or an empty one.
ky_QuonBehaviour::Listener listenerOf(
    const engine::OrderedDictionary<std::string, engine::OrderedDictionary<std::string, ky_QuonBehaviour::Listener>>&
        listeners,
    const std::string& type, const std::string& event) {
  // Returns an empty function when the type or the event is unknown, so callers need only one
  // test.
  const auto* events = listeners.find(type);
  if (!events) return {};
  const ky_QuonBehaviour::Listener* listener = events->find(event);
  return listener ? *listener : ky_QuonBehaviour::Listener();
}

}  // namespace

void ky_QuonBehaviour::AddListener(const std::string& _mType, const std::string& _event, Listener listener) {
  auto& listeners = _eventListener();
  // The inner table is added only when missing, so the type's listeners for other events are kept.
  // Set then leaves one listener for each type and event: a second registration replaces the
  // first.
  if (!listeners.ContainsKey(_mType)) listeners.Add(_mType, {});
  listeners.at(_mType).Set(_event, std::move(listener));
}

// The event names given here and in the methods below must match the texts the life-cycle methods
// pass to CallEvent: "Enable", for example, not "OnEnable".
void ky_QuonBehaviour::AwakeListener(const std::string& type, Listener listener) {
  AddListener(type, "Awake", std::move(listener));
}
void ky_QuonBehaviour::StartListener(const std::string& type, Listener listener) {
  AddListener(type, "Start", std::move(listener));
}
void ky_QuonBehaviour::EnableListener(const std::string& type, Listener listener) {
  AddListener(type, "Enable", std::move(listener));
}
void ky_QuonBehaviour::DisableListener(const std::string& type, Listener listener) {
  AddListener(type, "Disable", std::move(listener));
}
void ky_QuonBehaviour::DestroyListener(const std::string& type, Listener listener) {
  AddListener(type, "Destroy", std::move(listener));
}

// Drops the type's listeners for all events; its instances stay registered.
void ky_QuonBehaviour::RemoveListener(const std::string& _mType) { _eventListener().Remove(_mType); }

void ky_QuonBehaviour::RemoveListener(const std::string& _mType, const std::string& _mEvent) {
  if (auto* events = _eventListener().find(_mType)) events->Remove(_mEvent);
}

void ky_QuonBehaviour::CallEvent(ky_QuonBehaviour* _quon, const std::string& _event) {
  if (!_quon) return;
  // A copy: the listener may replace or remove itself while it runs.
  Listener listener = listenerOf(_eventListener(), _quon->mType, _event);
  if (listener) listener(_quon);
}

void ky_QuonBehaviour::CallEvent(const std::string& _mType, const std::string& _mEvent) {
  // Looked up once for the whole broadcast: a listener replaced while it runs takes effect from
  // the next broadcast.
  Listener listener = listenerOf(_eventListener(), _mType, _mEvent);
  if (!listener) return;
  auto& instances = _quonDict();
  // The registry's own enumeration: a type added meanwhile fails its next step.
  for (auto it = instances.begin(); it != instances.end(); ++it) {
    // Holding the shared pointer keeps this list alive even if the listener calls Clear, which
    // drops the registry's own hold on it.
    std::shared_ptr<Instances_> list = it->second;
    // By position, so that instances appended meanwhile are reached as well.
    for (std::size_t i = 0; i < list->size(); ++i) {
      // Gives null for an instance that has been destroyed, whose entry may still be in the list.
      ky_QuonBehaviour* instance = (*list)[i].tryGet();
      if (instance) listener(instance);
    }
  }
}

// Live instances are not registered again, since only Awake does that: broadcasts and Instances no
// longer reach them. Their own life-cycle events still find listeners added later.
void ky_QuonBehaviour::Clear() {
  _eventListener().Clear();
  _quonDict().Clear();
}

// A snapshot of plain pointers that does not keep the instances alive: use it at once and do not
// store it. An unknown type gives an empty vector.
std::vector<ky_QuonBehaviour*> ky_QuonBehaviour::Instances(const std::string& type) {
  std::vector<ky_QuonBehaviour*> live;
  if (const auto* list = _quonDict().find(type))
    for (const auto& instance : **list)
      if (auto* alive = instance.tryGet()) live.push_back(alive);
  return live;
}

void ky_QuonBehaviour::Awake() {
  auto& instances = _quonDict();
  if (!instances.ContainsKey(mType)) instances.Add(mType, std::make_shared<Instances_>());
  // Registered before the event is sent, so an "Awake" listener that asks for Instances of this
  // type finds the new one too.
  instances.at(mType)->push_back(engine::Ref<ky_QuonBehaviour>(this));
  CallEvent(this, "Awake");
}

void ky_QuonBehaviour::Start() { CallEvent(this, "Start"); }
void ky_QuonBehaviour::OnEnable() { CallEvent(this, "Enable"); }
void ky_QuonBehaviour::OnDisable() { CallEvent(this, "Disable"); }

void ky_QuonBehaviour::OnDestroy() {
  // The event goes out while the instance still has its entry in the registry.
  CallEvent(this, "Destroy");
  // Under the type it has now: an instance whose type changed after Awake leaves its old
  // entry behind, which broadcasts skip once it is gone.
  if (auto* list = _quonDict().find(mType)) {
    auto& entries = **list;
    auto found = std::find(entries.begin(), entries.end(), engine::Ref<ky_QuonBehaviour>(this));
    // Erasing keeps the order of the remaining entries. After Clear there is no list or no entry
    // to find, and nothing happens.
    if (found != entries.end()) entries.erase(found);
  }
}

}  // namespace kyFramework
