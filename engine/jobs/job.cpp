/*
 * Runs jobs on a small shared pool of worker threads. ScheduleWork wraps the callable in a
 * JobState, queues it and returns a handle to that same state; a worker runs it, stores any
 * exception, marks it finished and wakes waiters. The pool's mutex covers the queue, the thread
 * list and the stop flag, while each job's own mutex covers its result.
 */
#include "engine/jobs/job.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace detail {

struct JobState {
  std::function<void()> work;
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  std::exception_ptr failure;
};

}  // namespace detail

namespace {

using detail::JobState;

// A few threads that take jobs in the order they were scheduled. They start with the first
// job and are joined at process exit, after the queue has run dry.
class WorkerPool {
 public:
  ~WorkerPool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  void push(std::shared_ptr<JobState> job) {
    {
      std::lock_guard lock(mutex_);
      // Started under the lock, so racing first pushes create one set of threads, and those wait
      // on the mutex until the job is queued.
      if (workers_.empty()) start();
      queue_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

  int size() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(workers_.size());
  }

 private:
  void start() {
    const unsigned cores = std::thread::hardware_concurrency();
    // One core is left for the scheduling thread: 8 cores give 7, clamped to 4; an unknown count
    // of 0 gives 1.
    const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { run(); });
  }

  void run() {
    for (;;) {
      std::shared_ptr<JobState> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing left to run
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      std::exception_ptr failure;
      try {
        // Runs with no lock held, so other workers can take jobs meanwhile.
        job->work();
      } catch (...) {
        failure = std::current_exception();
      }
      // Cleared before finished is set, so once Complete returns the job's copy is already
      // destroyed.
      job->work = nullptr;  // the job's copy (and what it holds) goes with the worker's turn
      {
        std::lock_guard lock(job->mutex);
        job->failure = failure;
        job->finished = true;
      }
      job->done.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<JobState>> queue_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

WorkerPool& pool() {
  static WorkerPool workers;
  return workers;
}

}  // namespace

void JobHandle::Complete() {
  if (!state_) return;
  std::exception_ptr failure;
  {
    std::unique_lock lock(state_->mutex);
    state_->done.wait(lock, [this] { return state_->finished; });
    // Taken out under the lock: copies of the handle share the state, so one Complete call among
    // them rethrows.
    failure = std::exchange(state_->failure, nullptr);
  }
  if (failure) std::rethrow_exception(failure);
}

bool JobHandle::IsCompleted() const {
  if (!state_) return true;
  std::lock_guard lock(state_->mutex);
  return state_->finished;
}

JobHandle JobSystem::ScheduleWork(std::function<void()> work) {
  auto state = std::make_shared<JobState>();
  state->work = std::move(work);
  pool().push(state);
  return JobHandle(std::move(state));
}

int JobSystem::WorkerCount() { return pool().size(); }

}  // namespace engine
