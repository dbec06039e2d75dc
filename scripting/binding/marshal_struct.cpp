/*
 * Finds a facade struct's class and refuses it when its size differs from the native type's.
 */
#include "scripting/binding/marshal_struct.h"

namespace scripting {

MonoClass* checkedStructClass(Domain& domain, const char* nameSpace, const char* name, std::size_t nativeSize) {
  MonoClass* klass = domain.facadeClass(nameSpace, name);
  uint32_t alignment = 0;
  auto managedSize = static_cast<std::size_t>(mono_class_value_size(klass, &alignment));
  // With 12 bytes against 16, say, block copies and unboxing would misplace fields or overrun the
  // value.
  if (managedSize != nativeSize)
    throw engine::Exception(std::string("the facade struct ") + nameSpace + "." + name + " has " +
                            std::to_string(managedSize) + " bytes, the native one " + std::to_string(nativeSize));
  return klass;
}

}  // namespace scripting
