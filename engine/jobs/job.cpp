#include "engine/jobs/job.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace detail {

// One job on its way through the workers. A state that Schedule makes lives on the heap,
// shared by the handle and (through self) by the workers until the job finished. One that
// RunAndWait makes lives on the waiting caller's stack: a worker touches it no more once it
// has marked it finished, unless the caller went to sleep, in which case the caller cannot
// leave before the worker has woken it. What a worker reads and writes of it shares the
// first cache line.
struct alignas(64) JobState {
  enum Status : int { Pending, Asleep, Finished };

  void (*run)(void*) = nullptr;  // run(work) does the job
  void* work = nullptr;
  std::atomic<int> status{Pending};
  std::exception_ptr failure;
  std::unique_ptr<IJob> owned;     // Schedule's copy, released when it has run
  std::shared_ptr<JobState> self;  // the workers' hold on a heap state
  // Only for waiters that stopped spinning.
  std::mutex mutex;
  std::condition_variable done;
  bool woken = false;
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

// Marks the job finished with its outcome and wakes its waiters if any went to sleep.
void finish(JobState& state, std::exception_ptr failure) {
  if (failure) state.failure = std::move(failure);
  std::shared_ptr<JobState> keep;  // a heap state outlives this call
  if (state.owned) {
    state.owned.reset();
    keep = std::move(state.self);
  }
  if (state.status.exchange(JobState::Finished, std::memory_order_acq_rel) == JobState::Asleep) {
    // The waiters wait for woken under the mutex, so they return only after this unlock.
    std::lock_guard lock(state.mutex);
    state.woken = true;
    state.done.notify_all();
  }
}

// Waits until the job finished; what it threw, the first time it is asked for.
std::exception_ptr await(JobState& state) {
  const auto finished = [&state] { return state.status.load(std::memory_order_acquire) == JobState::Finished; };
  if (!spinUntil(finished)) {
    int expected = JobState::Pending;
    if (state.status.compare_exchange_strong(expected, JobState::Asleep, std::memory_order_acq_rel,
                                             std::memory_order_acquire) ||
        expected == JobState::Asleep) {
      std::unique_lock lock(state.mutex);
      state.done.wait(lock, [&state] { return state.woken; });
    }
  }
  // A worker holds the mutex only while it wakes sleepers, which are past it by now.
  std::lock_guard lock(state.mutex);
  return std::exchange(state.failure, nullptr);
}

// A few threads that take jobs in the order they were scheduled. They start with the first
// job and are joined at process exit, after the queue has run dry.
//
// One idle worker at a time spins with the mailbox open, and a job scheduled meanwhile goes
// straight to it, without a lock or a wake-up, in the very cache line the worker watches. A
// worker opens the mailbox again before it marks its job finished, so a caller that hands
// over its next job as soon as the last one is done finds the same worker waiting, with the
// job's data still in its caches.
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

  void push(JobState* job) {
    int open = Mailbox::Open;
    if (mailbox_.slot.compare_exchange_strong(open, Mailbox::Claimed, std::memory_order_acquire)) {
      mailbox_.job = {job->run, job->work, job};
      mailbox_.slot.store(Mailbox::Full, std::memory_order_release);
      return;
    }
    {
      std::lock_guard lock(mutex_);
      if (workers_.empty()) start();
      queue_.push_back(job);
      queued_.fetch_add(1);
    }
    wake_.notify_one();
  }

  int size() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(workers_.size());
  }

 private:
  // What a worker needs of a job, copied into the mailbox with it.
  struct Handover {
    void (*run)(void*) = nullptr;
    void* work = nullptr;
    JobState* state = nullptr;
  };

  // The spinning worker's mailbox, in a cache line of its own. Closed: no worker spins.
  // Open: one does. Claimed: a caller is writing its job in. Full: the job is in; the worker
  // that takes it leaves it there while it runs, which keeps the mailbox closed to others,
  // and then opens or closes it again (no one else changes a full mailbox).
  struct alignas(64) Mailbox {
    enum : int { Closed, Open, Claimed, Full };
    std::atomic<int> slot{Closed};
    Handover job;
  };

  void start() {
    const unsigned cores = std::thread::hardware_concurrency();
    // One core is left for the scheduling thread: 8 cores give 7, clamped to 4; an unknown count
    // of 0 gives 1.
    const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { run(); });
  }

  void run() {
    bool open = false;  // this worker holds the mailbox open
    for (;;) {
      if (!open) open = openMailbox();
      bool holding = false;  // the mailbox holds the job this worker took from it
      Handover job = open ? spinForJob(holding) : Handover{};
      if (!job.state) job = takeQueued();
      if (!job.state) return;  // stopping, and nothing left to run
      std::exception_ptr failure;
      try {
        job.run(job.work);
      } catch (...) {
        failure = std::current_exception();
      }
      // Open again before the caller learns that its job is done.
      if (holding) {
        mailbox_.slot.store(Mailbox::Open, std::memory_order_release);
        open = true;
      } else {
        open = openMailbox();
      }
      finish(*job.state, std::move(failure));
    }
  }

  bool openMailbox() {
    int closed = Mailbox::Closed;
    return mailbox_.slot.compare_exchange_strong(closed, Mailbox::Open, std::memory_order_relaxed);
  }

  // Spins with the mailbox open until a job comes in, the queue holds one, the pool stops or
  // the spin is over. The job that came in, if any, with holding set; otherwise the mailbox
  // is closed again.
  Handover spinForJob(bool& holding) {
    int slot = Mailbox::Open;
    spinUntil([&] {
      slot = mailbox_.slot.load(std::memory_order_acquire);
      return slot == Mailbox::Full || queued_.load(std::memory_order_relaxed) > 0 || stoppingFlag_.load();
    });
    if (slot != Mailbox::Full) {
      slot = Mailbox::Open;
      if (mailbox_.slot.compare_exchange_strong(slot, Mailbox::Closed, std::memory_order_acquire)) return {};
      // A caller claimed the mailbox just now: its job is a few stores away.
      while ((slot = mailbox_.slot.load(std::memory_order_acquire)) != Mailbox::Full) std::this_thread::yield();
    }
    holding = true;
    return mailbox_.job;
  }

  // Sleeps until the queue holds a job and takes it; none once stopping with nothing left.
  Handover takeQueued() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return {};
    JobState* job = queue_.front();
    queue_.pop_front();
    queued_.fetch_sub(1);
    return {job->run, job->work, job};
  }

  Mailbox mailbox_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<JobState*> queue_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
  std::atomic<bool> stoppingFlag_{false};  // stopping_, for the spinning worker
  std::atomic<int> queued_{0};             // jobs in queue_
};

WorkerPool& pool() {
  static WorkerPool workers;
  return workers;
}

}  // namespace

void JobHandle::Complete() {
  if (!state_) return;
  if (std::exception_ptr failure = await(*state_)) std::rethrow_exception(failure);
}

bool JobHandle::IsCompleted() const {
  return !state_ || state_->status.load(std::memory_order_acquire) == JobState::Finished;
}

JobHandle JobSystem::ScheduleOwned(std::unique_ptr<IJob> job) {
  auto state = std::make_shared<JobState>();
  state->run = [](void* j) { static_cast<IJob*>(j)->Execute(); };
  state->work = job.get();
  state->owned = std::move(job);
  state->self = state;
  pool().push(state.get());
  return JobHandle(std::move(state));
}

void JobSystem::RunAndWait(void (*run)(void*), void* work) {
  JobState state;
  state.run = run;
  state.work = work;
  pool().push(&state);
  if (std::exception_ptr failure = await(state)) std::rethrow_exception(failure);
}

int JobSystem::WorkerCount() { return pool().size(); }

}  // namespace engine
