// Worker jobs: a copy of the job runs on another thread, Complete waits for it, and what the
// job threw is thrown from Complete.

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/exception.h"
#include "engine/jobs/job.h"
#include "engine/jobs/native_array.h"

namespace {

using engine::JobHandle;
using engine::JobSystem;

// Reports through a pointer and a shared buffer, because Execute runs on a copy whose plain fields
// the caller never sees.
struct RecordThread : engine::IJob {
  engine::NativeArray<int> out;
  // The target must outlive the job; the test makes sure by calling Complete before its local goes
  // out of scope.
  std::thread::id* ranOn = nullptr;
  int value = 0;
  void Execute() override {
    *ranOn = std::this_thread::get_id();
    out[0] = value;
  }
};

struct Failing : engine::IJob {
  void Execute() override { throw engine::IndexOutOfRangeException("past the end"); }
};

// Throws a type unrelated to std::exception, to show that it too is carried over to Complete.
struct Foreign : engine::IJob {
  void Execute() override { throw 42; }
};

TEST(Jobs, ACopyRunsOnAWorkerAndCompleteWaitsForIt) {
  std::thread::id ranOn;
  RecordThread job;
  job.out = engine::NativeArray<int>(1, engine::Allocator::TempJob);
  job.ranOn = &ranOn;
  job.value = 7;
  JobHandle handle = JobSystem::Schedule(job);
  job.value = 8;  // the worker has its own copy
  handle.Complete();
  EXPECT_TRUE(handle.IsCompleted());
  // The worker wrote this variable without a lock, so it may be read only after Complete has
  // returned.
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(job.out[0], 7);  // the buffer is shared with the copy
  EXPECT_GE(JobSystem::WorkerCount(), 1);
  job.out.Dispose();
}

TEST(Jobs, AFailureIsThrownFromCompleteOnce) {
  JobHandle failing = JobSystem::Schedule(Failing{});
  try {
    failing.Complete();
    ADD_FAILURE() << "Complete returned";
  } catch (const engine::IndexOutOfRangeException& e) {
    EXPECT_STREQ(e.what(), "past the end");
  }
  // The first call used up the exception, so a second one on the same handle is quiet.
  EXPECT_NO_THROW(failing.Complete());

  JobHandle foreign = JobSystem::Schedule(Foreign{});
  EXPECT_THROW(foreign.Complete(), int);
  EXPECT_NO_THROW(JobHandle().Complete());
}

TEST(Jobs, ManyJobsFromManyThreadsAllRun) {
  struct Count : engine::IJob {
    // The copies share one counter through this pointer; it is atomic because several workers may
    // add at the same time.
    std::atomic<int>* total = nullptr;
    void Execute() override { total->fetch_add(1); }
  };
  std::atomic<int> total{0};
  std::vector<std::thread> schedulers;
  for (int t = 0; t < 4; ++t) {
    schedulers.emplace_back([&] {
      std::vector<JobHandle> handles;
      Count job;
      job.total = &total;
      for (int i = 0; i < 50; ++i) handles.push_back(JobSystem::Schedule(job));
      for (JobHandle& h : handles) h.Complete();
    });
  }
  // Each thread completes its own 50 handles before it ends, so after the joins no job still uses
  // total, and it holds 4 * 50 = 200.
  for (std::thread& t : schedulers) t.join();
  EXPECT_EQ(total.load(), 200);
}

}  // namespace
