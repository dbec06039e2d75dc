#pragma once
// A player with a small screen for drawing tests, helpers that build cameras and meshes,
// and the picture of the game view after a frame.

#include <cstdlib>
#include <string>

#include "engine/content/material.h"
#include "engine/core/game_object.h"
#include "engine/image/texture2d.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_capture.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/picture_check.h"

namespace testing_support {

// The software rasteriser draws on the calling thread and keeps no shader cache thread: the
// leak checker of sanitizer builds stops every thread at exit, and the rasteriser's pool
// ending beside it now and then brings the checker down. Before the first draw of a process.
inline void DrawWithoutWorkerThreads() {
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
}

class RenderTest : public EngineTest {
 protected:
  void SetUp() override {
    DrawWithoutWorkerThreads();
    engine::Screen::setResolution(64, 48);
  }

  // An orthographic camera at z = -10 looking down +z, seeing y in [-size, size].
  engine::Camera* orthoCamera(float size = 5.0f, engine::Color background = engine::Color(0, 0, 0, 1)) {
    auto* object = engine::GameObject::Create("Main Camera");
    object->setTag("MainCamera");
    object->transform()->setPosition(engine::Vector3(0, 0, -10));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = size;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    return camera;
  }

  // A quad mesh of the given size centred on the origin, uv 0..1, one sub-mesh.
  static engine::Mesh* quadMesh(float width = 1.0f, float height = 1.0f) {
    auto* mesh = engine::Mesh::Create();
    const float x = width / 2, y = height / 2;
    mesh->vertices = {{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}};
    mesh->SetUVs(0, std::vector<engine::Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 2, 3, 0}, 0);
    return mesh;
  }

  static engine::MeshRenderer* meshObject(const std::string& name, engine::Mesh* mesh, engine::Material* material,
                                          engine::Vector3 position) {
    auto* object = engine::GameObject::Create(name);
    object->transform()->setPosition(position);
    object->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(material);
    return renderer;
  }

  static engine::Material* colorMaterial(const engine::Color& color) {
    auto* m = engine::Material::Create(engine::Shader::Find("Unlit/Color"));
    m->setColor(color);
    return m;
  }

  // Draws a frame and returns the game view's pixels.
  engine::Texture2D* frame() {
    engine::FrameRenderer::renderFrame();
    return engine::ScreenCapture::CaptureScreenshotAsTexture();
  }

  ::testing::AssertionResult matches(const engine::Texture2D& picture, const std::string& name, int tolerance = 2) {
    return MatchesPicture(picture, PICTURES_DIR, name, tolerance);
  }
};

}  // namespace testing_support
