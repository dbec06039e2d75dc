#pragma once
// A billiards ball as the solver sees it: its life-cycle state, the motion of its current
// motion segment and the position polynomial of that segment.

#include <cstdint>

#include "engine/math/double3.h"
#include "engine/math/quaternion.h"
#include "module/billiards/objects/identifiable.h"

namespace ovk::objects {

struct Ball {
  enum class StateType : std::int32_t {
    Normal = 0,    // advanced along its motion, takes part in every kind of event
    Struck = 1,    // just hit by the cue: becomes Normal at the next transition
    Pocketed = 2,  // inert
    Invalid = 3,   // turns Stationary at time 0 in every search
    Moving = 4,    // transitions only: never advanced, never collides
    Serving = 5,   // as Moving
  };

  // Bit flags; a ball has exactly one of them (scripts may write other values).
  enum class MotionType : std::int32_t {
    Stationary = 1,
    Rolling = 2,
    Sliding = 4,
    StationarySpin = 8,
    Airborne = 16,
    Landing = 32,
  };

  std::int32_t Identifier = 0;
  MotionType Motion{};
  StateType State = StateType::Normal;
  engine::double3 Position;
  engine::double3 Velocity;
  engine::double3 AngularVelocity;
  double Mass = 0.0;
  double Radius = 0.0;
  double Inertia = 0.0;
  double InverseInertia = 0.0;
  double InverseMass = 0.0;
  engine::Quaternion Rotation{0.0f, 0.0f, 0.0f, 0.0f};  // display only
  // The centre at time t into the segment is Position + VelCoeff*t + AccCoeff*t*t.
  engine::double3 AccCoeff;
  engine::double3 VelCoeff;

  // All zero, as a fresh slot of a ball buffer.
  Ball() = default;
  Ball(int id, const engine::double3& pos, const engine::Quaternion& rot, double mass, double radius);

  int CompareTo(const Ball& other) const { return compareIdentifiers(Identifier, other.Identifier); }
  bool Equals(const Ball& other) const { return Identifier == other.Identifier; }
  int GetHashCode() const { return Identifier; }
  int GetIdentifier() const { return Identifier; }
};

}  // namespace ovk::objects
