#pragma once
// The player runs frames. step(dt) is one frame, in this order: frame pumps (web and download
// completions); Start of components added since the last frame; the fixed-update pass (as
// many fixed steps as the frame's game time holds, at most maximumFixedSteps); Update of every live
// component in creation order; routines that are due; LateUpdate; routines waiting for the
// end of the frame; deferred destroys. Nothing here reads the wall clock.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/player_service.h"
#include "engine/core/routine.h"

namespace engine {
using SceneHandle = int;
}

namespace engine {

class Behaviour;
class GameObject;
class Object;

class Player {
 public:
  Player();
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // The player that new objects join; throws when there is none.
  static Player& current();
  static Player* currentOrNull();

  void step(float deltaTime);

  // Game time: frame times scaled by timeScale, added up.
  float time() const { return static_cast<float>(time_); }
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }
  int frameCount() const { return frameCount_; }
  bool inFrame() const { return inFrame_; }

  // Work that runs at the start of every frame (the web request pump, say).
  using PumpId = std::uint64_t;
  PumpId addFramePump(std::function<void()> pump);
  void removeFramePump(PumpId id);

  // The fixed-update pass: every fixed step runs the registered handlers (physics) in
  // registration order with fixedDeltaTime. Game time left over carries to the next frame;
  // what lies beyond maximumFixedSteps steps in one frame is dropped, so a long frame never
  // makes the next ones slower still.
  using FixedStepId = std::uint64_t;
  FixedStepId addFixedStep(std::function<void(float)> handler);
  void removeFixedStep(FixedStepId id);
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  // Throws ArgumentException unless positive and finite.
  void setFixedDeltaTime(float seconds);
  int maximumFixedSteps() const { return maximumFixedSteps_; }
  // Throws ArgumentException below 1.
  void setMaximumFixedSteps(int steps);
  bool inFixedStep() const { return inFixedStep_; }

  void pause(bool paused);
  void quit();
  bool quitRequested() const { return quitRequested_; }

  SceneHandle activeScene() const { return activeScene_; }
  void setActiveScene(SceneHandle scene) { activeScene_ = scene; }
  // Destroys, at once, every root object of the scene (objects kept across loads stay).
  void destroySceneObjects(SceneHandle scene);

  // Per-player state of an engine part, made as T(Player&) on first use; see player_service.h.
  template <class T>
  T& service() {
    return services_.get<T>(*this);
  }
  template <class T>
  T* findService() const {
    return services_.find<T>();
  }

  // Every live root object, in creation order.
  std::vector<GameObject*> rootObjects() const;
  std::size_t objectCount() const;

 private:
  friend class Object;
  friend class GameObject;
  friend class Behaviour;
  friend class Component;
  struct RoutineEntry;

  void adopt(std::unique_ptr<GameObject> object);
  void registerBehaviour(Behaviour* behaviour);
  void unregisterBehaviour(Behaviour* behaviour);
  void queueStart(Behaviour* behaviour);
  void queueDestroy(Object* object);
  // Keeps a destroyed object's memory until the end of the frame, so that callbacks still
  // on the stack never touch freed memory.
  void bury(std::unique_ptr<Object> object);
  void releaseObject(GameObject* object);

  RoutineHandle startRoutine(Behaviour* owner, std::shared_ptr<IEnumerator> routine);
  void stopRoutines(const Behaviour* owner);
  bool advanceRoutine(RoutineEntry& entry);
  void runDueRoutines(bool endOfFrame);

  void runStarts();
  void runFixedSteps();
  void runUpdates(bool late);
  void processDestroys();
  void compact();
  void guarded(Behaviour* behaviour, void (Behaviour::*method)());

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; holes until compacted
  std::vector<Behaviour*> behaviours_;                // creation order; holes until compacted
  std::vector<Behaviour*> pendingStarts_;
  std::vector<Object*> destroyQueue_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<std::pair<PumpId, std::function<void()>>> pumps_;
  PumpId nextPumpId_ = 1;
  std::vector<std::pair<FixedStepId, std::function<void(float)>>> fixedSteps_;
  FixedStepId nextFixedStepId_ = 1;
  double fixedAccumulator_ = 0.0;
  float fixedDeltaTime_ = 0.02f;
  int maximumFixedSteps_ = 8;
  bool inFixedStep_ = false;
  std::size_t holes_ = 0;

  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  int frameCount_ = 0;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  bool tearingDown_ = false;
  SceneHandle activeScene_ = 0;
  Player* previous_ = nullptr;
  PlayerServices services_;
};

// Game time of the current player, for code that has no player at hand.
struct Time {
  static float time();
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void setTimeScale(float scale);
  static int frameCount();
  static float fixedDeltaTime();
};

}  // namespace engine
