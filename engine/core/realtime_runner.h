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
  // Runs frames until the player asks to quit or keepGoing answers false (asked before each
  // frame); returns the number of frames run.
  long run(const std::function<bool()>& keepGoing = {});

 private:
  Player& player_;
  RealtimeRunnerOptions options_;
};

}  // namespace engine
