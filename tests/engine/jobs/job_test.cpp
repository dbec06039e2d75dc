// Worker jobs: a copy of the job runs on another thread, Complete waits for it, and what the
// job threw is thrown from Complete. RunAndWait hands over the caller's own work and waits,
// whether the worker or the caller gets to sleep before the other is done.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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

struct Count : engine::IJob {
  std::atomic<int>* total = nullptr;
  void Execute() override { total->fetch_add(1); }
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
  for (std::thread& t : schedulers) t.join();
  EXPECT_EQ(total.load(), 200);
}

TEST(Jobs, RunAndWaitCallsTheCallersOwnWorkOnAWorker) {
  std::thread::id ranOn;
  int calls = 0;
  auto work = [&] {
    ranOn = std::this_thread::get_id();
    ++calls;
  };
  JobSystem::RunAndWait(work);
  EXPECT_EQ(calls, 1);  // the object itself was called, and it was done before the return
  EXPECT_NE(ranOn, std::this_thread::get_id());

  auto failing = [] { throw engine::ArgumentException("refused"); };
  EXPECT_THROW(JobSystem::RunAndWait(failing), engine::ArgumentException);
  JobSystem::RunAndWait(work);  // a failure leaves nothing behind for the next caller
  EXPECT_EQ(calls, 2);
}

TEST(Jobs, RunAndWaitFinishesWhoeverSleepsFirst) {
  using namespace std::chrono_literals;
  int value = 0;
  // Work that outlasts the caller's spin, so the caller sleeps until the worker wakes it; and
  // pauses between calls that outlast the idle worker's spin, so the next call wakes a worker.
  auto slow = [&] {
    std::this_thread::sleep_for(5ms);
    ++value;
  };
  auto quick = [&] { ++value; };
  for (int i = 0; i < 3; ++i) {
    JobSystem::RunAndWait(slow);
    std::this_thread::sleep_for(2ms);
    JobSystem::RunAndWait(quick);
  }
  EXPECT_EQ(value, 6);
}

TEST(Jobs, HandOversFromManyThreadsAtOnceAllRunOnce) {
  // Callers that run and wait race for the one spinning worker, with scheduled jobs between.
  std::atomic<int> total{0};
  std::vector<std::thread> callers;
  for (int t = 0; t < 6; ++t) {
    callers.emplace_back([&, t] {
      Count job;
      job.total = &total;
      int mine = 0;
      auto work = [&] { ++mine; };
      for (int i = 0; i < 300; ++i) {
        JobSystem::RunAndWait(work);
        if ((i + t) % 7 == 0) JobSystem::Schedule(job).Complete();
      }
      EXPECT_EQ(mine, 300);
    });
  }
  for (std::thread& t : callers) t.join();
  int scheduled = 0;
  for (int t = 0; t < 6; ++t) {
    for (int i = 0; i < 300; ++i) scheduled += (i + t) % 7 == 0 ? 1 : 0;
  }
  EXPECT_EQ(total.load(), scheduled);
}

}  // namespace
