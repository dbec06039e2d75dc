/*
 * Builds a fixed set of shaders from GLSL ES 3.00 text, default property values and render state,
 * and hands them out by name. The first findBuiltinShader call runs makeBuiltins, which pairs
 * vertex with fragment texts; later calls only search the finished map, which keeps owning the
 * shaders. What a fragment text takes in must match its vertex text's outputs in name and type, so
 * change such pairs together. The error sources are plain text and stay outside the map.
 */
#include "engine/render/builtin_shaders.h"

#include <map>
#include <memory>

#include "engine/content/shader.h"

namespace engine {

// GLSL ES wants #version before anything else, even a newline, so this text and those below start
// right after the opening parenthesis.
const char* const kErrorVertexSource = R"(#version 300 es
in vec4 a_position;
uniform mat4 u_mvp;
void main() { gl_Position = u_mvp * vec4(a_position.xyz, 1.0); }
)";

// Takes no inputs, uniforms or textures, so it needs nothing from a material and links with the
// vertex source above.
const char* const kErrorFragmentSource = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

namespace {

// Position, vertex colour times _Color, first texture coordinates.
const char* const kColoredVertex = R"(#version 300 es
in vec4 a_position;
in vec4 a_color;
in vec4 a_uv0;
uniform mat4 u_mvp;
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
out vec4 v_color;
out vec2 v_uv;
void main() {
  gl_Position = u_mvp * vec4(a_position.xyz, 1.0);
  v_color = a_color * _Color;
  v_uv = a_uv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
}
)";

// _TextureSampleAdd is added before the colour multiplies. A sample of (0, 0, 0, 0.5) plus (1, 1,
// 1, 0) gives (1, 1, 1, 0.5), so a texture that holds only alpha still shows the vertex colour;
// all zeros leave the sample as it is.
const char* const kTexturedFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _TextureSampleAdd;
out vec4 fragColor;
void main() { fragColor = (texture(_MainTex, v_uv) + _TextureSampleAdd) * v_color; }
)";

// Uses only the texture's alpha: the colour is the vertex's alone. A sample alpha of 0.5 under a
// vertex alpha of 0.8 draws at 0.4.
const char* const kFontFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = vec4(v_color.rgb, v_color.a * texture(_MainTex, v_uv).a); }
)";

// The outline shader's vertices carry the outline: its width in normal.z, its colour in
// uv3.xy (red, green) and tangent.zw (blue, alpha), and the glyph's own texture rectangle in
// uv1 (minimum) and uv2 (maximum), outside which the glyph samples as empty.
const char* const kOutlineVertex = R"(#version 300 es
in vec4 a_position;
in vec4 a_normal;
in vec4 a_tangent;
in vec4 a_color;
in vec4 a_uv0;
in vec4 a_uv1;
in vec4 a_uv2;
in vec4 a_uv3;
uniform mat4 u_mvp;
uniform vec4 _Color;
out vec4 v_color;
out vec2 v_uv;
out vec4 v_rect;
out vec4 v_outline;
out float v_width;
void main() {
  gl_Position = u_mvp * vec4(a_position.xyz, 1.0);
  v_color = a_color * _Color;
  v_uv = a_uv0.xy;
  v_rect = vec4(a_uv1.xy, a_uv2.xy);
  v_outline = vec4(a_uv3.xy, a_tangent.zw);
  v_width = a_normal.z;
}
)";

// The glyph's alpha, then the largest alpha within the outline width around the point (12
// directions), drawn in the outline colour under the glyph.
const char* const kOutlineFragment = R"(#version 300 es
precision highp float;
in vec4 v_color;
in vec2 v_uv;
in vec4 v_rect;
in vec4 v_outline;
in float v_width;
uniform sampler2D _MainTex;
uniform vec4 _TextureSampleAdd;
out vec4 fragColor;
float glyphAlpha(vec2 uv) {
  vec2 inside = step(v_rect.xy, uv) * step(uv, v_rect.zw);
  return (texture(_MainTex, uv) + _TextureSampleAdd).a * inside.x * inside.y;
}
void main() {
  vec4 glyph = (texture(_MainTex, v_uv) + _TextureSampleAdd) * v_color;
  glyph.a *= glyphAlpha(v_uv) > 0.0 ? 1.0 : 0.0;
  vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
  float ring = 0.0;
  if (v_width > 0.0) {
    for (int i = 0; i < 12; ++i) {
      float angle = float(i) * 0.5235988;
      ring = max(ring, glyphAlpha(v_uv + vec2(cos(angle), sin(angle)) * v_width * texel));
    }
  }
  vec4 outline = vec4(v_outline.rgb, v_outline.a * ring * v_color.a);
  float a = glyph.a + outline.a * (1.0 - glyph.a);
  vec3 rgb = a > 0.0 ? (glyph.rgb * glyph.a + outline.rgb * outline.a * (1.0 - glyph.a)) / a : vec3(0.0);
  fragColor = vec4(rgb, a);
}
)";

// Reads no vertex colour, unlike kColoredVertex. _MainTex_ST scales by xy, then shifts by zw: with
// (2, 2, 0.5, 0) the coordinates (0.25, 0.5) become (1, 1).
const char* const kUnlitVertex = R"(#version 300 es
in vec4 a_position;
in vec4 a_uv0;
uniform mat4 u_mvp;
uniform vec4 _MainTex_ST;
out vec2 v_uv;
void main() {
  gl_Position = u_mvp * vec4(a_position.xyz, 1.0);
  v_uv = a_uv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
}
)";

// The tint is applied here because kUnlitVertex passes on no colour.
const char* const kUnlitTextureFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * _Color; }
)";

// Runs after kUnlitVertex without declaring v_uv; GLSL ES lets a fragment shader leave out a
// vertex output it does not use.
const char* const kUnlitColorFragment = R"(#version 300 es
precision mediump float;
uniform vec4 _Color;
out vec4 fragColor;
void main() { fragColor = _Color; }
)";

// Leaves _Color out, so the samples are copied unchanged whatever tint a material holds.
const char* const kBlitFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv); }
)";

// The defaults change nothing: white times white, and a scale of 1 with a shift of 0. A scale of 0
// would put every vertex on the same texel. In these braces a list of pairs that start with a
// string becomes a JSON object, while {1, 1, 1, 1} becomes an array.
nlohmann::ordered_json colorAndTexture() {
  return {{"_Color", {{"type", "color"}, {"default", {1, 1, 1, 1}}}},
          {"_MainTex", {{"type", "texture"}, {"default", "white"}}},
          {"_MainTex_ST", {{"type", "vector"}, {"default", {1, 1, 0, 0}}}}};
}

// Ordinary alpha blending: a source alpha of 0.25 gives a quarter source and three quarters of
// what is there. Depth is not written, so a see-through surface does not hide what is drawn behind
// it later, and both faces are drawn. The depth test keeps RenderState's default; uiShader
// replaces it.
RenderState transparent() {
  RenderState s;
  s.blend = true;
  s.srcBlend = float(BlendMode::SrcAlpha);
  s.dstBlend = float(BlendMode::OneMinusSrcAlpha);
  s.zWrite = 0.0f;
  s.cull = float(CullMode::Off);
  s.queue = 3000;
  return s;
}

// The UI shaders take their stencil test and colour mask from material floats.
std::unique_ptr<Shader> uiShader(const char* name, const char* fragment, const char* vertex = kColoredVertex,
                                 nlohmann::ordered_json properties = colorAndTexture()) {
  // The first six names come back in the fromProperty calls below, so rename them in both places.
  // A property of the same name that the caller passed in is overwritten.
  properties["_StencilComp"] = {{"type", "float"}, {"default", 8}};
  properties["_Stencil"] = {{"type", "float"}, {"default", 0}};
  properties["_StencilOp"] = {{"type", "float"}, {"default", 0}};
  properties["_StencilWriteMask"] = {{"type", "float"}, {"default", 255}};
  properties["_StencilReadMask"] = {{"type", "float"}, {"default", 255}};
  properties["_ColorMask"] = {{"type", "float"}, {"default", 15}};
  properties["_TextureSampleAdd"] = {{"type", "vector"}, {"default", {0, 0, 0, 0}}};
  RenderState s = transparent();
  // With a test that passes always and no depth writes, depth neither hides UI nor is changed by
  // it: what is drawn later covers what came before.
  s.zTest = float(CompareFunction::Always);
  s.stencil = true;
  s.stencilRef = StateValue::fromProperty("_Stencil");
  s.stencilComp = StateValue::fromProperty("_StencilComp");
  s.stencilPass = StateValue::fromProperty("_StencilOp");
  s.stencilReadMask = StateValue::fromProperty("_StencilReadMask");
  s.stencilWriteMask = StateValue::fromProperty("_StencilWriteMask");
  s.colorMask = StateValue::fromProperty("_ColorMask");
  return std::make_unique<Shader>(name, properties, vertex, fragment, s);
}

// Each name is written twice, as the map key that findBuiltinShader matches and as the Shader's
// own name; keep the two equal.
std::map<std::string, std::unique_ptr<Shader>> makeBuiltins() {
  std::map<std::string, std::unique_ptr<Shader>> all;
  all["UI/Default"] = uiShader("UI/Default", kTexturedFragment);
  all["UI/Default Font"] = uiShader("UI/Default Font", kFontFragment);
  {
    auto properties = colorAndTexture();
    properties["_OutlineColor"] = {{"type", "color"}, {"default", {1, 1, 1, 1}}};
    properties["_OutlineWidth"] = {{"type", "float"}, {"default", 0}};
    // kOutlineVertex passes the texture coordinates on without _MainTex_ST, so they stay
    // comparable with the glyph rectangle. The fragment text steps 0.5235988 radians (30 degrees)
    // twelve times, a full circle, at a radius in texels: width 2 on a 512-texel texture shifts by
    // 2/512. A width of 0 skips the ring. Glyph alpha 0.5 over outline alpha 1 gives 0.5 + 1 * (1
    // - 0.5) = 1.
    all["QXV Shaders/UI/OutlineEx"] =
        uiShader("QXV Shaders/UI/OutlineEx", kOutlineFragment, kOutlineVertex, std::move(properties));
  }
  {
    RenderState s = transparent();
    all["Sprites/Default"] =
        std::make_unique<Shader>("Sprites/Default", colorAndTexture(), kColoredVertex, kTexturedFragment, s);
    all["Unlit/Transparent"] =
        std::make_unique<Shader>("Unlit/Transparent", colorAndTexture(), kUnlitVertex, kUnlitTextureFragment, s);
  }
  // Has the same texts and properties as Unlit/Transparent; only the render state differs.
  all["Unlit/Texture"] =
      std::make_unique<Shader>("Unlit/Texture", colorAndTexture(), kUnlitVertex, kUnlitTextureFragment, RenderState{});
  // The outer braces matter: without them the JSON would be an array of "_Color" and its
  // description, not an object with one member. No texture properties are declared, since the
  // fragment text reads neither the texture nor v_uv.
  all["Unlit/Color"] = std::make_unique<Shader>(
      "Unlit/Color", nlohmann::ordered_json{{"_Color", {{"type", "color"}, {"default", {1, 1, 1, 1}}}}}, kUnlitVertex,
      kUnlitColorFragment, RenderState{});
  {
    // Neither depth nor the winding of the triangles may drop part of a copy, and the copy leaves
    // the depth buffer alone.
    RenderState s;
    s.zTest = float(CompareFunction::Always);
    s.zWrite = 0.0f;
    s.cull = float(CullMode::Off);
    all["Hidden/BlitCopy"] =
        std::make_unique<Shader>("Hidden/BlitCopy", colorAndTexture(), kUnlitVertex, kBlitFragment, s);
  }
  return all;
}

}  // namespace

// The match is exact, including case. The static map is filled once, even when several threads
// make the first call. The map owns the shader, so callers must not delete it, and all who ask for
// one name share one object.
Shader* findBuiltinShader(const std::string& name) {
  static const auto builtins = makeBuiltins();
  auto it = builtins.find(name);
  return it == builtins.end() ? nullptr : it->second.get();
}

}  // namespace engine
