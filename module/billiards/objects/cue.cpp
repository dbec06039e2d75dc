#include "module/billiards/objects/cue.h"

namespace ovk::objects {

Cue::Cue(int id, double mass, double length, double radius, const solvers::PhysicsImpactParameters& parameters)
    : Identifier(id),
      Mass(mass),
      Length(length),
      Radius(radius),
      ImpactParameters(parameters),
      // A rod about its middle plus the disc of its tip.
      Inertia((((mass * 0.08333333333333333) * length) * length) + (((radius * radius) * mass) * 0.25)) {
  InverseInertia = 1.0 / Inertia;
  InverseMass = 1.0 / mass;
}

}  // namespace ovk::objects
