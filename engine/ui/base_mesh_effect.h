#pragma once
// The base of the components that rewrite a graphic's mesh after it is built: they name the
// graphic on their object and have it rebuilt when they are switched on or off.

#include "engine/core/component.h"
#include "engine/ui/graphic_modifiers.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public Behaviour, public IMeshModifier {
 public:
  // The graphic on this object, or null.
  Graphic* graphic() const;
  // Active in the hierarchy and enabled.
  bool IsActive() const { return isActiveAndEnabled(); }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
