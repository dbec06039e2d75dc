#pragma once
// Registers its scene's canvas with LoadScenesManage when created: "UIRootCanvas" as
// "scene_main", and "Canvas" as "scene_game" for two players or "scene_game4" for four.
// Any other object, or player count, registers nothing.

#include "engine/core/component.h"

class CanvasManage : public engine::Behaviour {
 public:
  void Awake() override;
};
