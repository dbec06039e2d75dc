/*
 * Turns a C++ asset class into a run-time filter over AssetKind. `of<T>()` wraps its compile-time
 * inheritance tests in a lambda without captures, so the result is a plain function pointer that
 * non-template code such as AssetResolver::resolve can call.
 */
#pragma once
// The type asked for when loading an asset by name: the kinds whose asset is, or derives
// from, the requested class. AssetType::of<Object>() (or any()) takes every kind.

#include <type_traits>

#include "engine/audio/audio_clip.h"
#include "engine/content/asset_bundle_manifest.h"
#include "engine/content/asset_kind.h"
#include "engine/content/data_asset.h"
#include "engine/content/font.h"
#include "engine/content/game_object_template.h"
#include "engine/content/material.h"
#include "engine/content/scene_asset.h"
#include "engine/content/shader.h"
#include "engine/content/text_asset.h"
#include "engine/image/sprite.h"
#include "engine/image/sprite_atlas.h"
#include "engine/image/texture2d.h"

namespace engine {

struct AssetType {
  // Null in a default-made AssetType; of() or any() has to fill it before a call.
  bool (*accepts)(AssetKind) = nullptr;

  template <class T>
  static AssetType of() {
    return {[](AssetKind kind) {
      switch (kind) {
        case AssetKind::Text:
        case AssetKind::Bytes:
          // Asks whether T is TextAsset or one of its bases, so of<TextAsset>() accepts both
          // kinds.
          return std::is_base_of_v<T, TextAsset>;
        case AssetKind::Texture:
          return std::is_base_of_v<T, Texture2D>;
        case AssetKind::Sprite:
          return std::is_base_of_v<T, Sprite>;
        case AssetKind::SpriteAtlas:
          return std::is_base_of_v<T, SpriteAtlas>;
        case AssetKind::AudioClip:
          return std::is_base_of_v<T, AudioClip>;
        case AssetKind::Font:
          return std::is_base_of_v<T, Font>;
        case AssetKind::Material:
          return std::is_base_of_v<T, Material>;
        case AssetKind::Shader:
          return std::is_base_of_v<T, Shader>;
        case AssetKind::Template:
          return std::is_base_of_v<T, GameObjectTemplate>;
        case AssetKind::Scene:
          return std::is_base_of_v<T, SceneAsset>;
        case AssetKind::Manifest:
          return std::is_base_of_v<T, AssetBundleManifest>;
        case AssetKind::Data:  // of a class the loader then checks
          // The kind does not tell which data class an entry has, so classes derived from
          // DataAsset are accepted as well. A match here is therefore not final.
          return std::is_base_of_v<T, DataAsset> || std::is_base_of_v<DataAsset, T>;
      }
      return false;
    }};
  }
  static AssetType any() { return of<Object>(); }
};

}  // namespace engine
