/*
 * Keeps a list of GC handles per registry, so that closing one frees whatever is still held. A
 * GcHandle takes its number from the registry of its object's domain and gives it back in reset().
 * The mutex makes the closed check and the change to the list one step.
 */
#include "scripting/runtime/gc_handle.h"

#include <utility>
#include <vector>

#include "scripting/runtime/domain.h"

namespace scripting {

uint32_t HandleRegistry::add(MonoObject* object, bool weak) {
  std::lock_guard lock(mutex_);
  if (closed()) return 0;
  uint32_t handle =
      weak ? mono_gchandle_new_weakref(object, /*track_resurrection=*/0) : mono_gchandle_new(object, /*pinned=*/0);
  live_.Set(handle, weak);
  return handle;
}

void HandleRegistry::release(uint32_t handle) {
  std::lock_guard lock(mutex_);
  if (closed()) return;
  // Only a number still listed is freed; an unknown one is ignored.
  if (live_.Remove(handle)) mono_gchandle_free(handle);
}

void HandleRegistry::close() {
  std::lock_guard lock(mutex_);
  if (closed()) return;
  closed_.store(true, std::memory_order_release);
  for (const auto& [handle, weak] : live_) mono_gchandle_free(handle);
  live_.Clear();
}

std::size_t HandleRegistry::count() const {
  std::lock_guard lock(mutex_);
  return live_.size();
}

GcHandle::GcHandle(MonoObject* object, Kind kind) {
  if (!object) return;
  registry_ = Domain::registryFor(mono_object_get_domain(object));
  // A closed registry returns 0, which leaves this handle empty.
  handle_ = registry_->add(object, kind == Kind::Weak);
}

GcHandle::GcHandle(GcHandle&& other) noexcept
    : registry_(std::move(other.registry_)), handle_(std::exchange(other.handle_, 0)) {}

GcHandle& GcHandle::operator=(GcHandle&& other) noexcept {
  if (this != &other) {
    // The old handle must go back to its own registry before registry_ is replaced, since the two
    // may differ.
    reset();
    registry_ = std::move(other.registry_);
    handle_ = std::exchange(other.handle_, 0);
  }
  return *this;
}

void GcHandle::reset() {
  if (handle_) registry_->release(handle_);
  handle_ = 0;
  registry_.reset();
}

}  // namespace scripting
