#pragma once
// Development aids that nothing in the module calls; a scene or the scripts reach them
// through the engine or reflection. kyNumber and ky_string, plain data for the scripts, are
// the facade's own classes.
//
// ky_deathCheck: a one-shot probe of whether the main thread's frame clock still advances.
// test_nPoint: places a third object at the apex of an isosceles triangle over two others.

#include <atomic>
#include <chrono>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace kyFramework {

class ky_deathCheck {
 public:
  // Set false when the frame clock did not advance during one check; nothing reads it.
  static inline std::atomic<bool> test{false};
  // The file the probe makes when it is missing; a desktop path by default, a setting.
  static inline std::string savePath = "D:\\log.txt";
  // The wait between the two reads of the frame clock (3 seconds; tests shorten it).
  static inline std::chrono::milliseconds check_interval{3000};

  // Creates the file at savePath when there is none (one that cannot be made is a warning),
  // then starts a thread that reads the scheduler's TotalTime, waits check_interval, reads
  // it again, and sets test false when the two are equal. The thread reads the time that a
  // frame callback publishes, never the scheduler's own field.
  static void Start();
  // How many checks have finished (for tests and tools).
  static int checksFinished() { return finished_.load(); }

 private:
  static inline std::atomic<float> observedTime_{0.0f};
  static inline std::atomic<int> running_{0};
  static inline std::atomic<int> finished_{0};
};

class test_nPoint : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> p1;
  engine::Ref<engine::GameObject> p2;
  engine::Ref<engine::GameObject> P3;
  float nValue = 0.5f;

  // Switches the module's debug logging on, then puts P3 at the apex over p1 and p2.
  void Update() override;

  // The apex of the isosceles triangle over the base p1 to p2 whose height is n times the
  // base, on the left of the direction from p1 to p2; every step is a debug line. Single
  // precision; p1 equal to p2 gives not-a-number.
  static engine::Vector2 get_points_n(engine::Vector2 p1, engine::Vector2 p2, float nValue);
};

}  // namespace kyFramework
