// Engine.NativeFunction: the call behind a delegate that stands for a native function.
#include "scripting/binding/native_function.h"
#include "scripting/binding/binding_unit.h"

namespace {

MonoObject* call(scripting::NativeFunction& function, scripting::ScriptObjectArray args) {
  if (!function.call) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  return function.call(reinterpret_cast<MonoArray*>(args.object));
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<scripting::NativeFunction>("Engine", "NativeFunction")
      .method<&call>("Call", scripting::MemberOptions{"args"}.asInternal());
}
