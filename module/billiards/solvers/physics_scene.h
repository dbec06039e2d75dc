#pragma once
// The scene a physics job simulates: the balls, pockets and cushion segments copied into
// native buffers. Copies of the record share the buffers; whoever made it disposes it once
// (a second Dispose, through any copy, does nothing).
//
// Game scripts may replace a buffer field on one thread while another copies the record: a
// copy, an assignment and Dispose take the record's field lock, and so must any other access
// to a field of a record that another thread may change (the script bindings' do).

#include "engine/jobs/allocator.h"
#include "engine/jobs/field_lock.h"
#include "engine/jobs/native_array.h"
#include "module/billiards/billiard_managed_scene.h"
#include "module/billiards/objects/ball.h"
#include "module/billiards/objects/cushion.h"
#include "module/billiards/objects/hole.h"
#include "module/billiards/solvers/physics_scene_view.h"

namespace ovk::solvers {

struct PhysicsScene {
  engine::NativeArray<objects::Ball> Balls;
  engine::NativeArray<objects::Hole> Holes;
  engine::NativeArray<objects::Cushion> Cushions;

  PhysicsScene() = default;
  // Copies the scene's balls, pockets and segments (its outlines are not needed here); a
  // missing array is a null-reference failure.
  PhysicsScene(const BilliardManagedScene& scene, engine::Allocator allocator);
  PhysicsScene(const PhysicsScene& other);
  PhysicsScene& operator=(const PhysicsScene& other);

  // The buffers as the solver reads them; a disposed scene throws.
  operator PhysicsSceneView() const { return {Balls.AsSpan(), Holes.AsSpan(), Cushions.AsSpan()}; }

  void Dispose() const;

  const engine::FieldLock& fieldLock() const { return fieldLock_; }

 private:
  engine::FieldLock fieldLock_;
};

}  // namespace ovk::solvers
