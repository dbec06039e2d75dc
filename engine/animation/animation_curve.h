#pragma once
// A keyframe curve: keys with a value and in and out tangents, evaluated by cubic Hermite
// interpolation between neighbouring keys, and wrap modes for times before the first key and
// after the last. Authored with the content (templates and scenes carry it as JSON, see
// ReadAnimationCurve); the tweens shape their progress with it.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// What a curve does outside its keys' time range. Once, Clamp and ClampForever hold the
// value of the nearest end key; Loop repeats the range; PingPong runs it back and forth.
enum class WrapMode : int { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // Slopes (value per unit of time) arriving at and leaving the key. An infinite tangent
  // makes the segment on that side hold the left key's value until the next key (a step).
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr Keyframe(float time_, float value_, float in, float out)
      : time(time_), value(value_), inTangent(in), outTangent(out) {}
  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  // A curve without keys: it evaluates to 0 everywhere.
  AnimationCurve() = default;
  // The keys, sorted by time (keys of equal time keep their order).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // The straight line through (timeStart, valueStart) and (timeEnd, valueEnd), both tangents
  // its slope; a line of zero length has flat tangents.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // An S-shaped curve between the two keys (flat tangents at both ends).
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  const std::vector<Keyframe>& keys() const { return keys_; }
  void setKeys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(keys_.size()); }
  // Inserts the key in time order and returns its index; -1 (nothing added) when a key of
  // that time exists already.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Throws ArgumentOutOfRangeException for an index outside the keys.
  void RemoveKey(int index);
  // Replaces the key at index (re-sorted by its new time) and returns its new index.
  int MoveKey(int index, const Keyframe& key);

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  // The value at time, in single precision. No keys: 0; one key: its value at every time.
  // Between keys k0 and k1, with d = k1.time - k0.time and s = (time - k0.time) / d:
  //   s2 = s*s, s3 = s2*s,
  //   value = (2*s3 - 3*s2 + 1)*v0 + (s3 - 2*s2 + s)*(out0*d) + (s3 - s2)*(in1*d) + (3*s2 - 2*s3)*v1
  // summed left to right. A NaN time gives NaN.
  float Evaluate(float time) const;

 private:
  // The time brought into the keys' range by the wrap mode of its side.
  float wrapTime(float time) const;
  static float hermite(const Keyframe& k0, const Keyframe& k1, float time);

  std::vector<Keyframe> keys_;
};

// A curve from content JSON: {"keys": [[time, value, inTangent, outTangent], ...] or
// [{"time":..,"value":..,"inTangent":..,"outTangent":..}, ...], "preWrapMode": "Clamp",
// "postWrapMode": "Loop"} (wrap modes by name or number; tangents default to 0). Throws
// FormatException with what is wrong; the curve is left unchanged then.
AnimationCurve ReadAnimationCurve(const nlohmann::ordered_json& json);
nlohmann::ordered_json WriteAnimationCurve(const AnimationCurve& curve);

}  // namespace engine
