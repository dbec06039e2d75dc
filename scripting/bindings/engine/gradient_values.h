#pragma once
// The engine's colour gradient on the script side (Engine.Gradient): a handle on a gradient
// value, the script's own or one a component holds, with its keys as blittable structs.

#include <functional>
#include <memory>
#include <utility>

#include "engine/math/gradient.h"
#include "scripting/binding/marshal_struct.h"
#include "scripting/binding/native_value.h"

SCRIPTING_BLITTABLE_STRUCT(engine::GradientColorKey, "Engine", "GradientColorKey")
SCRIPTING_BLITTABLE_STRUCT(engine::GradientAlphaKey, "Engine", "GradientAlphaKey")

namespace scripting_engine {

class GradientHandle {
 public:
  explicit GradientHandle(std::function<engine::Gradient&()> access) : access_(std::move(access)) {}
  // The gradient now; one of a destroyed component throws MissingReferenceException.
  engine::Gradient& value() const { return access_(); }

 private:
  std::function<engine::Gradient&()> access_;
};

}  // namespace scripting_engine

SCRIPTING_NATIVE_VALUE(std::shared_ptr<scripting_engine::GradientHandle>, "Engine", "Gradient")
