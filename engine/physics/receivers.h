#pragma once
// Hands a physics notification to every component of an object that receives that kind of
// notification. The component list is taken first: a receiver may add or destroy components
// (and a destroyed one gets nothing more); a failing receiver is logged and the rest go on.

#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace engine {

template <class Receiver, class Call>
void notifyReceivers(GameObject* object, Call&& call) {
  if (!object || !object->alive()) return;
  std::vector<Ref<Component>> components;
  for (auto& c : object->components())
    if (dynamic_cast<Receiver*>(c.get())) components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* component = ref.tryGet();
    if (!component) continue;
    try {
      call(*dynamic_cast<Receiver*>(component));
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

}  // namespace engine
