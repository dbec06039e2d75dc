#pragma once
// The current player's loaded bundles and the queue of bundle and asset loads that complete
// at the next frame's start (the frame pump), in the order they were asked for.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset_bundle.h"
#include "engine/core/player.h"

namespace engine {

class ContentService : public PlayerService {
 public:
  explicit ContentService(Player& player);
  ~ContentService() override;

  static ContentService& current();

  // Opens a bundle from its archive bytes; the loaded bundle of the same name when there
  // is one; null with the reason otherwise.
  AssetBundle* open(std::shared_ptr<const Bytes> bytes, std::string& error);
  AssetBundle* find(const std::string& name) const;
  std::vector<AssetBundle*> loaded() const;

  // Runs at the start of the next frame.
  void defer(std::function<void()> work);

 private:
  friend class AssetBundle;
  void forget(AssetBundle* bundle);
  void pump();

  Player& player_;
  std::vector<std::unique_ptr<AssetBundle>> bundles_;
  std::vector<std::unique_ptr<AssetBundle>> graveyard_;
  std::vector<std::function<void()>> queue_;
  Player::PumpId pumpId_ = 0;
};

}  // namespace engine
