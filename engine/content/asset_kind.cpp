/*
 * Translates asset kinds to index names and back through one table, so a kind without a row can be
 * neither parsed nor named. Matching is exact, including case.
 */
#include "engine/content/asset_kind.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// The count must equal the number of rows: a spare slot would hold a null text, which
// ParseAssetKind cannot compare.
constexpr std::array<std::pair<AssetKind, const char*>, 13> kNames{{
    {AssetKind::Text, "text"},
    {AssetKind::Bytes, "bytes"},
    {AssetKind::Texture, "texture"},
    {AssetKind::Sprite, "sprite"},
    {AssetKind::SpriteAtlas, "sprite_atlas"},
    {AssetKind::AudioClip, "audio_clip"},
    {AssetKind::Font, "font"},
    {AssetKind::Material, "material"},
    {AssetKind::Shader, "shader"},
    {AssetKind::Template, "template"},
    {AssetKind::Scene, "scene"},
    {AssetKind::Manifest, "manifest"},
    {AssetKind::Data, "data"},
}};

}  // namespace

std::optional<AssetKind> ParseAssetKind(std::string_view name) {
  for (auto& [kind, text] : kNames)
    if (name == text) return kind;
  return std::nullopt;
}

const char* AssetKindName(AssetKind kind) {
  for (auto& [k, text] : kNames)
    if (k == kind) return text;
  return "?";
}

}  // namespace engine
