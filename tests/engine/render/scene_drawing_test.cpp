// Cameras drawing mesh renderers: clear, projection, culling, depth order, viewports,
// target textures, materials and their per-renderer copies, shaders that fail.

#include <gtest/gtest.h>

#include "engine/content/asset_store.h"
#include "engine/render/graphics_device.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using namespace engine;
using testing_support::RenderTest;

// Draws small scenes on the 64x48 test screen and checks single pixels, or a stored picture where
// the whole layout matters. The fixture builds cameras, meshes and materials; frame() renders all
// of it and returns the pixels, while one test renders a camera straight into a texture. Expected
// pixel positions follow from the camera: an orthographic size s spreads 2s units over 48 rows,
// with the world origin at pixel (32, 24). Further tests cover material copies, fallback of
// material values, broken shaders and conversion between world and screen points.
Texture2D* checker() {
  auto* t = Texture2D::Create(2, 2);
  t->SetPixels32(
      {Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(0, 0, 255, 255), Color32(255, 255, 255, 255)});
  // Without filtering, the four texels stay hard-edged blocks when the quad enlarges them.
  t->setFilterMode(FilterMode::Point);
  return t;
}

TEST_F(RenderTest, TheHeadlessContextIsOpenGlEs3) {
  std::string reason;
  // Has to be an ASSERT: the next line uses the device instance, which is of no use if no context
  // is available.
  ASSERT_TRUE(GraphicsDevice::available(&reason)) << reason;
  EXPECT_NE(GraphicsDevice::instance().versionName().find("OpenGL ES 3"), std::string::npos);
}

TEST_F(RenderTest, RenderTextureClearsAndReadsBackExactly) {
  auto* target = RenderTexture::New(8, 4, 24);
  Camera* camera = orthoCamera(5, Color(1, 0.5f, 0, 1));
  camera->setTargetTexture(target);
  // Renders this one camera at once, without a frame, into its target texture.
  camera->Render();
  RenderTexture::setActive(target);
  auto* read = Texture2D::Create(8, 4);
  read->ReadPixels(Rect(0, 0, 8, 4), 0, 0);
  RenderTexture::setActive(nullptr);
  // Green 0.5 is stored as 0.5 * 255 = 127.5, rounded to 128.
  for (const Color32& c : read->GetPixels32()) EXPECT_EQ(c, Color32(255, 128, 0, 255));
  // A rectangle partly outside the target keeps only what lies inside both.
  auto* part = Texture2D::Create(4, 4);
  RenderTexture::setActive(target);
  // Source columns 6..9 and rows -1..2 go to destination columns 1..4 and rows 0..3. Only source
  // columns 6 and 7 and rows 0..2 exist, so the copy fills destination columns 1 and 2, rows 1..3.
  part->ReadPixels(Rect(6, -1, 4, 4), 1, 0);
  RenderTexture::setActive(nullptr);
  // Source row -1 lies below the target: destination row 0 stays empty.
  EXPECT_EQ(part->GetPixel32(1, 0), Color32(0, 0, 0, 0));
  // Column 0 lies left of the destination offset 1, so the copy does not touch it.
  EXPECT_EQ(part->GetPixel32(0, 1), Color32(0, 0, 0, 0));
  EXPECT_EQ(part->GetPixel32(1, 1), Color32(255, 128, 0, 255));
  // Comes from source pixel (7, 2), in the last column of the target.
  EXPECT_EQ(part->GetPixel32(2, 3), Color32(255, 128, 0, 255));
  EXPECT_EQ(part->GetPixel32(3, 1), Color32(0, 0, 0, 0)) << "source column 8 is past the target";
}

// Orthographic main camera: a textured quad, a red quad in front of a green one (depth
// test), a quad on a layer the camera does not see; a second perspective camera drawn
// later into the right part of the screen, clearing only depth.
TEST_F(RenderTest, CamerasDrawRenderersByDepthLayerAndViewport) {
  Camera* main = orthoCamera(4, Color(0.1f, 0.1f, 0.2f, 1));
  Mesh* quad = quadMesh(2, 2);
  auto* textured = Material::Create(Shader::Find("Unlit/Texture"));
  textured->setMainTexture(checker());
  textured->setColor(Color::white());
  meshObject("checker", quad, textured, Vector3(-3, 1, 0));
  // Red and green overlap at x 0..1.5, y -1..0.5. Red has to win there, being 11 units from the
  // camera against 12, although green is created later.
  meshObject("red", quad, colorMaterial(Color(1, 0, 0, 1)), Vector3(0.5f, 0, 1));
  meshObject("green", quad, colorMaterial(Color(0, 1, 0, 1)), Vector3(1, -0.5f, 2));
  meshObject("hidden", quad, colorMaterial(Color(1, 1, 0, 1)), Vector3(-3, -2, 0))->gameObject()->setLayer(5);
  // The two masks are complementary: this camera sees all layers but 5, the side camera only layer
  // 5, so no quad is drawn by both.
  main->cullingMask = ~(1 << 5);

  auto* side = GameObject::Create("Side")->AddComponent<Camera>();
  side->transform()->setPosition(Vector3(0, 0, -6));
  // Keeps the colours the main camera left in the shared area, yet its depth values cannot hide
  // the blue quad.
  side->clearFlags = CameraClearFlags::Depth;
  // In pixels: x 48..64 and y 0..24, the lower right part of the screen.
  side->rect = Rect(0.75f, 0.0f, 0.25f, 0.5f);
  side->depth = 1;
  side->fieldOfView = 40;
  meshObject("blue", quad, colorMaterial(Color(0, 0, 1, 1)), Vector3(0, 0, 0))->gameObject()->setLayer(5);
  side->cullingMask = 1 << 5;

  // The lookup goes by the tag that orthoCamera() sets; the side camera has none.
  EXPECT_EQ(Camera::main(), main);
  EXPECT_TRUE(matches(*frame(), "cameras_and_renderers"));
}

TEST_F(RenderTest, AWriteThroughMaterialCopiesItForThatRendererOnly) {
  orthoCamera(2);
  Material* shared = colorMaterial(Color(0, 1, 0, 1));
  shared->setName("Leaf");
  Mesh* quad = quadMesh(1.5f, 1.5f);
  MeshRenderer* left = meshObject("left", quad, shared, Vector3(-1, 0, 0));
  MeshRenderer* right = meshObject("right", quad, shared, Vector3(1, 0, 0));

  // The getter itself makes the copy, on its first call. From here on the renderer is detached
  // from the shared material, even if nothing is written.
  Material* own = right->material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->name(), "Leaf (Instance)");
  EXPECT_EQ(right->material(), own) << "one copy per renderer";
  EXPECT_EQ(right->sharedMaterial(), own) << "the renderer draws with its copy";
  EXPECT_EQ(left->sharedMaterial(), shared);
  own->setColor(Color(1, 0, 1, 1));
  EXPECT_EQ(shared->color(), Color(0, 1, 0, 1));

  Texture2D* picture = frame();
  // Each unit is 12 pixels, so the left quad covers x 11..29 and the right one x 35..53; the two
  // samples lie well inside.
  EXPECT_EQ(picture->GetPixel32(16, 24), Color32(0, 255, 0, 255));
  EXPECT_EQ(picture->GetPixel32(48, 24), Color32(255, 0, 255, 255));

  // Setting a shared material again lets the copy go.
  right->setSharedMaterial(shared);
  EXPECT_FALSE(right->hasInstancedMaterials());
  step();
  EXPECT_FALSE(Ref<Material>(own).alive() && !own->destroyPending());
}

TEST_F(RenderTest, SubMeshesDrawWithTheirOwnMaterials) {
  orthoCamera(2);
  auto* mesh = Mesh::Create();
  // Vertices 2 and 3 form the edge at x = 0 that both halves share. Both index lists wind the same
  // way as quadMesh(), so culling treats them alike.
  mesh->vertices = {{-2, -1, 0}, {-2, 1, 0}, {0, 1, 0}, {0, -1, 0}, {2, 1, 0}, {2, -1, 0}};
  // The second sub-mesh has to exist before triangles are assigned to index 1.
  mesh->setSubMeshCount(2);
  mesh->SetTriangles({0, 1, 2, 2, 3, 0}, 0);
  mesh->SetTriangles({3, 2, 4, 4, 5, 3}, 1);
  auto* object = meshObject("two", mesh, nullptr, Vector3(0, 0, 0));
  // Materials pair with sub-meshes by index: red for 0, pixels x 8..32, and blue for 1, pixels x
  // 32..56.
  object->setSharedMaterials({colorMaterial(Color(1, 0, 0, 1)), colorMaterial(Color(0, 0, 1, 1))});
  Texture2D* picture = frame();
  EXPECT_EQ(picture->GetPixel32(20, 24), Color32(255, 0, 0, 255));
  EXPECT_EQ(picture->GetPixel32(44, 24), Color32(0, 0, 255, 255));
  // Six vertices allow indices 0..5, so 9 is refused, as is sub-mesh 2 when there are two.
  EXPECT_THROW(mesh->SetTriangles({0, 1, 9}, 1), ArgumentException);
  EXPECT_THROW(mesh->GetTriangles(2), ArgumentException);
}

TEST_F(RenderTest, AShaderThatFailsIsReportedOnceAndDrawsMagenta) {
  orthoCamera(2);
  // The vertex stage is valid; only the undeclared name in the fragment stage makes the shader
  // fail.
  auto* broken = AssetStore::current().create<Shader>(
      "Custom/Broken", nlohmann::ordered_json::object(),
      "#version 300 es\nin vec4 a_position;\nuniform mat4 u_mvp;\nvoid main() { gl_Position = u_mvp * a_position; }\n",
      "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = vec4(undeclared, 1.0); }\n",
      RenderState{});
  auto* material = Material::Create(broken);
  meshObject("broken", quadMesh(2, 2), material, Vector3(0, 0, 0));
  Texture2D* first = frame();
  // The second frame draws the broken shader again, which must not add another error to the log.
  frame();
  EXPECT_EQ(first->GetPixel32(32, 24), Color32(255, 0, 255, 255));
  auto errors = log().messages(LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Shader error in 'Custom/Broken'"), std::string::npos);
  EXPECT_NE(errors[0].find("undeclared"), std::string::npos) << "the compiler's message: " << errors[0];
}

TEST_F(RenderTest, ScreenPointsRoundTripThroughBothProjections) {
  Camera* camera = orthoCamera(4);
  struct Case {
    bool orthographic;
    Vector3 world;
    Vector3 screen;  // expected, pixels of the 64x48 screen, z = distance
  };
  // At size 4 a unit is 6 pixels: world y 4 gives 24 + 4 * 6 = 48, and x -16/3 gives 32 - 32 = 0.
  // Depth counts from the camera at z -10, so world z 5 becomes 15.
  const Case cases[] = {
      {true, {0, 0, 0}, {32, 24, 10}},
      {true, {0, 4, 5}, {32, 48, 15}},
      {true, {-16.0f / 3.0f, -4, 0}, {0, 0, 10}},
      {false, {0, 0, 0}, {32, 24, 10}},
      // tan(30 degrees) * 10 is the half height seen at distance 10.
      {false, {0, 5.7735027f, 0}, {32, 48, 10}},
  };
  for (const Case& c : cases) {
    camera->orthographic = c.orthographic;
    const Vector3 s = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
    // The z of the screen point has to be passed back in: it is the distance that picks one point
    // along the view ray.
    const Vector3 back = camera->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, c.world.x, 1e-3f);
    EXPECT_NEAR(back.y, c.world.y, 1e-3f);
    EXPECT_NEAR(back.z, c.world.z, 1e-3f);
  }
}

TEST_F(RenderTest, MaterialValuesFallBackToGlobalsThenShaderDefaults) {
  auto* material = Material::Create(Shader::Find("UI/Default"));
  EXPECT_TRUE(material->HasProperty("_StencilComp")) << "declared by the shader";
  EXPECT_FALSE(material->HasProperty("_Nothing"));
  // The second name is put together at run time, so equal ids show that the text counts, not the
  // address of the string.
  EXPECT_EQ(Shader::PropertyToID("_Color"), Shader::PropertyToID(std::string("_Co") + "lor"));
  EXPECT_NE(Shader::PropertyToID("_Color"), Shader::PropertyToID("_MainTex"));

  orthoCamera(2);
  // Created without colorMaterial(), which would set a colour and hide the two fallback levels
  // tested first.
  auto* unlit = Material::Create(Shader::Find("Unlit/Color"));
  meshObject("global", quadMesh(4, 4), unlit, Vector3(0, 0, 0));
  EXPECT_EQ(frame()->GetPixel32(32, 24), Color32(255, 255, 255, 255)) << "the shader's default colour";
  // The levels are tested from weakest to strongest, since each new value hides those below it and
  // none is removed in between.
  Shader::SetGlobalColor("_Color", Color(0, 0, 1, 1));
  EXPECT_EQ(frame()->GetPixel32(32, 24), Color32(0, 0, 255, 255)) << "the global value";
  unlit->SetColor(Shader::PropertyToID("_Color"), Color(1, 1, 0, 1));
  EXPECT_EQ(frame()->GetPixel32(32, 24), Color32(255, 255, 0, 255)) << "the material's own value";
}

}  // namespace
