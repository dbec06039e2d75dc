#include "scripting/binding/icall.h"

namespace scripting {

void raiseCurrentFailure() noexcept {
  MonoException* managed = nullptr;
  try {
    managed = toManagedException(std::current_exception());
  } catch (...) {
    // Making the managed exception failed too (out of memory): nothing better to raise.
  }
  if (managed) mono_runtime_set_pending_exception(managed, /*overwrite=*/0);
}

MonoClass* boundMonoClass(Domain& domain, const std::type_info& native) {
  const BoundClass* bound = BindingTable::global().find(native);
  if (!bound) throw engine::Exception(std::string("no bound class for the native type ") + native.name());
  return domain.links().monoClassOf(*bound);
}

}  // namespace scripting
