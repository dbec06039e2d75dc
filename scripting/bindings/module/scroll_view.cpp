// ScrollView: the toolkit's scroll view with its drag flag. Scripts use it as the scroll
// view it is; it has no members of its own for them.
#include "module/ui/scroll_view.h"

#include "scripting/binding/binding_unit.h"

SCRIPT_BINDINGS(table) { table.bindClass<ScrollView>("", "ScrollView").base<engine::ScrollRect>().addable(); }
