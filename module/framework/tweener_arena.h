#pragma once
// Where tween clocks live. A clock is aligned to a cache line so that an advance reads one
// line of it; the general heap pads every such block by most of a line more, and scatters
// clocks made in a row. The arena hands out the blocks of shared clocks (the shared
// pointer's count and the clock together) from slabs of equal slots, one after the other,
// and takes them back for reuse. Its slabs stay for the life of the process. Blocks may be
// freed on any thread (a script runtime may drop the last reference on its own thread).

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace kyFramework::tweener_arena_detail {

// Free slots of one size and alignment, taken from slabs of kSlabSlots slots.
template <std::size_t Size, std::size_t Align>
class Slots {
 public:
  static Slots& instance() {
    // Never destroyed: a block may be freed by a static destructor after this one ran.
    static Slots* slots = new Slots;
    return *slots;
  }

  void* take() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (free_.empty()) refill();
    void* slot = free_.back();
    free_.pop_back();
    return slot;
  }

  void give(void* slot) {
    std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(slot);
  }

 private:
  static constexpr std::size_t kSlot = (Size + Align - 1) / Align * Align;
  static constexpr std::size_t kSlabSlots = 256;

  // A new slab's slots, handed out from its start on.
  void refill() {
    auto* slab = static_cast<std::byte*>(::operator new(kSlot* kSlabSlots, std::align_val_t(Align)));
    slabs_.push_back(slab);
    // Room for every slot there is: giving a slot back never allocates.
    free_.reserve(slabs_.size() * kSlabSlots);
    for (std::size_t i = kSlabSlots; i-- > 0;) free_.push_back(slab + i * kSlot);
  }

  std::mutex mutex_;
  std::vector<void*> free_;
  std::vector<std::byte*> slabs_;  // kept for the life of the process
};

}  // namespace kyFramework::tweener_arena_detail

namespace kyFramework {

// The allocator std::allocate_shared uses for clocks: single blocks come from the arena,
// anything else from the general heap.
template <class T>
class TweenerArenaAllocator {
 public:
  using value_type = T;

  TweenerArenaAllocator() = default;
  template <class U>
  TweenerArenaAllocator(const TweenerArenaAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n == 1) return static_cast<T*>(slots().take());
    return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n == 1)
      slots().give(p);
    else
      ::operator delete(p, std::align_val_t(alignof(T)));
  }

  template <class U>
  bool operator==(const TweenerArenaAllocator<U>&) const noexcept {
    return true;
  }

 private:
  static tweener_arena_detail::Slots<sizeof(T), alignof(T)>& slots() {
    return tweener_arena_detail::Slots<sizeof(T), alignof(T)>::instance();
  }
};

}  // namespace kyFramework
