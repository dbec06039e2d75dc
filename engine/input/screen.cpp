/*
 * Stores what the device reports about its screen, along with the sleep timeout, as one set of
 * values per player, and returns them on request. The setters are independent except
 * setResolution, which also overwrites the safe area, so a custom safe area has to be set after
 * the size.
 */
#include "engine/input/screen.h"

#include "engine/core/exception.h"
#include "engine/core/player.h"

namespace engine {
namespace {

struct ScreenState : PlayerService {
  explicit ScreenState(Player&) {}
  int width = 1080;
  int height = 1920;
  float dpi = 480.0f;
  Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
  int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& state() { return Player::current().service<ScreenState>(); }

}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }
Rect Screen::safeArea() { return state().safeArea; }
int Screen::sleepTimeout() { return state().sleepTimeout; }
void Screen::setSleepTimeout(int value) { state().sleepTimeout = value; }

void Screen::setResolution(int width, int height) {
  // Checked before anything is stored, so a refused size leaves the old one whole. If both are too
  // small, the exception names width.
  if (width < 1 || height < 1)
    throw ArgumentOutOfRangeException(width < 1 ? "width" : "height",
                                      "The screen must be at least one pixel wide and high.");
  ScreenState& s = state();
  s.width = width;
  s.height = height;
  s.safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

void Screen::setDpi(float dpi) { state().dpi = dpi; }
void Screen::setSafeArea(const Rect& area) { state().safeArea = area; }

}  // namespace engine
