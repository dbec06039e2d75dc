#pragma once
// ky_animator: the scripts' calls on one object's animation controller.

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class ky_animator {
 public:
  explicit ky_animator(engine::GameObject* go);

  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<engine::Animator> animator;

  void SetEnabled(bool enable);
  // Plays state `_name` on layer 0 at `speed`, from normalised time `offset`, or from
  // 1 - `offset` when `speed` is negative (a reversed play starts from the end).
  void Play(const std::string& _name, float speed, float offset);
  void Stop();
};
