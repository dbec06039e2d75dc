#pragma once
// The billiards operations of the scripts' Util class: running a physics job to completion
// on a worker, and questions about the events and balls of a shot. The binding table binds
// them as static members of Util, beside those of module/framework/util.h.

#include <cstdint>
#include <functional>
#include <span>

#include "engine/jobs/native_array.h"
#include "module/billiards/ball_id_sequence.h"
#include "module/billiards/managed_array.h"
#include "module/billiards/objects/ball.h"
#include "module/billiards/objects/polygon.h"
#include "module/billiards/solvers/physics_job.h"
#include "module/billiards/solvers/physics_solver.h"

class UtilBilliards {
 public:
  using Event = ovk::solvers::PhysicsSolver::Event;
  using EventTest = std::function<bool(const Event&)>;

  // Runs the job on a worker and waits for it; what the job threw is thrown here. As with a
  // copy of the job, only its buffers change.
  static void DoScheduleComplete(const ovk::solvers::PhysicsJob& job);

  // The first event that passes the test, else the empty event. A whole buffer is walked,
  // entries past its valid count included.
  static Event GetPhysicsSolverEvent(std::span<const Event> events, const EventTest& predicate);
  static Event GetPhysicsSolverEvent(const engine::NativeArray<Event>& events, const EventTest& predicate);

  // How many different balls hit a cushion: the distinct BallIndex values of the cushion
  // events whose BallIndex or OtherIndex is not 0.
  static int GetDistinctCushionHitNum(std::span<const Event> events);
  static int GetDistinctCushionHitNum(const engine::NativeArray<Event>& events);

  // The identifiers, in array order, of the pocketed balls and of the balls whose centres
  // (narrowed to single precision) lie outside or inside the outline. The balls are read
  // when the result is walked.
  static ovk::BallIdSequence GetPocketedBalls(const ovk::Array<ovk::objects::Ball>& balls);
  static ovk::BallIdSequence GetBallsOutsidePolygon(const ovk::objects::Polygon& polygon,
                                                    const ovk::Array<ovk::objects::Ball>& balls);
  static ovk::BallIdSequence GetBallsInsidePolygon(const ovk::objects::Polygon& polygon,
                                                   const ovk::Array<ovk::objects::Ball>& balls);

  static bool ContainsItem(const ovk::BallIdSequence& list, int itemId);
  static bool ContainsItem(std::span<const int> list, int itemId);
};
