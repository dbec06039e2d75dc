/*
 * Runs the frame loop and holds the objects, behaviours, routines and destroy queue it works on. A
 * step advances the clocks, then runs pumps, starts, fixed steps, updates, due routines, late
 * updates and end-of-frame routines, and destroys and frees last. Callbacks may change the lists
 * while a pass walks them, so removing a behaviour or object leaves a null hole and stopping a
 * routine only marks it; the lists are tidied once the passes are over. A std::exception from a
 * pump, update or routine is logged, and the frame goes on.
 */
#include "engine/core/player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Players nest like a stack: the constructor saves the previous pointer and the destructor puts it
// back, so they must be destroyed in reverse order of creation.
Player* currentPlayer = nullptr;

// How many rounds of destroys queued by OnDestroy run in the same end of frame; later ones
// wait for the next frame instead of looping forever.
constexpr int kDestroyRounds = 16;

}  // namespace

// Held by unique_ptr in routines_, so a reference to an entry stays good when the list grows. The
// owner pointer may be followed only while ownerToken is alive.
struct Player::RoutineEntry {
  Behaviour* owner;
  std::shared_ptr<LifeToken> ownerToken;
  std::shared_ptr<IEnumerator> enumerator;
  std::shared_ptr<RoutineState> state;
  Yield waiting;
  std::shared_ptr<RoutineState> child;  // the nested routine this one waits for
  int yieldFrame = 0;
  double resumeTime = 0.0;
};

Player::Player() : previous_(currentPlayer) { currentPlayer = this; }

Player::~Player() {
  tearingDown_ = true;
  // Comes before currentPlayer is put back, so notifications can still reach this player.
  // rootObjects() returns a copy, and released objects stay allocated in the graveyard until it is
  // cleared below.
  for (auto* root : rootObjects()) Object::DestroyImmediate(root);
  routines_.clear();
  services_.clear();
  graveyard_.clear();
  objects_.clear();
  currentPlayer = previous_;
}

Player& Player::current() {
  if (!currentPlayer) throw InvalidOperationException("No engine player is running.");
  return *currentPlayer;
}

Player* Player::currentOrNull() { return currentPlayer; }

void Player::step(float deltaTime) {
  // Saved and put back at the end, so a player stepped from inside another's callback does not
  // stay current.
  Player* outer = currentPlayer;
  currentPlayer = this;
  inFrame_ = true;
  ++frameCount_;
  unscaledDeltaTime_ = deltaTime;
  deltaTime_ = deltaTime * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += deltaTime;

  for (std::size_t i = 0; i < pumps_.size(); ++i) {
    // A copy, so a pump that removes itself does not destroy the function being run.
    auto pump = pumps_[i].second;
    try {
      pump();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
  runStarts();
  runFixedSteps();
  runUpdates(false);
  runDueRoutines(false);
  runUpdates(true);
  runDueRoutines(true);
  processDestroys();
  // Must follow processDestroys(): the destroy queue holds raw pointers, which may name objects
  // already buried during the frame.
  graveyard_.clear();
  // Indices and slot_ values stay fixed during the passes above; only here do they shift.
  compact();
  inFrame_ = false;
  currentPlayer = outer;
}

Player::PumpId Player::addFramePump(std::function<void()> pump) {
  PumpId id = nextPumpId_++;
  pumps_.emplace_back(id, std::move(pump));
  return id;
}

void Player::removeFramePump(PumpId id) {
  std::erase_if(pumps_, [&](auto& p) { return p.first == id; });
}

Player::FixedStepId Player::addFixedStep(std::function<void(float)> handler) {
  FixedStepId id = nextFixedStepId_++;
  fixedSteps_.emplace_back(id, std::move(handler));
  return id;
}

void Player::removeFixedStep(FixedStepId id) {
  std::erase_if(fixedSteps_, [&](auto& s) { return s.first == id; });
}

void Player::setFixedDeltaTime(float seconds) {
  // Written as a negated comparison so that NaN, which compares false, is refused too.
  if (!(seconds > 0.0f) || !std::isfinite(seconds))
    throw ArgumentException("The fixed time step must be positive and finite.", ParamName("seconds"));
  fixedDeltaTime_ = seconds;
}

void Player::setMaximumFixedSteps(int steps) {
  if (steps < 1) throw ArgumentException("At least one fixed step per frame is needed.", ParamName("steps"));
  maximumFixedSteps_ = steps;
}

void Player::runFixedSteps() {
  fixedAccumulator_ += deltaTime_;
  int steps = 0;
  while (fixedAccumulator_ >= fixedDeltaTime_ && steps < maximumFixedSteps_) {
    fixedAccumulator_ -= fixedDeltaTime_;
    ++steps;
    inFixedStep_ = true;
    // Handlers added during the pass run from the next step on.
    for (std::size_t i = 0, n = fixedSteps_.size(); i < n && i < fixedSteps_.size(); ++i) {
      auto handler = fixedSteps_[i].second;
      try {
        handler(fixedDeltaTime_);
      } catch (const std::exception& e) {
        Debug::LogException(e);
      }
    }
    inFixedStep_ = false;
  }
  // After the step limit, drops the whole steps still owed but keeps the fraction. With a step of
  // 0.25, a limit of 2 and 1.1 accumulated, two steps leave 0.6, which becomes 0.1.
  if (fixedAccumulator_ >= fixedDeltaTime_)
    fixedAccumulator_ = std::fmod(fixedAccumulator_, static_cast<double>(fixedDeltaTime_));
}

void Player::guarded(Behaviour* behaviour, void (Behaviour::*method)()) {
  try {
    (behaviour->*method)();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

void Player::runStarts() {
  // Components queued during this pass wait for the next frame.
  auto pending = std::move(pendingStarts_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before Start calls
  // can queue more.
  pendingStarts_.clear();
  for (Behaviour* b : pending) {
    if (!b) continue;
    b->startQueued_ = false;
    if (!b->alive() || b->started_) continue;
    // The queued flag is already reset, so the behaviour can enter the queue again.
    if (!b->live_) continue;  // queued again when it becomes live
    // Set before the call, so a Start that throws is not run again on the next frame.
    b->started_ = true;
    guarded(b, &Behaviour::Start);
  }
}

void Player::runUpdates(bool late) {
  // Components added during the pass are not updated before their Start.
  const std::size_t count = behaviours_.size();
  Behaviour* const* list = behaviours_.data();
  for (std::size_t i = 0; i < count; ++i) {
    // The list may grow (and move) during the pass; re-read it after every call.
    Behaviour* b = list[i];
    if (!b || !b->updatable()) continue;
    try {
      if (late) {
        b->LateUpdate();
      } else {
        b->Update();
      }
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
    list = behaviours_.data();
  }
}

void Player::registerBehaviour(Behaviour* behaviour) {
  behaviour->slot_ = behaviours_.size();
  behaviours_.push_back(behaviour);
}

void Player::unregisterBehaviour(Behaviour* behaviour) {
  if (behaviour->slot_ < behaviours_.size() && behaviours_[behaviour->slot_] == behaviour) {
    // Leaves a hole instead of erasing, so a pass in progress neither skips nor repeats a
    // neighbour.
    behaviours_[behaviour->slot_] = nullptr;
    ++holes_;
  }
  for (auto& p : pendingStarts_)
    if (p == behaviour) p = nullptr;
}

void Player::queueStart(Behaviour* behaviour) {
  behaviour->startQueued_ = true;
  pendingStarts_.push_back(behaviour);
}

void Player::adopt(std::unique_ptr<GameObject> object) {
  object->slot_ = objects_.size();
  objects_.push_back(std::move(object));
}

void Player::queueDestroy(Object* object) { destroyQueue_.push_back(object); }

void Player::bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }

void Player::releaseObject(GameObject* object) {
  if (object->slot_ >= objects_.size() || objects_[object->slot_].get() != object) return;
  // Moving the pointer out leaves a null hole; the object itself stays allocated, so code still
  // running inside it can return.
  bury(std::move(objects_[object->slot_]));
  ++holes_;
}

void Player::processDestroys() {
  for (int round = 0; round < kDestroyRounds && !destroyQueue_.empty(); ++round) {
    // Takes the queue away, so destroys requested by these notifications collect in a fresh queue
    // for the next round.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    // The queue holds raw pointers: an earlier destroy in this round (a parent, say) may
    // already have freed a later entry, so look each one up by the objects still owned.
    std::vector<std::shared_ptr<LifeToken>> tokens;
    tokens.reserve(queue.size());
    // All tokens are taken before the first destroyNow(), so the check below reads shared tokens
    // and never an object that may be gone.
    for (Object* o : queue) tokens.push_back(o->lifeToken());
    for (std::size_t i = 0; i < queue.size(); ++i)
      if (tokens[i]->alive) queue[i]->destroyNow();
  }
}

void Player::compact() {
  if (holes_ == 0) return;
  std::erase(behaviours_, nullptr);
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
  std::erase(objects_, nullptr);
  // Slots must match positions again: [A, null, C] becomes [A, C], and C moves from slot 2 to 1.
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
  holes_ = 0;
}

std::vector<GameObject*> Player::rootObjects() const {
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (o && o->alive() && !o->transform()->parent()) roots.push_back(o.get());
  return roots;
}

std::size_t Player::objectCount() const {
  std::size_t n = 0;
  for (auto& o : objects_)
    if (o && o->alive()) ++n;
  return n;
}

void Player::destroySceneObjects(SceneHandle scene) {
  // Only the scene of the root is compared, and rootObjects() is a copy, so releasing objects does
  // not disturb the loop.
  for (auto* root : rootObjects())
    if (root->scene() == scene) Object::DestroyImmediate(root);
}

void Player::pause(bool paused) {
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Looked up by index on each turn, since a handler may add behaviours and move the list. Those
    // added are past count and are not notified.
    Behaviour* b = behaviours_[i];
    if (!b || !b->live_) continue;
    try {
      b->OnApplicationPause(paused);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

void Player::quit() {
  // Set before the handlers run, so they already see the request.
  quitRequested_ = true;
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || !b->live_) continue;
    guarded(b, &Behaviour::OnApplicationQuit);
  }
}

// Routines ------------------------------------------------------------------------------

RoutineHandle Player::startRoutine(Behaviour* owner, std::shared_ptr<IEnumerator> routine) {
  auto entry = std::make_unique<RoutineEntry>();
  entry->owner = owner;
  entry->ownerToken = owner->lifeToken();
  entry->enumerator = std::move(routine);
  entry->state = std::make_shared<RoutineState>();
  RoutineHandle handle(entry->state);
  RoutineEntry& ref = *entry;
  routines_.push_back(std::move(entry));
  // Runs at once up to its first yield. The entry stays owned by the list even if the
  // routine starts more routines (which may grow the list) while it runs.
  advanceRoutine(ref);
  return handle;
}

void Player::stopRoutines(const Behaviour* owner) {
  // Only marks: a routine may be calling this while runDueRoutines() walks the list. The entries
  // are erased after the end-of-frame pass.
  for (auto& r : routines_)
    if (r->owner == owner) r->state->stopped = true;
}

// Resumes the routine once; false when it has ended.
bool Player::advanceRoutine(RoutineEntry& entry) {
  bool more = false;
  // Keep the enumerator alive even if the routine stops itself and the list compacts.
  auto enumerator = entry.enumerator;
  try {
    more = enumerator->MoveNext();
  } catch (const std::exception& e) {
    Debug::LogException(e);
    more = false;
  }
  // The routine may have been stopped during its own MoveNext(), in which case its last yield is
  // ignored.
  if (!more || entry.state->stopped) {
    entry.state->finished = true;
    return false;
  }
  entry.waiting = enumerator->Current();
  // Keeps a wait from ending in the frame it began: a NextFrame yield from an Update in frame 10
  // fails 10 > 10 and resumes in frame 11.
  entry.yieldFrame = frameCount_;
  entry.child.reset();
  switch (entry.waiting.kind) {
    case Yield::Kind::Seconds:
      // Measured on scaled time, so a time scale of 0 holds the wait. A 2 second wait begun at 3.0
      // ends once time_ reaches 5.0.
      entry.resumeTime = time_ + static_cast<double>(entry.waiting.seconds);
      break;
    case Yield::Kind::Nested:
      if (entry.waiting.nested && entry.ownerToken->alive) {
        // Shares the owner, so both end when it dies. The child runs to its first yield inside
        // this call.
        RoutineHandle child = startRoutine(entry.owner, entry.waiting.nested);
        entry.child = child.state();
      }
      break;
    default:
      break;
  }
  return true;
}

void Player::runDueRoutines(bool endOfFrame) {
  // Routines started during the pass have run to their first yield already.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& r = *routines_[i];
    if (!r.state->running()) continue;
    // An inactive owner ends the routine for good instead of pausing it. The token is tested first
    // because the owner may already be freed.
    if (!r.ownerToken->alive || !r.owner->gameObject()->activeInHierarchy()) {
      r.state->stopped = true;
      continue;
    }
    bool due = false;
    switch (r.waiting.kind) {
      case Yield::Kind::NextFrame:
        due = !endOfFrame && frameCount_ > r.yieldFrame;
        break;
      case Yield::Kind::Seconds:
        due = !endOfFrame && frameCount_ > r.yieldFrame && time_ >= r.resumeTime;
        break;
      case Yield::Kind::EndOfFrame:
        // Needs no frame check: a yield made in Update resumes at the end of the same frame, and
        // one made in this pass waits for the next, as each entry is visited once.
        due = endOfFrame;
        break;
      case Yield::Kind::Nested:
        // A child is listed after its parent, so one that finishes later in this pass lets the
        // parent resume on the next frame. A missing child counts as finished.
        due = !endOfFrame && (!r.child || !r.child->running());
        break;
      case Yield::Kind::Async:
        // A missing operation counts as done, so the wait then lasts a single frame.
        due = !endOfFrame && frameCount_ > r.yieldFrame && (!r.waiting.operation || r.waiting.operation->isDone());
        break;
    }
    if (due) advanceRoutine(*routines_[i]);
  }
  // Done only after the last pass of the frame. A parent holds its child's state by shared_ptr, so
  // erasing the child's entry does not affect the parent's check.
  if (endOfFrame) std::erase_if(routines_, [](auto& r) { return !r->state->running(); });
}

// Time ----------------------------------------------------------------------------------

float Time::time() { return Player::current().time(); }
// These accessors go through Player::current(), so they throw InvalidOperationException when no
// player is running.
float Time::deltaTime() { return Player::current().deltaTime(); }
float Time::unscaledDeltaTime() { return Player::current().unscaledDeltaTime(); }
float Time::timeScale() { return Player::current().timeScale(); }
void Time::setTimeScale(float scale) { Player::current().setTimeScale(scale); }
int Time::frameCount() { return Player::current().frameCount(); }
float Time::fixedDeltaTime() { return Player::current().fixedDeltaTime(); }

}  // namespace engine
