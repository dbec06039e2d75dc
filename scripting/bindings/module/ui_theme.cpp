// UITheme: a data asset of tagged sprites that scripts load and receive in callbacks. Its
// records (SpriteThemeTag) are written in the facade; the tags cross as two arrays.
#include "module/ui/ui_theme.h"

#include "engine/core/exception.h"
#include "scripting/binding/binding_unit.h"

namespace {

std::vector<std::string> tagNames(UITheme& theme) {
  std::vector<std::string> names;
  for (const SpriteThemeTag& tag : theme.spriteTags) names.push_back(tag.tagName);
  return names;
}
std::vector<engine::Ref<engine::Sprite>> tagSprites(UITheme& theme) {
  std::vector<engine::Ref<engine::Sprite>> sprites;
  for (const SpriteThemeTag& tag : theme.spriteTags) sprites.push_back(tag.tagSprite);
  return sprites;
}
void setTags(UITheme& theme, const std::vector<std::string>& names,
             const std::vector<engine::Ref<engine::Sprite>>& sprites) {
  if (names.size() != sprites.size()) throw engine::ArgumentException("every tag needs a sprite");
  std::vector<SpriteThemeTag> tags;
  for (std::size_t i = 0; i < names.size(); ++i) tags.push_back({names[i], sprites[i]});
  theme.spriteTags = std::move(tags);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<UITheme>("", "UITheme")
      .doc("A theme as a data asset: sprites by tag name. Scripts load themes from bundles and receive them in "
           "callbacks.")
      .base<engine::Object>()
      .method<&tagNames>("TagNames", scripting::internalMember())
      .method<&tagSprites>("TagSprites", scripting::internalMember())
      .method<&setTags>("SetTags", scripting::MemberOptions{"names", "sprites"}.asInternal());
}
