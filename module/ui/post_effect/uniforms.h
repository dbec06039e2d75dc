#pragma once
// The shader property numbers the effects and the field of view set, and the bundle that
// holds the effects' shaders. Each number is looked up once, on first use.

#include <string>

namespace PostEffect {

struct Uniforms {
  static const std::string Shader_ABName;
  static const int _MainTex;
  static const int _Color;
  static const int _ColorMask;
  static const int _CullMode;
  static const int _DepthComp;
  static const int _SrcFactor;
  static const int _DstFactor;
  static const int _BlurSize;
  static const int _BlurTempRT;
  static const int _Extrude;
  static const int attenDisID;
  static const int localPlayerWorldPosID;
};

}  // namespace PostEffect
