// The cost of drawing a UI: a 1080x2340 screen of 1,000 images whose sprites come from 20
// atlases, drawn per frame through the canvas (graphics gathered, batched by material and
// texture, drawn into the headless game view, waited for), against one pre-built vertex
// buffer of the same quads drawn with one call in the same run. Two cases: every image's
// colour changes each frame (every mesh rebuilt, the buffer uploaded again), and nothing
// changes (the canvas draws from the buffers it has). The counters give the draw calls and
// the rebuilds per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/content/material.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/core/rect_transform.h"
#include "engine/image/sprite.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_statistics.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/graphics.h"
#include "engine/render/material_binding.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

using namespace engine;

constexpr int kImages = 1000;
constexpr int kAtlases = 20;
constexpr int kColumns = 25;
constexpr int kWidth = 1080, kHeight = 2340;

struct Scene {
  Scene() {
    Debug::SetEcho(false);
    Screen::setResolution(kWidth, kHeight);
    auto* root = GameObject::Create("Canvas", true);
    root->AddComponent<Canvas>();
    for (int a = 0; a < kAtlases; ++a) {
      auto* atlas = Texture2D::Create(256, 256);
      std::vector<Color32> pixels(256 * 256, Color32(std::uint8_t(a * 12), 128, std::uint8_t(255 - a * 12), 255));
      atlas->SetPixels32(pixels);
      for (int s = 0; s < 50; ++s)
        sprites.push_back(
            Sprite::Create(atlas, Rect(float(s % 8) * 32, float(s / 8) * 32, 32, 32), Vector2(0.5f, 0.5f)));
    }
    const float cellW = float(kWidth) / kColumns, cellH = float(kHeight) / (kImages / kColumns);
    std::uint32_t seed = 7;
    for (int i = 0; i < kImages; ++i) {
      auto* go = GameObject::Create("image", true);
      go->transform()->SetParent(root->transform(), false);
      auto* rt = static_cast<RectTransform*>(go->transform());
      rt->setAnchoredPosition(Vector2(-kWidth / 2.0f + cellW * (float(i % kColumns) + 0.5f),
                                      -kHeight / 2.0f + cellH * (float(i / kColumns) + 0.5f)));
      rt->setSizeDelta(Vector2(cellW - 4, cellH - 4));
      auto* image = go->AddComponent<Image>();
      seed = seed * 1664525u + 1013904223u;  // atlases in no order
      image->setSprite(sprites[(seed >> 8) % sprites.size()]);
      images.push_back(image);
    }
    player.step(1.0f / 60.0f);
    frame();
  }
  void frame() {
    FrameRenderer::renderFrame();
    Graphics::Flush();
  }
  Player player;
  std::vector<Sprite*> sprites;
  std::vector<Image*> images;
};

Scene& scene() {
  static Scene s;
  return s;
}

// The same 1,000 quads in one buffer, drawn with one call and one atlas.
void OneBuffer(benchmark::State& state) {
  Scene& s = scene();
  std::vector<GpuVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (Image* image : s.images) {
    image->Rebuild();
    const Matrix4x4 model = image->transform()->localToWorldMatrix();
    const auto base = std::uint32_t(vertices.size());
    for (UIVertex v : image->mesh().vertices()) {
      v.position = model.MultiplyPoint3x4(v.position);
      vertices.push_back(ToGpuVertex(v));
    }
    for (int index : image->mesh().indices()) indices.push_back(base + std::uint32_t(index));
  }
  GpuMesh mesh;
  mesh.upload(vertices, indices);
  Material* material = Graphic::defaultGraphicMaterial();
  DrawTransforms t;
  t.projection = Camera::Ortho(0, float(kWidth), 0, float(kHeight), -100000.0f, 100000.0f);
  RenderTexture& view = FrameRenderer::gameView();
  for (auto _ : state) {
    view.Bind();
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    BindMaterial(material, t, true, s.sprites.front()->texture());
    mesh.draw(0, indices.size());
    Graphics::Flush();
  }
  state.counters["draw_calls"] = 1;
}

void CanvasChangingEveryFrame(benchmark::State& state) {
  Scene& s = scene();
  auto& stats = CanvasStatistics::current();
  float shade = 0.0f;
  stats = {};
  for (auto _ : state) {
    shade = shade > 0.5f ? 0.0f : shade + 0.01f;
    for (Image* image : s.images) image->setColor(Color(1.0f - shade, 1.0f, 1.0f, 1.0f));
    s.frame();
  }
  state.counters["draw_calls"] = benchmark::Counter(double(stats.drawCalls), benchmark::Counter::kAvgIterations);
  state.counters["rebuilds"] = benchmark::Counter(double(stats.rebuilds), benchmark::Counter::kAvgIterations);
}

void CanvasUnchanged(benchmark::State& state) {
  Scene& s = scene();
  auto& stats = CanvasStatistics::current();
  s.frame();
  stats = {};
  for (auto _ : state) s.frame();
  state.counters["draw_calls"] = benchmark::Counter(double(stats.drawCalls), benchmark::Counter::kAvgIterations);
  state.counters["rebuilds"] = benchmark::Counter(double(stats.rebuilds), benchmark::Counter::kAvgIterations);
}

BENCHMARK(OneBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(CanvasChangingEveryFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(CanvasUnchanged)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runWithRatios(argc, argv,
                                      {{"CanvasChangingEveryFrame", "OneBuffer"}, {"CanvasUnchanged", "OneBuffer"}});
}
