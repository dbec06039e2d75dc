// The post-effect mask drawing: its command buffer at the camera's event, the shapes it
// records by mode and options, the mix of processed and unprocessed image by the mask's
// alpha (inverted by choice, blurred by choice), and a masked sight background.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/asset_store.h"
#include "engine/render/command_buffer.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/resource_manager.h"
#include "module/ui/post_effect/post_effect_manager.h"
#include "module/ui/post_effect/post_effect_mask.h"
#include "module/ui/post_effect/post_effect_mask_renderer.h"
#include "module/ui/post_effect/sight_background.h"
#include "module/ui/post_effect/uniforms.h"
#include "tests/engine/render/render_fixture.h"

using engine::CameraEvent;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::Shader;
using engine::Vector3;
using PostEffect::PostEffectMask;
using PostEffect::PostEffectMaskRenderer;

namespace {

// Turns the whole image white: after the mix, a pixel's grey level is its mask alpha over
// a black scene.
struct WhiteOut : engine::Behaviour, engine::IImageEffect {
  engine::Material* material = nullptr;
  // Ignores what the source shows: the shader writes white everywhere, so any dark pixel in the
  // final frame comes from the unprocessed copy.
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override {
    engine::Graphics::Blit(source, destination, material);
  }
};

// Masks need shaders from asset bundles, so the resource manager has to be running before a test
// body starts. The helpers then build a scene in which the mask's alpha can be read from the
// screen as a grey level.
class PostEffectMasks : public testing_support::RenderTest {
 public:
  void SetUp() override {
    RenderTest::SetUp();
    // A static path, set before the manifest is read and emptied again in TearDown so that it does
    // not carry over into other tests.
    AssetBundleDownloadInfo::AB_PATH = POSTEFFECT_CONTENT_ROOT;
    resources = GameObject::Create("GameEntrance")->AddComponent<Manager::ResourceManager>();
    resources->InitABManifestData(nullptr);
    // The manifest arrives over several steps. The limit of 30 makes a failed load end in the
    // assertion below instead of an endless loop.
    for (int i = 0; i < 30 && !resources->isInit; ++i) step();
    ASSERT_TRUE(resources->isInit);
  }
  void TearDown() override {
    RenderTest::TearDown();
    AssetBundleDownloadInfo::AB_PATH.clear();
  }

  // A black scene whose camera whitens its image, then the mask; materials loaded.
  PostEffectMask* whitenedMask() {
    camera = orthoCamera(2, Color(0, 0, 0, 1));
    // The full-screen pass must not be rejected by depth or by the facing of its triangles, so
    // both tests are switched off.
    engine::RenderState state;
    state.zTest = float(engine::CompareFunction::Always);
    state.cull = float(engine::CullMode::Off);
    auto* whiteShader = engine::AssetStore::current().create<Shader>(
        "Test/White", nlohmann::ordered_json::object(),
        "in vec4 a_position; uniform mat4 u_mvp; void main() { gl_Position = u_mvp * vec4(a_position.xyz, 1.0); }",
        "precision mediump float; out vec4 c; void main() { c = vec4(1.0); }", state);
    // Added before the mask, so the whitening runs before the mask mixes the two images.
    auto* white = camera->gameObject()->AddComponent<WhiteOut>();
    white->material = Material::Create(whiteShader);
    auto* mask = camera->gameObject()->AddComponent<PostEffectMask>();
    // The copy is taken before the effects and is therefore still black. A mask alpha a then mixes
    // to a * 255: 1 shows white and 0 shows black.
    mask->captureMode = PostEffectMask::MaskCaptureMode::BeforeEffects;
    waitForMaterials(mask);
    return mask;
  }
  // Returns nothing because the fatal assertions need a void function. A failure here leaves this
  // helper only, and its caller carries on.
  void waitForMaterials(PostEffectMask* mask) {
    for (int i = 0; i < 30 && !(mask->m_alphaBlendMaterial.alive() && mask->m_alphaBlurMaterial.alive()); ++i) step();
    ASSERT_TRUE(mask->m_alphaBlendMaterial.alive());
    ASSERT_TRUE(mask->m_alphaBlurMaterial.alive());
  }
  // An object with a quad mesh and no renderer of its own: seen only by the mask.
  PostEffectMaskRenderer* shape(PostEffectMask* mask, Vector3 position, float size = 1.0f) {
    auto* object = GameObject::Create("Shape");
    object->transform()->setPosition(position);
    // The mesh is in place before the mask renderer is added, so the renderer finds it when it
    // gathers its meshes.
    object->AddComponent<engine::MeshFilter>()->sharedMesh = quadMesh(size, size);
    auto* s = object->AddComponent<PostEffectMaskRenderer>();
    s->setMask(mask);
    return s;
  }
  // Grey levels of the frame at pixel points.
  std::vector<int> greys(const std::vector<std::pair<int, int>>& points) {
    // One frame is drawn for all the points, and the red channel is enough because the picture is
    // grey.
    engine::Texture2D* picture = frame();
    std::vector<int> out;
    for (auto [x, y] : points) out.push_back(picture->GetPixel32(x, y).r);
    return out;
  }
  // Turns the recorded commands into one string, so that a whole sequence can be compared at once.
  // The names are indexed by the value of Kind and must stay in the order of that enum.
  static std::string kinds(const engine::CommandBuffer& buffer) {
    static const char* names[] = {"Blit", "DrawMesh", "DrawRenderer", "GetTemporaryRT", "ReleaseTemporaryRT"};
    std::string out;
    for (const auto& c : buffer.commands()) {
      out += names[int(c.kind)];
      // A blit with a negative pass gets no number, which tells the plain copies from the numbered
      // blur passes.
      if (c.kind == engine::CommandBuffer::Command::Kind::Blit && c.pass >= 0) out += std::to_string(c.pass);
      out += " ";
    }
    return out;
  }

  Manager::ResourceManager* resources = nullptr;
  engine::Camera* camera = nullptr;
};

// The 64 x 48 screen sees x in [-2.67, 2.67] and y in [-2, 2]: 12 pixels a unit.
const std::pair<int, int> kCentre{32, 24}, kRight{50, 24}, kCorner{2, 2};

// The points are the centre, a place 1.5 units to the right, since (50 - 32) / 12 = 1.5, and a
// corner at about x = -2.5. A shape of size 1 at the origin covers the centre alone, and one 4
// wide reaches x = 2, so it covers the right point but not the corner.
TEST_F(PostEffectMasks, ShapesWriteTheMaskByModeAndOptionsAndTheMixFollowsIt) {
  struct Case {
    const char* name;
    std::function<void(PostEffectMask*, PostEffectMasks&)> setUp;
    std::vector<int> centreRightCorner;
  };
  // Alpha blends over alpha: a shape of opacity a over the mask's 0 writes a * a.
  const std::vector<Case> cases = {
      {"the mask's opacity outside every shape",
       [](PostEffectMask* m, PostEffectMasks&) { m->opacity = 0.25f; },
       {64, 64, 64}},
      {"a mesh shape",
       [](PostEffectMask* m, PostEffectMasks& t) {
         t.shape(m, {0, 0, 0});
       },
       {255, 0, 0}},
      {"a shape's own opacity",
       [](PostEffectMask* m, PostEffectMasks& t) {
         // 0.5 * 0.5 = 0.25, and 0.25 * 255 is about 64.
         t.shape(m, {0, 0, 0})->opacity = 0.5f;
       },
       {64, 0, 0}},
      {"the mask's options when the shape keeps them, scale included",
       [](PostEffectMask* m, PostEffectMasks& t) {
         // The shape's 0.1 would give about 3, so the 64 comes from the mask's 0.5. The scale of 4
         // widens the quad to reach the right point, which shows that the scale comes from the
         // mask as well.
         auto* s = t.shape(m, {0, 0, 0});
         s->overrideGlobalOptions = false;
         s->opacity = 0.1f;
         m->globalRendererOptions->opacity = 0.5f;
         m->globalRendererOptions->scale = {4, 4, 1};
       },
       {64, 64, 0}},
      {"a disabled shape draws nothing",
       [](PostEffectMask* m, PostEffectMasks& t) {
         t.shape(m, {0, 0, 0})->setEnabled(false);
       },
       {0, 0, 0}},
      {"shapes off",
       [](PostEffectMask* m, PostEffectMasks& t) {
         t.shape(m, {0, 0, 0});
         m->renderersEnabled = false;
       },
       {0, 0, 0}},
      {"renderers draw with the mask's options, not the shape's",
       [](PostEffectMask* m, PostEffectMasks&) {
         // The object's colour is black like the scene, so what shows is its effect on the mask.
         // The shape's opacity of 0.5 would give 64 at the right point; the expected 255 means it
         // was not used.
         auto* r = meshObject("R", quadMesh(), colorMaterial(Color(0, 0, 0, 1)), {1.5f, 0, 0});
         auto* s = r->gameObject()->AddComponent<PostEffectMaskRenderer>();
         s->mode = PostEffectMaskRenderer::Mode::UseRenderers;
         s->opacity = 0.5f;
         s->scale = {4, 4, 4};
         s->setMask(m);
       },
       {0, 255, 0}},
      {"a custom mesh at the shape's place, none without one",
       [](PostEffectMask* m, PostEffectMasks& t) {
         // The custom quad spans x from 0.5 to 2.5, which takes in the right point and not the
         // centre.
         auto* s = t.shape(m, {1.5f, 0, 0});
         s->mode = PostEffectMaskRenderer::Mode::UseCustomMesh;
         s->customMesh = quadMesh(2, 2);
         // This object has a mesh filter at the centre. The centre must still stay 0, because a
         // missing custom mesh does not fall back to it.
         auto* none = t.shape(m, {0, 0, 0});
         none->mode = PostEffectMaskRenderer::Mode::UseCustomMesh;
       },
       {0, 255, 0}},
      {"inverted",
       [](PostEffectMask* m, PostEffectMasks& t) {
         t.shape(m, {0, 0, 0});
         // The mix takes one minus the alpha, so the shape becomes the dark part.
         m->invert = true;
       },
       {0, 255, 255}},
      {"a full-screen texture first, then the shapes",
       [](PostEffectMask* m, PostEffectMasks& t) {
         auto* texture = engine::Texture2D::Create(2, 2);
         // The texture's alpha is about 0.5 and blends over itself like a shape's opacity, which
         // gives 64. The opaque shape drawn after it brings the centre to 255.
         texture->SetPixels32(std::vector<Color32>(4, Color32(255, 255, 255, 128)));
         m->fullScreenTexture = texture;
         t.shape(m, {0, 0, 0});
       },
       {255, 64, 64}},
      {"a shape behind the scene is hidden where depth is tested",
       [](PostEffectMask* m, PostEffectMasks& t) {
         meshObject("Wall", quadMesh(1, 1), colorMaterial(Color(0, 0, 0, 1)), {0, 0, 0});
         // The shape is one unit behind the wall. The wall covers the centre only, so the shape
         // still writes the mask at the right point.
         t.shape(m, {0, 0, 1}, 4.0f);
       },
       {0, 255, 0}},
      {"and seen through it where it is not",
       [](PostEffectMask* m, PostEffectMasks& t) {
         meshObject("Wall", quadMesh(1, 1), colorMaterial(Color(0, 0, 0, 1)), {0, 0, 0});
         t.shape(m, {0, 0, 1}, 4.0f);
         // The same scene as in the case before, so the change at the centre from 0 to 255 is due
         // to this switch alone.
         m->globalRendererOptions->depthTest = false;
       },
       {255, 255, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new camera and mask for each case, so no option set by one case can reach the next.
    auto* mask = whitenedMask();
    c.setUp(mask, *this);
    auto seen = greys({kCentre, kRight, kCorner});
    // The tolerance takes up the rounding of the blends to eight bits.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], c.centreRightCorner[i], 2) << "point " << i;
    // The resource manager's object is spared, because the next case needs its loaded bundles for
    // the shaders.
    for (GameObject* root : engine::Player::current().rootObjects())
      if (root->name() != "GameEntrance") GameObject::Destroy(root);
    // Destroy takes effect at the step, and the old camera must be gone before the next case
    // draws.
    step();
  }
}

TEST_F(PostEffectMasks, TheMaskBufferGoesFirstAtItsEventMovesWithTheCaptureModeAndLeavesWhenDisabled) {
  camera = orthoCamera(2, Color(0, 0, 0, 1));
  // Both buffers are on the camera before the mask is added, so the mask has to put itself in
  // front of them and keep their order.
  auto other = std::make_shared<engine::CommandBuffer>("other");
  auto last = std::make_shared<engine::CommandBuffer>("last");
  camera->AddCommandBuffer(CameraEvent::BeforeImageEffectsOpaque, other);
  camera->AddCommandBuffer(CameraEvent::BeforeImageEffectsOpaque, last);
  auto* mask = camera->gameObject()->AddComponent<PostEffectMask>();
  auto names = [&](CameraEvent event) {
    std::string out;
    for (auto& b : camera->GetCommandBuffers(event)) out += b->name + " ";
    return out;
  };
  EXPECT_EQ(names(CameraEvent::BeforeImageEffectsOpaque), "PostEffectMask other last ");

  // Disabled before its shaders arrive and enabled again: the late arrivals of the first
  // request are dropped, and only one set of materials is made.
  mask->setEnabled(false);
  EXPECT_EQ(names(CameraEvent::BeforeImageEffectsOpaque), "other last ");
  mask->setEnabled(true);
  // The frame must be the plain scene and not an empty picture while there is nothing yet to mix
  // with.
  EXPECT_EQ(frame()->GetPixel32(kCentre.first, kCentre.second), Color32(0, 0, 0, 255))
      << "while the materials load the image passes";
  waitForMaterials(mask);
  // Gives the answers to the first request time to arrive. Counting at once could pass before they
  // had a chance to make a second set.
  for (int i = 0; i < 5; ++i) step();
  EXPECT_EQ(mask->createdMaterials.size(), 4u);
  int materials = 0;
  // Counts the materials in the whole store, which would also reveal ones that the mask made and
  // then lost track of.
  for (engine::Asset* asset : engine::AssetStore::current().all())
    materials += dynamic_cast<Material*>(asset) != nullptr;
  EXPECT_EQ(materials, 4);

  // The buffer moves at the next frame's pre-cull step, ahead of what is there.
  auto there = std::make_shared<engine::CommandBuffer>("there");
  camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, there);
  mask->captureMode = PostEffectMask::MaskCaptureMode::BeforeEffects;
  // Setting the mode moves nothing by itself; the buffer changes place while the next frame is
  // being drawn.
  EXPECT_EQ(names(CameraEvent::BeforeImageEffects), "there ");
  frame();
  EXPECT_EQ(names(CameraEvent::BeforeImageEffects), "PostEffectMask there ");
  EXPECT_EQ(names(CameraEvent::BeforeImageEffectsOpaque), "other last ");

  // Recorded each frame: the clear, the shapes, the copy; blur passes only above 0.000001.
  shape(mask, {0, 0, 0});
  frame();
  EXPECT_EQ(kinds(*mask->m_beforePostFX), "Blit DrawMesh Blit ");
  // Exactly at the limit, which still counts as no blur. The value tried next is just above it.
  mask->blur = 0.000001f;
  frame();
  EXPECT_EQ(kinds(*mask->m_beforePostFX), "Blit DrawMesh Blit ");
  mask->blur = 0.0000011f;
  frame();
  // Blurring borrows one temporary texture, runs pass 0 and then pass 1, and gives the texture
  // back within the same recording.
  EXPECT_EQ(kinds(*mask->m_beforePostFX), "Blit DrawMesh Blit GetTemporaryRT Blit0 Blit1 ReleaseTemporaryRT ");
  EXPECT_FALSE(mask->m_unprocessed.alive()) << "the copy goes back after the image step";
  // Counted after a blurred frame, when the temporaries already exist. Each of the two frames that
  // follow adds its screenshot and nothing else.
  const auto textures = engine::AssetStore::current().count();
  frame();
  frame();
  EXPECT_EQ(engine::AssetStore::current().count(), textures + 2) << "temporaries are reused: only the screenshots";

  mask->setEnabled(false);
  EXPECT_EQ(names(CameraEvent::BeforeImageEffects), "there ");
  // Disabling gives up the materials and the buffer, so enabling the mask again starts from a
  // fresh request.
  EXPECT_TRUE(mask->createdMaterials.empty());
  EXPECT_EQ(mask->m_beforePostFX, nullptr);
  // Removes the component and leaves the camera, which must still be able to draw a frame without
  // it.
  GameObject::Destroy(mask);
  step();
  frame();

  // A mask gone before its shaders arrive makes nothing when they do.
  auto* gone =
      GameObject::Create("Other Camera")->AddComponent<engine::Camera>()->gameObject()->AddComponent<PostEffectMask>();
  // Destroyed while its request is still open. The steps after this let the answer arrive with
  // nobody left to use it.
  GameObject::Destroy(gone->gameObject());
  for (int i = 0; i < 10; ++i) step();
  materials = 0;
  for (engine::Asset* asset : engine::AssetStore::current().all())
    materials += dynamic_cast<Material*>(asset) != nullptr;
  // Zero also shows that the four materials of the first mask were destroyed and not just dropped
  // from its list.
  EXPECT_EQ(materials, 0);
}

// The samples are one pixel outside the left edge, one pixel inside it, and the centre, 12 pixels
// from the edge. Blur must raise the first, lower the second and leave the centre at full
// strength.
TEST_F(PostEffectMasks, ABlurredMaskSoftensTheShapesEdges) {
  auto* mask = whitenedMask();
  shape(mask, {0, 0, 0}, 2.0f);  // x from 20 to 44
  auto sharp = greys({{19, 24}, {21, 24}, {32, 24}});
  EXPECT_EQ(sharp, (std::vector<int>{0, 255, 255}));
  mask->blur = 1.5f;
  auto soft = greys({{19, 24}, {21, 24}, {32, 24}});
  EXPECT_GT(soft[0], 20);
  EXPECT_LT(soft[1], 235);
  EXPECT_EQ(soft[2], 255);
}

// Two lists are gathered from the object and its children: meshes, from mesh filters and skinned
// renderers, and renderers, each with its mesh and number of submeshes.
TEST_F(PostEffectMasks, ShapesGatherSkinnedMeshesAndTheMeshesOfTheirRenderers) {
  auto* object = GameObject::Create("Character");
  auto* skinned = object->AddComponent<engine::SkinnedMeshRenderer>();
  skinned->sharedMesh = quadMesh();
  skinned->sharedMesh->setSubMeshCount(2);
  auto* particles = GameObject::Create("Sparks")->AddComponent<engine::ParticleSystemRenderer>();
  particles->mesh = quadMesh();
  // Attached before the mask renderer is added, so that the first gathering finds it.
  particles->transform()->SetParent(object->transform(), false);
  auto* s = object->AddComponent<PostEffectMaskRenderer>();
  // The particle object has no mesh filter, so it appears among the renderers but not among the
  // meshes.
  ASSERT_EQ(s->childMeshes.size(), 1u);
  EXPECT_EQ(s->childMeshes[0].skinnedMeshFilter.tryGet(), skinned);
  EXPECT_FALSE(s->childMeshes[0].meshFilter.alive());
  ASSERT_EQ(s->childRenderers.size(), 2u);
  EXPECT_EQ(s->childRenderers[0].submeshCount(), 2);
  EXPECT_EQ(s->childRenderers[1].cachedMesh.tryGet(), particles->mesh.tryGet());

  // Children joining and leaving are gathered again, except for a custom mesh.
  auto* late = GameObject::Create("Late");
  // The filter gets its mesh before the object joins the parent, since joining is what starts the
  // new gathering.
  late->AddComponent<engine::MeshFilter>()->sharedMesh = quadMesh();
  late->transform()->SetParent(object->transform(), false);
  EXPECT_EQ(s->childMeshes.size(), 2u);
  GameObject::Destroy(late);
  // The child leaves at the step and not at the call to Destroy, so the list is shorter only
  // afterwards.
  step();
  EXPECT_EQ(s->childMeshes.size(), 1u);
  // A shape with a custom mesh has no use for the lists, so changes among its children are ignored
  // from here on, at either depth.
  s->mode = PostEffectMaskRenderer::Mode::UseCustomMesh;
  GameObject::Create("Later")->transform()->SetParent(particles->transform(), false);
  GameObject::Create("Ignored")->AddComponent<engine::MeshFilter>()->transform()->SetParent(object->transform(), false);
  EXPECT_EQ(s->childMeshes.size(), 1u);

  // The property block: the shape's values only while it overrides the mask's.
  s->opacity = 0.5f;
  s->extrude = 0.25f;
  const auto& props = s->materialProps();
  EXPECT_EQ(props.GetColor(PostEffect::Uniforms::_Color).a, 0.5f);
  EXPECT_EQ(props.GetFloat(PostEffect::Uniforms::_Extrude), 0.25f);
  EXPECT_FALSE(props.HasTexture(PostEffect::Uniforms::_MainTex)) << "no texture set";
  s->overrideGlobalOptions = false;
  // An empty block overrides nothing, so the values on the mask's own material apply.
  EXPECT_TRUE(s->materialProps().isEmpty());
}

// At 160 x 120 the same camera shows 30 pixels a unit with the centre at (80, 60). The disc then
// covers x from 2 to 86 and the square from 101 to 149, which places the three points sampled
// below.
TEST_F(PostEffectMasks, AMaskedSightBackgroundFadesOnlyInsideTheShapes) {
  engine::Screen::setResolution(160, 120);
  camera = orthoCamera(2, Color(0.15f, 0.2f, 0.35f, 1));
  const Color colours[] = {Color(0.9f, 0.3f, 0.2f, 1), Color(0.95f, 0.8f, 0.2f, 1), Color(0.3f, 0.75f, 0.35f, 1),
                           Color(0.3f, 0.5f, 0.9f, 1)};
  // Four bars 0.9 wide at x = -1.95, -0.65, 0.65 and 1.95, with the background colour in the gaps,
  // give the fade visible edges both inside and outside the shapes.
  for (int i = 0; i < 4; ++i)
    meshObject("Bar", quadMesh(0.9f, 3.6f), colorMaterial(colours[i]), {-1.95f + 1.3f * float(i), 0, 0});
  auto* background = camera->gameObject()->AddComponent<PostEffect::SightBackground>();
  auto* mask = camera->gameObject()->AddComponent<PostEffectMask>();
  mask->captureMode = PostEffectMask::MaskCaptureMode::BeforeEffects;
  waitForMaterials(mask);
  ASSERT_TRUE(background->ccMaterial.alive());
  // A disc on the left at full strength, a square on the right at half.
  auto* disc = GameObject::Create("Disc");
  auto* discMesh = Mesh::Create();
  // Vertex 0 is the middle of a fan and the rim follows from vertex 1. The loop runs to 32
  // inclusive, so the last rim point repeats the first and the disc closes without wrapping an
  // index.
  discMesh->vertices.push_back({0, 0, 0});
  std::vector<int> triangles;
  for (int i = 0; i <= 32; ++i) {
    const float a = float(i) * 6.2831853f / 32.0f;
    discMesh->vertices.push_back({1.4f * std::cos(a), 1.4f * std::sin(a), 0});
    // The rim points i - 1 and i are the vertices i and i + 1. For i = 1 the triangle is 0, 2, 1,
    // which runs clockwise although the rim is laid out counter-clockwise.
    if (i > 0) triangles.insert(triangles.end(), {0, i + 1, i});
  }
  discMesh->SetTriangles(triangles, 0);
  disc->AddComponent<engine::MeshFilter>()->sharedMesh = discMesh;
  disc->transform()->setPosition({-1.2f, 0, 0});
  auto* discShape = disc->AddComponent<PostEffectMaskRenderer>();
  discShape->setMask(mask);
  auto* square = shape(mask, {1.5f, 0, 0}, 1.6f);
  // A shape's opacity is squared by the blend, so the root of 0.5 leaves a mask alpha of one half,
  // the 128 expected below.
  square->opacity = std::sqrt(0.5f);

  engine::Texture2D* picture = frame();
  // The game view's alpha holds the mask, which no screen shows.
  EXPECT_EQ(picture->GetPixel32(35, 60).a, 255);
  EXPECT_NEAR(picture->GetPixel32(125, 60).a, 128, 2);
  EXPECT_EQ(picture->GetPixel32(155, 60).a, 0);
  // Alpha is made opaque after its own checks, so the comparison with the stored picture judges
  // the colours alone.
  auto pixels = picture->GetPixels32();
  for (auto& p : pixels) p.a = 255;
  picture->SetPixels32(pixels);
  EXPECT_TRUE(matches(*picture, "masked_sight_background"));
}

}  // namespace
