/*
 * Keeps the switch and cached main camera shared by the effect templates, and picks the camera
 * they act on.
 */
#include "module/ui/post_effect/post_effect_manager.h"

namespace Manager {

// Off at first, so AddPostEffect returns null until SetEnabled(true).
bool PostEffectManager::enabled = false;
engine::Ref<engine::Camera> PostEffectManager::mainCam;

engine::Camera* PostEffectManager::GetMainCamera() {
  if (!mainCam.alive()) mainCam = engine::Camera::main();
  return mainCam.tryGet();
}

engine::Camera* PostEffectManager::resolve(const engine::Ref<engine::Camera>& camera, const std::string& error) {
  engine::Camera* target = camera.alive() ? camera.tryGet() : GetMainCamera();
  if (target == nullptr) Pelmar_log::e(error);
  return target;
}

}  // namespace Manager
