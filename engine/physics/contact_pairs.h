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
    std::vector<Pair> next;
    next.reserve(current_.size());
    std::vector<char> seen(current_.size(), 0);
    std::vector<std::pair<Pair, ContactPhase>> calls;
    for (auto& known : known_) {
      auto it = index_.find(key(known.idA, known.idB));
      if (it == index_.end()) {
        calls.emplace_back(known, ContactPhase::Exit);
      } else {
        seen[it->second] = 1;
        next.push_back(current_[it->second]);
        calls.emplace_back(current_[it->second], ContactPhase::Stay);
      }
    }
    for (std::size_t i = 0; i < current_.size(); ++i) {
      if (seen[i]) continue;
      next.push_back(current_[i]);
      calls.emplace_back(current_[i], ContactPhase::Enter);
    }
    known_ = std::move(next);
    // Answers may destroy colliders or add new ones; the list is settled before any runs.
    for (auto& [pair, phase] : calls) answer(pair, phase);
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
  // Lookup only; the order lives in the vectors.
  std::unordered_map<std::uint64_t, std::size_t> index_;

  static std::uint64_t key(int a, int b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
  }
};

}  // namespace engine
