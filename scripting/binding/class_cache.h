#pragma once
// Classes of the current domain looked up once per thread and domain: the per-call paths
// (boxing a struct, making an array) then cost a compare.

#include <mono/metadata/class.h>

#include <cstdint>

#include "engine/core/exception.h"
#include "scripting/runtime/domain.h"

namespace scripting {

inline Domain& currentDomainOrThrow() {
  Domain* domain = Domain::current();
  if (!domain) throw engine::InvalidOperationException("no script domain is current on this thread");
  return *domain;
}

// `Tag` distinguishes the caches; `find` runs on a miss.
template <class Tag, class Find>
MonoClass* cachedClass(Find&& find) {
  thread_local uint64_t serial = 0;
  thread_local MonoClass* klass = nullptr;
  Domain& domain = currentDomainOrThrow();
  if (serial != domain.serial()) {
    klass = find(domain);
    serial = domain.serial();
  }
  return klass;
}

}  // namespace scripting
