// ky_safearea: fits its rectangle into the screen's safe area once. Scripts add it; it has
// no members of its own for them.
#include "module/ui/ky_safearea.h"

#include "scripting/binding/binding_unit.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<ky_safearea>("", "ky_safearea")
      .base<engine::Behaviour>()
      .addable()
      .property<&ky_safearea::RT>("RT")
      .method<&ky_safearea::SetRect>("SetRect", {"left", "right", "upper", "lower"});
}
