// Laying out 200 labels of 40 characters in the default font, the same texts each frame and
// new texts each frame, as ratios to HarfBuzz shaping the same strings alone.

#include <hb.h>

#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/text/font_face.h"
#include "engine/text/text_generator.h"

namespace {

constexpr int kLabels = 200;

std::vector<std::string> labels(int frame) {
  std::vector<std::string> out;
  for (int i = 0; i < kLabels; ++i) {
    std::string text = "Label " + std::to_string(i) + " frame " + std::to_string(frame) + " AVATAR To quick fox";
    text.resize(40, '.');
    out.push_back(text);
  }
  return out;
}

engine::TextGenerationSettings labelSettings() {
  engine::TextGenerationSettings s;
  s.fontSize = 14;
  s.generationExtents = engine::Vector2(160, 40);
  return s;
}

void HarfBuzzShapingAlone(benchmark::State& state) {
  engine::FontFace& face = engine::FontFaces::instance().face(nullptr, 14);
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
  engine::TextGenerator generator;
  for (auto _ : state)
    for (const std::string& text : texts) {
      generator.Populate(text, labelSettings());
      benchmark::DoNotOptimize(generator.vertexCount());
    }
}

void LayoutNewTexts(benchmark::State& state) {
  engine::TextGenerator generator;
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

BENCHMARK(HarfBuzzShapingAlone);
BENCHMARK(LayoutSameTexts);
BENCHMARK(LayoutNewTexts);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runWithRatios(argc, argv,
                                      {{"LayoutSameTexts", "HarfBuzzShapingAlone"},
                                       {"LayoutNewTexts", "HarfBuzzShapingAlone"}});
}
