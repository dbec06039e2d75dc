// CanvasManage: a scene canvas's registration component. Scripts name and find it; it has
// no members of its own for them.
#include "module/ui/canvas_manage.h"

#include "scripting/binding/binding_unit.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<CanvasManage>("", "CanvasManage")
      .doc("Registers its object's canvas with LoadScenesManage when created: an object named \"UIRootCanvas\" "
           "under \"scene_main\", one named \"Canvas\" under \"scene_game\" (LoadScenesManage.pCout 2) or "
           "\"scene_game4\" (pCout 4). The first registration of a key wins.")
      .base<engine::Behaviour>()
      .addable();
}
