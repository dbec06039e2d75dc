/*
 * Turns touches and mouse input into UI events. A frame pump feeds pointerDown, pointerMove and
 * pointerUp, and click and drag drive the same three from code. Each of them updates the pointer's
 * PointerEventData, raycasts at the new position and takes the front hit as the object under the
 * pointer, then sends events through ExecuteEvents. That data lives from press to release and
 * carries the press, drag and hover targets between calls, so the order in which its fields are
 * written decides what handlers see. Selection is kept apart from the pointers and shared by them.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"

namespace engine {
namespace {

// The object's place in the hierarchy as a path of indices from its root: comparing paths
// compares drawing order (an ancestor is a prefix of its descendants and drawn first).
std::vector<int> hierarchyPath(const GameObject* go, const std::vector<GameObject*>& roots) {
  // Collected from the object upwards, then reversed to start at the root. The second child of the
  // first root gets {0, 1} and that child's first child {0, 1, 0}, which compares greater and so
  // counts as drawn later.
  std::vector<int> path;
  const Transform* t = go->transform();
  for (; t->parent(); t = t->parent()) path.push_back(t->GetSiblingIndex());
  auto it = std::find(roots.begin(), roots.end(), t->gameObject());
  path.push_back(static_cast<int>(it - roots.begin()));
  std::reverse(path.begin(), path.end());
  return path;
}

GameObject* hitObject(const PointerEventData& data) { return data.pointerCurrentRaycast.gameObject.tryGet(); }

// The nearest common ancestor (or self) of two objects, or null.
GameObject* commonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  // Both walks go upwards, so the first match is the nearest shared object.
  for (Transform* ta = a->transform(); ta; ta = ta->parent())
    for (Transform* tb = b->transform(); tb; tb = tb->parent())
      if (ta == tb) return ta->gameObject();
  return nullptr;
}

}  // namespace

EventSystem::EventSystem(Player& player) : player_(&player) {
  // The input's own pump first, so that this one reads the frame's input.
  Input::touchCount();
  inputPump_ = player.addFramePump([this] {
    if (readsInput) readInput();
  });
}

EventSystem::~EventSystem() { player_->removeFramePump(inputPump_); }

void EventSystem::readInput() {
  // Any touch in the frame, even one that is just ending, keeps the mouse from being read in that
  // frame.
  bool fingerDown = false;
  for (const Touch& touch : Input::touches()) {
    fingerDown = true;
    switch (touch.phase) {
      case TouchPhase::Began:
        pointerDown(touch.position, touch.fingerId);
        break;
      case TouchPhase::Moved:
        pointerMove(touch.position, touch.fingerId);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        pointerUp(touch.position, touch.fingerId);
        break;
      case TouchPhase::Stationary:
        break;
    }
  }
  if (fingerDown) return;
  Vector3 mouse3 = Input::mousePosition();
  Vector2 mouse(mouse3.x, mouse3.y);
  // A mouse at rest sends no move, so hovering and dragging advance only in frames where it
  // changed place.
  if (!mouse.Equals(lastMouse_)) {
    lastMouse_ = mouse;
    pointerMove(mouse, kMousePointerId);
  }
  // Down is handled before up, so a press and release that fall in one frame still make a click.
  if (Input::GetMouseButtonDown(0)) pointerDown(mouse, kMousePointerId);
  if (Input::GetMouseButtonUp(0)) pointerUp(mouse, kMousePointerId);
}

EventSystem& EventSystem::current() { return Player::current().service<EventSystem>(); }

void EventSystem::registerRaycaster(GraphicRaycaster* raycaster) {
  std::erase_if(raycasters_, [](const Ref<GraphicRaycaster>& r) { return !r.alive(); });
  // Registering the same raycaster twice keeps one entry; otherwise its hits would be reported
  // twice.
  for (auto& r : raycasters_)
    if (r.unsafeGet() == raycaster) return;
  raycasters_.emplace_back(raycaster);
}

void EventSystem::unregisterRaycaster(GraphicRaycaster* raycaster) {
  std::erase_if(raycasters_, [&](const Ref<GraphicRaycaster>& r) { return !r.alive() || r.unsafeGet() == raycaster; });
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) {
  // Rays must meet this moment's layout and meshes, not those of the last frame.
  Canvas::ForceUpdateCanvases();
  PointerEventData probe;
  probe.position = screenPosition;
  std::vector<RaycastResult> hits;
  auto raycasters = raycasters_;
  for (auto& r : raycasters)
    if (r.alive()) r->Raycast(probe, hits);

  auto roots = player_->rootObjects();
  struct Keyed {
    RaycastResult hit;
    std::vector<int> path;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(hits.size());
  // Paths are worked out once per hit here rather than in each comparison of the sort.
  for (auto& h : hits) keyed.push_back({h, hierarchyPath(h.gameObject.get(), roots)});
  // Topmost first: higher sorting order, then later place in the hierarchy, then greater depth.
  // Hits equal in all three keep the order the raycasters gave them.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.hit.sortingOrder != b.hit.sortingOrder) return a.hit.sortingOrder > b.hit.sortingOrder;
    if (a.path != b.path) return a.path > b.path;
    return a.hit.depth > b.hit.depth;
  });
  std::vector<RaycastResult> sorted;
  sorted.reserve(keyed.size());
  for (auto& k : keyed) sorted.push_back(k.hit);
  return sorted;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  // A select or deselect handler that tries to change the selection is refused here, which
  // prevents endless recursion between handlers.
  if (selecting_) {
    Debug::LogError("Attempting to select " + (selected ? selected->name() : std::string("nothing")) +
                    " while already selecting an object.");
    return;
  }
  if (selected == selected_.tryGet()) return;
  selecting_ = true;
  BaseEventData data;
  // The old object hears of it while it is still the selected one; the new one is recorded before
  // its own handler runs.
  ExecuteEvents::Execute<IDeselectHandler>(selected_.tryGet(), data, &IDeselectHandler::OnDeselect);
  selected_ = Ref<GameObject>(selected);
  ExecuteEvents::Execute<ISelectHandler>(selected, data, &ISelectHandler::OnSelect);
  selecting_ = false;
}

EventSystem::Pointer* EventSystem::findPointer(int pointerId) {
  for (auto& p : pointers_)
    if (p.id == pointerId) return &p;
  return nullptr;
}

// Finds the pointer's data or creates it. The data sits behind a unique_ptr, so this reference
// stays good when further pointers are added, until removePointer drops the entry.
PointerEventData& EventSystem::pointer(int pointerId) {
  if (Pointer* p = findPointer(pointerId)) return *p->data;
  Pointer added{pointerId, std::make_unique<PointerEventData>()};
  added.data->pointerId = pointerId;
  pointers_.push_back(std::move(added));
  return *pointers_.back().data;
}

void EventSystem::removePointer(int pointerId) {
  std::erase_if(pointers_, [&](const Pointer& p) { return p.id == pointerId; });
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
  for (auto& p : pointers_)
    if (p.id == pointerId) return p.data.get();
  return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = pointerData(pointerId);
  return data && data->pointerEnter.alive();
}

void EventSystem::raycastInto(PointerEventData& data) {
  auto hits = RaycastAll(data.position);
  // Without a hit the cleared result makes hitObject return null.
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
}

// Moves the hover state to newEnter, telling just the objects whose state changes. Going from
// child B to its sibling C under A, B hears exit and C hears enter, while A hears nothing. With no
// new object, or when the old one is dead, everything still hovered is left first.
void EventSystem::enterAndExit(PointerEventData& data, GameObject* newEnter) {
  if (!newEnter || !data.pointerEnter.alive()) {
    // Leave everything entered, innermost first: the chain above the entered object, then
    // whatever else is left (objects moved out of that chain meanwhile).
    auto hovered = std::move(data.hovered);
    data.hovered.clear();
    std::vector<GameObject*> order;
    if (GameObject* entered = data.pointerEnter.tryGet())
      for (Transform* t = entered->transform(); t; t = t->parent())
        for (auto& h : hovered)
          if (h.tryGet() == t->gameObject()) order.push_back(t->gameObject());
    for (auto& h : hovered)
      if (GameObject* go = h.tryGet(); go && std::find(order.begin(), order.end(), go) == order.end())
        order.push_back(go);
    for (GameObject* go : order)
      ExecuteEvents::Execute<IPointerExitHandler>(go, data, &IPointerExitHandler::OnPointerExit);
    if (!newEnter) {
      data.pointerEnter.reset();
      return;
    }
  }
  if (data.pointerEnter.alive() && data.pointerEnter.unsafeGet() == newEnter) return;

  // Null when the old object is gone, so the new object's whole chain up to its root is entered.
  GameObject* common = commonRoot(data.pointerEnter.tryGet(), newEnter);
  if (GameObject* old = data.pointerEnter.tryGet()) {
    for (Transform* t = old->transform(); t; t = t->parent()) {
      GameObject* go = t->gameObject();
      if (go == common) break;
      ExecuteEvents::Execute<IPointerExitHandler>(go, data, &IPointerExitHandler::OnPointerExit);
      std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return h.unsafeGet() == go; });
    }
  }
  // Set before the enter handlers run, so they already see the new object as the entered one.
  data.pointerEnter = Ref<GameObject>(newEnter);
  // The chain is gathered before anyone is told, so a handler that reparents objects does not
  // change who hears the event.
  std::vector<GameObject*> entered;
  for (Transform* t = newEnter->transform(); t; t = t->parent()) {
    if (t->gameObject() == common) break;
    entered.push_back(t->gameObject());
  }
  for (GameObject* go : entered) {
    // An earlier handler in this loop may have destroyed it.
    if (!go->alive()) continue;
    ExecuteEvents::Execute<IPointerEnterHandler>(go, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.emplace_back(go);
  }
}

// Clears the selection when the pressed object's select handler is not the selected object. It
// selects nothing itself; that is left to the handlers.
void EventSystem::deselectIfChanged(GameObject* current) {
  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
  if (selectable != selected_.tryGet()) SetSelectedGameObject(nullptr);
}

void EventSystem::pointerDown(const Vector2& position, int pointerId) {
  // A pointer pressed again without a release is released where it is first.
  if (Pointer* p = findPointer(pointerId); p && p->pressed) pointerUp(p->data->position, pointerId);
  PointerEventData& d = pointer(pointerId);
  findPointer(pointerId)->pressed = true;

  d.Reset();
  d.delta = position - d.position;
  d.position = position;
  raycastInto(d);
  d.eligibleForClick = true;
  // A press is not a movement, so its handlers see a zero delta.
  d.delta = Vector2::zero();
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  GameObject* current = hitObject(d);

  deselectIfChanged(current);
  // A finger has no hover before it lands, so its target hears enter first and down second.
  if (d.pointerEnter.tryGet() != current) enterAndExit(d, current);

  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, d, &IPointerDownHandler::OnPointerDown);
  // An object that listens for clicks alone still has to be recorded as pressed, since pointerUp
  // compares the press with the click handler under the release.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);

  float now = player_->unscaledTime();
  // Counts repeated clicks by the time between presses. A press on the same object 0.2 s after the
  // last makes the count 2; one 0.5 s later starts again at 1.
  if (pressed && pressed == d.lastPress.tryGet() && now - d.clickTime < 0.3f) {
    ++d.clickCount;
  } else {
    d.clickCount = 1;
  }
  d.clickTime = now;
  d.pointerPress = Ref<GameObject>(pressed);
  d.rawPointerPress = Ref<GameObject>(current);
  // Chosen once at the press, so the drag stays with this object even when the pointer leaves it.
  d.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(current));
  if (GameObject* dragTarget = d.pointerDrag.tryGet())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        dragTarget, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::processDrag(PointerEventData& d) {
  if (!d.IsPointerMoving() || !d.pointerDrag.alive()) return;
  if (!d.dragging) {
    float threshold = static_cast<float>(pixelDragThreshold);
    // Squared lengths spare a square root. With a threshold of 10, a move of (6, 8) gives 100 >=
    // 100 and starts the drag.
    bool far = (d.pressPosition - d.position).sqrMagnitude() >= threshold * threshold;
    if (!d.useDragThreshold || far) {
      ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.tryGet(), d, &IBeginDragHandler::OnBeginDrag);
      d.dragging = true;
    }
  }
  if (!d.dragging) return;
  // When another object takes the drag, such as a list around a pressed button, the pressed one
  // hears up and loses its click. An object that takes both press and drag keeps the press and can
  // still be clicked at the release.
  if (d.pointerPress.tryGet() != d.pointerDrag.tryGet()) {
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.tryGet(), d, &IPointerUpHandler::OnPointerUp);
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
  }
  ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.tryGet(), d, &IDragHandler::OnDrag);
}

void EventSystem::pointerMove(const Vector2& position, int pointerId) {
  Pointer* p = findPointer(pointerId);
  // Negative ids stand for the mouse, which hovers without being pressed.
  bool mouse = pointerId < 0;
  if (!mouse && (!p || !p->pressed)) return;  // a finger is known only while down
  PointerEventData& d = pointer(pointerId);
  bool pressed = findPointer(pointerId)->pressed;
  d.Reset();
  d.delta = position - d.position;
  d.position = position;
  raycastInto(d);
  enterAndExit(d, hitObject(d));
  if (pressed) processDrag(d);
}

void EventSystem::pointerUp(const Vector2& position, int pointerId) {
  Pointer* p = findPointer(pointerId);
  // A release without a press is ignored, so a repeated one does nothing.
  if (!p || !p->pressed) return;
  PointerEventData& d = *p->data;
  d.Reset();
  d.delta = position - d.position;
  d.position = position;
  raycastInto(d);
  GameObject* current = hitObject(d);

  ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.tryGet(), d, &IPointerUpHandler::OnPointerUp);
  GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  // A click needs the release to be over the same click handler that was pressed. Otherwise a
  // running drag is dropped on what lies below, so one release gives a click or a drop but not
  // both.
  if (d.pointerPress.alive() && d.pointerPress.unsafeGet() == clickTarget && d.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(clickTarget, d, &IPointerClickHandler::OnPointerClick);
  } else if (d.pointerDrag.alive() && d.dragging) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, d, &IDropHandler::OnDrop);
  }
  d.eligibleForClick = false;
  // Kept for counting the next click. After a drag that took the press away this is null, so the
  // next press counts as the first.
  d.lastPress = d.pointerPress;
  d.pointerPress.reset();
  d.rawPointerPress.reset();
  // The drag's end comes after the drop, while pointerDrag and dragging are still set for its
  // handler.
  if (d.pointerDrag.alive() && d.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.tryGet(), d, &IEndDragHandler::OnEndDrag);
  d.dragging = false;
  d.pointerDrag.reset();

  // Handlers may have pressed again or removed this pointer meanwhile.
  Pointer* still = findPointer(pointerId);
  if (!still) return;
  still->pressed = false;
  if (pointerId >= 0) {
    // A lifted finger points at nothing, so everything it hovered is left.
    enterAndExit(*still->data, nullptr);
    // Keep the last press for a double tap; the rest of the finger's state goes.
    Ref<GameObject> lastPress = still->data->lastPress;
    float clickTime = still->data->clickTime;
    int clickCount = still->data->clickCount;
    *still->data = PointerEventData();
    still->data->pointerId = pointerId;
    still->data->lastPress = lastPress;
    still->data->clickTime = clickTime;
    still->data->clickCount = clickCount;
    still->data->position = position;
  } else if (current != still->data->pointerEnter.tryGet()) {
    // Leaving everything before entering again means that ancestors shared by both objects hear
    // exit and enter too.
    enterAndExit(*still->data, nullptr);
    enterAndExit(*still->data, current);
  }
}

void EventSystem::click(const Vector2& position, int pointerId) {
  pointerDown(position, pointerId);
  pointerUp(position, pointerId);
}

void EventSystem::drag(const Vector2& from, const Vector2& to, int steps, int pointerId) {
  pointerDown(from, pointerId);
  int n = std::max(steps, 1);
  // Starts at 1 because the press already covers the starting point. From (0, 0) to (100, 0) in 4
  // steps the moves go to 25, 50, 75 and 100, so the release adds no further distance. A step
  // count below 1 is taken as 1.
  for (int i = 1; i <= n; ++i)
    pointerMove(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(n)), pointerId);
  pointerUp(to, pointerId);
}

}  // namespace engine
