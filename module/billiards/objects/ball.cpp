#include "module/billiards/objects/ball.h"

namespace ovk::objects {

Ball::Ball(int id, const engine::double3& pos, const engine::Quaternion& rot, double mass, double radius)
    : Identifier(id),
      Motion(MotionType::Stationary),
      State(StateType::Normal),
      Position(pos),
      Mass(mass),
      Radius(radius),
      Inertia(((mass * 0.4) * radius) * radius),
      Rotation(rot) {
  // A solid sphere; the inverses are taken once here and multiplied in every impact.
  InverseInertia = 1.0 / Inertia;
  InverseMass = 1.0 / mass;
}

}  // namespace ovk::objects
