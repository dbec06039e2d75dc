#pragma once

namespace ovk::solvers {

// One impact law: restitution along the contact normal, restitution of the tangential
// contact velocity, and the Coulomb friction coefficient.
struct PhysicsImpactParameters {
  double NormalRestitution = 0.0;
  double TangentialRestitution = 0.0;
  double Friction = 0.0;
};

}  // namespace ovk::solvers
