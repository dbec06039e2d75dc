// Image effects put on cameras by a C# game (RenderScripts.dll) through PostEffectManager,
// with the effect shaders loaded from the effect bundle.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/image/texture2d.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/screen_capture.h"
#include "module/content/asset_bundle_download_info.h"
#include "module/content/resource_manager.h"
#include "module/ui/post_effect/post_effect_manager.h"
#include "module/ui/post_effect/post_effect_mask.h"
#include "module/ui/post_effect/post_effect_mask_renderer.h"
#include "module/ui/post_effect/sight_background.h"
#include "scripting/binding/marshal_object.h"
#include "scripting/runtime/domain.h"
#include "tests/scripting/support/script_statics.h"
#include "tests/support/engine_fixture.h"

namespace {

using Manager::PostEffectManager;
using PostEffect::PostEffectMask;
using PostEffect::SightBackground;

// A C# game adds effects to native cameras and reports what it sees as strings, and the tests then
// check the same components from the C++ side. SetUp loads the script, resets the effect manager's
// static state and waits until the bundle manifest is loaded, which the effects' shaders depend
// on. Materials appear some frames after a component is added, so the tests step frames until they
// are alive before they use them. The second test also renders a frame and reads back its pixels.
class PostEffectScriptTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The pixel positions in the mask test rely on this size: (32, 24) is the middle of the
    // picture.
    engine::Screen::setResolution(64, 48);
    std::ifstream in(RENDER_SCRIPT_ASSEMBLY, std::ios::binary);
    static const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    domain_ = scripting::Domain::create("post effect script test");
    domain_->loadAssembly(bytes, "RenderScripts.dll");
    AssetBundleDownloadInfo::AB_PATH = POSTEFFECT_CONTENT_ROOT;
    // The switch and the main camera are static, so an earlier test's values would otherwise still
    // be in force here.
    PostEffectManager::SetEnabled(false);
    PostEffectManager::mainCam = nullptr;
    auto* resources = engine::GameObject::Create("GameEntrance")->AddComponent<Manager::ResourceManager>();
    resources->InitABManifestData(nullptr);
    // The manifest loads over several frames. The limit of 30 turns a load that never finishes
    // into a failure instead of an endless loop, and a failed assertion in SetUp keeps the test
    // body from running.
    for (int i = 0; i < 30 && !resources->isInit; ++i) step();
    ASSERT_TRUE(resources->isInit);
  }
  void TearDown() override {
    EngineTest::TearDown();
    domain_.reset();
    AssetBundleDownloadInfo::AB_PATH.clear();
    PostEffectManager::SetEnabled(false);
  }

  template <class... A>
  std::string script(const char* name, A... args) {
    return testing_support::callScriptStatic<std::string>(*domain_, "RenderTests.PostEffectGame", name, args...);
  }

  // The tag matters more than the name: the game is never handed the camera tagged "MainCamera" in
  // these tests, yet its effects end up on it.
  static engine::Camera* camera(const char* name, const char* tag) {
    auto* object = engine::GameObject::Create(name);
    object->setTag(tag);
    return object->AddComponent<engine::Camera>();
  }

  std::shared_ptr<scripting::Domain> domain_;
};

TEST_F(PostEffectScriptTest, TheGamePutsEffectsOnItsCamerasAndTakesThemOff) {
  engine::Camera* main = camera("Main Camera", "MainCamera");
  engine::Camera* side = camera("Side Camera", "Untagged");
  EXPECT_EQ(script("Gate"), "True False");
  EXPECT_EQ(main->GetComponent<SightBackground>(), nullptr);

  // Only the side camera is passed in. It receives the mask, while the sight background goes to
  // the main camera.
  EXPECT_EQ(script("Equip", side),
            "True True True True True True 18 True shader/posteffect.ab True "
            "Main Camera (SightBackground)");
  auto* mask = side->GetComponent<PostEffectMask>();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->opacity, 0.5f);
  EXPECT_TRUE(mask->invert);
  EXPECT_EQ(mask->captureMode, PostEffectMask::MaskCaptureMode::BeforeEffects);
  EXPECT_EQ(mask->maskRenderers.size(), 1u);

  auto* background = main->GetComponent<SightBackground>();
  ASSERT_NE(background, nullptr);
  for (int i = 0; i < 30 && !background->ccMaterial.alive(); ++i) step();
  EXPECT_EQ(script("Loaded"), "True True True False");
  // The script's answer stays empty until its callback has run. Reading it does not clear it, so
  // the next line can ask again.
  for (int i = 0; i < 30 && script("Answer").empty(); ++i) step();
  EXPECT_EQ(script("Answer"), "PostEffect/SightBackground True");
  EXPECT_EQ(background->createdMaterials.size(), 2u) << "the game's material belongs to the effect";

  EXPECT_EQ(script("Unequip", side), "False True");
  // The removed component is looked up only after a frame has passed, so that its removal is
  // complete.
  step();
  EXPECT_EQ(main->GetComponent<SightBackground>(), nullptr);
  EXPECT_EQ(script("Left"), "True True");
  // The same mask pointer as before: taking off the main camera's effect leaves the side camera's
  // component in place.
  EXPECT_EQ(side->GetComponent<PostEffectMask>(), mask);
}

TEST_F(PostEffectScriptTest, TheGameMasksTheSightBackgroundThroughTheMasksSharedOptions) {
  engine::Camera* main = camera("Main Camera", "MainCamera");
  main->orthographic = true;
  // Half the view's height in units, so 4 units fill the 48 pixel rows at 12 pixels a unit. A
  // centred 4 x 4 square then covers 48 columns, from x = 8 up to x = 56.
  main->orthographicSize = 2;
  main->transform()->setPosition({0, 0, -10});
  main->clearFlags = engine::CameraClearFlags::SolidColor;
  main->backgroundColor = engine::Color(1, 1, 1, 1);
  EXPECT_EQ(script("Mask"), "True True False value 4 Back True");
  auto* mask = main->GetComponent<PostEffectMask>();
  ASSERT_NE(mask, nullptr);
  EXPECT_FALSE(mask->globalRendererOptions->depthTest);
  // The mask's own material also has to be loaded before the frame is drawn, or the picture would
  // be taken without it.
  for (int i = 0; i < 30 && !mask->m_alphaBlurMaterial.alive(); ++i) step();
  ASSERT_TRUE(mask->m_alphaBlurMaterial.alive());
  // The square, scaled to 4 x 4 by the mask's options, shows the faded image in its corners;
  // outside it the white image stays.
  engine::FrameRenderer::renderFrame();
  engine::Texture2D* picture = engine::ScreenCapture::CaptureScreenshotAsTexture();
  // Column 2 lies left of the square's edge at x = 8, and column 9 in the last check lies just
  // inside it. The two samples share row 2, so only the mask separates white from faded.
  EXPECT_EQ(picture->GetPixel32(2, 2).r, 255) << "outside the shape";
  EXPECT_EQ(picture->GetPixel32(32, 24).r, 255) << "the sight's clear middle";
  EXPECT_LT(picture->GetPixel32(9, 2).r, 16) << "the faded corner of the shape";

  EXPECT_EQ(script("Lists"), "2 True True Skin 1 True True False 4 True 2 1 1");
  auto* shape = engine::GameObject::Find("Square")->GetComponent<PostEffect::PostEffectMaskRenderer>();
  // The child the script listed must be present in the native list too, as one entry that points
  // at the "Skin" object.
  ASSERT_EQ(shape->childMeshes.size(), 1u);
  EXPECT_EQ(shape->childMeshes[0].transform->gameObject()->name(), "Skin");
}

}  // namespace
