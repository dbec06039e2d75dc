// ky_safearea: fits its rectangle into the screen's safe area once. Scripts add it; it has
// no members of its own for them.
#include "module/ui/ky_safearea.h"

#include "scripting/binding/binding_unit.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<ky_safearea>("", "ky_safearea")
      .doc("Fits its rectangle inside the screen's safe area once, when created, and then removes itself. The "
           "host may give the upper inset as a fraction of the screen height, a text under \"bscreen_height\" in "
           "the game-init data; an empty safe area leaves the rectangle as it is.")
      .base<engine::Behaviour>()
      .addable()
      .property<&ky_safearea::RT>("RT", scripting::doc("The component's own screen rectangle, added when missing."))
      .method<&ky_safearea::SetRect>(
          "SetRect", scripting::MemberOptions{"left", "right", "upper", "lower"}.doc(
                         "Insets the rectangle from its parent's edges, in canvas units: its lower-left offset "
                         "becomes (left, lower) and its upper-right offset (-right, -upper)."));
}
