#pragma once
// Pool_Class: a first-in first-out pool of reusable objects, without a size limit. Objects
// are handed back as they were recycled; callers reset them.

#include <deque>
#include <memory>

namespace kyFramework {

template <class T>
class Pool_Class {
 public:
  std::deque<std::shared_ptr<T>> queue;

  // The object recycled longest ago, or a new one when the pool is empty.
  std::shared_ptr<T> NewT() {
    if (queue.empty()) return std::make_shared<T>();
    std::shared_ptr<T> t = std::move(queue.front());
    queue.pop_front();
    return t;
  }

  // Queues t as it is. Null and an object already queued are accepted: each caller
  // recycles an object once, after its last use.
  void Recycle(std::shared_ptr<T> t) { queue.push_back(std::move(t)); }
};

}  // namespace kyFramework
