#pragma once
// The kinds of asset a bundle holds, by the type names its index uses.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AssetKind {
  Text,         // "text": a TextAsset
  Bytes,        // "bytes": a TextAsset too
  Texture,      // "texture": a Texture2D from PNG or JPEG
  Sprite,       // "sprite"
  SpriteAtlas,  // "sprite_atlas"
  AudioClip,    // "audio_clip": WAV, OGG or FLAC
  Font,         // "font"
  Material,     // "material"
  Shader,       // "shader"
  Template,     // "template": a game object tree to instantiate
  Scene,        // "scene": the root object trees of a scene
  Manifest,     // "manifest": an AssetBundleManifest
  Data,         // "data": a DataAsset of a registered class
};

std::optional<AssetKind> ParseAssetKind(std::string_view name);
const char* AssetKindName(AssetKind kind);

}  // namespace engine
