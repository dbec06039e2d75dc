/*
 * Registers a loader under the class name "UITheme" that builds a theme asset from a bundle's JSON
 * fields, or sets an error text and returns null.
 */
#include "module/ui/ui_theme.h"

#include "engine/content/asset_reference.h"
#include "engine/content/asset_store.h"

void UITheme::Register() {
  engine::DataAsset::Register(
      "UITheme", [](const Json& fields, const engine::AssetResolver& refs, std::string& error) -> engine::DataAsset* {
        auto tags = fields.find("spriteTags");
        // A missing spriteTags is accepted and leaves the theme empty.
        if (!fields.is_object() || (tags != fields.end() && !tags->is_array())) {
          error = "a theme's spriteTags is an array";
          return nullptr;
        }
        auto* theme = engine::AssetStore::current().create<UITheme>();
        if (tags == fields.end()) return theme;
        for (const Json& tag : *tags) {
          // An element that is not an object still adds an entry with default values, so [5,
          // {"tagName": "a"}] gives two entries, the first with an empty name.
          SpriteThemeTag read;
          if (tag.is_object()) {
            if (auto name = tag.find("tagName"); name != tag.end() && name->is_string())
              read.tagName = name->get<std::string>();
            if (auto sprite = tag.find("tagSprite"); sprite != tag.end())
              read.tagSprite = engine::Ref<engine::Sprite>(refs.resolve<engine::Sprite>(*sprite));
          }
          theme->spriteTags.push_back(std::move(read));
        }
        return theme;
      });
}
