#pragma once
// The logic half of a property tween: one class per target property reads the property
// into its data object's start value (SetValueToFrom) and writes the data's value at a
// progress into it (Logic). Component classes look their component up on the target's
// object the first time they need it and keep it while it lives; without the component
// they read and write nothing.

#include <memory>
#include <string>

#include "engine/content/material.h"
#include "engine/core/exception.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "module/ui/tween/ky_tween_data.h"

namespace kyFramework::Tween {

class ITweenLogic {
 public:
  virtual ~ITweenLogic() = default;
  // Applies progress v to the target.
  virtual void Update(float v) = 0;
  // Binds the logic to a data object (which owns it) and returns the logic itself.
  virtual ITweenLogic* SetTweenData(ky_tweenDataBase* tweenData) = 0;
  // Reads the target's present property value into the data's fromData.
  virtual void SetValueToFrom() = 0;
  // The class name with its namespace, for messages.
  virtual std::string typeName() const = 0;
};

template <class T>
class ky_tweenLogicBase : public ITweenLogic {
 public:
  // The bound data object; it owns this logic.
  T* tweenData = nullptr;

  // Logic(transform, v) while the data object is bound and its transform lives.
  void Update(float v) final {
    if (tweenData && tweenData->transform.alive()) Logic(tweenData->transform.get(), v);
  }
  // Null is accepted; a data object of another class throws InvalidCastException.
  ITweenLogic* SetTweenData(ky_tweenDataBase* data) override {
    T* typed = dynamic_cast<T*>(data);
    if (data && !typed) throw engine::InvalidCastException("Specified cast is not valid.");
    tweenData = typed;
    return this;
  }
  void SetValueToFrom() override {}

 protected:
  virtual void Logic(engine::Transform* /*trans*/, float /*v*/) {}
  // The data's live transform, or null.
  engine::Transform* target() const { return tweenData ? tweenData->transform.tryGet() : nullptr; }
};

// The empty intermediate bases.
using ky_tweenVector3 = ky_tweenLogicBase<ky_tweenDataVector3>;
using ky_tweenQuaternion = ky_tweenLogicBase<ky_tweenDataQuaternion>;

}  // namespace kyFramework::Tween

namespace kyFramework {
// The float tweens' empty intermediate base.
using ky_tweenFloat = Tween::ky_tweenLogicBase<ky_tweenDataFloat>;
}  // namespace kyFramework

namespace kyFramework::Tween {

// What every concrete logic class overrides.
#define KY_TWEEN_LOGIC_MEMBERS(Name)                                           \
 public:                                                                       \
  void SetValueToFrom() override;                                              \
  std::string typeName() const override { return "kyFramework.Tween." #Name; } \
                                                                               \
 protected:                                                                    \
  void Logic(engine::Transform* trans, float v) override;

class ky_tweenLocalPos : public ky_tweenVector3 {
  KY_TWEEN_LOGIC_MEMBERS(ky_tweenLocalPos)
};
class ky_tweenWorldPos : public ky_tweenVector3 {
  KY_TWEEN_LOGIC_MEMBERS(ky_tweenWorldPos)
};
class ky_tweenScale : public ky_tweenVector3 {
  KY_TWEEN_LOGIC_MEMBERS(ky_tweenScale)
};
class ky_tweenLocalEuler : public ky_tweenVector3 {
  KY_TWEEN_LOGIC_MEMBERS(ky_tweenLocalEuler)
};
class ky_tweenWorldEuler : public ky_tweenVector3 {
  KY_TWEEN_LOGIC_MEMBERS(ky_tweenWorldEuler)
};
// Writes (x, y) of the value as the UI anchored position. Logic on a transform that is no
// UI rectangle throws NullReferenceException; SetValueToFrom then leaves fromData as it was.
class ky_tweenAnchordPos : public ky_tweenVector3 {
  KY_TWEEN_LOGIC_MEMBERS(ky_tweenAnchordPos)
 private:
  engine::Ref<engine::RectTransform> rectTrans;
};
// The 3D anchored position; on a transform that is no UI rectangle both operations throw
// NullReferenceException.
class ky_tweenAnchordPos3D : public ky_tweenVector3 {
  KY_TWEEN_LOGIC_MEMBERS(ky_tweenAnchordPos3D)
 private:
  engine::Ref<engine::RectTransform> rectTrans;
};
class ky_tweenCanvasGroup : public ky_tweenFloat {
  KY_TWEEN_LOGIC_MEMBERS(ky_tweenCanvasGroup)
 private:
  engine::Ref<engine::CanvasGroup> group;
};
class ky_tweenImageFill : public ky_tweenFloat {
  KY_TWEEN_LOGIC_MEMBERS(ky_tweenImageFill)
 private:
  engine::Ref<engine::Image> img;
};
class ky_tweenColor : public ky_tweenLogicBase<ky_tweenDataColor> {
  KY_TWEEN_LOGIC_MEMBERS(ky_tweenColor)
 private:
  engine::Ref<engine::Graphic> renderer;
};
// A float or colour property of one of the renderer's own material instances, found by
// name. The
// material at materialIndex is looked up while none is kept: no renderer, no materials or
// an index past the list leave the tween silent; a negative index throws
// IndexOutOfRangeException.
class ky_tweenMaterialFloat : public ky_tweenLogicBase<ky_tweenDataFloatMaterial> {
  KY_TWEEN_LOGIC_MEMBERS(ky_tweenMaterialFloat)
 private:
  engine::Ref<engine::Material> mat;
};
class ky_tweenMaterialColor : public ky_tweenLogicBase<ky_tweenDataColorMaterial> {
  KY_TWEEN_LOGIC_MEMBERS(ky_tweenMaterialColor)
 private:
  engine::Ref<engine::Material> mat;
};
class ky_tweenLocalRot : public ky_tweenQuaternion {
  KY_TWEEN_LOGIC_MEMBERS(ky_tweenLocalRot)
};
class ky_tweenWorldRot : public ky_tweenQuaternion {
  KY_TWEEN_LOGIC_MEMBERS(ky_tweenWorldRot)
};

#undef KY_TWEEN_LOGIC_MEMBERS

}  // namespace kyFramework::Tween
