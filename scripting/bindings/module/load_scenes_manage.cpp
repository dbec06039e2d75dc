// LoadScenesManage: the registry of scene canvases and the additive scene switch, the
// player count that picks a game canvas's key, and the application's quit. The registry
// itself reaches scripts live (the facade's CanvasList over CanvasListContainer).
#include "module/ui/load_scenes_manage.h"

#include "engine/core/game_object.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/binding/live_container.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<LoadScenesManage>("", "LoadScenesManage")
      .staticProperty<SCRIPTING_STATIC_FIELD(&LoadScenesManage::scene_anme)>("scene_anme")
      .staticProperty<SCRIPTING_STATIC_FIELD(&LoadScenesManage::pCout)>("pCout")
      .staticProperty<&scripting::staticLive<&LoadScenesManage::CanvasList>>("CanvasListContainer",
                                                                             scripting::internalMember())
      .staticMethod<&LoadScenesManage::AddCanvas>("AddCanvas", {"name", "canvas"})
      .staticMethod<&LoadScenesManage::LoadScene>("LoadScene", {"name", "finish", "oldname", "Canvas"})
      .staticMethod<&LoadScenesManage::QuitProject>("QuitProject");
}
