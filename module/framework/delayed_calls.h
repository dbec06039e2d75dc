#pragma once
// The scheduler's delayed calls, kept in due order: by due time, equal due times in the order
// they were registered. A balanced tree keyed by (due time, registration number) keeps the
// cost of a registration, of running a call and of taking it out flat however many calls
// wait: a host that sends hundreds of thousands of messages in one frame, or a script that
// queues as many calls, pays the same per call as one that queues a few.
//
// A pass sees only the calls that stood when the previous pass ended (its merge): a call
// registered since, even one already due, waits for the next pass. A due time that is not a
// number sorts after every other and runs when the pass reaches it.

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <utility>

namespace kyFramework {

// Entry: a type with `float endTime` and `bool isRemove`.
template <class Entry>
class DelayedCalls {
 public:
  using Handle = std::shared_ptr<Entry>;

  void add(Handle entry) {
    const Order order{sortTime(entry->endTime), next_++};
    // Most calls are due after every waiting one (a host's messages, due at once): the hint
    // makes those registrations constant time.
    calls_.emplace_hint(calls_.end(), order, std::move(entry));
  }

  // Marks and takes out every call the predicate accepts.
  template <class Predicate>
  void removeIf(Predicate&& accepts) {
    for (auto it = calls_.begin(); it != calls_.end();) {
      if (accepts(*it->second)) {
        it->second->isRemove = true;
        it = calls_.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Runs every call of the last merge that is due at `now`, earliest first: run(entry) is
  // called unless the entry was cancelled, and returns false when the pass must end at once
  // (the scheduler's tables were emptied under it; no merge then). A call that has run is
  // taken out; one whose run throws stays, and the exception leaves the pass. Ends with the
  // merge.
  template <class Run>
  void runDue(float now, Run&& run) {
    auto it = calls_.begin();
    while (it != calls_.end()) {
      if (it->first.sequence >= merged_) {
        ++it;  // registered since the last pass
        continue;
      }
      const Order at = it->first;
      Handle entry = it->second;
      if (entry->endTime > now) break;
      if (!entry->isRemove && !run(*entry)) return;
      entry->isRemove = true;
      // The call may have added or cancelled calls, this one included: find the place again.
      calls_.erase(at);
      it = calls_.upper_bound(at);
    }
    merge();
  }

  // Every waiting call in due order, cancelled ones excluded.
  template <class Visit>
  void forEach(Visit&& visit) const {
    for (const auto& [order, entry] : calls_)
      if (!entry->isRemove) visit(entry);
  }

  std::size_t size() const { return calls_.size(); }
  bool empty() const { return calls_.empty(); }
  void merge() { merged_ = next_; }
  void clear() {
    calls_.clear();
    merged_ = next_;
  }

 private:
  struct Order {
    float due;
    std::uint64_t sequence;
    bool operator<(const Order& other) const {
      if (due != other.due) return due < other.due;
      return sequence < other.sequence;
    }
  };
  static float sortTime(float due) { return std::isnan(due) ? std::numeric_limits<float>::max() * 2.0f : due; }

  std::map<Order, Handle> calls_;
  std::uint64_t next_ = 0;
  std::uint64_t merged_ = 0;  // calls numbered below it were there at the last merge
};

}  // namespace kyFramework
