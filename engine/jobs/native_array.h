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
// disposed at once (every later use throws) and leaves the freeing to the last lease.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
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

  // A copy of items.
  NativeArray(std::span<const T> items, Allocator allocator)
      : storage_(make(static_cast<int>(checkedLength(items.size())), allocator)) {
    std::copy(items.begin(), items.end(), storage_->items.load(std::memory_order_relaxed));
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
  // frees it only once the lease ends. A lease ends before the handle it came from.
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
  Lease Hold() const& {
    if (!storage_) throw ObjectDisposedException(kNeverCreated);
    if (!storage_->acquire()) throw ObjectDisposedException(kDisposed);
    return Lease(storage_.get());
  }
  Lease Hold() const&& = delete;  // a lease would outlive its handle

  // Marks the buffer disposed and frees the memory, or leaves that to the last lease still
  // running. Calling it again, through this handle or a copy, does nothing.
  void Dispose() const {
    if (storage_) storage_->dispose();
  }

 private:
  static constexpr const char* kNeverCreated = "The native buffer was never created.";
  static constexpr const char* kDisposed = "The native buffer has been disposed.";

  // The memory and one state word: the disposed mark in its top bit, the running leases
  // below it. Whoever sees the mark with no lease left frees the memory; the exchange of the
  // pointer makes that happen once.
  struct Storage {
    static constexpr std::uint32_t kDisposedMark = 0x80000000u;

    std::atomic<T*> items{nullptr};
    int length = 0;
    Allocator allocator = Allocator::Invalid;
    std::atomic<std::uint32_t> state{0};

    ~Storage() { delete[] items.load(std::memory_order_relaxed); }

    bool disposed() const { return (state.load(std::memory_order_acquire) & kDisposedMark) != 0; }

    T& at(int index) const {
      if (index < 0 || index >= length) {
        throw IndexOutOfRangeException("Index was outside the bounds of the array.");
      }
      return items.load(std::memory_order_relaxed)[static_cast<std::size_t>(index)];
    }
    std::span<T> span() const {
      return {items.load(std::memory_order_relaxed), static_cast<std::size_t>(length)};
    }

    // False (holding nothing) once disposed.
    bool acquire() {
      if ((state.fetch_add(1, std::memory_order_acq_rel) & kDisposedMark) == 0) return true;
      release();
      return false;
    }
    void release() {
      if (state.fetch_sub(1, std::memory_order_acq_rel) == (kDisposedMark | 1u)) free();
    }
    void dispose() {
      const std::uint32_t before = state.fetch_or(kDisposedMark, std::memory_order_acq_rel);
      if (before == 0) free();  // not disposed before, and no lease running
    }
    void free() { delete[] items.exchange(nullptr, std::memory_order_acq_rel); }
  };

  static std::size_t checkedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(INT32_MAX)) {
      throw ArgumentOutOfRangeException("length", "A native buffer holds at most 2147483647 entries.");
    }
    return size;
  }

  static std::shared_ptr<Storage> make(int length, Allocator allocator) {
    if (length < 0) throw ArgumentOutOfRangeException("length", "The length must not be negative.");
    if (allocator == Allocator::Invalid || allocator == Allocator::None) {
      throw ArgumentException("A native buffer needs a valid allocator.");
    }
    auto storage = std::make_shared<Storage>();
    storage->items.store(new T[static_cast<std::size_t>(length)](), std::memory_order_relaxed);
    storage->length = length;
    storage->allocator = allocator;
    return storage;
  }

  Storage& live() const {
    if (!storage_) throw ObjectDisposedException(kNeverCreated);
    if (storage_->disposed()) throw ObjectDisposedException(kDisposed);
    return *storage_;
  }

  std::shared_ptr<Storage> storage_;
};

}  // namespace engine
