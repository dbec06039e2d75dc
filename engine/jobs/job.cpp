#include "engine/jobs/job.h"

#include <algorithm>
#include <atomic>
#include <chrono>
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
  std::atomic<bool> finishedFlag{false};  // finished, readable without the mutex
  std::exception_ptr failure;
};

}  // namespace detail

namespace {

using detail::JobState;

// A thread that schedules jobs back to back and waits for each (the billiards batches do)
// would spend microseconds per job in the two sleeps and wake-ups of a condition variable.
// So the waiting side and one idle worker first spin for a short while before they sleep.
constexpr std::chrono::microseconds kSpinFor{200};

void relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

// Spins until ready() or until kSpinFor has passed; whether ready() came true.
template <class Ready>
bool spinUntil(Ready ready) {
  const auto until = std::chrono::steady_clock::now() + kSpinFor;
  for (;;) {
    for (int i = 0; i < 64; ++i) {
      if (ready()) return true;
      relax();
    }
    if (std::chrono::steady_clock::now() >= until) return ready();
  }
}

// A few threads that take jobs in the order they were scheduled. They start with the first
// job and are joined at process exit, after the queue has run dry.
class WorkerPool {
 public:
  ~WorkerPool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      stoppingFlag_.store(true);
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  void push(std::shared_ptr<JobState> job) {
    {
      std::lock_guard lock(mutex_);
      if (workers_.empty()) start();
      queue_.push_back(std::move(job));
      queued_.fetch_add(1);
    }
    // A spinning worker takes the job without being woken. One that stops spinning looks at
    // the queue under the lock before it sleeps, so the job is never left behind.
    if (!spinning_.load()) wake_.notify_one();
  }

  int size() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(workers_.size());
  }

 private:
  void start() {
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { run(); });
  }

  void run() {
    for (;;) {
      // One idle worker at a time spins for the next job before it sleeps.
      bool expected = false;
      if (spinning_.compare_exchange_strong(expected, true)) {
        spinUntil([this] { return queued_.load() > 0 || stoppingFlag_.load(); });
        spinning_.store(false);
      }
      std::shared_ptr<JobState> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing left to run
        job = std::move(queue_.front());
        queue_.pop_front();
        queued_.fetch_sub(1);
      }
      std::exception_ptr failure;
      try {
        job->work();
      } catch (...) {
        failure = std::current_exception();
      }
      job->work = nullptr;  // the job's copy (and what it holds) goes with the worker's turn
      {
        std::lock_guard lock(job->mutex);
        job->failure = failure;
        job->finished = true;
        job->finishedFlag.store(true, std::memory_order_release);
      }
      job->done.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<JobState>> queue_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
  std::atomic<bool> stoppingFlag_{false};  // stopping_, for the spinning worker
  std::atomic<int> queued_{0};             // jobs in queue_
  std::atomic<bool> spinning_{false};      // a worker spins for the next job
};

WorkerPool& pool() {
  static WorkerPool workers;
  return workers;
}

}  // namespace

void JobHandle::Complete() {
  if (!state_) return;
  spinUntil([this] { return state_->finishedFlag.load(std::memory_order_acquire); });
  std::exception_ptr failure;
  {
    std::unique_lock lock(state_->mutex);
    state_->done.wait(lock, [this] { return state_->finished; });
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
