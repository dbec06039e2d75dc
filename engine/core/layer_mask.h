#pragma once
// Render layers by name: the engine's built-in layers, and a mask of layers as bits.

#include <initializer_list>
#include <string>

namespace engine {

struct LayerMask {
  int value = 0;

  // The index of a named layer, or -1 when no layer has that name.
  static int NameToLayer(const std::string& name);
  // The name of a layer index, or "" for an unnamed or invalid index.
  static std::string LayerToName(int layer);
  // The mask with the bit of every named layer; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string> names);
};

}  // namespace engine
