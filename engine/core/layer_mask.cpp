/*
 * Translates between layer names, their indices in one fixed table, and bit masks, by linear
 * search.
 */
#include "engine/core/layer_mask.h"

#include <array>
#include <string_view>

namespace engine {
namespace {

// The layers every project has; the others stay unnamed.
constexpr std::array<std::string_view, 32> kLayerNames = {"Default", "TransparentFX", "Ignore Raycast",
                                                          "",        "Water",         "UI"};

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Table entries without an initializer are empty, so an empty name would otherwise match an
  // unnamed layer.
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < kLayerNames.size(); ++i)
    if (kLayerNames[i] == name) return static_cast<int>(i);
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= static_cast<int>(kLayerNames.size())) return {};
  return std::string(kLayerNames[static_cast<std::size_t>(layer)]);
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  int mask = 0;
  for (const auto& name : names) {
    int layer = NameToLayer(name);
    // Skips -1, which is no valid shift; "Default" and "UI" give 1 | 32 = 33.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

}  // namespace engine
