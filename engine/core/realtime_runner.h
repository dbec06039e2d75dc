#pragma once
// Runs a player in real time (frame times from the wall clock, paced to a frame rate) or as
// fast as possible with a fixed frame time. The only place that reads the wall clock.

#include <functional>

namespace engine {

class Player;

struct RealtimeRunnerOptions {
  float framesPerSecond = 60.0f;
  // Steps every frame with exactly 1 / framesPerSecond and does not sleep.
  bool fixedStep = false;
};

class RealtimeRunner {
 public:
  RealtimeRunner(Player& player, RealtimeRunnerOptions options = {});
  // Frames of something else that steps a player (a module behind its C interface): step
  // runs one frame of the given time.
  RealtimeRunner(std::function<void(float)> step, RealtimeRunnerOptions options = {});
  // Runs frames until the player asks to quit or keepGoing answers false (asked before each
  // frame); returns the number of frames run.
  long run(const std::function<bool()>& keepGoing = {});

 private:
  std::function<void(float)> step_;
  std::function<bool()> quitRequested_;
  RealtimeRunnerOptions options_;
};

}  // namespace engine
