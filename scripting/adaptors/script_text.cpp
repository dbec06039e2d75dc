/*
 * Turns a script object into text by finding the ToString its class actually runs, invoking it
 * only when a script class supplied it and otherwise returning the class's full name.
 */
#include "scripting/adaptors/script_text.h"

#include <mono/metadata/class.h>

#include "scripting/runtime/domain.h"
#include "scripting/runtime/invoke.h"
#include "scripting/runtime/managed_exception.h"
#include "scripting/runtime/managed_string.h"

namespace scripting {

std::string scriptObjectText(MonoObject* object) {
  if (!object) return "null";
  MonoMethod* base = mono_class_get_method_from_name(mono_get_object_class(), "ToString", 0);
  MonoMethod* override = virtualOf(object, base);
  // Overridden by script code (not by the runtime's or the facade's classes): its text.
  MonoImage* image = override ? mono_class_get_image(mono_method_get_class(override)) : nullptr;
  Domain* domain = Domain::current();
  // With no current domain the facade image can't be compared, so only corlib's own overrides are
  // ruled out.
  bool scriptOverride =
      override && override != base && image != mono_get_corlib() && (!domain || image != domain->facadeImage());
  if (!scriptOverride) return fullNameOf(mono_object_get_class(object));
  return toUtf8(reinterpret_cast<MonoString*>(invoke(override, object, nullptr)));
}

}  // namespace scripting
