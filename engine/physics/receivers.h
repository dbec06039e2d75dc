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
  if (components.empty()) return;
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

template <class Receiver>
bool hasReceiver(const GameObject* object) {
  if (!object) return false;
  for (auto& c : object->components())
    if (dynamic_cast<Receiver*>(c.get())) return true;
  return false;
}

// Whether a collider's notifications have anyone to hear them (a receiver on its object or
// on its rigidbody's), asked once per notification pass: the answer is kept for the pass.
struct ReceiverCache {
  int pass = -1;
  bool heard = false;
};

template <class Receiver, class C>
bool heard(C& collider, ReceiverCache& cache, int pass) {
  if (cache.pass != pass) {
    cache.pass = pass;
    GameObject* body = collider.attachedRigidbody() ? collider.attachedRigidbody()->gameObject() : nullptr;
    cache.heard =
        hasReceiver<Receiver>(collider.gameObject()) || (body != collider.gameObject() && hasReceiver<Receiver>(body));
  }
  return cache.heard;
}

// The object or transform of the component behind a weak handle; null once it is gone.
template <class C>
GameObject* objectOf(const Ref<C>& ref) {
  auto* c = ref.tryGet();
  return c ? c->gameObject() : nullptr;
}
template <class C>
Transform* transformOf(const Ref<C>& ref) {
  auto* c = ref.tryGet();
  return c ? c->transform() : nullptr;
}

// Answers one notification of a touching pair on both sides, the pair's first collider
// first. Each side's object hears it, and its rigidbody's object when that is another one.
// A trigger pair calls onTrigger(receiver, other collider or null); a collision pair makes
// the side's record with makeRecord(self, other, sign) (sign -1 for the first collider,
// whose contact normals the pair keeps pointing away from it) and calls
// onCollision(receiver, record).
template <class Receiver, class Pair, class MakeRecord, class OnTrigger, class OnCollision>
void answerPair(const Pair& pair, MakeRecord&& makeRecord, OnTrigger&& onTrigger, OnCollision&& onCollision) {
  if (!pair.extra.heard) return;
  for (int side = 0; side < 2; ++side) {
    auto* self = (side == 0 ? pair.a : pair.b).tryGet();
    const auto& other = side == 0 ? pair.b : pair.a;
    if (!self) continue;
    GameObject* objects[2] = {self->gameObject(), nullptr};
    if (auto* rb = self->attachedRigidbody(); rb && rb->gameObject() != self->gameObject())
      objects[1] = rb->gameObject();
    if (pair.trigger) {
      for (GameObject* object : objects)
        notifyReceivers<Receiver>(object, [&](Receiver& r) { onTrigger(r, other.tryGet()); });
      continue;
    }
    if (!hasReceiver<Receiver>(objects[0]) && !hasReceiver<Receiver>(objects[1])) continue;
    auto record = makeRecord(*self, other, side == 1 ? 1.0f : -1.0f);
    for (GameObject* object : objects) notifyReceivers<Receiver>(object, [&](Receiver& r) { onCollision(r, record); });
  }
}

}  // namespace engine
