// Engine.Screen: the screen's size, density, safe area and sleep time-out, and
// Engine.SleepTimeout's two special values.
#include "engine/input/screen.h"

#include "scripting/binding/binding_unit.h"

SCRIPT_BINDINGS(table) {
  using engine::Screen;
  table.bindStaticClass("Engine", "Screen")
      .staticProperty<&Screen::width>("width")
      .staticProperty<&Screen::height>("height")
      .staticProperty<&Screen::dpi>("dpi")
      .staticProperty<&Screen::safeArea>("safeArea")
      .staticProperty<&Screen::sleepTimeout, &Screen::setSleepTimeout>("sleepTimeout");

  table.bindStaticClass("Engine", "SleepTimeout")
      .constant("NeverSleep", engine::SleepTimeout::NeverSleep)
      .constant("SystemSetting", engine::SleepTimeout::SystemSetting);
}
