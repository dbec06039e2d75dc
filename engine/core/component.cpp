/*
 * Drives a behaviour through its life cycle and takes components off their objects. Changes to
 * enabled or to the object's activity end in refreshLive, which compares the wanted live state
 * with live_ and calls OnEnable or OnDisable only on a difference. Exceptions from these callbacks
 * are logged here, so one failing component does not stop its siblings. Starts and routines are
 * handed to the player.
 */
#include "engine/core/component.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }

void Component::setName(std::string name) {
  if (gameObject_) gameObject_->setName(std::move(name));
}

void Component::destroyNow() {
  if (!alive()) return;
  // A transform may go only once its object is marked for destruction.
  if (gameObject_ && gameObject_->transform_ == this && !gameObject_->destroyPending()) {
    Debug::LogError("Destroying the transform of an object is not permitted; destroy the object.");
    return;
  }
  markDead();
  if (gameObject_) {
    auto owned = gameObject_->detach(this);
    // The player takes ownership, because freeing the component here would delete it while its own
    // destroyNow is still on the stack.
    if (owned) Player::current().bury(std::move(owned));
  }
}

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  refreshLive();
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && alive();
}

void Behaviour::awakeIfActive() {
  // enabled_ is not tested: a disabled component on an active object still gets Awake.
  if (awoken_ || !alive() || !gameObject_->activeInHierarchy()) return;
  // Set before the call so that neither re-entry nor an exception makes Awake run twice.
  awoken_ = true;
  try {
    Awake();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

void Behaviour::refreshLive() {
  if (!alive()) return;
  awakeIfActive();
  // Computed after Awake, which may have called setEnabled(false); in that case OnEnable never
  // runs.
  bool shouldBeLive = enabled_ && gameObject_->activeInHierarchy() && awoken_;
  if (shouldBeLive == live_) return;
  // Updated before the callback, so a nested refreshLive sees the new state and does not repeat
  // it.
  live_ = shouldBeLive;
  try {
    if (live_) {
      OnEnable();
    } else {
      OnDisable();
    }
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
  // Tested again because OnEnable may have disabled or destroyed this component.
  if (live_ && !started_ && !startQueued_ && alive()) Player::current().queueStart(this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return StartCoroutine(std::move(routine).toEnumerator()); }

RoutineHandle Behaviour::StartCoroutine(std::shared_ptr<IEnumerator> routine) {
  if (!routine) throw ArgumentNullException(ParamName("routine"));
  if (!alive() || !gameObject_->activeInHierarchy()) {
    Debug::LogError("A routine cannot start on the inactive object '" + name() + "'.");
    return {};
  }
  return Player::current().startRoutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
  // Only raises a flag on the shared state; an empty handle is ignored.
  if (handle.state()) handle.state()->stopped = true;
}

void Behaviour::StopAllCoroutines() { Player::current().stopRoutines(this); }

void Behaviour::destroyNow() {
  if (!alive()) return;
  if (live_) {
    live_ = false;
    try {
      OnDisable();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
  // A component that never had Awake gets no OnDestroy either.
  if (awoken_) {
    try {
      OnDestroy();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
  if (auto* player = Player::currentOrNull()) {
    player->stopRoutines(this);
    player->unregisterBehaviour(this);
  }
  Component::destroyNow();
}

}  // namespace engine
