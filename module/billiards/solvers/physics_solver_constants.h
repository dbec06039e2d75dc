#pragma once
// The solver's tuning. There are no built-in defaults: a fresh record is all zero and the game
// scripts supply every number.

#include "module/billiards/solvers/physics_impact_parameters.h"

namespace ovk::solvers {

struct PhysicsSolverConstants {
  double Gravity = 0.0;  // magnitude, acting along -y
  double SlidingFriction = 0.0;
  double SpinningFriction = 0.0;
  double RollingFriction = 0.0;
  PhysicsImpactParameters BallToSlateImpactParameters;
  PhysicsImpactParameters BallToCushionImpactParameters;
  PhysicsImpactParameters BallToBallImpactParameters;
  double SleepVelocity = 0.0;         // written speeds at or below this become zero
  double SleepAngularVelocity = 0.0;  // the same for angular speeds
  double PolynomialErrorBound = 0.0;  // half-width at which root bisection stops
  double CushionSolverErrorTolerance = 0.0;
  double CollisionAppliedDisplacement = 0.0;  // extra separation after an impact
  bool Planar = false;
};

}  // namespace ovk::solvers
