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
    return ScheduleOwned(std::make_unique<Job>(job));
  }

  // Calls work() on a worker thread and waits for it; what it threw is thrown here. The
  // worker calls the caller's own object, neither copied nor moved, and nothing is allocated:
  // for a caller that hands work over and waits at once, again and again, and would otherwise
  // pay more for the hand-off than for the work. The worker that finished the caller's last
  // work is waiting for the next, so what that work left in its caches is still there.
  template <class Work>
  requires std::invocable<Work&>
  static void RunAndWait(Work& work) {
    RunAndWait([](void* w) { (*static_cast<Work*>(w))(); }, addressOf(work));
  }

  // The same for Run(target), a member function or a function: the worker reads nothing of
  // the caller's but the target, where a lambda would be one more object to fetch.
  template <auto Run, class Target>
  requires std::invocable<decltype(Run), Target&>
  static void RunAndWait(Target& target) {
    RunAndWait([](void* t) { std::invoke(Run, *static_cast<Target*>(t)); }, addressOf(target));
  }

  // The worker threads started so far (they start with the first job).
  static int WorkerCount();

 private:
  static JobHandle ScheduleOwned(std::unique_ptr<IJob> job);
  static void RunAndWait(void (*run)(void*), void* work);
  template <class T>
  static void* addressOf(T& object) {
    return const_cast<void*>(static_cast<const void*>(&object));
  }
};

}  // namespace engine
