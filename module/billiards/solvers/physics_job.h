#pragma once
// One batch of a shot, run on a worker thread: it applies the event the previous batch ended
// on, then alternately searches the next event, stores it and applies it, until the stored
// events add up to MinimumEventTime or MaximumEventsPerStep events were stored. The scene is
// left just before the batch's last event, which the next run applies first.
//
// The job shares its scene and output buffers with the records it was made from; Dispose
// releases them (the scene first), so a caller disposes either the job or the two parts.
//
// Game scripts may replace the job's fields on one thread while a batch runs on another: the
// scene and the output guard their own fields, and the job's field lock guards Constants and
// Solver. A batch copies all four at its start and works on its copies to the end.

#include <span>

#include "engine/jobs/job.h"
#include "module/billiards/objects/ball.h"
#include "module/billiards/solvers/physics_job_constants.h"
#include "module/billiards/solvers/physics_job_output.h"
#include "module/billiards/solvers/physics_scene.h"
#include "module/billiards/solvers/physics_solver.h"

namespace ovk::solvers {

struct PhysicsJob : engine::IJob {
  PhysicsJobConstants Constants;
  PhysicsSolver Solver;
  PhysicsScene Scene;
  PhysicsJobOutput Output;

  PhysicsJob(const PhysicsSolver& solver, const PhysicsScene& scene, const PhysicsJobOutput& output,
             const PhysicsJobConstants& constants)
      : Constants(constants), Solver(solver), Scene(scene), Output(output) {}

  void Execute() override { Run(); }
  virtual void Dispose();

  // What Execute does. It changes nothing of the job itself, only the buffers that every copy
  // shares, so running the job or a copy of it cannot be told apart.
  void Run() const;

  // Overwrites the scene's balls; the lengths must match. The event count stays: a new
  // simulation sets it to 0 first.
  void Reset(std::span<const objects::Ball> balls) const { PhysicsScene(Scene).Balls.CopyFrom(balls); }

  // Taken around every access to Constants or Solver that another thread may overlap.
  const engine::FieldLock& fieldLock() const { return fieldLock_; }

 private:
  engine::FieldLock fieldLock_;
};

}  // namespace ovk::solvers
