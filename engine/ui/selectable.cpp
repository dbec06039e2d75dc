/*
 * Tracks pointer and selection state from events and asks the event system to change the
 * selection. hasSelection_ is written only by OnSelect and OnDeselect, so the other methods
 * request a selection and leave that flag alone. Turning a control non-interactable or disabling
 * it gives up a selection it holds.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"

namespace engine {

void Selectable::setInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  if (!value) {
    EventSystem& events = EventSystem::current();
    if (events.currentSelectedGameObject() == gameObject() && !events.alreadySelecting())
      events.SetSelectedGameObject(nullptr);
  }
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::interactableFor(gameObject()); }

void Selectable::Select() {
  EventSystem& events = EventSystem::current();
  // A selection change already under way is not interrupted by another from here.
  if (events.alreadySelecting()) return;
  events.SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) EventSystem::current().SetSelectedGameObject(gameObject());
  // Recorded even when the control is not interactable; only the selection depends on that.
  pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect(BaseEventData&) { hasSelection_ = true; }
void Selectable::OnDeselect(BaseEventData&) { hasSelection_ = false; }

void Selectable::Awake() { gameObject()->EnsureRectTransform(); }

void Selectable::OnDisable() {
  // Tolerates a missing event system, in which case there is no selection to give up.
  if (auto* events = Player::current().findService<EventSystem>())
    if (events->currentSelectedGameObject() == gameObject() && !events->alreadySelecting())
      events->SetSelectedGameObject(nullptr);
  pointerInside_ = pointerDown_ = false;
}

}  // namespace engine
