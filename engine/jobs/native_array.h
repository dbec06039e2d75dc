#pragma once
// NativeArray<T>: a fixed-size buffer outside any script heap, made with an allocator label.
// Copies of the handle share the memory, as the scripts' copies of the record do. Every
// index is checked, Dispose frees the memory once (later calls do nothing, whichever copy
// makes them), and any use after that throws instead of touching freed memory.
//
// Native code uses a buffer from one thread at a time: a job owns the buffers it was given
// until the thread that scheduled it has completed it. Scripts may touch one buffer from
// several threads, one of them disposing it while another writes: their accesses go through
// a Lease, which keeps the memory while it lives. A Dispose during a lease makes the buffer
// disposed at once (every later use throws) and leaves the freeing to the last lease. A lease
// shares the buffer with the handles, so it also outlives the handle it came from: a record's
// field replaced meanwhile drops only its own share. Handles and leases are counted in one
// word, so that a lease costs one atomic step to take and one to end.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/exception.h"
#include "engine/jobs/allocator.h"
#include "engine/jobs/object_disposed_exception.h"

namespace engine {

template <class T>
class NativeArray {
  struct Storage;

 public:
  // A handle to no buffer: IsCreated() is false and every use throws.
  NativeArray() = default;

  // length entries, each value-initialised (zero for the plain records kept here).
  NativeArray(int length, Allocator allocator) : storage_(make(length, allocator)) {}

  NativeArray(const NativeArray& other) noexcept : storage_(other.storage_) {
    if (storage_) storage_->addHandle();
  }
  NativeArray(NativeArray&& other) noexcept : storage_(std::exchange(other.storage_, nullptr)) {}
  NativeArray& operator=(NativeArray other) noexcept {
    std::swap(storage_, other.storage_);
    return *this;
  }
  ~NativeArray() {
    if (storage_) storage_->dropHandle();
  }

  // A copy of items.
  NativeArray(std::span<const T> items, Allocator allocator)
      : storage_(make(static_cast<int>(checkedLength(items.size())), allocator)) {
    std::copy(items.begin(), items.end(), storage_->items);
  }

  // Made and not yet disposed.
  bool IsCreated() const { return storage_ && !storage_->disposed(); }

  int Length() const { return live().length; }
  Allocator allocator() const { return live().allocator; }

  // Entry index; outside [0, Length) throws IndexOutOfRangeException.
  T& operator[](int index) const { return live().at(index); }

  // The whole buffer; valid until it is disposed.
  std::span<T> AsSpan() const { return live().span(); }

  // Overwrites every entry; the lengths must match.
  void CopyFrom(std::span<const T> items) const {
    const Lease lease = Hold();
    const std::span<T> own = lease.AsSpan();
    if (items.size() != own.size()) {
      throw ArgumentException("The source and the buffer differ in length: " + std::to_string(items.size()) + " and " +
                              std::to_string(own.size()) + ".");
    }
    std::copy(items.begin(), items.end(), own.begin());
  }

  std::vector<T> ToArray() const {
    const Lease lease = Hold();
    const std::span<T> items = lease.AsSpan();
    return {items.begin(), items.end()};
  }

  // The memory held for an access from any thread: a Dispose meanwhile, from any thread,
  // frees it only once the lease ends, and so does dropping the last handle.
  class Lease {
   public:
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { storage_->release(); }

    // Entries as the buffer's own; they stay valid while the lease lives, disposed or not.
    T& operator[](int index) const { return storage_->at(index); }
    std::span<T> AsSpan() const { return storage_->span(); }

   private:
    friend class NativeArray;
    explicit Lease(Storage* storage) : storage_(storage) {}
    Storage* storage_;
  };

  // A lease on the buffer; a buffer never made or already disposed throws
  // ObjectDisposedException.
  Lease Hold() const {
    if (!storage_) throw ObjectDisposedException(kNeverCreated);
    if (!storage_->acquire()) throw ObjectDisposedException(kDisposed);
    return Lease(storage_);
  }

  // Marks the buffer disposed and frees the memory, or leaves that to the last lease still
  // running. Calling it again, through this handle or a copy, does nothing.
  void Dispose() const {
    if (storage_) storage_->dispose();
  }

 private:
  static constexpr const char* kNeverCreated = "The native buffer was never created.";
  static constexpr const char* kDisposed = "The native buffer has been disposed.";

  // The memory and one state word: the handles in its top half, then the disposed mark, then
  // the running leases. No lease starts once the mark is set, so exactly one step leaves the
  // word marked with no lease: that step's maker frees the memory. The step that leaves no
  // handle and no lease deletes the storage (with the memory, if never disposed). A step's
  // maker touches the storage afterwards only when it is that last one: the memory to free
  // is read before.
  struct Storage {
    static constexpr std::uint64_t kHandle = std::uint64_t{1} << 32;
    static constexpr std::uint64_t kDisposedMark = std::uint64_t{1} << 31;
    static constexpr std::uint64_t kLeases = kDisposedMark - 1;

    T* items = nullptr;
    int length = 0;
    Allocator allocator = Allocator::Invalid;
    std::atomic<std::uint64_t> state{kHandle};  // made for one handle

    bool disposed() const { return (state.load(std::memory_order_acquire) & kDisposedMark) != 0; }

    T& at(int index) const {
      if (index < 0 || index >= length) {
        throw IndexOutOfRangeException("Index was outside the bounds of the array.");
      }
      return items[static_cast<std::size_t>(index)];
    }
    std::span<T> span() const { return {items, static_cast<std::size_t>(length)}; }

    // A new handle comes from one that lives, so the storage cannot go meanwhile.
    void addHandle() { state.fetch_add(kHandle, std::memory_order_relaxed); }
    void dropHandle() {
      const std::uint64_t after = state.fetch_sub(kHandle, std::memory_order_acq_rel) - kHandle;
      if (after < kHandle && (after & kLeases) == 0) destroy(after);
    }

    // False (holding nothing) once disposed.
    bool acquire() {
      std::uint64_t now = state.load(std::memory_order_relaxed);
      do {
        if ((now & kDisposedMark) != 0) return false;
      } while (!state.compare_exchange_weak(now, now + 1, std::memory_order_acq_rel, std::memory_order_relaxed));
      return true;
    }
    void release() {
      T* const memory = items;
      const std::uint64_t after = state.fetch_sub(1, std::memory_order_acq_rel) - 1;
      if ((after & kLeases) != 0) return;
      if ((after & kDisposedMark) != 0) delete[] memory;  // the last lease of a disposed buffer
      if (after < kHandle) destroy(after);
    }
    void dispose() {
      T* const memory = items;
      const std::uint64_t before = state.fetch_or(kDisposedMark, std::memory_order_acq_rel);
      if ((before & (kDisposedMark | kLeases)) == 0) delete[] memory;  // not disposed before, and no lease running
    }

    // No handle and no lease is left (after is the word the last step left).
    void destroy(std::uint64_t after) {
      if ((after & kDisposedMark) == 0) delete[] items;
      delete this;
    }
  };

  static std::size_t checkedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(INT32_MAX)) {
      throw ArgumentOutOfRangeException("length", "A native buffer holds at most 2147483647 entries.");
    }
    return size;
  }

  static Storage* make(int length, Allocator allocator) {
    if (length < 0) throw ArgumentOutOfRangeException("length", "The length must not be negative.");
    if (allocator == Allocator::Invalid || allocator == Allocator::None) {
      throw ArgumentException("A native buffer needs a valid allocator.");
    }
    auto storage = std::make_unique<Storage>();
    storage->items = new T[static_cast<std::size_t>(length)]();
    storage->length = length;
    storage->allocator = allocator;
    return storage.release();
  }

  Storage& live() const {
    if (!storage_) throw ObjectDisposedException(kNeverCreated);
    if (storage_->disposed()) throw ObjectDisposedException(kDisposed);
    return *storage_;
  }

  Storage* storage_ = nullptr;
};

}  // namespace engine
