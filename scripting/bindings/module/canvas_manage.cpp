// CanvasManage: a scene canvas's registration component. Scripts name and find it; it has
// no members of its own for them.
#include "module/ui/canvas_manage.h"

#include "scripting/binding/binding_unit.h"

SCRIPT_BINDINGS(table) { table.bindClass<CanvasManage>("", "CanvasManage").base<engine::Behaviour>().addable(); }
