#pragma once
// Adds, finds and removes an image effect component on a camera. A camera that is none or
// destroyed means the main camera; adding is gated by `enabled`, finding and removing are not.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "module/framework/pelmar_log.h"

namespace Manager {

class PostEffectManager {
 public:
  static bool enabled;
  static engine::Ref<engine::Camera> mainCam;

  // The cached main camera, fetched again when it is none or destroyed.
  static engine::Camera* GetMainCamera();
  static void SetEnabled(bool value) { enabled = value; }

  template <class T>
  static T* AddPostEffect(engine::Ref<engine::Camera> camera) {
    if (!enabled) return nullptr;
    engine::Camera* target = resolve(camera, "Add PostEffect Failed! Invalid Camera!");
    if (target == nullptr) return nullptr;
    if (T* existing = target->gameObject()->GetComponent<T>()) {
      Pelmar_log::w(target->name() + " has already added PostEffect: " + existing->name() + " !");
      return nullptr;
    }
    return target->gameObject()->AddComponent<T>();
  }

  template <class T>
  static T* GetPostEffect(engine::Ref<engine::Camera> camera) {
    engine::Camera* target = resolve(camera, "Get PostEffect Failed! Invalid Camera!");
    return target ? target->gameObject()->GetComponent<T>() : nullptr;
  }

  template <class T>
  static void RemovePostEffect(engine::Ref<engine::Camera> camera) {
    engine::Camera* target = resolve(camera, "Remove PostEffect Failed! Invalid Camera!");
    if (target == nullptr) return;
    if (T* effect = target->gameObject()->GetComponent<T>()) engine::Object::Destroy(effect);
  }

 private:
  // The camera, or the main one in its place; null after logging the error when neither is there.
  static engine::Camera* resolve(const engine::Ref<engine::Camera>& camera, const std::string& error);
};

}  // namespace Manager
