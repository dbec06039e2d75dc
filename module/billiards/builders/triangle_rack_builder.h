#pragma once
// Lays out the fifteen object balls of a rack in a triangle, the apex toward +x, and the cue
// ball on the x axis beyond it.

#include <array>

#include "engine/content/material.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh.h"
#include "module/billiards/builders/builder_base.h"
#include "module/billiards/managed_array.h"

namespace ovk::builders {

class TriangleRackBuilder : public BuilderBase {
 public:
  // The ball numbers in the order the rack is laid: row by row from the five-ball row.
  static constexpr std::array<int, 15> _indexMap{5, 13, 15, 6, 12, 11, 7, 14, 4, 10, 8, 3, 9, 2, 1};

  int _seed = 0;
  engine::Ref<engine::Mesh> _mesh;
  double _ballRadius = 0.028575;
  double _ballMass = 0.156;
  double _ballScaleFactor = 1.0;
  // Ball materials by ball number.
  Array<engine::Ref<engine::Material>> _materials;

  // The material of the ball number, or none.
  engine::Ref<engine::Material> GetBallMaterial(int index) const;
  // Three angles of 360 times a random point in the unit ball, taken as radians.
  static engine::Quaternion RandomRotation();

 private:
  friend struct TableBuilderProbe;  // the editor's build action

  // The fifteen balls, then the cue ball, all under "Balls".
  void Build();
};

}  // namespace ovk::builders
