// Image effects on a camera, Graphics.Blit, temporary render textures and screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/content/asset_store.h"
#include "engine/render/image_effect.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using namespace engine;
using testing_support::RenderTest;

// Checks full-screen passes and the textures behind them against exact pixel values. Effect
// components on a camera receive a source and a destination, log the pair and blit one into the
// other, through a material if they have one. Pixel colours then show which passes ran, and the
// logs show how they were chained. The other tests call Blit, the render texture functions and
// screen capture directly. ReadPixels takes its data from the active render texture, static state
// that Blit changes, so the order of these calls matters.
const char* const kBlitVertex = R"(#version 300 es
in vec4 a_position;
in vec4 a_uv0;
uniform mat4 u_mvp;
out vec2 v_uv;
void main() { gl_Position = u_mvp * vec4(a_position.xyz, 1.0); v_uv = a_uv0.xy; }
)";

// 1 - colour, mixed with _Tint by _Amount.
const char* const kInvertFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _Tint;
uniform float _Amount;
out vec4 fragColor;
void main() {
  vec4 c = texture(_MainTex, v_uv);
  fragColor = vec4(mix(vec3(1.0) - c.rgb, _Tint.rgb, _Amount), 1.0);
}
)";

// Depth test Always, no depth writes and no culling let the pass cover its target whatever depth
// is stored there and whichever way the geometry faces. Each call creates another shader in the
// current store.
Shader* invertShader() {
  RenderState state;
  state.zTest = float(CompareFunction::Always);
  state.zWrite = 0.0f;
  state.cull = float(CullMode::Off);
  return AssetStore::current().create<Shader>("Test/Invert", nlohmann::ordered_json::object(), kBlitVertex,
                                              kInvertFragment, state);
}

struct Effect : Behaviour, IImageEffect {
  Material* material = nullptr;  // null: a plain copy
  std::vector<std::pair<RenderTexture*, RenderTexture*>> calls;
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
    // Logged so that the test can compare texture identities after the frame; the effect does not
    // own either texture.
    calls.emplace_back(source, destination);
    Graphics::Blit(source, destination, material);
  }
};

TEST_F(RenderTest, ImageEffectsRunInComponentOrderFromSourceToDestination) {
  Camera* camera = orthoCamera(2, Color(0, 0, 1, 1));
  // At size 2 the 48 rows span 4 units, 12 pixels per unit, so the quad covers x 20..44 and y
  // 12..36. Pixel (32, 24) is therefore red before the effects, and (2, 2) is background.
  meshObject("red", quadMesh(2, 2), colorMaterial(Color(1, 0, 0, 1)), Vector3(0, 0, 0));
  auto* invert = camera->gameObject()->AddComponent<Effect>();
  invert->material = Material::Create(invertShader());
  invert->material->SetFloat("_Amount", 0.0f);
  auto* copy = camera->gameObject()->AddComponent<Effect>();
  auto* skipped = camera->gameObject()->AddComponent<Effect>();
  // Added last but disabled, so the copy effect is the last one to run and has to receive the
  // camera's target.
  skipped->setEnabled(false);

  Texture2D* picture = frame();
  EXPECT_EQ(picture->GetPixel32(32, 24), Color32(0, 255, 255, 255)) << "red inverted";
  EXPECT_EQ(picture->GetPixel32(2, 2), Color32(255, 255, 0, 255)) << "blue inverted";
  ASSERT_EQ(invert->calls.size(), 1u);
  ASSERT_EQ(copy->calls.size(), 1u);
  EXPECT_TRUE(skipped->calls.empty());
  EXPECT_EQ(invert->calls[0].second, copy->calls[0].first) << "one effect's destination is the next one's source";
  EXPECT_EQ(copy->calls[0].second, &FrameRenderer::gameView()) << "the last one writes the camera's target";
  EXPECT_EQ(invert->calls[0].first->width(), 64);

  // Temporaries come back to the pool: more frames make no new ones.
  const std::size_t assets = AssetStore::current().count();
  frame();
  frame();
  EXPECT_EQ(AssetStore::current().count(), assets + 2) << "only the two screenshots are new";

  // A material value written between frames shows in the next one.
  invert->material->SetColor("_Tint", Color(0, 1, 0, 1));
  // At 1 the shader's mix() returns _Tint alone, so the green below does not depend on what the
  // scene drew.
  invert->material->SetFloat("_Amount", 1.0f);
  EXPECT_EQ(frame()->GetPixel32(32, 24), Color32(0, 255, 0, 255));
}

TEST_F(RenderTest, BlitCopiesTexturesIntoRenderTexturesAndOntoThemselves) {
  auto* source = Texture2D::Create(4, 4);
  std::vector<Color32> pixels(16, Color32(10, 20, 30, 255));
  pixels[0] = Color32(200, 100, 50, 255);
  source->SetPixels32(pixels);
  source->setFilterMode(FilterMode::Point);
  auto* target = RenderTexture::GetTemporary(4, 4);
  // Equal 4x4 sizes and point sampling give each target pixel exactly one texel, which allows
  // comparing whole arrays without a tolerance.
  Graphics::Blit(source, target);
  // The ReadPixels calls below depend on this: they name no texture and read whichever one is
  // active.
  EXPECT_EQ(RenderTexture::active(), target);
  auto* read = Texture2D::Create(4, 4);
  read->ReadPixels(Rect(0, 0, 4, 4), 0, 0);
  EXPECT_EQ(read->GetPixels32(), pixels);

  // Through a material onto the same texture: read through a copy, written back inverted.
  Material* invert = Material::Create(invertShader());
  // _Amount is not set on this material, and the expected values need it to act as 0: red 200
  // becomes 255 - 200 = 55 in the first pixel, and red 10 becomes 245 in the others.
  Graphics::Blit(target, target, invert);
  read->ReadPixels(Rect(0, 0, 4, 4), 0, 0);
  EXPECT_EQ(read->GetPixel32(0, 0), Color32(55, 155, 205, 255));
  EXPECT_EQ(read->GetPixel32(3, 3), Color32(245, 235, 225, 255));
  RenderTexture::ReleaseTemporary(target);
  RenderTexture::setActive(nullptr);
  EXPECT_EQ(RenderTexture::GetTemporary(4, 4), target) << "a released temporary is handed out again";
}

TEST_F(RenderTest, RenderTexturesRefuseWhatTheyCannotBe) {
  EXPECT_THROW(RenderTexture::New(0, 4), ArgumentException);
  // A third argument of 8 is refused, while the 0 passed below is accepted.
  EXPECT_THROW(RenderTexture::New(4, 4, 8), ArgumentException);
  EXPECT_FALSE(RenderTexture::SupportsRenderTextureFormat(RenderTextureFormat::Depth));
  EXPECT_TRUE(RenderTexture::SupportsRenderTextureFormat(RenderTextureFormat::ARGBHalf));
  auto* half = RenderTexture::New(8, 8, 0, RenderTextureFormat::ARGBHalf);
  EXPECT_TRUE(half->Create());
  // Releasing ends the created state but not the object, which can still be queried.
  half->Release();
  EXPECT_FALSE(half->IsCreated());
}

TEST_F(RenderTest, AScreenshotIsThePngOfTheGameView) {
  orthoCamera(2, Color(0, 1, 0, 1));
  FrameRenderer::renderFrame();
  // The process id keeps test processes running side by side from sharing one file.
  const auto path = std::filesystem::temp_directory_path() / ("shot-" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path.string(), &error)) << error;
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator are needed: without them this line would
  // declare a function instead of a vector.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  auto* decoded = Texture2D::FromImage(bytes.data(), bytes.size());
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->width(), 64);
  EXPECT_EQ(decoded->height(), 48);
  EXPECT_EQ(decoded->GetPixel32(5, 5), Color32(0, 255, 0, 255));
  // A failed write returns false and names the path in the error text instead of throwing.
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot("/nonexistent-dir/shot.png", &error));
  EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos);
}

}  // namespace
