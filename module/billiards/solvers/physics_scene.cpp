/*
 * Copies a managed scene's arrays into native buffers and hands them between records as one set,
 * so a reader gets three buffers that belong together. Dispose releases a snapshot taken under the
 * lock, not the live fields.
 */
#include "module/billiards/solvers/physics_scene.h"

#include <span>
#include <utility>

namespace ovk::solvers {

namespace {

template <class T>
engine::NativeArray<T> copyOf(const Array<T>& items, engine::Allocator allocator) {
  return engine::NativeArray<T>(std::span<const T>(require(items)), allocator);
}

}  // namespace

PhysicsScene::PhysicsScene(const BilliardManagedScene& scene, engine::Allocator allocator)
    : Balls(copyOf(scene.Balls, allocator)),
      Holes(copyOf(scene.Holes, allocator)),
      Cushions(copyOf(scene.Cushions, allocator)) {}

PhysicsScene::PhysicsScene(const PhysicsScene& other) {
  other.fieldLock_.whileLocked([&] {
    Balls = other.Balls;
    Holes = other.Holes;
    Cushions = other.Cushions;
  });
}

PhysicsScene& PhysicsScene::operator=(const PhysicsScene& other) {
  // The copy is finished before this record's own lock is taken. The two locks are not held
  // together, so opposite assignments on two threads cannot deadlock.
  PhysicsScene given(other);
  fieldLock_.whileLocked([&] {
    std::swap(Balls, given.Balls);
    std::swap(Holes, given.Holes);
    std::swap(Cushions, given.Cushions);
  });
  return *this;
}

void PhysicsScene::Dispose() const {
  const PhysicsScene scene(*this);
  scene.Balls.Dispose();
  scene.Holes.Dispose();
  scene.Cushions.Dispose();
}

}  // namespace ovk::solvers
