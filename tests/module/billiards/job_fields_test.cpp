// The buffer fields of the job's records replaced by one thread while a batch of the job runs
// on its worker and another thread copies the records, as game scripts on several threads
// may do: every batch completes in the buffers it started with (or stops with
// ObjectDisposedException when they are disposed under it), no buffer is freed under a
// running access, and the next batch uses what the fields hold then.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/jobs/object_disposed_exception.h"
#include "module/billiards/billiard_managed_scene.h"
#include "module/billiards/solvers/physics_job.h"
#include "module/billiards/util_billiards.h"
#include "tests/module/billiards/eight_pool_table.h"

namespace {

using namespace billiards_test;
using engine::Allocator;

// Two balls on the standard table, the first rolling toward the second.
PhysicsScene movingScene() {
  const PhysicsSolver solver(tableConstants(true));
  Ball cue = ballAt(0, -0.4, 0.0);
  cue.Velocity = {1.5, 0.0, 0.0};
  cue.AngularVelocity = {0.0, 0.0, -1.5 / cue.Radius};
  cue.Motion = Motion::Rolling;
  solver.CacheCoeff(cue);
  TableScene table = standardTable();
  const ovk::BilliardManagedScene managed(ovk::makeArray(std::vector<Ball>{cue, ballAt(1, 0.4, 0.0)}),
                                          ovk::makeArray(table.holes), ovk::makeArray(table.cushions),
                                          ovk::makeArray<ovk::objects::Polygon>());
  return PhysicsScene(managed, Allocator::Persistent);
}

TEST(PhysicsJobFields, ReplacedWhileABatchRunsOnTheWorkerAndAnotherThreadCopiesThem) {
  const PhysicsJobConstants batch = batchOf(64, 10.0);
  PhysicsJob job(PhysicsSolver(tableConstants(true)), movingScene(), PhysicsJobOutput(batch, Allocator::Persistent),
                 batch);
  std::atomic<bool> stop{false};
  std::atomic<int> batches{0}, copies{0};
  std::thread runner([&] {
    while (!stop.load()) {
      try {
        UtilBilliards::DoScheduleComplete(job);
      } catch (const engine::ObjectDisposedException&) {
        // its output was disposed under it: the batch stopped there
      }
      batches.fetch_add(1);
    }
  });
  std::thread reader([&] {
    while (!stop.load()) {
      // Entries the batch writes are left alone: only the handles and the lengths are read.
      const PhysicsJobOutput output = job.Output;
      const PhysicsScene scene = job.Scene;
      try {
        const auto events = output.Events.Hold();
        if (events.AsSpan().size() != 64u || scene.Balls.Length() != 2) std::abort();
      } catch (const engine::ObjectDisposedException&) {
      }
      copies.fetch_add(1);
    }
  });
  while (batches.load() < 5 || copies.load() < 5) std::this_thread::yield();
  for (int i = 0; i < 400; ++i) {
    // Dropped: the field held the old buffers' last handles.
    job.Output = PhysicsJobOutput(batch, Allocator::Persistent);
    job.Scene = movingScene();
    // Replaced, then disposed, as a script that releases what it took out.
    const PhysicsJobOutput old = job.Output;
    job.Output = PhysicsJobOutput(batch, Allocator::Persistent);
    old.Dispose();
  }
  stop.store(true);
  runner.join();
  reader.join();

  // The fields hold the last buffers given, whole: a batch over them runs as on a fresh job.
  job.Output.ResetEventCount();
  UtilBilliards::DoScheduleComplete(job);
  EXPECT_GT(job.Output.GetEventCount(), 0);
  job.Dispose();
}

}  // namespace
