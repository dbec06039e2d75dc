/*
 * Keeps keyframes sorted by time and turns a time into a value. Evaluate folds the time into the
 * key range by the wrap mode of its side, finds the two neighbouring keys by binary search and
 * blends them with hermite. The search is right only while keys_ stays sorted, so the constructor
 * and setKeys sort, and AddKey and MoveKey insert at the sorted place. The JSON reader builds its
 * curve through that constructor, so content may list keys in any order.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/exception.h"

namespace engine {
namespace {

bool byTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// t brought into [0, length) by repetition.
float repeat(float t, float length) {
  // Rounding down, unlike fmod, also brings negative times up: with length 2, 5 gives 1 and -0.5
  // gives 1.5.
  float r = t - std::floor(t / length) * length;
  // A tiny negative t can round up to length itself, which the half-open range excludes.
  return r >= length ? 0.0f : r;
}

float pingPong(float t, float length) {
  // One trip there and back is two lengths: with length 2, t = 3 stays 3 in [0, 4) and folds to 2
  // - |3 - 2| = 1.
  float r = repeat(t, length * 2.0f);
  return length - std::fabs(r - length);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { setKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero. The outer tangents below can stay 0 because no segment reads
  // them.
  float slope = timeStart == timeEnd ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({Keyframe(timeStart, value, 0.0f, 0.0f), Keyframe(timeEnd, value, 0.0f, 0.0f)});
}

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), byTime);
  keys_ = std::move(keys);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key, byTime);
  // Only AddKey refuses a taken time; setKeys and MoveKey let keys share one.
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) throw ArgumentOutOfRangeException("index");
  keys_.erase(keys_.begin() + index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  RemoveKey(index);
  // Searched after the removal, so the result is an index into the final list: with times 0, 1, 2,
  // moving key 0 to 1.5 returns 1. A key moved onto a taken time goes after the keys already
  // there.
  const auto moved = std::upper_bound(keys_.begin(), keys_.end(), key, byTime) - keys_.begin();
  keys_.insert(keys_.begin() + moved, key);
  return static_cast<int>(moved);
}

float AnimationCurve::wrapTime(float time) const {
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  const float length = last - first;
  const bool before = time < first;
  // A time on an end key is not wrapped: looping over keys from 0 to 2, time 2 gives the last key
  // but time 4 gives the first.
  if (!before && !(time > last)) return time;
  const WrapMode mode = before ? preWrapMode : postWrapMode;
  // Keys that all share one time leave no range to repeat, and repeat would divide by zero; they
  // hold the nearest end, as the clamping modes do.
  if (length > 0.0f) {
    if (mode == WrapMode::Loop) return first + repeat(time - first, length);
    if (mode == WrapMode::PingPong) return first + pingPong(time - first, length);
  }
  return before ? first : last;
}

float AnimationCurve::hermite(const Keyframe& k0, const Keyframe& k1, float time) {
  const float d = k1.time - k0.time;
  if (!(d > 0.0f)) return k0.value;
  // An infinite tangent would turn the weighted sum below into infinity or NaN.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  const float s = (time - k0.time) / d;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float m0 = k0.outTangent * d;
  const float m1 = k1.inTangent * d;
  // Here h01 weights the arriving tangent and h11 the end value. For Linear(0, 0, 2, 4) at time 1,
  // s is 0.5 and the weights are 0.5, 0.125, -0.125 and 0.5; the scaled tangents, 4 each, cancel
  // and the value is 2.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = s3 - s2;
  const float h11 = 3.0f * s2 - 2.0f * s3;
  return h00 * k0.value + h10 * m0 + h01 * m1 + h11 * k1.value;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // NaN fails every comparison, so the search below would find no later key.
  if (std::isnan(time)) return time;
  if (keys_.size() == 1) return keys_.front().value;
  const float t = wrapTime(time);
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The first key later than t closes the segment.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(t, 0.0f), byTime);
  // The left key is the last one at or before t. With keys at 0, 1, 1 and 2, a t just under 1 ends
  // at the first of the pair, while t = 1 starts from the second: the value jumps there.
  return hermite(*(next - 1), *next, t);
}

namespace {

using Json = nlohmann::ordered_json;

float number(const Json& j, const char* what) {
  if (!j.is_number()) throw FormatException(std::string("animation curve: ") + what + " is not a number");
  return j.get<float>();
}

WrapMode wrapMode(const Json& j) {
  if (j.is_number_integer()) {
    int m = j.get<int>();
    // Only the enum's own values pass; 3, for one, throws.
    if (m == 0 || m == 1 || m == 2 || m == 4 || m == 8) return static_cast<WrapMode>(m);
  } else if (j.is_string()) {
    const std::string name = j.get<std::string>();
    if (name == "Default") return WrapMode::Default;
    if (name == "Once" || name == "Clamp") return WrapMode::Clamp;
    if (name == "Loop") return WrapMode::Loop;
    if (name == "PingPong") return WrapMode::PingPong;
    if (name == "ClampForever") return WrapMode::ClampForever;
  }
  throw FormatException("animation curve: unknown wrap mode " + j.dump());
}

const char* wrapName(WrapMode mode) {
  switch (mode) {
    case WrapMode::Default:
      return "Default";
    case WrapMode::Loop:
      return "Loop";
    case WrapMode::PingPong:
      return "PingPong";
    case WrapMode::ClampForever:
      return "ClampForever";
    // Once shares Clamp's value, so a curve read with "Once" is written as "Clamp".
    default:
      return "Clamp";
  }
}

Keyframe keyframe(const Json& j) {
  if (j.is_array()) {
    if (j.size() != 2 && j.size() != 4) throw FormatException("animation curve: a key has 2 or 4 numbers");
    Keyframe k(number(j[0], "time"), number(j[1], "value"));
    if (j.size() == 4) {
      k.inTangent = number(j[2], "inTangent");
      k.outTangent = number(j[3], "outTangent");
    }
    return k;
  }
  if (!j.is_object()) throw FormatException("animation curve: a key is an array or an object");
  Keyframe k;
  // An absent optional field keeps the Keyframe default of 0, but one that is present must be a
  // number.
  auto field = [&j](const char* name, float& out, bool required) {
    auto it = j.find(name);
    if (it == j.end()) {
      if (required) throw FormatException(std::string("animation curve: a key has no ") + name);
      return;
    }
    out = number(*it, name);
  };
  field("time", k.time, true);
  field("value", k.value, true);
  field("inTangent", k.inTangent, false);
  field("outTangent", k.outTangent, false);
  return k;
}

}  // namespace

AnimationCurve ReadAnimationCurve(const Json& json) {
  if (!json.is_object()) throw FormatException("animation curve: not an object");
  std::vector<Keyframe> keys;
  if (auto it = json.find("keys"); it != json.end()) {
    if (!it->is_array()) throw FormatException("animation curve: keys is not an array");
    for (const Json& k : *it) keys.push_back(keyframe(k));
  }
  AnimationCurve curve(std::move(keys));
  if (auto it = json.find("preWrapMode"); it != json.end()) curve.preWrapMode = wrapMode(*it);
  if (auto it = json.find("postWrapMode"); it != json.end()) curve.postWrapMode = wrapMode(*it);
  return curve;
}

Json WriteAnimationCurve(const AnimationCurve& curve) {
  Json keys = Json::array();
  for (const Keyframe& k : curve.keys()) keys.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
  // Each inner pair starts with a string, so the library builds an object from the braces, not an
  // array.
  return Json{
      {"keys", keys}, {"preWrapMode", wrapName(curve.preWrapMode)}, {"postWrapMode", wrapName(curve.postWrapMode)}};
}

}  // namespace engine
