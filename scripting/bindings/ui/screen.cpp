// Engine.Screen: the screen's size, density, safe area and sleep time-out, and
// Engine.SleepTimeout's two special values.
#include "engine/input/screen.h"

#include "scripting/binding/binding_unit.h"

// Exposes the device's screen values and the two special sleep time-outs as static script classes,
// so no instance is involved. Reads go straight to the engine's static getters.
SCRIPT_BINDINGS(table) {
  using engine::Screen;
  // sleepTimeout is the one property here with a setter; size, density and safe area can only be
  // read.
  table.bindStaticClass("Engine", "Screen")
      .doc("The screen as the device reports it.")
      .staticProperty<&Screen::width>("width", scripting::doc("The width in pixels."))
      .staticProperty<&Screen::height>("height", scripting::doc("The height in pixels."))
      .staticProperty<&Screen::dpi>("dpi", scripting::doc("The density in dots per inch."))
      .staticProperty<&Screen::safeArea>(
          "safeArea", scripting::doc("The part of the screen clear of cut-outs and rounded corners, in pixels from "
                                     "the lower-left corner."))
      .staticProperty<&Screen::sleepTimeout, &Screen::setSleepTimeout>(
          "sleepTimeout", scripting::doc("Seconds the screen stays lit without input, or SleepTimeout.NeverSleep or "
                                         "SystemSetting."));

  // Both values are negative, so they can't be mistaken for a number of seconds. The -1 and -2 in
  // the texts are typed by hand and have to follow the engine constants.
  table.bindStaticClass("Engine", "SleepTimeout")
      .doc("The two special values of Screen.sleepTimeout.")
      .constant("NeverSleep", engine::SleepTimeout::NeverSleep, "The screen stays lit (-1).")
      .constant("SystemSetting", engine::SleepTimeout::SystemSetting, "The device's own setting decides (-2).");
}
