/*
 * Turns pointer events into callbacks in canvas units. A drag keeps state between events:
 * OnBeginDrag sets lastPos, and each OnDrag reports the difference from it and moves it on, so the
 * begin event has to come first. A callback that is not set is skipped.
 */
#include "module/ui/ky_toucher.h"

#include "engine/input/screen.h"
#include "engine/ui/event_data.h"

namespace {

// On a screen 1500 pixels wide this is 0.5. It is computed on each call, so a changed width takes
// effect at once.
float canvasFactor() { return 750.0f / static_cast<float>(engine::Screen::width()); }

}  // namespace

engine::Vector3 ky_toucher::ViewToCanvas(float x, float y, float z) {
  float k = canvasFactor();
  return engine::Vector3(x * k, y * k, z);
}

float ky_toucher::ScreenH() {
  return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) * 750.0f;
}

engine::Vector2 ky_toucher::toCanvas(const engine::Vector2& screenPoint) { return screenPoint * canvasFactor(); }

void ky_toucher::OnBeginDrag(engine::PointerEventData& eventData) {
  engine::Vector2 p = toCanvas(eventData.position);
  beginPos = p;
  lastPos = p;
  if (event_mBegin) event_mBegin(p);
}

void ky_toucher::OnDrag(engine::PointerEventData& eventData) {
  engine::Vector2 p = toCanvas(eventData.position);
  // Positions 10, 14 and 20 along one axis report the steps 4 and 6.
  deltaPos = p - lastPos;
  lastPos = p;
  if (event_move) event_move(deltaPos);
}

void ky_toucher::OnEndDrag(engine::PointerEventData& eventData) {
  if (event_up) event_up(toCanvas(eventData.position));
}

void ky_toucher::OnPointerDown(engine::PointerEventData& eventData) {
  if (event_down) event_down(toCanvas(eventData.position));
}

void ky_toucher::OnPointerUp(engine::PointerEventData&) {
  if (event_pUp) event_pUp();
}

void ky_toucher::OnPointerExit(engine::PointerEventData&) {
  if (event_exit) event_exit();
}
