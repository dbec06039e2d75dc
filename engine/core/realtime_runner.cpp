/*
 * Calls a step function once per frame until a quit check or the caller's predicate ends the loop,
 * with a constant frame time or one measured between frame starts.
 */
#include "engine/core/realtime_runner.h"

#include <chrono>
#include <thread>

#include "engine/core/player.h"

namespace engine {

// Both callbacks hold the player by reference, so it must outlive the runner.
RealtimeRunner::RealtimeRunner(Player& player, RealtimeRunnerOptions options)
    : step_([&player](float dt) { player.step(dt); }),
      quitRequested_([&player] { return player.quitRequested(); }),
      options_(options) {}

RealtimeRunner::RealtimeRunner(std::function<void(float)> step, RealtimeRunnerOptions options)
    : step_(std::move(step)), options_(options) {}

long RealtimeRunner::run(const std::function<bool()>& keepGoing) {
  using Clock = std::chrono::steady_clock;
  const float frameTime = options_.framesPerSecond > 0 ? 1.0f / options_.framesPerSecond : 0.0f;
  const auto frameDuration = std::chrono::duration<double>(frameTime);
  long frames = 0;
  auto last = Clock::now();
  while (!(quitRequested_ && quitRequested_()) && (!keepGoing || keepGoing())) {
    if (options_.fixedStep) {
      step_(frameTime);
    } else {
      auto now = Clock::now();
      float elapsed = std::chrono::duration<float>(now - last).count();
      last = now;
      step_(elapsed);
      // Counted from the frame's start, so the time spent in the step shortens the sleep; a step
      // longer than the frame gets none.
      auto next = now + std::chrono::duration_cast<Clock::duration>(frameDuration);
      std::this_thread::sleep_until(next);
    }
    ++frames;
  }
  return frames;
}

}  // namespace engine
