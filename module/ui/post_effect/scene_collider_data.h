#pragma once
// The corners of the obstacles the field of view bends around: the four upper corners, in
// world space, of every box collider under the scene object "Obstacles", grouped by the
// collider's scene object. Read once; later changes to the obstacles are not seen.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/math/vector3.h"
#include "module/framework/key.h"

namespace PostEffect {

enum class SceneColliderType { Box = 0, Mesh = 1, Custom = 2 };

class SceneColliderData {
 public:
  static constexpr int BOX_CORNER_COUNT = 4;
  using CornerTable = engine::OrderedDictionary<kyFramework::Key, std::vector<engine::Vector3>>;

  CornerTable allCorners;

  // Every type reads box colliders. Without an "Obstacles" object the table stays as it was.
  void InitData(SceneColliderType type);
  const CornerTable& GetData() const { return allCorners; }
  // The object's corners, or null when it has none recorded.
  const std::vector<engine::Vector3>* GetCorners(const engine::GameObject* object) const;

 private:
  void addBoxes(engine::GameObject* object);
};

}  // namespace PostEffect
