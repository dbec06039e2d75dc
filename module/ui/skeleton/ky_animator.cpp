/*
 * Drives one animator, fetched once at construction; stopping only zeroes its speed, which the
 * next Play sets again.
 */
#include "module/ui/skeleton/ky_animator.h"

ky_animator::ky_animator(engine::GameObject* go)
    : gameObject(go), animator(go ? go->GetComponent<engine::Animator>() : nullptr) {}

void ky_animator::SetEnabled(bool enable) { animator->setEnabled(enable); }

void ky_animator::Play(const std::string& _name, float speed, float offset) {
  animator->StartPlayback();
  animator->speed = speed;
  // With speed -1 and offset 0.25 this starts at 0.75.
  animator->Play(_name, 0, speed < 0.0f ? 1.0f - offset : offset);
}

void ky_animator::Stop() { animator->speed = 0.0f; }
