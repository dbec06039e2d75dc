// The physics job's event buffer, its batches, and what happens when a job or a script gets
// the buffers wrong: failures surface where the job is completed, and no count or index
// reaches past a buffer.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/exception.h"
#include "engine/jobs/object_disposed_exception.h"
#include "module/billiards/billiard_managed_scene.h"
#include "module/billiards/solvers/physics_job.h"
#include "module/billiards/util_billiards.h"
#include "tests/module/billiards/eight_pool_table.h"

namespace {

using namespace billiards_test;
using engine::Allocator;

Event eventAt(double time, int ball = 0) {
  Event e;
  e.Time = time;
  e.BallIndex = ball;
  e.Type = EventType::StateTransition;
  e.Motion = Motion::Stationary;
  return e;
}

// The standard table's pockets and cushions with the given balls.
PhysicsScene sceneWith(std::vector<Ball> balls) {
  TableScene table = standardTable();
  const ovk::BilliardManagedScene managed(ovk::makeArray(std::move(balls)), ovk::makeArray(table.holes),
                                          ovk::makeArray(table.cushions), ovk::makeArray<ovk::objects::Polygon>());
  return PhysicsScene(managed, Allocator::Persistent);
}

Ball rolling(int id, double x, double z, double vx) {
  const PhysicsSolver solver(tableConstants(true));
  Ball ball = ballAt(id, x, z);
  ball.Velocity = {vx, 0.0, 0.0};
  ball.AngularVelocity = {0.0, 0.0, -vx / ball.Radius};
  ball.Motion = Motion::Rolling;
  solver.CacheCoeff(ball);
  return ball;
}

struct Rig {
  PhysicsScene scene;
  PhysicsJobOutput output;
  PhysicsJob job;

  Rig(std::vector<Ball> balls, const PhysicsJobConstants& constants) : Rig(std::move(balls), constants, constants) {}
  Rig(std::vector<Ball> balls, const PhysicsJobConstants& buffer, const PhysicsJobConstants& job)
      : scene(sceneWith(std::move(balls))),
        output(buffer, Allocator::Persistent),
        job(PhysicsSolver(tableConstants(true)), scene, output, job) {}
  ~Rig() { job.Dispose(); }

  std::vector<Event> events() const {
    std::vector<Event> found;
    for (int i = 0; i < output.GetEventCount(); ++i) found.push_back(output.Events[i]);
    return found;
  }
};

TEST(PhysicsJobOutput, CountsAndSumsTheValidEvents) {
  const PhysicsJobOutput output(batchOf(4, 0.0), Allocator::Persistent);
  ASSERT_EQ(output.Events.Length(), 4);
  for (const Event& e : output.Events.AsSpan()) EXPECT_EQ(e.Type, EventType::None);
  EXPECT_FALSE(output.HasEvent());
  EXPECT_EQ(output.GetLastEvent().Time, 0.0);
  EXPECT_EQ(output.GetLastEvent().Type, EventType::None);
  EXPECT_EQ(output.GetAccumulatedEventTime(), 0.0);

  // Copies share the buffers.
  const PhysicsJobOutput copy = output;
  copy.AddEvent(eventAt(1.0));
  copy.AddEvent(eventAt(-2.0, 1));
  output.AddEvent(eventAt(0.5, 2));
  EXPECT_EQ(output.GetEventCount(), 3);
  EXPECT_TRUE(output.HasEvent());
  EXPECT_EQ(output.GetLastEvent().BallIndex, 2);
  EXPECT_EQ(output.GetAccumulatedEventTime(), -0.5);  // with their signs

  output.SetEventCount(1);
  EXPECT_EQ(copy.GetLastEvent().Time, 1.0);
  output.SetEventCount(-3);
  EXPECT_EQ(output.GetLastEvent().Type, EventType::None);
  EXPECT_EQ(output.GetAccumulatedEventTime(), 0.0);
  output.ResetEventCount();
  EXPECT_EQ(output.GetEventCount(), 0);
  output.Dispose();
}

TEST(PhysicsJobBatch, BatchLimitsEndTheBatch) {
  const double noEvent = PhysicsSolver::Infinity;
  struct Case {
    const char* what;
    std::vector<Ball> balls;
    PhysicsJobConstants constants;
    int events;
    double time;  // of every event, or NaN for any
  };
  Ball invalid = ballAt(0, 0.0, 0.0);
  invalid.State = State::Invalid;
  const Case cases[] = {
      // Each event's time reaches a minimum time of 0 at once.
      {"minimum time 0", {rolling(0, 0.0, 0.0, 1.0)}, batchOf(10, 0.0), 1, std::nan("")},
      // A ball in state Invalid turns stationary at time 0 in every search: only the cap ends it.
      {"zero-time events", {invalid}, batchOf(5, 1.0), 5, 0.0},
      // Nothing happens: one event of type None whose time ends the batch.
      {"at rest", {ballAt(0, 0.0, 0.0), ballAt(1, 0.5, 0.0)}, batchOf(10, 1.0), 1, noEvent},
  };
  for (const Case& c : cases) {
    Rig rig(c.balls, c.constants);
    UtilBilliards::DoScheduleComplete(rig.job);
    const std::vector<Event> events = rig.events();
    ASSERT_EQ(static_cast<int>(events.size()), c.events) << c.what;
    if (std::isnan(c.time)) continue;
    for (const Event& e : events) EXPECT_EQ(e.Time, c.time) << c.what;
  }
  // The job adds the times' magnitudes: a batch of Invalid-ball events never reaches a
  // positive minimum time, while a batch whose events have time adds up to it.
  Rig rig({rolling(0, -0.8, 0.0, 0.5), rolling(1, 0.0, 0.3, -0.4)}, batchOf(100, 0.3));
  UtilBilliards::DoScheduleComplete(rig.job);
  const double sum = rig.output.GetAccumulatedEventTime();
  EXPECT_GE(sum, 0.3);
  EXPECT_LT(sum - rig.output.GetLastEvent().Time, 0.3);
}

TEST(PhysicsJobBatch, ResetReplacesTheBallsAndKeepsTheCount) {
  Rig rig({rolling(0, 0.0, 0.0, 1.0)}, batchOf(1, 0.0));
  UtilBilliards::DoScheduleComplete(rig.job);
  ASSERT_EQ(rig.output.GetEventCount(), 1);
  const std::vector<Ball> fresh{ballAt(7, 0.2, 0.1)};
  rig.job.Reset(fresh);
  EXPECT_EQ(rig.scene.Balls[0].Identifier, 7);
  EXPECT_EQ(rig.output.GetEventCount(), 1);
  const std::vector<Ball> two{ballAt(1, 0.0, 0.0), ballAt(2, 0.1, 0.0)};
  EXPECT_THROW(rig.job.Reset(two), engine::ArgumentException);
}

// What the job throws on its worker is thrown where it is completed, and the process and the
// job system go on.
TEST(PhysicsJobBatch, FailuresInsideTheJobSurfaceAtComplete) {
  {
    // A motion no solver writes (a script set it): the position polynomial has no form for it.
    Ball landing = ballAt(1, 0.5, 0.3);
    landing.Motion = Motion::Landing;
    Rig rig({rolling(0, 0.0, 0.0, 1.0), landing}, batchOf(10, 1e9));
    EXPECT_THROW(UtilBilliards::DoScheduleComplete(rig.job), engine::ArgumentOutOfRangeException);
  }
  {
    // A stale last event from a larger scene names a ball this scene does not have.
    Rig rig({ballAt(0, 0.0, 0.0)}, batchOf(4, 1.0));
    rig.output.AddEvent(eventAt(0.1, 7));
    EXPECT_THROW(UtilBilliards::DoScheduleComplete(rig.job), engine::IndexOutOfRangeException);
  }
  Rig rig({rolling(0, 0.0, 0.0, 1.0)}, batchOf(4, 1.0));
  EXPECT_NO_THROW(UtilBilliards::DoScheduleComplete(rig.job));
  EXPECT_GT(rig.output.GetEventCount(), 0);
}

// Counts past the event buffer and a job cap larger than the buffer fail with an index
// error instead of reading or writing past it.
TEST(PhysicsJobBatch, CountsNeverReachPastTheEventBuffer) {
  const PhysicsJobOutput output(batchOf(2, 0.0), Allocator::Persistent);
  output.AddEvent(eventAt(1.0));
  output.AddEvent(eventAt(2.0));
  EXPECT_THROW(output.AddEvent(eventAt(3.0)), engine::IndexOutOfRangeException);
  EXPECT_EQ(output.GetEventCount(), 2);
  output.SetEventCount(7);
  EXPECT_THROW(output.GetLastEvent(), engine::IndexOutOfRangeException);
  EXPECT_THROW(output.GetAccumulatedEventTime(), engine::IndexOutOfRangeException);
  output.Dispose();

  Ball invalid = ballAt(0, 0.0, 0.0);
  invalid.State = State::Invalid;
  {
    Rig rig({invalid}, batchOf(2, 1.0), batchOf(10, 1.0));
    EXPECT_THROW(UtilBilliards::DoScheduleComplete(rig.job), engine::IndexOutOfRangeException);
    EXPECT_EQ(rig.output.GetEventCount(), 2);
  }
  {
    // No room for the one event every batch stores.
    Rig rig({invalid}, batchOf(0, 1.0));
    EXPECT_EQ(rig.output.Events.Length(), 0);
    EXPECT_THROW(UtilBilliards::DoScheduleComplete(rig.job), engine::IndexOutOfRangeException);
  }
  EXPECT_THROW(PhysicsJobOutput(batchOf(-1, 0.0), Allocator::Persistent), engine::ArgumentOutOfRangeException);
}

// Disposing the job and then its parts (or the other way) frees each buffer once; a
// disposed buffer refuses every use.
TEST(PhysicsJobBatch, DisposeFreesOnceAndRefusesLaterUse) {
  PhysicsScene scene = sceneWith({ballAt(0, 0.0, 0.0)});
  const PhysicsJobOutput output(batchOf(4, 1.0), Allocator::Persistent);
  PhysicsJob job(PhysicsSolver(tableConstants(true)), scene, output, batchOf(4, 1.0));
  job.Dispose();
  scene.Dispose();
  output.Dispose();
  job.Dispose();
  EXPECT_FALSE(scene.Balls.IsCreated());
  EXPECT_THROW(output.GetEventCount(), engine::ObjectDisposedException);
  EXPECT_THROW(scene.Balls[0], engine::ObjectDisposedException);
  EXPECT_THROW(UtilBilliards::DoScheduleComplete(job), engine::ObjectDisposedException);
}

}  // namespace
