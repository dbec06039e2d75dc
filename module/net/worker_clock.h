#pragma once
// The clock the RPC worker sleeps on between its passes. The worker takes its pauses through
// it and nothing else, so that a test can hold the worker between passes and let it run one
// pass at a time; the module uses the real clock.

#include <chrono>
#include <memory>

namespace kyFramework {

class WorkerClock {
 public:
  virtual ~WorkerClock() = default;
  // Returns once the pause is over. Called on the worker thread only.
  virtual void sleep(std::chrono::milliseconds pause) = 0;
};

// Sleeps for real.
class RealWorkerClock : public WorkerClock {
 public:
  void sleep(std::chrono::milliseconds pause) override;
};

}  // namespace kyFramework
