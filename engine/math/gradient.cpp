/*
 * Stores the two key lists and evaluates them. SetKeys checks and sorts both lists, and the
 * constructor that takes keys goes through it, so Evaluate can scan them front to back. Colour and
 * alpha are looked up separately by one shared routine, since their keys need not share times or
 * counts.
 */
#include "engine/math/gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/core/exception.h"

namespace engine {

namespace {

constexpr std::size_t kMaxKeys = 8;

// The value of a sorted key list at t; value(key) reads one key's value.
template <class Key, class Value, class Read>
Value evaluateKeys(const std::vector<Key>& keys, float t, GradientMode mode, Value none, Read value) {
  if (keys.empty()) return none;
  if (t <= keys.front().time) return value(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& next = keys[i];
    if (t > next.time) continue;
    if (mode == GradientMode::Fixed) return value(next);
    const Key& previous = keys[i - 1];
    const float span = next.time - previous.time;
    // t has passed previous.time and is at most next.time: keys at 0.2 and 0.6 with t = 0.3 give
    // 0.1 / 0.4 = 0.25.
    const float f = span > 0.0f ? (t - previous.time) / span : 1.0f;
    return value(previous) + (value(next) - value(previous)) * f;
  }
  return value(keys.back());
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  // Both counts are checked before either member is assigned, so a refused call keeps the old
  // keys.
  if (colorKeys.size() > kMaxKeys)
    throw ArgumentException("A gradient holds at most 8 colour keys", ParamName{"colorKeys"});
  if (alphaKeys.size() > kMaxKeys)
    throw ArgumentException("A gradient holds at most 8 alpha keys", ParamName{"alphaKeys"});
  // Stable order matters for a hard step: with A then B both at 0.5, t = 0.5 gives A and anything
  // just above starts from B.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  const float t = std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, 1.0f);
  Color c = evaluateKeys(colorKeys_, t, mode_, Color::white(), [](const GradientColorKey& k) { return k.color; });
  // The alpha keys alone decide opacity; the alpha stored in a colour key is overwritten here.
  c.a = evaluateKeys(alphaKeys_, t, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return c;
}

}  // namespace engine
