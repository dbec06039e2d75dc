#pragma once

#include <cstdint>

#include "module/billiards/objects/identifiable.h"
#include "module/billiards/solvers/physics_impact_parameters.h"

namespace ovk::objects {

// The cue as a rigid rod with a tip; its impact parameters are the tip-to-ball law.
struct Cue {
  std::int32_t Identifier = 0;
  double Mass = 0.0;
  double Length = 0.0;
  double Radius = 0.0;  // tip radius
  solvers::PhysicsImpactParameters ImpactParameters;
  double Inertia = 0.0;
  double InverseInertia = 0.0;
  double InverseMass = 0.0;

  Cue() = default;
  Cue(int id, double mass, double length, double radius, const solvers::PhysicsImpactParameters& parameters);

  bool Equals(const Cue& other) const { return Identifier == other.Identifier; }
  int CompareTo(const Cue& other) const { return compareIdentifiers(Identifier, other.Identifier); }
  int GetHashCode() const { return Identifier; }
  int GetIdentifier() const { return Identifier; }
};

}  // namespace ovk::objects
