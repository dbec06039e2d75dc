// ky_input: the tap area that asks the host for text input. Scripts add and find it; it
// has no members of its own for them.
#include "module/ui/ky_input.h"

#include "scripting/binding/binding_unit.h"

SCRIPT_BINDINGS(table) { table.bindClass<ky_input>("", "ky_input").base<engine::Behaviour>().addable(); }
