#pragma once
// A notification of a UI element (value changed, end of edit, submit) with its listeners in
// the order they were added.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  // Returns the id that removes the listener; an empty listener is not added (id 0).
  ListenerId AddListener(Listener listener) {
    if (!listener) return 0;
    ListenerId id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  bool RemoveListener(ListenerId id) {
    return std::erase_if(listeners_, [&](auto& entry) { return entry.first == id; }) > 0;
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Calls the listeners present when it starts, in order, skipping any removed meanwhile.
  // A listener's exception ends the call and reaches the caller.
  void Invoke(Args... args) const {
    auto snapshot = listeners_;
    for (auto& [id, listener] : snapshot) {
      bool present = false;
      for (auto& entry : listeners_)
        if (entry.first == id) present = true;
      if (present) listener(args...);
    }
  }

 private:
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
