#pragma once
// The event system of a player: it raycasts every enabled graphic raycaster, keeps the state
// of each pointer, sends pointer events to the handlers of what lies under the pointer, and
// keeps the selected object.
//
// Pointer input is dispatched as it is injected (by the host's input, or a test):
// - press: the pointer enters what it hits (a finger; the mouse enters as it moves); the
//   down event bubbles to the nearest handler, which takes the press (or else the nearest
//   click handler does); the nearest drag handler is found and told a drag may follow.
// - move: the pointer leaves and enters objects; once it is pressed and has moved at least
//   pixelDragThreshold pixels from the press, the drag begins, and every move is a drag
//   step. When the drag goes to another object than the press, the press is given up (its
//   up event, no click).
// - release: the up event goes to the object that took the press, the click too when the
//   nearest click handler under the pointer is that object; a drop goes to what lies under
//   the pointer, the drag ends; a finger leaves everything it had entered.
// Pointer ids below 0 are the mouse, 0 and above fingers.
//
// Unless told otherwise, at every frame start (after the input of that frame is taken) the
// engine's touches become pointer events of their fingers, and, while no finger is down,
// the mouse's moves and primary button become those of the mouse pointer.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/player.h"
#include "engine/core/ref.h"
#include "engine/ui/event_data.h"

namespace engine {

class GameObject;
class GraphicRaycaster;

class EventSystem : public PlayerService {
 public:
  static constexpr int kMousePointerId = -1;

  explicit EventSystem(Player& player);
  ~EventSystem() override;
  // The current player's event system.
  static EventSystem& current();

  int pixelDragThreshold = 10;
  // Whether the engine's touches and mouse reach the UI (see above).
  bool readsInput = true;

  GameObject* currentSelectedGameObject() const { return selected_.tryGet(); }
  // Deselects the old object and selects the new one (null for none). A selection made
  // from within a select or deselect handler is refused with an error.
  void SetSelectedGameObject(GameObject* selected);
  bool alreadySelecting() const { return selecting_; }

  // Every hit at the point, top-most first: the higher sorting order of the canvas a graphic
  // draws with first, then what is drawn later (later in the hierarchy, children after
  // their parents).
  std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition);

  void pointerDown(const Vector2& position, int pointerId = 0);
  void pointerMove(const Vector2& position, int pointerId = 0);
  void pointerUp(const Vector2& position, int pointerId = 0);
  // Down and up at one point.
  void click(const Vector2& position, int pointerId = 0);
  // Down at `from`, `steps` moves in equal steps to `to`, up at `to`.
  void drag(const Vector2& from, const Vector2& to, int steps = 4, int pointerId = 0);

  // Whether the pointer is over a UI object (the mouse while it hovers, a finger while down).
  bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
  // The state of a pointer the system knows, or null.
  const PointerEventData* pointerData(int pointerId) const;

  void registerRaycaster(GraphicRaycaster* raycaster);
  void unregisterRaycaster(GraphicRaycaster* raycaster);

 private:
  struct Pointer {
    int id;
    std::unique_ptr<PointerEventData> data;
    bool pressed = false;
  };

  PointerEventData& pointer(int pointerId);
  Pointer* findPointer(int pointerId);
  void removePointer(int pointerId);
  void raycastInto(PointerEventData& data);
  void enterAndExit(PointerEventData& data, GameObject* newEnter);
  void processDrag(PointerEventData& data);
  void deselectIfChanged(GameObject* current);
  void readInput();

  Player* player_;
  Player::PumpId inputPump_ = 0;
  Vector2 lastMouse_;
  std::vector<Ref<GraphicRaycaster>> raycasters_;
  std::vector<Pointer> pointers_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
};

}  // namespace engine
