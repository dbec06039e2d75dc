/*
 * Queues injected keys, pointer positions and touches, and folds them into a per-frame picture
 * that the queries read. The inject calls write only pending data; the pump registered with the
 * player runs beginFrame, which moves that data into the held keys, this frame's key changes, the
 * pointer and the fingers. An injection therefore stays invisible to queries until the next
 * beginFrame. Mouse buttons travel as key codes along the same path as keys. All of it lives in
 * one InputState, reached through the current player.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <string>

#include "engine/core/exception.h"
#include "engine/core/player.h"

namespace engine {
namespace {

struct InputState : PlayerService {
  explicit InputState(Player& owner) : player(&owner) {
    pump = owner.addFramePump([this] { beginFrame(); });
  }
  // The pump's lambda holds this, so it must be gone before the state is, or the player could call
  // into a destroyed object.
  ~InputState() override { player->removeFramePump(pump); }

  struct KeyEvent {
    KeyCode key;
    bool down;
  };
  struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
  };

  Player* player;
  Player::PumpId pump;

  // What arrived since the last frame began.
  std::vector<KeyEvent> pendingKeys;
  std::vector<TouchEvent> pendingTouches;
  // Not cleared by beginFrame, so the pointer stays where it was when no new position arrives.
  Vector2 pendingMouse;

  // What this frame sees. Key lists are tiny; a vector keeps them in arrival order.
  std::vector<KeyCode> held;
  std::vector<KeyCode> wentDown;
  std::vector<KeyCode> wentUp;
  Vector2 mouse;
  std::vector<Touch> fingers;  // in the order they began
  bool multiTouch = true;

  static bool contains(const std::vector<KeyCode>& list, KeyCode key) {
    return std::find(list.begin(), list.end(), key) != list.end();
  }

  void beginFrame() {
    wentDown.clear();
    wentUp.clear();
    // Events replay in order against held, so a repeated down for a held key, or an up for one not
    // held, changes nothing. A tap adds the key to held and wentDown, then takes it from held and
    // adds it to wentUp: both changes show, yet GetKey is false. Two taps in one batch still list
    // the key once in each.
    for (const KeyEvent& e : pendingKeys) {
      if (e.down) {
        if (contains(held, e.key)) continue;
        held.push_back(e.key);
        if (!contains(wentDown, e.key)) wentDown.push_back(e.key);
      } else {
        if (!contains(held, e.key)) continue;
        std::erase(held, e.key);
        if (!contains(wentUp, e.key)) wentUp.push_back(e.key);
      }
    }
    pendingKeys.clear();
    mouse = pendingMouse;
    latchTouches();
  }

  // The pointer is good only until fingers next grows or shrinks. An id has at most one entry,
  // because Began adds one only when this finds none.
  Touch* finger(int id) {
    for (Touch& t : fingers)
      if (t.fingerId == id) return &t;
    return nullptr;
  }

  void latchTouches() {
    // Fingers that ended were kept for one frame so that it could see the end. They must go before
    // the loop below, which would turn them Stationary and keep them for good.
    std::erase_if(fingers,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : fingers) {
      t.phase = TouchPhase::Stationary;
      t.deltaPosition = Vector2::zero();
    }
    // A finger that began in this batch keeps its end (and what follows) for the next
    // frame, so that every frame phase is seen once.
    std::vector<TouchEvent> later;
    std::vector<int> deferred;
    for (const TouchEvent& e : pendingTouches) {
      // Once a finger's end is put off, its following events must wait too, or they would overtake
      // that end.
      if (std::find(deferred.begin(), deferred.end(), e.fingerId) != deferred.end()) {
        later.push_back(e);
        continue;
      }
      Touch* t = finger(e.fingerId);
      switch (e.phase) {
        case TouchPhase::Began:
          if (t) {
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
          } else {
            Touch added;
            added.fingerId = e.fingerId;
            added.position = e.position;
            added.phase = TouchPhase::Began;
            fingers.push_back(added);
          }
          break;
        case TouchPhase::Moved:
          if (!t) break;
          t->deltaPosition += e.position - t->position;
          t->position = e.position;
          // Movement adds up over the batch: from (10, 10) to (14, 10) to (14, 13) gives a delta
          // of (4, 3) and phase Moved. A finger that began in this frame stays Began however far
          // it moves, and a move to the same spot leaves it Stationary.
          if (t->phase == TouchPhase::Stationary && !t->deltaPosition.Equals(Vector2::zero()))
            t->phase = TouchPhase::Moved;
          break;
        case TouchPhase::Stationary:
          break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
          if (!t) break;
          // The next latch sets the finger to Stationary first, so the postponed end goes through
          // then, along with its final position.
          if (t->phase == TouchPhase::Began) {
            deferred.push_back(e.fingerId);
            later.push_back(e);
            break;
          }
          t->deltaPosition += e.position - t->position;
          t->position = e.position;
          t->phase = e.phase;
          break;
      }
    }
    // Postponed events stay at the front, ahead of anything injected after this frame began.
    pendingTouches = std::move(later);
  }
};

InputState& state() { return Player::current().service<InputState>(); }

// Counts on the button codes following Mouse0 without gaps. Check validButton first, since another
// number would land on an unrelated key or none.
KeyCode mouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }
bool validButton(int button) { return button >= 0 && button <= 6; }

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return InputState::contains(state().wentDown, key); }
bool Input::GetKey(KeyCode key) { return InputState::contains(state().held, key); }
bool Input::GetKeyUp(KeyCode key) { return InputState::contains(state().wentUp, key); }
// Held mouse buttons count as well, as they share the list.
bool Input::anyKey() { return !state().held.empty(); }
bool Input::anyKeyDown() { return !state().wentDown.empty(); }

bool Input::GetMouseButton(int button) { return validButton(button) && GetKey(mouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return validButton(button) && GetKeyDown(mouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return validButton(button) && GetKeyUp(mouseKey(button)); }

Vector3 Input::mousePosition() {
  Vector2 p = state().mouse;
  return Vector3(p.x, p.y, 0.0f);
}

int Input::touchCount() {
  InputState& s = state();
  int count = static_cast<int>(s.fingers.size());
  // Further fingers are hidden, not forgotten: turning multi-touch on again shows them at once.
  return s.multiTouch ? count : std::min(count, 1);
}

Touch Input::GetTouch(int index) {
  // Checked against touchCount rather than the list, so with multi-touch off index 1 throws even
  // while two fingers are down.
  if (index < 0 || index >= touchCount())
    throw IndexOutOfRangeException("Index " + std::to_string(index) + " is out of bounds.");
  return state().fingers[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::touches() {
  InputState& s = state();
  std::vector<Touch> out = s.fingers;
  if (!s.multiTouch && out.size() > 1) out.resize(1);
  return out;
}

bool Input::multiTouchEnabled() { return state().multiTouch; }
void Input::setMultiTouchEnabled(bool enabled) { state().multiTouch = enabled; }

void Input::injectKeyDown(KeyCode key) { state().pendingKeys.push_back({key, true}); }
void Input::injectKeyUp(KeyCode key) { state().pendingKeys.push_back({key, false}); }
// The order matters: an up queued first would be ignored, and the key would then stay held.
void Input::injectKeyTap(KeyCode key) {
  injectKeyDown(key);
  injectKeyUp(key);
}

void Input::injectMousePosition(const Vector2& position) { state().pendingMouse = position; }

void Input::injectMouseButton(int button, bool down) {
  if (!validButton(button)) throw ArgumentOutOfRangeException("button", "Invalid mouse button index.");
  state().pendingKeys.push_back({mouseKey(button), down});
}

void Input::injectTouch(int fingerId, TouchPhase phase, const Vector2& position) {
  state().pendingTouches.push_back({fingerId, phase, position});
}

}  // namespace engine
