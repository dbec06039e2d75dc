#pragma once
// FieldLock: the lock of a record whose fields one thread may replace while another copies
// them, as game scripts on several threads may do with a job's records. A field holds buffer
// handles, whose shared counts a copy and a replacement both change, so the two may not
// overlap. The lock is held only while fields are copied or swapped, or for one short call
// on the record, so a waiter spins (yielding) rather than sleeps. A copy or an assignment of
// a record gives it no lock but its own.

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

class FieldLock {
 public:
  FieldLock() = default;
  FieldLock(const FieldLock&) noexcept {}
  FieldLock& operator=(const FieldLock&) noexcept { return *this; }

  void lock() const noexcept {
    while (held_.exchange(true, std::memory_order_acquire)) {
      while (held_.load(std::memory_order_relaxed)) std::this_thread::yield();
    }
  }
  void unlock() const noexcept { held_.store(false, std::memory_order_release); }

  // Runs step (which copies, swaps or uses the record's fields) while no other thread does;
  // its result.
  template <class Step>
  auto whileLocked(Step&& step) const {
    const std::lock_guard<const FieldLock> guard(*this);
    return step();
  }

  // A copy of one of the record's fields.
  template <class Field>
  Field read(const Field& field) const {
    const std::lock_guard<const FieldLock> guard(*this);
    return field;
  }

  // Puts value in one of the record's fields; what the field held is dropped once the lock
  // is let go.
  template <class Field>
  void replace(Field& field, Field value) const {
    whileLocked([&] { std::swap(field, value); });
  }

 private:
  // On a cache line of its own: a job's worker takes the lock at each batch while the thread
  // that scheduled it reads the fields beside it, which would otherwise move between them.
  alignas(64) mutable std::atomic<bool> held_{false};
};

}  // namespace engine
