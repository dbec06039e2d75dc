#pragma once
// A caller's list held by reference: the ready-made animations read the caller's lists at
// every step (so changing a list during a tween redirects it) and the Catmull-Rom move
// extends its point list in place. Native callers hand over a VectorListRef; scripts their
// own lists through the script host.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/exception.h"

namespace kyFramework {

template <class T>
class ListRef {
 public:
  virtual ~ListRef() = default;
  virtual int Count() const = 0;
  // Throws ArgumentOutOfRangeException outside [0, Count).
  virtual T Get(int index) const = 0;
  // Throws ArgumentOutOfRangeException outside [0, Count].
  virtual void Insert(int index, T item) = 0;
  virtual void Add(T item) = 0;
};

template <class T>
class VectorListRef : public ListRef<T> {
 public:
  VectorListRef() = default;
  explicit VectorListRef(std::vector<T> items) : items(std::move(items)) {}

  int Count() const override { return static_cast<int>(items.size()); }
  T Get(int index) const override {
    if (index < 0 || index >= Count()) throw outOfRange();
    return items[std::size_t(index)];
  }
  void Insert(int index, T item) override {
    if (index < 0 || index > Count()) throw outOfRange();
    items.insert(items.begin() + index, std::move(item));
  }
  void Add(T item) override { items.push_back(std::move(item)); }

  std::vector<T> items;

 private:
  static engine::ArgumentOutOfRangeException outOfRange() {
    return engine::ArgumentOutOfRangeException(
        "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
  }
};

template <class T>
using ListArg = std::shared_ptr<ListRef<T>>;

template <class T>
ListArg<T> makeListRef(std::vector<T> items) {
  return std::make_shared<VectorListRef<T>>(std::move(items));
}

}  // namespace kyFramework
