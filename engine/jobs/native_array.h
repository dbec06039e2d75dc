#pragma once
// NativeArray<T>: a fixed-size buffer outside any script heap, made with an allocator label.
// Copies of the handle share the memory, as the scripts' copies of the record do. Every
// index is checked, Dispose frees the memory once (later calls do nothing, whichever copy
// makes them), and any use after that throws instead of touching freed memory.
//
// A buffer is used by one thread at a time: a job owns the buffers it was given until the
// thread that scheduled it has completed it.

#include <algorithm>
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
 public:
  // A handle to no buffer: IsCreated() is false and every use throws.
  NativeArray() = default;

  // length entries, each value-initialised (zero for the plain records kept here).
  NativeArray(int length, Allocator allocator) : storage_(make(length, allocator)) {}

  // A copy of items.
  NativeArray(std::span<const T> items, Allocator allocator)
      : storage_(make(static_cast<int>(checkedLength(items.size())), allocator)) {
    std::copy(items.begin(), items.end(), storage_->items.get());
  }

  // Made and not yet disposed.
  bool IsCreated() const { return storage_ && !storage_->disposed; }

  int Length() const { return live().length; }
  Allocator allocator() const { return live().allocator; }

  // Entry index; outside [0, Length) throws IndexOutOfRangeException.
  T& operator[](int index) const {
    Storage& s = live();
    if (index < 0 || index >= s.length) {
      throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    return s.items[static_cast<std::size_t>(index)];
  }

  // The whole buffer; valid until it is disposed.
  std::span<T> AsSpan() const {
    Storage& s = live();
    return {s.items.get(), static_cast<std::size_t>(s.length)};
  }

  // Overwrites every entry; the lengths must match.
  void CopyFrom(std::span<const T> items) const {
    Storage& s = live();
    if (items.size() != static_cast<std::size_t>(s.length)) {
      throw ArgumentException("The source and the buffer differ in length: " + std::to_string(items.size()) + " and " +
                              std::to_string(s.length) + ".");
    }
    std::copy(items.begin(), items.end(), s.items.get());
  }

  std::vector<T> ToArray() const {
    const std::span<T> items = AsSpan();
    return {items.begin(), items.end()};
  }

  // Frees the memory. Calling it again, through this handle or a copy, does nothing.
  void Dispose() const {
    if (!storage_ || storage_->disposed) return;
    storage_->disposed = true;
    storage_->items.reset();
    storage_->length = 0;
  }

 private:
  struct Storage {
    std::unique_ptr<T[]> items;
    int length = 0;
    Allocator allocator = Allocator::Invalid;
    bool disposed = false;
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
    storage->items = std::make_unique<T[]>(static_cast<std::size_t>(length));
    storage->length = length;
    storage->allocator = allocator;
    return storage;
  }

  Storage& live() const {
    if (!storage_) throw ObjectDisposedException("The native buffer was never created.");
    if (storage_->disposed) throw ObjectDisposedException("The native buffer has been disposed.");
    return *storage_;
  }

  std::shared_ptr<Storage> storage_;
};

}  // namespace engine
