#pragma once
// The tweeners of one scheduler key, in order. Most keys hold one tweener, so the first one
// is kept inline: walking a table of such lists touches the table and the tweeners only.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "module/framework/ky_tweener.h"

namespace kyFramework {

class TweenerList {
 public:
  using Element = std::shared_ptr<ky_tweener>;

  TweenerList() = default;
  explicit TweenerList(Element first) { push_back(std::move(first)); }

  std::size_t size() const { return first_ ? 1 + more_.size() : 0; }
  bool empty() const { return !first_; }
  const Element& operator[](std::size_t i) const { return i == 0 ? first_ : more_[i - 1]; }

  void push_back(Element tweener) {
    if (!first_)
      first_ = std::move(tweener);
    else
      more_.push_back(std::move(tweener));
  }

  void append(const TweenerList& other) {
    for (std::size_t i = 0; i < other.size(); ++i) push_back(other[i]);
  }

  // Removes the first occurrence of the tweener; false when it is not in the list.
  bool erase(const ky_tweener* tweener) {
    if (!first_) return false;
    if (first_.get() == tweener) {
      if (more_.empty()) {
        first_.reset();
      } else {
        first_ = std::move(more_.front());
        more_.erase(more_.begin());
      }
      return true;
    }
    for (auto it = more_.begin(); it != more_.end(); ++it) {
      if (it->get() == tweener) {
        more_.erase(it);
        return true;
      }
    }
    return false;
  }

  // A copy of the elements, for walks that change the list.
  std::vector<Element> elements() const {
    std::vector<Element> out;
    out.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) out.push_back((*this)[i]);
    return out;
  }

 private:
  Element first_;
  std::vector<Element> more_;  // the elements after the first
};

}  // namespace kyFramework
