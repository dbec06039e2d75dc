// Laying out and drawing 200 labels of 40 characters in the default font, as ratios to
// HarfBuzz shaping the same strings alone in the same run. Layout alone: the same texts each
// frame (each label's generator keeps its layout) and new texts each frame. Drawn through
// the canvas into the headless game view (200 text elements on a 1080 x 2340 screen): nothing
// changed (the cached layouts and meshes stand) and every text changed each frame. The
// counters give the meshes rebuilt per frame.
#include <hb.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/core/rect_transform.h"
#include "engine/input/screen.h"
#include "engine/render/canvas_statistics.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/graphics.h"
#include "engine/text/font_face.h"
#include "engine/text/text_generator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

constexpr int kLabels = 200;
constexpr int kWidth = 1080, kHeight = 2340;

std::vector<std::string> labels(int frame) {
  std::vector<std::string> out;
  for (int i = 0; i < kLabels; ++i) {
    std::string text = "Label " + std::to_string(i) + " frame " + std::to_string(frame) + " AVATAR To quick fox";
    text.resize(40, '.');
    out.push_back(text);
  }
  return out;
}

TextGenerationSettings labelSettings() {
  TextGenerationSettings s;
  s.fontSize = 14;
  s.generationExtents = Vector2(160, 40);
  return s;
}

void HarfBuzzShapingAlone(benchmark::State& state) {
  FontFace& face = FontFaces::instance().face(nullptr, 14);
  hb_buffer_t* buffer = hb_buffer_create();
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::string> texts = labels(frame++);
    state.ResumeTiming();
    for (const std::string& text : texts) {
      hb_buffer_clear_contents(buffer);
      hb_buffer_add_utf8(buffer, text.data(), int(text.size()), 0, int(text.size()));
      hb_buffer_guess_segment_properties(buffer);
      hb_shape(face.shaper(), buffer, nullptr, 0);
      benchmark::DoNotOptimize(hb_buffer_get_length(buffer));
    }
  }
  hb_buffer_destroy(buffer);
}

void LayoutSameTexts(benchmark::State& state) {
  const std::vector<std::string> texts = labels(0);
  std::vector<std::unique_ptr<TextGenerator>> generators;
  for (int i = 0; i < kLabels; ++i) generators.push_back(std::make_unique<TextGenerator>());
  for (auto _ : state)
    for (int i = 0; i < kLabels; ++i) {
      generators[std::size_t(i)]->Populate(texts[std::size_t(i)], labelSettings());
      benchmark::DoNotOptimize(generators[std::size_t(i)]->vertexCount());
    }
}

void LayoutNewTexts(benchmark::State& state) {
  TextGenerator generator;
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::string> texts = labels(frame++);
    state.ResumeTiming();
    for (const std::string& text : texts) {
      generator.Populate(text, labelSettings());
      benchmark::DoNotOptimize(generator.vertexCount());
    }
  }
}

// 200 labels in a column grid over the screen.
struct Scene {
  Scene() {
    Debug::SetEcho(false);
    Screen::setResolution(kWidth, kHeight);
    auto* root = GameObject::Create("Canvas", true);
    root->AddComponent<Canvas>();
    const std::vector<std::string> texts = labels(0);
    for (int i = 0; i < kLabels; ++i) {
      auto* go = GameObject::Create("label", true);
      go->transform()->SetParent(root->transform(), false);
      auto* rt = static_cast<RectTransform*>(go->transform());
      rt->setAnchoredPosition(
          Vector2(-kWidth / 2.0f + 180.0f * float(i % 6) + 90.0f, kHeight / 2.0f - 70.0f * float(i / 6) - 35.0f));
      rt->setSizeDelta(Vector2(160, 40));
      auto* text = go->AddComponent<Text>();
      text->setFontSize(14);
      text->setText(texts[std::size_t(i)]);
      elements.push_back(text);
    }
    player.step(1.0f / 60.0f);
    frame();
  }
  void frame() {
    FrameRenderer::renderFrame();
    Graphics::Flush();
  }
  Player player;
  std::vector<Text*> elements;
};

Scene& scene() {
  static Scene s;
  return s;
}

void DrawnUnchanged(benchmark::State& state) {
  Scene& s = scene();
  auto& stats = CanvasStatistics::current();
  s.frame();
  stats = {};
  for (auto _ : state) s.frame();
  state.counters["rebuilds"] = benchmark::Counter(double(stats.rebuilds), benchmark::Counter::kAvgIterations);
}

void DrawnEveryTextChanged(benchmark::State& state) {
  Scene& s = scene();
  auto& stats = CanvasStatistics::current();
  stats = {};
  int frame = 1;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::string> texts = labels(frame++);
    state.ResumeTiming();
    for (int i = 0; i < kLabels; ++i) s.elements[std::size_t(i)]->setText(texts[std::size_t(i)]);
    s.frame();
  }
  state.counters["rebuilds"] = benchmark::Counter(double(stats.rebuilds), benchmark::Counter::kAvgIterations);
}

BENCHMARK(HarfBuzzShapingAlone);
BENCHMARK(LayoutSameTexts);
BENCHMARK(LayoutNewTexts);
BENCHMARK(DrawnUnchanged);
BENCHMARK(DrawnEveryTextChanged);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runWithRatios(argc, argv,
                                      {{"LayoutSameTexts", "HarfBuzzShapingAlone"},
                                       {"LayoutNewTexts", "HarfBuzzShapingAlone"},
                                       {"DrawnUnchanged", "HarfBuzzShapingAlone"},
                                       {"DrawnEveryTextChanged", "HarfBuzzShapingAlone"}});
}
