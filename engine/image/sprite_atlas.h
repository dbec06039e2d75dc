#pragma once
// Sprites packed on shared textures, found by name.

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/image/sprite.h"

namespace engine {

class SpriteAtlas : public Asset {
 public:
  void add(Sprite* sprite) { sprites_.emplace_back(sprite); }
  // The first live sprite of that name, or null.
  Sprite* GetSprite(const std::string& name) const;
  int spriteCount() const { return int(sprites_.size()); }
  std::vector<Sprite*> GetSprites() const;

 protected:
  void dropReferences() override { sprites_.clear(); }

 private:
  std::vector<Ref<Sprite>> sprites_;
};

}  // namespace engine
