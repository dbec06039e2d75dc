/*
 * Gives a job its own native copies of the managed arrays, so stepping the balls leaves the
 * managed ones unchanged.
 */
#include "module/billiards/solvers/physics_scene.h"

#include <span>

namespace ovk::solvers {

namespace {

template <class T>
engine::NativeArray<T> copyOf(const Array<T>& items, engine::Allocator allocator) {
  // A missing array fails in require, before this buffer is allocated.
  return engine::NativeArray<T>(std::span<const T>(require(items)), allocator);
}

}  // namespace

PhysicsScene::PhysicsScene(const BilliardManagedScene& scene, engine::Allocator allocator)
    : Balls(copyOf(scene.Balls, allocator)),
      Holes(copyOf(scene.Holes, allocator)),
      Cushions(copyOf(scene.Cushions, allocator)) {}

void PhysicsScene::Dispose() const {
  Balls.Dispose();
  Holes.Dispose();
  Cushions.Dispose();
}

}  // namespace ovk::solvers
