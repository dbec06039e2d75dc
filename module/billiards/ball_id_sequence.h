#pragma once
// The identifiers of the balls of an array that pass a test, evaluated while it is walked:
// each walk reads the array as it is then. The sequence keeps the array alive, so it stays
// valid for as long as anyone holds it, and a walk notices an array that shrank under it.

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "module/billiards/managed_array.h"
#include "module/billiards/objects/ball.h"

namespace ovk {

class BallIdSequence {
 public:
  using Test = std::function<bool(const objects::Ball&)>;

  BallIdSequence(Array<objects::Ball> balls, Test test)
      : balls_(std::move(balls)), test_(std::make_shared<const Test>(std::move(test))) {}

  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = int;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    int operator*() const { return (*balls_)[index_].Identifier; }
    iterator& operator++() {
      ++index_;
      settle();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return index_ >= balls_->size(); }

   private:
    friend class BallIdSequence;
    iterator(Array<objects::Ball> balls, std::shared_ptr<const Test> test)
        : balls_(std::move(balls)), test_(std::move(test)) {
      settle();
    }
    // On the next ball from index_ that passes, or past the end.
    void settle() {
      while (index_ < balls_->size() && !(*test_)((*balls_)[index_])) ++index_;
    }

    Array<objects::Ball> balls_;
    std::shared_ptr<const Test> test_;
    std::size_t index_ = 0;
  };

  // A missing array fails here, when the walk starts.
  iterator begin() const {
    require(balls_);
    return iterator(balls_, test_);
  }
  std::default_sentinel_t end() const { return {}; }

  std::vector<int> ToList() const {
    std::vector<int> ids;
    for (int id : *this) ids.push_back(id);
    return ids;
  }

 private:
  Array<objects::Ball> balls_;
  std::shared_ptr<const Test> test_;
};

}  // namespace ovk
