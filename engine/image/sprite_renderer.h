#pragma once
// The sprite an object shows in the world.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/image/sprite.h"

namespace engine {

class SpriteRenderer : public Behaviour {
 public:
  Ref<Sprite> sprite;
};

}  // namespace engine
