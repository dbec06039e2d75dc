#pragma once
// State that an engine part keeps per player (the loaded bundles and assets, the web request
// queue), made on first use and released when the player ends, after its game objects, in
// the reverse order of first use.

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Player;

class PlayerService {
 public:
  virtual ~PlayerService() = default;
};

class PlayerServices {
 public:
  PlayerServices() = default;
  PlayerServices(const PlayerServices&) = delete;
  PlayerServices& operator=(const PlayerServices&) = delete;
  ~PlayerServices() { clear(); }

  // T is made as T(Player&) the first time it is asked for.
  template <class T>
  T& get(Player& player) {
    for (auto& [type, service] : services_)
      if (*type == typeid(T)) return static_cast<T&>(*service);
    auto made = std::make_unique<T>(player);
    T& raw = *made;
    services_.emplace_back(&typeid(T), std::move(made));
    return raw;
  }

  template <class T>
  T* find() const {
    for (auto& [type, service] : services_)
      if (*type == typeid(T)) return static_cast<T*>(service.get());
    return nullptr;
  }

  void clear() {
    // A service's destructor may still ask for another one, so take them out one by one.
    while (!services_.empty()) {
      auto last = std::move(services_.back().second);
      services_.pop_back();
      last.reset();
    }
  }

 private:
  std::vector<std::pair<const std::type_info*, std::unique_ptr<PlayerService>>> services_;
};

}  // namespace engine
