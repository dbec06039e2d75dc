#pragma once
// How a shader draws: blending, depth, culling, stencil and colour mask. Each setting is a
// constant or names a material float property ("[_StencilComp]"), read per draw, so that
// one shader serves materials that differ only in state (the UI's stencil materials).

#include <string>

namespace engine {

// Numeric values are the ones scripts and material floats use.
enum class BlendMode {
  Zero = 0,
  One = 1,
  DstColor = 2,
  SrcColor = 3,
  OneMinusDstColor = 4,
  SrcAlpha = 5,
  OneMinusSrcColor = 6,
  DstAlpha = 7,
  OneMinusDstAlpha = 8,
  SrcAlphaSaturate = 9,
  OneMinusSrcAlpha = 10,
};
enum class CompareFunction {
  Disabled = 0,
  Never = 1,
  Less = 2,
  Equal = 3,
  LessEqual = 4,
  Greater = 5,
  NotEqual = 6,
  GreaterEqual = 7,
  Always = 8,
};
enum class StencilOp {
  Keep = 0,
  Zero = 1,
  Replace = 2,
  IncrementSaturate = 3,
  DecrementSaturate = 4,
  Invert = 5,
  IncrementWrap = 6,
  DecrementWrap = 7,
};
enum class CullMode { Off = 0, Front = 1, Back = 2 };
enum class ColorWriteMask { Alpha = 1, Blue = 2, Green = 4, Red = 8, All = 15 };

// A setting: the constant, unless property names a material float.
struct StateValue {
  float constant = 0.0f;
  std::string property;
  mutable int propertyId = -1;  // the property's id, looked up on first use

  StateValue() = default;
  StateValue(float value) : constant(value) {}  // NOLINT: a constant reads as itself
  static StateValue fromProperty(std::string name) {
    StateValue v;
    v.property = std::move(name);
    return v;
  }
};

struct RenderState {
  bool blend = false;
  StateValue srcBlend = float(BlendMode::One);
  StateValue dstBlend = float(BlendMode::Zero);
  StateValue zTest = float(CompareFunction::LessEqual);
  StateValue zWrite = 1.0f;
  StateValue cull = float(CullMode::Back);
  StateValue colorMask = float(ColorWriteMask::All);
  // No stencil test when stencil is false.
  bool stencil = false;
  StateValue stencilRef = 0.0f;
  StateValue stencilComp = float(CompareFunction::Always);
  StateValue stencilPass = float(StencilOp::Keep);
  StateValue stencilReadMask = 255.0f;
  StateValue stencilWriteMask = 255.0f;
  // Draw order among a camera's renderers: below 2500 opaque (front to back), else
  // transparent (back to front).
  int queue = 2000;
};

}  // namespace engine
