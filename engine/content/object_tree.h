#pragma once
// Game objects built from JSON object trees (templates and scenes, see docs/bundles.md):
//   {"name": "Panel", "active": true,
//    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//             "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
//    "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "Image", "enabled": true, "properties": {...}}],
//    "children": [...]}
// "rect" gives the object a UI rectangle transform; "transform" values are local.

#include <nlohmann/json.hpp>

#include "engine/content/asset_reference.h"
#include "engine/core/game_object.h"

namespace engine {

// The whole tree is built inactive under parent (or as a root of the active scene) and then
// activated as its root node says, so that components awake with their properties set.
GameObject* BuildObjectTree(const nlohmann::ordered_json& node, Transform* parent, const AssetResolver& resolver);

}  // namespace engine
