#pragma once
// Sending an event to an object's handlers, and bubbling it up the hierarchy to the nearest
// object that has one. A handler's exception is logged and the others still hear the event.

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

class ExecuteEvents {
 public:
  // A live component that may hear events: a behaviour only while active and enabled.
  static bool canReceive(const Component* component);

  template <class Handler>
  static bool hasHandler(const GameObject* object) {
    if (!object || !object->alive()) return false;
    for (auto& c : object->components())
      if (dynamic_cast<Handler*>(c.get()) && canReceive(c.get())) return true;
    return false;
  }

  // The object itself or its nearest ancestor with a handler, else null.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* object) {
    if (!object || !object->alive()) return nullptr;
    for (Transform* t = object->transform(); t; t = t->parent())
      if (hasHandler<Handler>(t->gameObject())) return t->gameObject();
    return nullptr;
  }

  // Every handler on the object, in component order; true when there was one.
  template <class Handler, class Arg, class Data>
  static bool Execute(GameObject* object, Data& data, void (Handler::*method)(Arg&)) {
    if (!object || !object->alive()) return false;
    std::vector<std::pair<Ref<Component>, Handler*>> handlers;
    for (auto& c : object->components())
      if (auto* h = dynamic_cast<Handler*>(c.get()); h && canReceive(c.get()))
        handlers.emplace_back(Ref<Component>(c.get()), h);
    for (auto& [component, handler] : handlers) {
      // An earlier handler may have destroyed or disabled this one.
      if (!component.alive() || !canReceive(component.unsafeGet())) continue;
      try {
        (handler->*method)(data);
      } catch (const std::exception& e) {
        Debug::LogException(e);
      }
    }
    return !handlers.empty();
  }

  // Sends the event to the nearest object from `root` upwards that has a handler; returns
  // that object, or null when none has one (or its handler destroyed it).
  template <class Handler, class Arg, class Data>
  static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Arg&)) {
    GameObject* target = GetEventHandler<Handler>(root);
    if (!target) return nullptr;
    Ref<GameObject> keep(target);
    Execute<Handler>(target, data, method);
    return keep.tryGet();
  }
};

}  // namespace engine
