/*
 * Looks sprites up by scanning the list in insertion order, passing over those no longer alive.
 */
#include "engine/image/sprite_atlas.h"

namespace engine {

Sprite* SpriteAtlas::GetSprite(const std::string& name) const {
  for (auto& s : sprites_)
    if (s.alive() && s->name() == name) return s.get();
  return nullptr;
}

std::vector<Sprite*> SpriteAtlas::GetSprites() const {
  std::vector<Sprite*> out;
  for (auto& s : sprites_)
    if (s.alive()) out.push_back(s.get());
  return out;
}

}  // namespace engine
