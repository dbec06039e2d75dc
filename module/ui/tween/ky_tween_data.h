#pragma once
// Property tweens: a data object holds the start and end values, the timing, an optional
// curve name, the target transform, a tag and a finish callback, and turns a progress into
// a value of its type (GetValue). The logic object attached to it (one class per target
// property, ky_tween_logic.h) reads the property into the start value and writes
// GetValue(v) into it. Play hands the timing to the frame scheduler: a keyed tweener,
// optionally after a delayed call, drives the logic once per frame with the clock's curved
// progress. Data objects live in std::shared_ptr (the running step holds its data object).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "module/framework/key.h"
#include "module/framework/ky_tween_types.h"

namespace kyFramework {

namespace Tween {
class ITweenLogic;
}

// The timing of one tween, fixed at construction.
class ky_tweenCommonData {
 public:
  explicit ky_tweenCommonData(float duration, float delay = 0.0f, ky_tweenType tweenType = ky_tweenType::ONCE)
      : duration(duration), delay(delay), tweenType(tweenType) {}
  const float duration;
  const float delay;
  const ky_tweenType tweenType;
};

class ky_tweenDataBase : public std::enable_shared_from_this<ky_tweenDataBase> {
 public:
  ky_tweenDataBase() = default;
  ky_tweenDataBase(const ky_tweenDataBase&) = delete;
  ky_tweenDataBase& operator=(const ky_tweenDataBase&) = delete;
  virtual ~ky_tweenDataBase();

  // What a step reads is declared first, so that it shares the first cache line of the
  // object with the table of virtual functions (the tweener walk asks for that line ahead).
  engine::Ref<engine::Transform> transform;

 private:
  std::shared_ptr<Tween::ITweenLogic> Tweener_;

 public:
  const std::shared_ptr<ky_tweenCommonData>& CommonData() const { return CommonData_; }
  void SetCommonData(std::shared_ptr<ky_tweenCommonData> commonData) { CommonData_ = std::move(commonData); }

  // The name of a registered ky_animationCurve2; none, or a name nothing registered, means
  // linear progress.
  std::optional<std::string> curve;
  // Called when a play-once tween ends (the callback set when the tween starts).
  std::function<void()> finish;

  // The key the tween is scheduled and stopped under: the tag set, else the transform.
  Key tweenTag() const { return _tweenTag.isNull() ? Key(transform) : _tweenTag; }
  void setTweenTag(Key tag) { _tweenTag = std::move(tag); }

  virtual std::shared_ptr<Tween::ITweenLogic> Tweener() const { return Tweener_; }

  // Starts the tween: warns (host log) and starts nothing without a logic, timing or live
  // transform. Without a delay the scheduler's tweener exists when this returns; with one
  // the start waits as a delayed call under the tag. Without a scheduler a delayed start is
  // never registered and an immediate one throws NullReferenceException.
  virtual void Play();
  // Cancels a pending delayed start and every running tweener under the tag.
  virtual void Stop();

  // Makes a T, binds it to this data object and attaches it, replacing any logic before.
  template <class T>
  void CreateLogic() {
    attachLogic(std::make_shared<T>());
  }

  // The class name with its namespace, for messages.
  virtual std::string typeName() const { return "kyFramework.ky_tweenDataBase"; }

 protected:
  virtual void setTweener(std::shared_ptr<Tween::ITweenLogic> logic) { Tweener_ = std::move(logic); }
  // Binds the logic with SetTweenData(this) and stores it (an InvalidCastException from a
  // logic of another data class leaves the logic before in place).
  void attachLogic(std::shared_ptr<Tween::ITweenLogic> logic);
  // The logic, or NullReferenceException.
  Tween::ITweenLogic& requireLogic() const;

 private:
  // Asks the scheduler for the tweener that drives this tween from now on.
  void start();
  void step(float v) const;

  std::shared_ptr<ky_tweenCommonData> CommonData_;
  Key _tweenTag;
};

class ky_tweenDataFloat : public ky_tweenDataBase {
 public:
  ky_tweenDataFloat(float fromData, float toData) : fromData(fromData), toData(toData) {}
  // A step reads fromData and ft_value: they start a cache line of their own.
  alignas(64) float fromData;

 protected:
  // Next to fromData: GetValue reads both.
  float ft_value = 0.0f;

 public:
  float toData;

  void Play() override;
  // fromData + ft_value * v.
  virtual float GetValue(float v) const { return fromData + ft_value * v; }
  // Continues from the property's present value to `to`.
  virtual void MoveTo(float to);
  void CreateTween_ImageFill();
  void CreateTween_CanvasGroup();
  std::string typeName() const override { return "kyFramework.ky_tweenDataFloat"; }
};

class ky_tweenDataFloatMaterial : public ky_tweenDataFloat {
 public:
  ky_tweenDataFloatMaterial(std::string propertyName, float fromData, float toData, int materialIndex = 0)
      : ky_tweenDataFloat(fromData, toData), propertyName(std::move(propertyName)), materialIndex(materialIndex) {}
  const std::string propertyName;
  const int materialIndex;
  void CreateTween_MaterialFloat();
  std::string typeName() const override { return "kyFramework.ky_tweenDataFloatMaterial"; }
};

class ky_tweenDataInt : public ky_tweenDataBase {
 public:
  ky_tweenDataInt(int fromData, int toData) : fromData(fromData), toData(toData) {}
  int fromData;
  int toData;
  void Play() override;
  // float(ft_value) * v + float(fromData), truncated toward zero (NaN gives 0, values past
  // int's range its nearest limit).
  virtual int GetValue(float v) const;
  std::string typeName() const override { return "kyFramework.ky_tweenDataInt"; }

 protected:
  int ft_value = 0;
};

class ky_tweenDataColor : public ky_tweenDataBase {
 public:
  ky_tweenDataColor(const engine::Color& fromData, const engine::Color& toData) : fromData(fromData), toData(toData) {}
  // A step reads fromData and ft_value: they start a cache line of their own.
  alignas(64) engine::Color fromData;

 protected:
  // Next to fromData: GetValue reads both.
  engine::Color ft_value{0.0f, 0.0f, 0.0f, 0.0f};

 public:
  engine::Color toData;
  void Play() override;
  virtual engine::Color GetValue(float v) const { return fromData + ft_value * v; }
  virtual void MoveTo(const engine::Color& to);
  std::string typeName() const override { return "kyFramework.ky_tweenDataColor"; }
};

class ky_tweenDataColorMaterial : public ky_tweenDataColor {
 public:
  ky_tweenDataColorMaterial(std::string propertyName, const engine::Color& fromData, const engine::Color& toData,
                            int materialIndex = 0)
      : ky_tweenDataColor(fromData, toData), propertyName(std::move(propertyName)), materialIndex(materialIndex) {}
  const std::string propertyName;
  const int materialIndex;
  void CreateTween_MaterialColor();
  std::string typeName() const override { return "kyFramework.ky_tweenDataColorMaterial"; }
};

class ky_tweenDataVector3 : public ky_tweenDataBase {
 public:
  ky_tweenDataVector3(const engine::Vector3& fromData, const engine::Vector3& toData)
      : fromData(fromData), toData(toData) {}
  // A step reads fromData and ft_value: they start a cache line of their own.
  alignas(64) engine::Vector3 fromData;

 protected:
  // Next to fromData: GetValue reads both.
  engine::Vector3 ft_value{0.0f, 0.0f, 0.0f};

 public:
  engine::Vector3 toData;
  void Play() override;
  virtual engine::Vector3 GetValue(float v) const { return fromData + ft_value * v; }
  virtual void MoveTo(const engine::Vector3& to);
  void CreateTween_AnchordPos();
  void CreateTween_AnchordPos3d();
  void CreateTween_LocalEuler();
  void CreateTween_LocalPos();
  void CreateTween_LocalScale();
  void CreateTween_WorldEuler();
  void CreateTween_WorldPos();
  std::string typeName() const override { return "kyFramework.ky_tweenDataVector3"; }
};

class ky_tweenDataQuaternion : public ky_tweenDataBase {
 public:
  // Euler angles in degrees, each multiplied by 0.017453292 and converted.
  ky_tweenDataQuaternion(const engine::Vector3& from, const engine::Vector3& to);
  ky_tweenDataQuaternion(const engine::Quaternion& from, const engine::Quaternion& to) : fromData(from), toData(to) {}
  // A step reads both: they start a cache line of their own.
  alignas(64) engine::Quaternion fromData;
  engine::Quaternion toData;
  // The normalised interpolation from fromData to toData.
  engine::Quaternion GetValue(float v) const;
  // To Euler angles in degrees.
  virtual void MoveTo(const engine::Vector3& to);
  virtual void MoveTo(const engine::Quaternion& to);
  std::string typeName() const override { return "kyFramework.ky_tweenDataQuaternion"; }
};

// The rotation of Euler angles in degrees, converted as the tweens do (degrees times
// 0.017453292, then the platform's conversion from radians).
engine::Quaternion tweenEulerRotation(const engine::Vector3& degrees);

}  // namespace kyFramework
