/*
 * Runs script methods through Mono and turns a script exception into a C++ throw. construct() runs
 * the constructor through invoke(), so both report script exceptions alike, while the method
 * lookups signal a miss by their return value.
 */
#include "scripting/runtime/invoke.h"

#include <mono/metadata/appdomain.h>

#include "engine/core/exception.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/managed_exception.h"

namespace scripting {

MonoObject* invoke(MonoMethod* method, void* self, void** args) {
  if (!method) throw engine::NullReferenceException("no script method to call");
  MonoObject* failure = nullptr;
  MonoObject* result = mono_runtime_invoke(method, self, args, &failure);
  throwIfException(failure);
  return result;
}

MonoMethod* findMethod(MonoClass* klass, const char* name, int paramCount) {
  // The search starts at the class itself, so its own method wins over a base one with the same
  // name and count.
  for (MonoClass* k = klass; k; k = mono_class_get_parent(k))
    if (MonoMethod* method = mono_class_get_method_from_name(k, name, paramCount)) return method;
  return nullptr;
}

MonoMethod* virtualOf(MonoObject* object, MonoMethod* method) {
  if (!object || !method) return method;
  MonoMethod* resolved = mono_object_get_virtual_method(object, method);
  return resolved ? resolved : method;
}

MonoObject* construct(MonoClass* klass, void** args, int argCount) {
  MonoObject* object = mono_object_new(currentMonoDomain(), klass);
  if (!object) throw engine::Exception("could not allocate a " + fullNameOf(klass));
  // Looked up in this class alone, not with findMethod(): constructors are not inherited, and a
  // base's would skip this class's own initialisation.
  MonoMethod* constructor = mono_class_get_method_from_name(klass, ".ctor", argCount);
  if (!constructor)
    throw engine::Exception(fullNameOf(klass) + " has no constructor of " + std::to_string(argCount) + " parameters");
  invoke(constructor, object, args);
  return object;
}

std::string fullNameOf(MonoClass* klass) {
  if (!klass) return {};
  // A nested class has no namespace of its own in Mono, so the name grows from the outermost
  // class: Inner within A.Outer gives "A.Outer", then "A.Outer+Inner".
  if (MonoClass* outer = mono_class_get_nesting_type(klass))
    return fullNameOf(outer) + "+" + mono_class_get_name(klass);
  std::string nameSpace = mono_class_get_namespace(klass);
  return nameSpace.empty() ? mono_class_get_name(klass) : nameSpace + "." + mono_class_get_name(klass);
}

int parameterCountOf(MonoMethod* method) {
  return static_cast<int>(mono_signature_get_param_count(mono_method_signature(method)));
}

}  // namespace scripting
