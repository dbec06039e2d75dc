#pragma once
// The shader values of a player that materials lacking a property draw with.

#include <map>

#include "engine/core/player_service.h"
#include "engine/core/ref.h"
#include "engine/image/texture.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector4.h"

namespace engine {

class Player;

struct GlobalShaderValues : PlayerService {
  explicit GlobalShaderValues(Player&) {}
  std::map<int, float> floats;
  std::map<int, Vector4> vectors;
  std::map<int, Matrix4x4> matrices;
  std::map<int, Ref<Texture>> textures;

  // The current player's values, or null outside a player.
  static GlobalShaderValues* current();
};

}  // namespace engine
