// The camera effects: the manager's add, find and remove on cameras, the effect base's
// materials from the effect bundle (owned, destroyed with the effect, refused where a
// shader cannot run), the sight background drawn over a scene, and the view fan drawn
// with the fade shader that reads the field of view's global values.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/asset_store.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/resource_manager.h"
#include "module/ui/post_effect/post_effect_manager.h"
#include "module/ui/post_effect/post_effect_mask.h"
#include "module/ui/post_effect/post_effect_mask_renderer.h"
#include "module/ui/post_effect/role_fov_with_mesh.h"
#include "module/ui/post_effect/sight_background.h"
#include "module/ui/post_effect/uniforms.h"
#include "tests/engine/render/render_fixture.h"

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Shader;
using engine::Vector3;
using Manager::PostEffectManager;
using PostEffect::SightBackground;

namespace {

// Gives each test a resource manager that has finished loading, because the effects fetch their
// shaders by name from the shader bundle. The post effect gate, the cached main camera and the
// bundle path are static and outlive a test, so SetUp puts them in a known state before any effect
// is added.
class PostEffects : public testing_support::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    AssetBundleDownloadInfo::AB_PATH = POSTEFFECT_CONTENT_ROOT;
    PostEffectManager::SetEnabled(false);
    PostEffectManager::mainCam = nullptr;
    resources = GameObject::Create("GameEntrance")->AddComponent<Manager::ResourceManager>();
    resources->InitABManifestData(nullptr);
    // The manifest load finishes over several frames. The limit of 30 lets a load that never
    // completes end in the assertion below instead of hanging the run.
    for (int i = 0; i < 30 && !resources->isInit; ++i) step();
    ASSERT_TRUE(resources->isInit);
    // Start-up messages are dropped here so that the tests can count log lines exactly.
    log().clear();
  }
  void TearDown() override {
    RenderTest::TearDown();
    AssetBundleDownloadInfo::AB_PATH.clear();
    PostEffectManager::SetEnabled(false);
  }
  // Counts entries, not occurrences: an entry that holds the text twice still adds one.
  int linesWith(const std::string& text) {
    int n = 0;
    for (auto& e : log().entries()) n += e.message.find(text) != std::string::npos;
    return n;
  }
  // Turns the callback load into a blocking one by stepping frames until the answer comes. The
  // separate flag lets a null answer end the wait at once, so a null result means either that
  // answer or no answer within 30 frames.
  Shader* loadShader(const std::string& name) {
    Shader* shader = nullptr;
    bool answered = false;
    resources->LoadAsset<Shader>(PostEffect::Uniforms::Shader_ABName, name, [&](Shader* s) {
      shader = s;
      answered = true;
    });
    for (int i = 0; i < 30 && !answered; ++i) step();
    return shader;
  }

  // Not to be used once a test has destroyed its game object, as the null reference test does.
  Manager::ResourceManager* resources = nullptr;
};

TEST_F(PostEffects, TheManagerAddsOneEffectOfATypeToTheNamedOrMainCameraOnlyWhileEnabled) {
  EXPECT_EQ(PostEffectManager::AddPostEffect<SightBackground>(nullptr), nullptr);
  EXPECT_TRUE(log().entries().empty()) << "no camera is looked at while disabled";

  PostEffectManager::SetEnabled(true);
  // The gate is open but no camera exists yet. A null camera stands for the main one, so all three
  // calls fail at the lookup and each logs its own message.
  EXPECT_EQ(PostEffectManager::AddPostEffect<SightBackground>(nullptr), nullptr);
  EXPECT_EQ(PostEffectManager::GetPostEffect<SightBackground>(nullptr), nullptr);
  PostEffectManager::RemovePostEffect<SightBackground>(nullptr);
  for (const char* text : {"Add PostEffect Failed! Invalid Camera!", "Get PostEffect Failed! Invalid Camera!",
                           "Remove PostEffect Failed! Invalid Camera!"})
    EXPECT_GE(linesWith(text), 1) << text;

  Camera* main = orthoCamera();
  // A second camera that is not the main one, used to show that the one-effect limit holds per
  // camera.
  auto* side = GameObject::Create("Side Camera")->AddComponent<Camera>();
  auto* added = PostEffectManager::AddPostEffect<SightBackground>(nullptr);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->gameObject(), main->gameObject());
  EXPECT_EQ(PostEffectManager::GetMainCamera(), main);
  // The calls above also log, so the log is emptied to make the count of one below belong to the
  // duplicate add alone.
  log().clear();
  // A duplicate is refused with null; the caller does not get the existing effect back and must
  // use GetPostEffect for that.
  EXPECT_EQ(PostEffectManager::AddPostEffect<SightBackground>(main), nullptr);
  EXPECT_EQ(linesWith("Main Camera has already added PostEffect: Main Camera !"), 1);
  EXPECT_NE(PostEffectManager::AddPostEffect<SightBackground>(side), nullptr);

  // Finding and removing ignore the gate.
  PostEffectManager::SetEnabled(false);
  EXPECT_EQ(PostEffectManager::GetPostEffect<SightBackground>(nullptr), added);
  PostEffectManager::RemovePostEffect<SightBackground>(nullptr);
  // The removal is checked after a frame. The side camera keeps its effect, since null named only
  // the main one.
  step();
  EXPECT_EQ(main->GetComponent<SightBackground>(), nullptr);
  EXPECT_NE(side->GetComponent<SightBackground>(), nullptr);

  // A destroyed cached main camera is fetched again.
  GameObject::Destroy(main->gameObject());
  // The manager's cached pointer now refers to a dead camera, so GetMainCamera has to notice that
  // and look again, not merely test for null.
  step();
  Camera* next = orthoCamera();
  EXPECT_EQ(PostEffectManager::GetMainCamera(), next);
}

TEST_F(PostEffects, EffectsOwnTheMaterialsTheyMakeAndTurnOffWhereAShaderCannotRun) {
  Camera* camera = orthoCamera();
  auto* effect = camera->gameObject()->AddComponent<SightBackground>();
  // The effect asks for its shader by itself after being added, and the material is set only when
  // the bundle answers some frames later.
  for (int i = 0; i < 30 && !effect->ccMaterial.alive(); ++i) step();
  ASSERT_TRUE(effect->ccMaterial.alive()) << "the material arrives from the bundle";
  EXPECT_EQ(effect->ccMaterial->shader()->name(), "PostEffect/SightBackground");
  ASSERT_EQ(effect->createdMaterials.size(), 1u);
  // A Ref can still be asked whether its object is alive after destruction, which a raw pointer
  // could not answer.
  engine::Ref<Material> made = effect->ccMaterial;
  EXPECT_TRUE(effect->isSupported);
  EXPECT_TRUE(effect->enabled());

  // A shader that does not compile: none, the effect off, and both warnings.
  log().clear();
  // The vertex shader uses the undeclared name nope, so compilation fails while the shader object
  // itself still exists. That separates this case from the null shader further down.
  auto* broken = engine::AssetStore::current().create<Shader>(
      "Broken", nlohmann::ordered_json::object(), "void main() { gl_Position = vec4(nope); }",
      "precision mediump float; out vec4 c; void main() { c = vec4(1.0); }", engine::RenderState{});
  EXPECT_EQ(effect->CreateMaterial(broken), nullptr);
  EXPECT_FALSE(effect->enabled());
  EXPECT_FALSE(effect->isSupported);
  EXPECT_EQ(linesWith("The image effect Main Camera (SightBackground) has been disabled as it's not "
                      "supported on the current platform."),
            1);
  EXPECT_EQ(linesWith("The shader Broken (Shader) on effect Main Camera (SightBackground) is "
                      "not supported on this platform!"),
            1);
  // A null shader takes a different path, with its own message and no material.
  EXPECT_EQ(effect->CreateMaterial(nullptr), nullptr);
  EXPECT_EQ(linesWith("Missing shader in Main Camera (SightBackground)"), 1);
  // Neither failed call added to the list, so it still holds just the material from the bundle.
  EXPECT_EQ(effect->createdMaterials.size(), 1u);

  GameObject::Destroy(effect);
  step();
  EXPECT_FALSE(made.alive()) << "destroyed with the effect";

  // The base form of the resource check only warns.
  auto* base = camera->gameObject()->AddComponent<PostEffect::PostEffectBase>();
  log().clear();
  // The result is true even though the warning is logged, so a derived effect that keeps the base
  // form counts as having its resources.
  EXPECT_TRUE(base->CheckResources());
  EXPECT_EQ(linesWith("CheckResources () for Main Camera (PostEffectBase) should be overwritten."), 1);
}

TEST_F(PostEffects, WithoutAResourceManagerAShaderRequestIsANullReferenceToItsCaller) {
  Camera* camera = orthoCamera();
  // Destroyed immediately, so that the manager is already gone when the effect is added and makes
  // its request.
  GameObject::DestroyImmediate(resources->gameObject());
  auto* effect = camera->gameObject()->AddComponent<SightBackground>();
  bool called = false;
  // The failure leaves the call as an exception. The callback is not used to report it, so a
  // caller cannot rely on being called back.
  EXPECT_THROW(effect->CreateMaterial(PostEffect::Uniforms::Shader_ABName, "SightBackground",
                                      [&](Material*, bool) { called = true; }),
               engine::NullReferenceException);
  step();  // the effect's own start fails the same way, reported by the engine
  EXPECT_FALSE(called);
  EXPECT_FALSE(effect->ccMaterial.alive());
  EXPECT_GE(linesWith("Object reference not set to an instance of an object"), 1);
  // The log carries the plain null reference text and no message that names the manager.
  EXPECT_EQ(linesWith("resource manager"), 0);
}

TEST_F(PostEffects, TheSightBackgroundFadesTheCameraImageIntoTheBackgroundAtItsEdges) {
  Camera* camera = orthoCamera(2, Color(0.2f, 0.4f, 1.0f, 1.0f));
  meshObject("red", quadMesh(3, 3), colorMaterial(Color(1, 0, 0, 1)), Vector3(0, 0, 0));
  auto* effect = camera->gameObject()->AddComponent<SightBackground>();
  engine::Texture2D* passThrough = frame();
  // The quad does not reach the corner, so this pixel is the clear colour: 0.2, 0.4 and 1.0 times
  // 255 give 51, 102 and 255.
  EXPECT_EQ(passThrough->GetPixel32(0, 0), engine::Color32(51, 102, 255, 255)) << "a plain copy before the material";
  for (int i = 0; i < 30 && !effect->ccMaterial.alive(); ++i) step();
  ASSERT_TRUE(effect->ccMaterial.alive());
  EXPECT_TRUE(matches(*frame(), "sight_background"));
}

TEST_F(PostEffects, TheViewFanFadesOutTowardsTheViewRadius) {
  // Seen from above: the role at the origin looks along +z past one wall.
  engine::Screen::setResolution(160, 120);
  auto* camera = orthoCamera(6, Color(0, 0, 0, 1));
  // Ten units up and turned 90 degrees about x, the camera looks straight down, with world z
  // running up the picture.
  camera->transform()->setPosition({0, 10, 2});
  camera->transform()->setEulerAngles({90, 0, 0});
  auto* obstacles = GameObject::Create("Obstacles");
  auto* wall = GameObject::Create("Wall");
  wall->transform()->SetParent(obstacles->transform(), false);
  wall->transform()->setPosition({-2, 0, 3});
  wall->setLayer(8);
  // This box is what stops the rays. It spans x -3 to -1 and z 2 to 4, and has no renderer.
  wall->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
  // Only drawn, with no collider: a flat quad at y = 1, the height of the box's upper face, so
  // that the obstacle shows in the picture.
  auto* wallTop = meshObject("WallTop", quadMesh(2, 2), colorMaterial(Color(0.5f, 0.5f, 0.5f, 1)), {-2, 1, 3});
  wallTop->transform()->setEulerAngles({90, 0, 0});

  auto* role = GameObject::Create("Role");
  role->AddComponent<engine::MeshFilter>();
  auto* fov = role->AddComponent<PostEffect::RoleFovWithMesh>();
  fov->setViewRadius(8.0f);
  fov->viewAngle = 90;
  // Rays per degree: 90 degrees at 1 give 90 steps and so 91 rays, before any points added at the
  // wall's corners.
  fov->meshResolution = 1;
  // The mask is a set of layer bits, so bit 8 has to match the wall's layer 8 or the rays would
  // pass through.
  fov->obstacleMask.value = 1 << 8;
  Shader* fade = loadShader("ViewFade");
  ASSERT_NE(fade, nullptr);
  auto* fadeMaterial = Material::Create(fade);
  fadeMaterial->setColor(Color(1, 1, 0.3f, 1));
  role->AddComponent<engine::MeshRenderer>()->setSharedMaterial(fadeMaterial);
  // The position is published to the shaders only when it changes, starting from the origin. This
  // small offset makes the first update publish it; a role left at exactly zero would not.
  role->transform()->setPosition({0.0f, 0.0f, 0.01f});
  step();
  EXPECT_TRUE(matches(*frame(), "view_fan_fade"));
}

TEST_F(PostEffects, TheMaskMakesItsMaterialsFromTheAlphaShadersAndDropsThemWhenDisabled) {
  Camera* camera = orthoCamera(2, Color(0, 1, 0, 1));
  auto* mask = camera->gameObject()->AddComponent<PostEffect::PostEffectMask>();
  EXPECT_EQ(mask->m_camera.tryGet(), camera);
  // The shaders arrive separately, so the wait covers two of the materials and the assertions
  // below check all four.
  for (int i = 0; i < 30 && !(mask->m_alphaBlendMaterial.alive() && mask->m_alphaBlurMaterial.alive()); ++i) step();
  ASSERT_TRUE(mask->m_alphaClearMaterial.alive());
  ASSERT_TRUE(mask->m_alphaWriteMaterial.alive());
  ASSERT_TRUE(mask->m_alphaBlendMaterial.alive());
  ASSERT_TRUE(mask->m_alphaBlurMaterial.alive());
  EXPECT_EQ(mask->m_alphaClearMaterial->GetFloat("_ColorMask"), 1.0f);
  EXPECT_EQ(mask->m_alphaWriteMaterial->GetFloat("_ColorMask"), 1.0f);
  EXPECT_EQ(mask->m_alphaWriteMaterial->GetFloat("_SrcFactor"), 5.0f);
  EXPECT_EQ(mask->m_alphaWriteMaterial->GetFloat("_DstFactor"), 10.0f);
  EXPECT_EQ(mask->m_alphaBlurMaterial->shader()->name(), "PostEffect/AlphaBlur");
  EXPECT_EQ(mask->createdMaterials.size(), 4u);
  // The event follows the capture mode at the time of the call: 12 with the mode the mask starts
  // in, 18 once it is BeforeEffects.
  EXPECT_EQ(int(mask->GetCBEvent()), 12);
  mask->captureMode = PostEffect::PostEffectMask::MaskCaptureMode::BeforeEffects;
  EXPECT_EQ(int(mask->GetCBEvent()), 18);

  // With no effect before it the image reaches the screen unchanged; its alpha is the
  // mask's (opacity 0, no shapes).
  meshObject("red", quadMesh(1, 1), colorMaterial(Color(1, 0, 0, 1)), Vector3(0, 0, 0));
  engine::Texture2D* picture = frame();
  // Both source colours have alpha 1, so the zero here shows that the mask's alpha replaced the
  // image's. The quad covers the centre, and the corner keeps the green clear colour.
  EXPECT_EQ(picture->GetPixel32(32, 24), engine::Color32(255, 0, 0, 0));
  EXPECT_EQ(picture->GetPixel32(1, 1), engine::Color32(0, 255, 0, 0));

  engine::Ref<Material> blend = mask->m_alphaBlendMaterial;
  mask->setEnabled(false);
  // No frame is stepped in between: disabling destroys the materials at once and empties the list.
  EXPECT_FALSE(blend.alive());
  EXPECT_TRUE(mask->createdMaterials.empty());
}

TEST_F(PostEffects, ShapesBelongToOneMaskAndGatherTheirSubtreeUpToTheNextShape) {
  auto* first = orthoCamera()->gameObject()->AddComponent<PostEffect::PostEffectMask>();
  auto* second = GameObject::Create("Other")->AddComponent<PostEffect::PostEffectMask>();
  // root (mesh) > a (mesh) > b (own shape, mesh) > c (mesh); root > d (renderer without filter)
  auto* root = meshObject("root", quadMesh(), colorMaterial(Color(1, 1, 1, 1)), Vector3(0, 0, 0))->gameObject();
  auto* a = meshObject("a", quadMesh(), colorMaterial(Color(1, 1, 1, 1)), Vector3(0, 0, 0))->gameObject();
  auto* b = meshObject("b", quadMesh(), colorMaterial(Color(1, 1, 1, 1)), Vector3(0, 0, 0))->gameObject();
  auto* c = meshObject("c", quadMesh(), colorMaterial(Color(1, 1, 1, 1)), Vector3(0, 0, 0))->gameObject();
  auto* d = GameObject::Create("d");
  d->AddComponent<engine::MeshRenderer>();
  a->transform()->SetParent(root->transform(), false);
  b->transform()->SetParent(a->transform(), false);
  c->transform()->SetParent(b->transform(), false);
  d->transform()->SetParent(root->transform(), false);
  // The shape on b is in place before root gets its own, so the walk down from root already meets
  // it as a boundary.
  b->AddComponent<PostEffect::PostEffectMaskRenderer>();
  auto* shape = root->AddComponent<PostEffect::PostEffectMaskRenderer>();
  step();

  // Writes either list as text. Entries with a renderer give the object's name and submesh count,
  // so "a1" is object a with one submesh; the others give the name alone.
  auto names = [](const auto& list) {
    std::string out;
    for (const auto& entry : list) {
      if constexpr (requires { entry.renderer; })
        out += entry.renderer->gameObject()->name() + std::to_string(entry.submeshCount()) + " ";
      else
        out += entry.transform->gameObject()->name() + " ";
    }
    return out;
  };
  // b is left out because it has its own shape, and c because it lies below b. d has no mesh
  // filter, so it appears only among the renderers, where it still counts one submesh.
  EXPECT_EQ(names(shape->childMeshes), "root a ");
  EXPECT_EQ(names(shape->childRenderers), "root1 a1 d1 ");
  EXPECT_FALSE(shape->childRenderers[2].cachedMesh.alive()) << "a renderer without a filter has no mesh";
  // The setter gathers again right away, so the lists are correct without a step.
  shape->setIncludeChildren(false);
  EXPECT_EQ(names(shape->childMeshes), "root ");
  EXPECT_EQ(names(shape->childRenderers), "root1 ");

  shape->setMask(first);
  EXPECT_EQ(shape->mask(), first);
  EXPECT_EQ(first->maskRenderers.Count(), 1);
  // Changing the mask has to take the shape out of the old set as well as put it in the new one,
  // or two masks would hold it.
  shape->setMask(second);
  EXPECT_EQ(first->maskRenderers.Count(), 0);
  EXPECT_EQ(second->maskRenderers.Count(), 1);
  shape->setEnabled(false);
  EXPECT_EQ(second->maskRenderers.Count(), 1) << "disabling does not leave the set";
  GameObject::Destroy(shape);
  step();
  // Destruction is what takes the shape out of the set, so the mask is not left with a dead entry.
  EXPECT_EQ(second->maskRenderers.Count(), 0);
}

}  // namespace
