#pragma once
// A theme as a data asset: sprites by tag name. The scripts load such assets and receive
// them in callbacks; the module only declares them, and registers the class for bundles
// ({"type": "data", "class": "UITheme", "data": {"spriteTags": [{"tagName", "tagSprite"}]}}).

#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/core/ref.h"
#include "engine/image/sprite.h"

struct SpriteThemeTag {
  std::string tagName;
  engine::Ref<engine::Sprite> tagSprite;
};

class UITheme : public engine::DataAsset {
 public:
  std::vector<SpriteThemeTag> spriteTags;

  // Lets bundles hold themes.
  static void Register();
};
