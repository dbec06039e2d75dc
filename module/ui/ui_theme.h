#pragma once
// A theme as a data asset: sprites by tag name. The scripts load such assets and receive
// them in callbacks; the module only declares them.

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "engine/image/sprite.h"

struct SpriteThemeTag {
  std::string tagName;
  engine::Ref<engine::Sprite> tagSprite;
};

class UITheme : public engine::Asset {
 public:
  std::vector<SpriteThemeTag> spriteTags;
};
