#pragma once
// The keyed table of the whole project: a hash table whose entries live in numbered slots.
//
// Slot rule: a new key takes the most recently freed slot, otherwise a new slot after the
// last one; replacing the value of a present key keeps its slot; Clear frees every slot, so
// new keys fill slots from 0 again. Enumeration visits the slots in order, which is
// insertion order while nothing has been removed. Lookup is O(1): a hash index points into
// the slots.
//
// Enumeration is checked: adding, removing or clearing (a change of the key set) while an
// iterator is in use makes that iterator throw InvalidOperationException at its next step
// or dereference. Replacing the value of a present key is not such a change. Insertions may
// move entries in memory, so references to values are only good until the next insertion.
//
// Hash and KeyEqual may throw (a script object's own hash or equality); the table is then
// left as it was.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/exception.h"

namespace engine {

template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>>
class OrderedDictionary {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using size_type = std::size_t;

 private:
  static constexpr int kNone = -1;
  static constexpr bool kNothrowFunctors =
      std::is_nothrow_copy_assignable_v<Hash> && std::is_nothrow_copy_assignable_v<KeyEqual>;

  struct Slot {
    std::optional<value_type> entry;  // empty while the slot is free
    std::size_t hash = 0;
    int next = kNone;  // the next slot of the same bucket, or of the free list
  };

  template <bool Const>
  class Iterator {
    using Table = std::conditional_t<Const, const OrderedDictionary, OrderedDictionary>;

   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = OrderedDictionary::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;

    Iterator() = default;
    // A mutable iterator converts to a const one.
    template <bool OtherConst>
    requires(Const && !OtherConst) Iterator(const Iterator<OtherConst>& other)
        : table_(other.table_), index_(other.index_), version_(other.version_) {}

    reference operator*() const {
      check();
      return *table_->slots_[std::size_t(index_)].entry;
    }
    pointer operator->() const { return &**this; }
    Iterator& operator++() {
      check();
      index_ = table_->nextUsed(index_ + 1);
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    friend class OrderedDictionary;
    template <bool>
    friend class Iterator;
    Iterator(Table* table, int index) : table_(table), index_(index), version_(table->version_) {}
    void check() const {
      if (table_->version_ != version_)
        throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
    }

    Table* table_ = nullptr;
    int index_ = 0;
    std::uint64_t version_ = 0;
  };

 public:
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  OrderedDictionary() = default;
  explicit OrderedDictionary(Hash hash, KeyEqual equal = KeyEqual())
      : hash_(std::move(hash)), equal_(std::move(equal)) {}
  OrderedDictionary(const OrderedDictionary&) = default;
  OrderedDictionary& operator=(const OrderedDictionary& other) {
    if (this != &other) {
      OrderedDictionary copy(other);
      takeFrom(copy);
    }
    return *this;
  }
  // The source is left empty and usable.
  OrderedDictionary(OrderedDictionary&& other) noexcept(kNothrowFunctors) { takeFrom(other); }
  OrderedDictionary& operator=(OrderedDictionary&& other) noexcept(kNothrowFunctors) {
    if (this != &other) takeFrom(other);
    return *this;
  }

  // Entries in the given order; a repeated key throws ArgumentException.
  OrderedDictionary(std::initializer_list<value_type> entries) {
    for (const auto& e : entries) Add(e.first, e.second);
  }

  int Count() const { return int(slots_.size()) - freeCount_; }
  // Changes whenever keys come or go or the table takes another's content (a value
  // replaced in place leaves it): while it stands, each value stays at its address.
  std::uint64_t version() const { return version_; }
  size_type size() const { return size_type(Count()); }
  bool empty() const { return Count() == 0; }

  // Throws ArgumentException when the key is present.
  void Add(const K& key, V value) {
    std::size_t h = hash_(key);
    if (findSlot(key, h) != kNone) throw ArgumentException("An item with the same key has already been added.");
    insertNew(key, std::move(value), h);
  }

  // Adds the key, or replaces its value in place; returns true when the key was new.
  bool Set(const K& key, V value) {
    std::size_t h = hash_(key);
    int index = findSlot(key, h);
    if (index != kNone) {
      slots_[std::size_t(index)].entry->second = std::move(value);
      return false;
    }
    insertNew(key, std::move(value), h);
    return true;
  }

  // Adds the key unless it is present; returns whether it was added.
  bool TryAdd(const K& key, V value) {
    std::size_t h = hash_(key);
    if (findSlot(key, h) != kNone) return false;
    insertNew(key, std::move(value), h);
    return true;
  }

  // The value of a present key; throws KeyNotFoundException otherwise.
  V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
  const V& at(const K& key) const {
    const V* value = find(key);
    if (!value) throw KeyNotFoundException("The given key was not present in the dictionary.");
    return *value;
  }

  // The value of a present key, or null.
  V* find(const K& key) { return const_cast<V*>(std::as_const(*this).find(key)); }
  const V* find(const K& key) const {
    int index = findSlot(key, hash_(key));
    return index == kNone ? nullptr : &slots_[std::size_t(index)].entry->second;
  }

  bool TryGetValue(const K& key, V& value) const {
    const V* found = find(key);
    if (!found) return false;
    value = *found;
    return true;
  }

  V GetValueOrDefault(const K& key, V fallback = V()) const {
    const V* found = find(key);
    return found ? *found : std::move(fallback);
  }

  bool ContainsKey(const K& key) const { return find(key) != nullptr; }

  bool ContainsValue(const V& value) const requires std::equality_comparable<V> {
    for (const auto& entry : *this)
      if (entry.second == value) return true;
    return false;
  }

  // Frees the key's slot, which the next new key takes; false when the key is absent.
  bool Remove(const K& key) { return removeKey(key, nullptr); }
  // Also hands out the removed value.
  bool Remove(const K& key, V& removed) { return removeKey(key, &removed); }

  void Clear() {
    if (slots_.empty()) return;
    slots_.clear();
    std::fill(buckets_.begin(), buckets_.end(), kNone);
    freeList_ = kNone;
    freeCount_ = 0;
    ++version_;
  }

  iterator begin() { return iterator(this, nextUsed(0)); }
  iterator end() { return iterator(this, int(slots_.size())); }
  const_iterator begin() const { return const_iterator(this, nextUsed(0)); }
  const_iterator end() const { return const_iterator(this, int(slots_.size())); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  // Copies of the keys and of the values, in slot order.
  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(size());
    for (const auto& entry : *this) keys.push_back(entry.first);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    values.reserve(size());
    for (const auto& entry : *this) values.push_back(entry.second);
    return values;
  }

 private:
  // Iterators over either table's old content end: both versions move past every earlier one.
  void takeFrom(OrderedDictionary& other) noexcept(kNothrowFunctors) {
    std::uint64_t version = std::max(version_, other.version_) + 1;
    slots_ = std::move(other.slots_);
    buckets_ = std::move(other.buckets_);
    bucketBits_ = other.bucketBits_;
    freeList_ = other.freeList_;
    freeCount_ = other.freeCount_;
    hash_ = other.hash_;
    equal_ = other.equal_;
    version_ = version;
    other.slots_.clear();
    other.buckets_.clear();
    other.bucketBits_ = 0;
    other.freeList_ = kNone;
    other.freeCount_ = 0;
    ++other.version_;  // iterators over the moved content end
  }

  std::size_t bucketOf(std::size_t h) const {
    // Fibonacci hashing spreads hashes that differ only in their high bits (identity hashes
    // of pointers and integers).
    return std::size_t((std::uint64_t(h) * 0x9E3779B97F4A7C15ull) >> (64 - bucketBits_));
  }

  int findSlot(const K& key, std::size_t h) const {
    if (buckets_.empty()) return kNone;
    for (int i = buckets_[bucketOf(h)]; i != kNone; i = slots_[std::size_t(i)].next) {
      const Slot& s = slots_[std::size_t(i)];
      if (s.hash == h && equal_(s.entry->first, key)) return i;
    }
    return kNone;
  }

  int nextUsed(int from) const {
    int n = int(slots_.size());
    while (from < n && !slots_[std::size_t(from)].entry) ++from;
    return from;
  }

  void insertNew(const K& key, V&& value, std::size_t h) {
    int index;
    if (freeList_ != kNone) {
      index = freeList_;
      Slot& s = slots_[std::size_t(index)];
      s.entry.emplace(key, std::move(value));  // may throw; the slot stays free
      freeList_ = s.next;
      --freeCount_;
    } else {
      slots_.emplace_back();
      index = int(slots_.size()) - 1;
      try {
        slots_.back().entry.emplace(key, std::move(value));
      } catch (...) {
        slots_.pop_back();
        throw;
      }
    }
    slots_[std::size_t(index)].hash = h;
    if (size() > buckets_.size())
      rehash();  // links the new entry along with the others
    else
      link(index, h);
    ++version_;
  }

  void link(int index, std::size_t h) {
    std::size_t b = bucketOf(h);
    slots_[std::size_t(index)].next = buckets_[b];
    buckets_[b] = index;
  }

  // Doubles the bucket index and relinks every used slot; free slots keep their links.
  void rehash() {
    bucketBits_ = bucketBits_ < 3 ? 3 : bucketBits_ + 1;
    buckets_.assign(std::size_t(1) << bucketBits_, kNone);
    for (int i = 0; i < int(slots_.size()); ++i)
      if (slots_[std::size_t(i)].entry) link(i, slots_[std::size_t(i)].hash);
  }

  bool removeKey(const K& key, V* removed) {
    if (buckets_.empty()) return false;
    std::size_t h = hash_(key);
    std::size_t b = bucketOf(h);
    int previous = kNone;
    for (int i = buckets_[b]; i != kNone; previous = i, i = slots_[std::size_t(i)].next) {
      Slot& s = slots_[std::size_t(i)];
      if (s.hash != h || !equal_(s.entry->first, key)) continue;
      if (previous == kNone)
        buckets_[b] = s.next;
      else
        slots_[std::size_t(previous)].next = s.next;
      if (removed) *removed = std::move(s.entry->second);
      s.entry.reset();
      s.next = freeList_;
      freeList_ = i;
      ++freeCount_;
      ++version_;
      return true;
    }
    return false;
  }

  std::vector<Slot> slots_;
  std::vector<int> buckets_;
  int bucketBits_ = 0;
  int freeList_ = kNone;
  int freeCount_ = 0;
  std::uint64_t version_ = 0;
  [[no_unique_address]] Hash hash_;
  [[no_unique_address]] KeyEqual equal_;
};

}  // namespace engine
