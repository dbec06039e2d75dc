#pragma once
// GcHandle: native code's hold on a script object across frames. The collector moves objects
// and scans only native stacks, so a MonoObject* kept anywhere else must be a GC handle.
//
// Every handle is recorded by the domain its object lives in; the domain frees the ones
// still held before it unloads (Mono must not unload a domain with live handles into it).
// A handle whose domain is gone reads as empty, and releasing it then does nothing.

#include <mono/metadata/object.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/core/ordered_dictionary.h"

namespace scripting {

// The live handles of one domain.
class HandleRegistry {
 public:
  // 0 when the registry is closed (its domain unloaded or unloading).
  uint32_t add(MonoObject* object, bool weak);
  void release(uint32_t handle);
  // Frees every handle still held and refuses new ones.
  void close();
  bool closed() const { return closed_.load(std::memory_order_acquire); }
  std::size_t count() const;

 private:
  mutable std::mutex mutex_;
  engine::OrderedDictionary<uint32_t, bool> live_;
  std::atomic<bool> closed_{false};
};

class GcHandle {
 public:
  enum class Kind { Strong, Weak };

  GcHandle() = default;
  // A handle in the object's own domain; an empty handle for null.
  explicit GcHandle(MonoObject* object, Kind kind = Kind::Strong);
  GcHandle(GcHandle&& other) noexcept;
  GcHandle& operator=(GcHandle&& other) noexcept;
  GcHandle(const GcHandle&) = delete;
  GcHandle& operator=(const GcHandle&) = delete;
  ~GcHandle() { reset(); }

  // The object; null when empty, released, collected (weak) or its domain is gone.
  MonoObject* target() const {
    if (!handle_ || registry_->closed()) return nullptr;
    return mono_gchandle_get_target(handle_);
  }
  bool empty() const { return target() == nullptr; }
  void reset();

 private:
  std::shared_ptr<HandleRegistry> registry_;
  uint32_t handle_ = 0;
};

}  // namespace scripting
