#pragma once
// Which pairs of colliders touch, step after step, turned into enter, stay and exit
// notifications. After each simulation step the world reports the pairs touching now, in its
// own (deterministic) order; the pairs are then answered in this order: those already known,
// in the order they first touched (stay while still touching, exit once they no longer do),
// then the new ones in the order reported (enter). A pair touches through several contacts
// (a chain of edges, say) at most once.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

template <class Collider, class Extra>
class ContactPairs {
 public:
  struct Pair {
    Ref<Collider> a;
    Ref<Collider> b;
    int idA = 0;  // instance ids: the pair's key, readable after a side is destroyed
    int idB = 0;
    bool trigger = false;
    Extra extra{};  // what the world keeps per pair (its contacts this step)
  };

  // Starts a step's report.
  void beginReport() {
    current_.clear();
    index_.clear();
  }
  // A pair touching now; returns its entry of this step, to fill in (contacts and such).
  Pair& touching(Collider* a, Collider* b, bool trigger) {
    int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    if (ia > ib) {
      std::swap(a, b);
      std::swap(ia, ib);
    }
    auto [it, added] = index_.try_emplace(key(ia, ib), current_.size());
    if (!added) return current_[it->second];
    current_.push_back(Pair{Ref<Collider>(a), Ref<Collider>(b), ia, ib, trigger, Extra{}});
    return current_.back();
  }
  // Ends the report and calls answer(pair, phase) for every pair in the order above.
  template <class Answer>
  void endReport(Answer&& answer) {
    // The calls refer to pairs by place: exits to the known list of the last step, the rest
    // to the new list; both are settled before any answer runs (an answer may destroy
    // colliders or add new ones).
    std::vector<char> seen(current_.size(), 0);
    calls_.clear();
    for (std::size_t k = 0; k < known_.size(); ++k) {
      auto it = index_.find(key(known_[k].idA, known_[k].idB));
      if (it == index_.end()) {
        calls_.push_back({k, ContactPhase::Exit});
      } else {
        seen[it->second] = 1;
        calls_.push_back({it->second, ContactPhase::Stay});
      }
    }
    for (std::size_t i = 0; i < current_.size(); ++i)
      if (!seen[i]) calls_.push_back({i, ContactPhase::Enter});
    known_.swap(current_);  // known_ is now this step's list, current_ the last step's
    for (auto& [place, phase] : calls_) answer(phase == ContactPhase::Exit ? current_[place] : known_[place], phase);
    current_.clear();
  }
  // Forgets every pair (the world is going away).
  void clear() {
    known_.clear();
    current_.clear();
    index_.clear();
  }
  std::size_t size() const { return known_.size(); }

 private:
  std::vector<Pair> known_;
  std::vector<Pair> current_;
  std::vector<std::pair<std::size_t, ContactPhase>> calls_;
  // Lookup only; the order lives in the vectors.
  std::unordered_map<std::uint64_t, std::size_t> index_;

  static std::uint64_t key(int a, int b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
  }
};

}  // namespace engine
