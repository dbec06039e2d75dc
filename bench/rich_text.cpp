// Laying out a 2,000-character rich text with 20 picture markups (split, the gaps' space
// runs measured, the glyphs laid out and the mesh built) against laying out the same text
// without its markups in the same run. The text changes by one character each iteration,
// so that nothing is taken from a standing layout.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ratio_reporter.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/text.h"
#include "module/ui/ky_text.h"

namespace {

using namespace engine;

constexpr int kMarkups = 20;
constexpr int kCharacters = 2000;
const char* const kMarkup = R"({"ab":"ui/icons","img":"coin"})";

// 20 parts of 100 characters of words, each but the last followed by a markup when asked.
std::string text(bool markups, int variant) {
  const std::string words = "The quick brown fox jumps over the lazy dog while the band plays on. ";
  std::string out;
  for (int part = 0; part < kMarkups; ++part) {
    std::string plain;
    while (plain.size() < kCharacters / kMarkups) plain += words;
    plain.resize(kCharacters / kMarkups);
    if (part == 0) plain[0] = char('A' + variant % 26);
    out += plain;
    if (markups) out += kMarkup;
  }
  return out;
}

template <class T>
T* element() {
  static Player player;
  Debug::SetEcho(false);
  auto* go = GameObject::Create("text", true);
  static_cast<RectTransform*>(go->transform())->setSizeDelta(Vector2(700, 4000));
  auto* t = go->AddComponent<T>();
  t->setFontSize(24);
  return t;
}

template <class T>
void layOut(benchmark::State& state, bool markups) {
  T* t = element<T>();
  int variant = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string next = text(markups, variant++);
    state.ResumeTiming();
    t->setText(next);
    t->Rebuild();
    benchmark::DoNotOptimize(t->mesh().currentVertCount());
  }
  state.counters["quads"] = double(t->mesh().currentVertCount() / 4);
}

void PlainText(benchmark::State& state) { layOut<Text>(state, false); }
void RichTextWithMarkups(benchmark::State& state) { layOut<kyFramework::ky_Text>(state, true); }

BENCHMARK(PlainText)->Unit(benchmark::kMillisecond);
BENCHMARK(RichTextWithMarkups)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runWithRatios(argc, argv, {{"RichTextWithMarkups", "PlainText"}});
}
