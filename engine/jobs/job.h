#pragma once
// Work handed to the worker threads: a job is a value whose Execute runs once on a worker.
// JobSystem::Schedule takes a copy of the job; the returned handle's Complete waits for it
// and rethrows there whatever the job threw, so a failing job never ends the process.

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class IJob {
 public:
  virtual ~IJob() = default;
  virtual void Execute() = 0;
};

namespace detail {
struct JobState;
}

class JobHandle {
 public:
  // A handle to no job: complete already.
  JobHandle() = default;

  // Blocks the calling thread until the job has run. An exception the job threw is rethrown
  // here, once; later calls return at once.
  void Complete();
  bool IsCompleted() const;

 private:
  friend class JobSystem;
  explicit JobHandle(std::shared_ptr<detail::JobState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::JobState> state_;
};

class JobSystem {
 public:
  // Runs a copy of job on a worker thread, with no dependency on other jobs.
  template <class Job>
  requires std::derived_from<Job, IJob> && std::copy_constructible<Job>
  static JobHandle Schedule(const Job& job) {
    return ScheduleWork([copy = job]() mutable { copy.Execute(); });
  }

  // The worker threads started so far (they start with the first job).
  static int WorkerCount();

 private:
  static JobHandle ScheduleWork(std::function<void()> work);
};

}  // namespace engine
