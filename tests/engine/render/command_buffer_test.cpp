// Command buffers at camera events, the camera's pre-cull and pre-render steps, shaders of
// several passes, property blocks, and the renderers that hold their own mesh.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/asset_store.h"
#include "engine/render/camera_callbacks.h"
#include "engine/render/command_buffer.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using namespace engine;
using testing_support::RenderTest;

const char* const kVertex =
    "in vec4 a_position; in vec4 a_uv0; uniform mat4 u_mvp; out vec2 v_uv;\n"
    "void main() { gl_Position = u_mvp * vec4(a_position.xyz, 1.0); v_uv = a_uv0.xy; }\n";

// Depth is neither tested nor written and no face is culled, so whatever is drawn last wins. That
// lets the pixel checks below prove draw order alone, even though the quads lie in the same plane.
RenderState flatState() {
  RenderState state;
  state.zTest = float(CompareFunction::Always);
  state.zWrite = 0.0f;
  state.cull = float(CullMode::Off);
  return state;
}

// _Color, drawn over everything.
Material* flat(const Color& color, int queue = 2000) {
  // The shader is kept between calls and tests, and made again once it is no longer alive. The
  // material is new on each call, so two colours never overwrite one another.
  static Shader* shader = nullptr;
  if (!shader || !shader->alive())
    shader = AssetStore::current().create<Shader>(
        "Test/Flat", nlohmann::ordered_json{{"_Color", "color"}}, kVertex,
        "precision mediump float; uniform vec4 _Color; out vec4 c; void main() { c = _Color; }", flatState());
  auto* m = Material::Create(shader);
  m->setColor(color);
  m->setRenderQueue(queue);
  return m;
}

// Pass 0 writes red; pass 1 adds blue to what is there.
Shader* twoPassShader() {
  // With One and One the source is added to the target: green (0, 1, 0, 1) plus this pass's (0, 0,
  // 1, 0) gives cyan (0, 1, 1, 1). The zero alpha leaves the target's alpha as it was.
  RenderState add = flatState();
  add.blend = true;
  add.srcBlend = float(BlendMode::One);
  add.dstBlend = float(BlendMode::One);
  return AssetStore::current().create<Shader>(
      "Test/TwoPass", nlohmann::ordered_json::object(),
      std::vector<ShaderPass>{
          {kVertex, "precision mediump float; out vec4 c; void main() { c = vec4(1.0, 0.0, 0.0, 1.0); }", flatState()},
          {kVertex, "precision mediump float; out vec4 c; void main() { c = vec4(0.0, 0.0, 1.0, 0.0); }", add}});
}

// Appends a word per callback to a string it does not own. The log pointer must be set before the
// first frame, since both callbacks dereference it unchecked.
struct Recorder : Behaviour, ICameraCallbacks {
  std::string* log = nullptr;
  void OnPreCull() override { *log += "cull "; }
  void OnPreRender() override { *log += "render "; }
};

// The samples work out at 12 pixels per unit around the centre (32, 24). Red covers x 8 to 56,
// blue 20 to 44, green 26 to 38 and white 35 to 41, so every sampled column tells which quad was
// drawn last there.
TEST_F(RenderTest, CommandBuffersRunAtTheirCameraEventsBetweenTheCamerasOwnDraws) {
  Camera* camera = orthoCamera(2, Color(0, 0, 0, 1));
  meshObject("opaque", quadMesh(4, 4), flat(Color(1, 0, 0, 1)), Vector3(0, 0, 0));
  meshObject("transparent", quadMesh(1, 1), flat(Color(0, 1, 0, 1), 3000), Vector3(0, 0, 0));
  // After the opaque quad, before the transparent one: a blue quad that the green one covers
  // in the middle. After everything: a white one in the middle of that, its colour from a
  // property block over the material's blue.
  auto opaque = std::make_shared<CommandBuffer>("opaque");
  opaque->DrawMesh(quadMesh(2, 2), Matrix4x4::identity(), flat(Color(0, 0, 1, 1)));
  auto last = std::make_shared<CommandBuffer>("last");
  MaterialPropertyBlock white;
  white.SetColor("_Color", Color(1, 1, 1, 1));
  Material* blue = flat(Color(0, 0, 1, 1));
  last->DrawMesh(quadMesh(0.5f, 0.5f), Matrix4x4::Translate({0.5f, 0, 0}), blue, 0, -1, &white);
  white.SetColor("_Color", Color(0, 0, 0, 1));  // recorded as it was
  // Added in the reverse of the order they run in: the event decides when a buffer executes, not
  // the order of these calls.
  camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, last);
  camera->AddCommandBuffer(CameraEvent::BeforeImageEffectsOpaque, opaque);

  std::string log;
  auto* recorder = camera->gameObject()->AddComponent<Recorder>();
  recorder->log = &log;
  Texture2D* picture = frame();
  EXPECT_EQ(log, "cull render ");
  EXPECT_EQ(picture->GetPixel32(10, 24), Color32(255, 0, 0, 255)) << "the opaque quad";
  EXPECT_EQ(picture->GetPixel32(32 - 9, 24), Color32(0, 0, 255, 255)) << "the opaque event's quad";
  EXPECT_EQ(picture->GetPixel32(32 - 4, 24), Color32(0, 255, 0, 255)) << "the transparent quad over it";
  EXPECT_EQ(picture->GetPixel32(32 + 6, 24), Color32(255, 255, 255, 255)) << "the last event's quad";
  EXPECT_EQ(camera->commandBufferCount(), 2);

  // Removed buffers no longer run; a disabled callback component is not called.
  camera->RemoveCommandBuffer(CameraEvent::BeforeImageEffects, last);
  recorder->setEnabled(false);
  picture = frame();
  // Column 38 lies just right of the green quad's edge, so taking the white quad away uncovers
  // blue.
  EXPECT_EQ(picture->GetPixel32(32 + 6, 24), Color32(0, 0, 255, 255));
  // The log still holds only the first frame's words, as this frame added none.
  EXPECT_EQ(log, "cull render ");
  camera->RemoveCommandBuffers(CameraEvent::BeforeImageEffectsOpaque);
  EXPECT_EQ(frame()->GetPixel32(32 - 9, 24), Color32(255, 0, 0, 255));
  EXPECT_EQ(camera->commandBufferCount(), 0);
}

// Follows one colour through a copy, an additive pass and a copy back, then runs the same passes
// through Graphics::Blit, and last checks the arguments that recording rejects.
TEST_F(RenderTest, ABufferBlitsThroughTemporariesAndShaderPassesAndChecksWhatItRecords) {
  Camera* camera = orthoCamera(2, Color(0, 0, 0, 1));
  meshObject("green", quadMesh(10, 10), flat(Color(0, 1, 0, 1)), Vector3(0, 0, 0));
  Material* twoPass = Material::Create(twoPassShader());
  // An arbitrary id that ties the temporary's creation, use and release together within the
  // buffer.
  constexpr int kTemp = 77;
  auto buffer = std::make_shared<CommandBuffer>("passes");
  buffer->GetTemporaryRT(kTemp, 8, 8);
  buffer->Blit(BuiltinRenderTextureType::CurrentActive, kTemp);
  // With no source, the pass draws onto what the temporary already holds. Only pass 1 runs; pass 0
  // would have replaced the green with red.
  buffer->Blit(BuiltinRenderTextureType::None, kTemp, twoPass, 1);  // adds blue to the copy
  buffer->Blit(kTemp, BuiltinRenderTextureType::CurrentActive);
  buffer->ReleaseTemporaryRT(kTemp);
  camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, buffer);
  EXPECT_EQ(frame()->GetPixel32(10, 10), Color32(0, 255, 255, 255));
  // Counted after the first frame, when the temporary already exists. Had the second frame created
  // another, the count would rise by 2.
  const std::size_t assets = AssetStore::current().count();
  frame();
  EXPECT_EQ(AssetStore::current().count(), assets + 1) << "the temporary is reused: only the screenshot is new";

  // Graphics.Blit draws one pass, or each in turn.
  auto* target = RenderTexture::GetTemporary(4, 4);
  auto* read = Texture2D::Create(4, 4);
  auto* black = Texture2D::Create(1, 1);
  black->SetPixels32({Color32(0, 0, 0, 255)});
  // Blackens the target first, so an additive pass shows only its own colour and nothing adds up
  // between calls. ReadPixels takes no source: it reads the target that the blits left active.
  auto blitPixel = [&](int pass) {
    Graphics::Blit(black, target, nullptr);
    Graphics::Blit(nullptr, target, twoPass, pass);
    read->ReadPixels(Rect(0, 0, 4, 4), 0, 0);
    return read->GetPixel32(1, 1);
  };
  EXPECT_EQ(blitPixel(0), Color32(255, 0, 0, 255));
  EXPECT_EQ(blitPixel(1), Color32(0, 0, 255, 255));
  // Pass -1 runs pass 0 and then pass 1, so red plus blue gives magenta.
  EXPECT_EQ(blitPixel(-1), Color32(255, 0, 255, 255));
  EXPECT_THROW(Graphics::Blit(nullptr, target, twoPass, 2), ArgumentException);
  RenderTexture::ReleaseTemporary(target);
  // The released target must not stay the active one for later drawing.
  RenderTexture::setActive(nullptr);

  // Recording refuses what cannot run.
  Mesh* mesh = quadMesh();
  EXPECT_THROW(buffer->DrawMesh(nullptr, Matrix4x4::identity(), twoPass), ArgumentNullException);
  EXPECT_THROW(buffer->DrawMesh(mesh, Matrix4x4::identity(), nullptr), ArgumentNullException);
  // The mesh has a single submesh, so index 1 is out of range; in the next check the submesh is
  // valid but pass 2 of a two-pass shader is not.
  EXPECT_THROW(buffer->DrawMesh(mesh, Matrix4x4::identity(), twoPass, 1), ArgumentOutOfRangeException);
  EXPECT_THROW(buffer->DrawMesh(mesh, Matrix4x4::identity(), twoPass, 0, 2), ArgumentException);
  EXPECT_THROW(buffer->GetTemporaryRT(1, 0, 4), ArgumentOutOfRangeException);
  EXPECT_THROW(buffer->Blit(BuiltinRenderTextureType::CurrentActive, BuiltinRenderTextureType::None),
               ArgumentException);
  EXPECT_THROW(buffer->Blit(BuiltinRenderTextureType::CurrentActive, read), ArgumentException)
      << "a blit draws into a render texture";
  // The five are the temporary, three blits and the release from above: a rejected call throws
  // without leaving a command behind.
  EXPECT_EQ(buffer->commands().size(), 5u);
  buffer->Clear();
  EXPECT_TRUE(buffer->commands().empty());
}

// The two quads are 2 units wide and centred at -1 and 1, so they meet at the middle without
// overlapping, and columns 20 and 44 each sample one renderer.
TEST_F(RenderTest, SkinnedRenderersDrawTheirOwnMeshAndParticleRenderersNothing) {
  orthoCamera(2, Color(0, 0, 0, 1));
  auto* skinned = GameObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
  skinned->sharedMesh = quadMesh(2, 2);
  skinned->setSharedMaterial(flat(Color(1, 1, 0, 1)));
  skinned->transform()->setPosition({-1, 0, 0});
  auto* particles = GameObject::Create("Sparks")->AddComponent<ParticleSystemRenderer>();
  particles->mesh = quadMesh(2, 2);
  // The particle renderer gets a mesh and a material too, so a black pixel cannot be put down to a
  // missing one.
  particles->setSharedMaterial(flat(Color(1, 1, 1, 1)));
  particles->transform()->setPosition({1, 0, 0});
  Texture2D* picture = frame();
  EXPECT_EQ(picture->GetPixel32(32 - 12, 24), Color32(255, 255, 0, 255));
  EXPECT_EQ(picture->GetPixel32(32 + 12, 24), Color32(0, 0, 0, 255));

  // A command buffer draws them the same way.
  Camera* camera = Camera::main();
  auto buffer = std::make_shared<CommandBuffer>();
  // The material passed here replaces the renderer's own. The camera still draws the quad yellow
  // first, so cyan proves that the buffer drew over it.
  buffer->DrawRenderer(skinned, flat(Color(0, 1, 1, 1)));
  buffer->DrawRenderer(particles, flat(Color(0, 1, 1, 1)));
  camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, buffer);
  picture = frame();
  EXPECT_EQ(picture->GetPixel32(32 - 12, 24), Color32(0, 255, 255, 255));
  EXPECT_EQ(picture->GetPixel32(32 + 12, 24), Color32(0, 0, 0, 255));
}

}  // namespace
