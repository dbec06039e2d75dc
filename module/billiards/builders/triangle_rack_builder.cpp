/*
 * Places sixteen balls with CreateBall and gathers them under one parent. The running count picks
 * a number from _indexMap, and that number names the ball and selects its material.
 */
#include "module/billiards/builders/triangle_rack_builder.h"

#include <vector>

#include "engine/core/exception.h"
#include "engine/core/random.h"

namespace ovk::builders {

engine::Ref<engine::Material> TriangleRackBuilder::GetBallMaterial(int index) const {
  // Tested before the negative case, so a number past the end, or any number without an array,
  // gives an empty handle instead of throwing.
  if (!_materials || index >= static_cast<int>(_materials->size())) return {};
  if (index < 0) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  return (*_materials)[static_cast<std::size_t>(index)];
}

engine::Quaternion TriangleRackBuilder::RandomRotation() {
  return engine::Quaternion::EulerRadians(engine::Random::insideUnitSphere() * 360.0f);
}

void TriangleRackBuilder::Build() {
  const double R = _ballRadius;
  std::vector<engine::GameObject*> balls;
  int made = 0;
  for (int r = 0; r < 5; ++r) {
    // Row r has 5 - r balls, 2R apart: z runs from -4R to 4R in row 0, from -3R to 3R in row 1,
    // and is 0 for the apex.
    for (int j = 0; j < 5 - r; ++j) {
      // Rows a single-precision sqrt(3) radii apart; each row centred on the x axis.
      const engine::double3 position{(R * 1.7320507764816284) * r, 0.0, ((R * (2 * j)) + (R * r)) - ((R * 5) - R)};
      const int number = _indexMap[static_cast<std::size_t>(made++)];
      balls.push_back(
          CreateBall(number, R, _ballMass, _mesh, _ballScaleFactor, GetBallMaterial(number), position, RandomRotation())
              ->gameObject());
    }
  }
  // At x = 50R, about 1.43 by default, while the apex sits near 6.93R.
  balls.push_back(CreateBall(0, R, _ballMass, _mesh, _ballScaleFactor, GetBallMaterial(0),
                             {(R * 25) + (R * 25), 0.0, 0.0}, engine::Quaternion::identity())
                      ->gameObject());
  Group("Balls", balls);
}

}  // namespace ovk::builders
