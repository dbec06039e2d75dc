#pragma once
// Shared stencil copies of materials: one copy per base material and stencil setting, kept
// while something uses it. Masks and the graphics inside them draw with these.

#include "engine/content/material.h"
#include "engine/content/render_state.h"
#include "engine/core/ref.h"

namespace engine {

class StencilMaterial {
 public:
  // The copy of baseMaterial whose _Stencil, _StencilOp, _StencilComp, _StencilReadMask,
  // _StencilWriteMask and _ColorMask floats are these values, one more use of it. A base
  // material without those properties is returned as it is, with a warning.
  static Ref<Material> Add(const Ref<Material>& baseMaterial, int stencilId, StencilOp operation,
                           CompareFunction compare, ColorWriteMask colorWriteMask, int readMask = 255,
                           int writeMask = 255);
  // One use fewer; the copy is destroyed with its last use. Anything else is ignored.
  static void Remove(const Ref<Material>& customMaterial);
  static void ClearAll();
  // How many copies live now.
  static int count();
};

}  // namespace engine
