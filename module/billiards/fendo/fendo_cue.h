#pragma once
// The cue laid out in the scene, with the tip-to-ball impact law.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "module/billiards/objects/cue.h"
#include "module/billiards/solvers/physics_impact_parameters.h"

namespace ovk::fendo {

class FendoCue : public engine::Behaviour {
 public:
  std::int32_t Identifier = 0;
  double Mass = 0.567;
  double Length = 1.4732;
  double CueTipRadius = 0.007;
  solvers::PhysicsImpactParameters ImpactParameters{0.75, 0.75, 0.87};

  int GetIdentifier() const { return Identifier; }
  objects::Cue Data() const { return objects::Cue(Identifier, Mass, Length, CueTipRadius, ImpactParameters); }

 private:
  engine::Ref<engine::Transform> _visual;  // the cue's model, placed by the game scripts
};

}  // namespace ovk::fendo
