// LoadScenesManage: the registry of scene canvases and the additive scene switch, the
// player count that picks a game canvas's key, and the application's quit. The registry
// itself reaches scripts live (the facade's CanvasList over CanvasListContainer).
#include "module/ui/load_scenes_manage.h"

#include "engine/core/game_object.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/binding/live_container.h"

// The whole registration is one chained statement on the class bound first, so an entry added
// after the closing semicolon would belong to nothing. In each entry the template argument picks
// the native member and the string is the name scripts use: renaming the native member leaves
// scripts alone, while changing the string breaks the scripts that use it. The names in
// MemberOptions go by position and have to follow the native parameter order.
SCRIPT_BINDINGS(table) {
  // CanvasList is bound under another name and marked internal because scripts get at it through
  // the facade. An example of how the registry fills: LoadScene("Shop", f, "Entrance", c) with
  // "Shop" unregistered hides c, registers it under "Entrance" and loads the bundle "scene/shop".
  // A later LoadScene("Entrance", ...) then finds c, activates it and finishes before it returns.
  // Passing "Entrance" as oldname once more for another unregistered scene throws, because that
  // key is taken by then.
  table.bindClass<LoadScenesManage>("", "LoadScenesManage")
      .doc("Switches between additively loaded scenes by their canvases: a registry from scene key to canvas "
           "object, where showing a registered scene activates its canvas and hides the others.")
      .staticProperty<SCRIPTING_STATIC_FIELD(&LoadScenesManage::scene_anme)>(
          "scene_anme", scripting::doc("The name of the scene last asked for by LoadScene (\"Entrance\" at first); "
                                       "nothing in the module reads it."))
      .staticProperty<SCRIPTING_STATIC_FIELD(&LoadScenesManage::pCout)>(
          "pCout", scripting::doc("The number of players of the current game (0 at first): a CanvasManage on an "
                                  "object named \"Canvas\" registers under \"scene_game\" when it is 2 and "
                                  "\"scene_game4\" when it is 4, else not at all. Nothing in the module sets it."))
      .staticProperty<&scripting::staticLive<&LoadScenesManage::CanvasList>>("CanvasListContainer",
                                                                             scripting::internalMember())
      .staticMethod<&LoadScenesManage::AddCanvas>(
          "AddCanvas", scripting::MemberOptions{"name", "canvas"}.doc(
                           "Registers the canvas object under the scene key name, unless the key already holds a "
                           "live canvas (the first registration wins); a null or destroyed canvas is ignored."))
      .staticMethod<&LoadScenesManage::LoadScene>(
          "LoadScene",
          scripting::MemberOptions{"name", "finish", "oldname", "Canvas"}.doc(
              "Shows the scene name. When its canvas is registered, that canvas is activated, every other one "
              "hidden and finish(true) called before this returns. Otherwise Canvas (when alive and oldname is not "
              "empty) is hidden and registered under oldname, the bundle \"scene/\" + the lower-case name is "
              "loaded and the scene loaded beside the open ones; finish(true) runs in a later frame, once the load "
              "reaches 90%, a frame or more before the scene is active. A failed load never calls finish; an "
              "oldname already registered throws ArgumentException before anything loads; without a resource "
              "manager an unregistered scene throws NullReferenceException."))
      .staticMethod<&LoadScenesManage::QuitProject>("QuitProject",
                                                    scripting::doc("Asks the engine to quit the application."));
}
