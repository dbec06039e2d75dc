#pragma once
// A worker clock that a test drives: the worker's pause lasts until the test lets it go, so
// the test runs the worker one pass at a time. Every wait gives up after ten seconds, so a
// broken worker fails the test instead of hanging it.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "module/net/worker_clock.h"

namespace net_testing {

class SteppedClock : public kyFramework::WorkerClock {
 public:
  void sleep(std::chrono::milliseconds pause) override {
    std::unique_lock<std::mutex> hold(mutex_);
    lastPause_ = pause;
    std::uint64_t mine = ++entered_;
    changed_.notify_all();
    changed_.wait(hold, [&] { return released_ >= mine; });
  }

  // Waits until the worker rests in a pause; false when it never does.
  bool waitAsleep() {
    std::unique_lock<std::mutex> hold(mutex_);
    return changed_.wait_for(hold, kPatience, [&] { return entered_ > released_; });
  }

  // Ends the current pause and waits until the worker rests in the next one: exactly one
  // pass has run in between. False when the worker never came back.
  bool runPass() {
    if (!waitAsleep()) return false;
    std::unique_lock<std::mutex> hold(mutex_);
    std::uint64_t next = entered_ + 1;
    ++released_;
    changed_.notify_all();
    return changed_.wait_for(hold, kPatience, [&] { return entered_ >= next; });
  }

  std::chrono::milliseconds lastPause() {
    std::lock_guard<std::mutex> hold(mutex_);
    return lastPause_;
  }

 private:
  static constexpr std::chrono::seconds kPatience{10};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t entered_ = 0;
  std::uint64_t released_ = 0;
  std::chrono::milliseconds lastPause_{0};
};

}  // namespace net_testing
