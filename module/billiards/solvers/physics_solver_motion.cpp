// Ball motion between events, the transitions that end a motion, and applying an event.

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/exception.h"
#include "module/billiards/out_of_range.h"
#include "module/billiards/solvers/physics_solver.h"
#include "module/billiards/solvers/poly2.h"
#include "module/billiards/solvers/solver_math.h"

namespace ovk::solvers {

namespace {

using objects::Ball;
using Motion = Ball::MotionType;
using State = Ball::StateType;

double signValue(double x) { return static_cast<double>(signOf(x)); }

void checkIndex(std::int32_t index, std::size_t count) {
  if (index < 0 || static_cast<std::size_t>(index) >= count) {
    throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
}

// Advancing a Stationary ball writes zero velocities and zero coefficients and nothing
// else, so a ball that has exactly those already (positive zeros: a negative zero would be
// rewritten) comes out of it with the same bits.
bool isPositiveZero(const engine::double3& v) {
  // -0.0 == 0.0 is true, so an ordinary comparison would let a negative zero pass; its sign bit
  // makes the integer nonzero.
  return std::bit_cast<std::uint64_t>(v.x) == 0 && std::bit_cast<std::uint64_t>(v.y) == 0 &&
         std::bit_cast<std::uint64_t>(v.z) == 0;
}

// Position is left out of the test because a Stationary step does not write it.
bool liesStill(const Ball& ball) {
  return ball.Motion == Motion::Stationary && isPositiveZero(ball.Velocity) && isPositiveZero(ball.AngularVelocity) &&
         isPositiveZero(ball.VelCoeff) && isPositiveZero(ball.AccCoeff);
}

}  // namespace

// With r = (0, -R, 0) this is (v.x + R*w.z, v.y, v.z - R*w.x). It vanishes when the ball rolls
// without slip: for R = 0.5 and v.x = 1, w.z = -2 gives 1 - 1 = 0.
engine::double3 PhysicsSolver::ContactPointVelocity(const Ball& ball) {
  // The point of the ball touching the cloth, straight below the centre.
  const double R = ball.Radius;
  const double3 r{R * (-0.0), -R, R * (-0.0)};
  return ball.Velocity + engine::cross(ball.AngularVelocity, r);
}

// The order of the tests matters: each one assumes the earlier ones failed, so Rolling means
// moving with no slip left. Landing is never returned, which lets Step use this to replace it.
Ball::MotionType PhysicsSolver::CalculateMotion(const Ball& ball) {
  const double3& v = ball.Velocity;
  const double3& w = ball.AngularVelocity;
  if (v.y * v.y > kEpsilon) return Motion::Airborne;
  if (engine::lengthSquared(ContactPointVelocity(ball)) > kEpsilon) return Motion::Sliding;
  // Spin is tested as well as speed because a small ball spins fast: at R = 0.03 the squared spin
  // is about 1100 times the squared speed.
  if (engine::lengthSquared(v) > kEpsilon || w.x * w.x + w.z * w.z > kEpsilon) {
    return Motion::Rolling;
  }
  if (w.y * w.y > kEpsilon) return Motion::StationarySpin;
  return Motion::Stationary;
}

// The time in which the decay used by StepBallState, 5*mu*g/(2R), brings the vertical spin to
// zero. With a rate of 5, a spin of 10 lasts 2.
double PhysicsSolver::SpinningTime(const Ball& ball) const {
  const double R = ball.Radius;
  return ((R + R) / ((_constants.SpinningFriction * 5.0) * _constants.Gravity)) * std::fabs(ball.AngularVelocity.y);
}

double PhysicsSolver::RollingTime(const Ball& ball) const {
  return engine::length(ball.Velocity) / (_constants.Gravity * _constants.RollingFriction);
}

// Friction slows the centre by mu*g and turns the ball so that the contact point loses another 5/2
// of that. Slip therefore fades at 7/2*mu*g, hence the factor 2/7: slip 0.7 with mu*g = 2 ends
// after 0.1.
double PhysicsSolver::SlidingTime(const Ball& ball) const {
  return (engine::length(ContactPointVelocity(ball)) / (_constants.Gravity * _constants.SlidingFriction)) *
         0.2857142857142857;
}

// The later root is the landing. A ball leaving height 0 at speed 2 under gravity 10 is at height
// 0 at both 0 and 0.4, and 0.4 is wanted.
double PhysicsSolver::AirborneTime(const Ball& ball) const {
  double root = 0.0;
  const Poly2 height(_constants.Gravity * (-0.5), ball.Velocity.y, ball.Position.y);
  if (height.LargestPositiveRoot(root) && root >= 0.0) return root;
  return Infinity;
}

// State takes precedence over Motion, and motion is set even when the time is Infinity. A struck
// ball changes at time 0, so its motion is worked out from its new velocity before it travels.
double PhysicsSolver::GetMotionTransitionEvent(const Ball& ball, Ball::MotionType& motion) const {
  switch (ball.State) {
    case State::Invalid:
      motion = Motion::Stationary;
      return 0.0;
    case State::Pocketed:
      motion = Motion::Stationary;
      return Infinity;
    case State::Struck:
      motion = CalculateMotion(ball);
      return 0.0;
    default:
      break;
  }
  switch (ball.Motion) {
    case Motion::Rolling: {
      const double rolling = RollingTime(ball);
      // Roll and vertical spin decay side by side. If the roll lasts 2 and the spin 3, the ball
      // stops travelling with 1 of spinning left.
      motion = SpinningTime(ball) > rolling ? Motion::StationarySpin : Motion::Stationary;
      return rolling;
    }
    case Motion::Sliding:
      motion = Motion::Rolling;
      return SlidingTime(ball);
    case Motion::StationarySpin:
      motion = Motion::Stationary;
      return SpinningTime(ball);
    case Motion::Airborne:
      // Landing is momentary: Step applies the slate impact and picks the following motion within
      // the same event.
      motion = Motion::Landing;
      return AirborneTime(ball);
    case Motion::Landing:
      motion = Motion::Landing;
      return Infinity;
    default:
      motion = Motion::Stationary;
      return Infinity;
  }
}

void PhysicsSolver::StepBallState(const Ball b0, Ball& b1, double dt) const {
  // b0 is a copy: the caller may pass the same ball as b1.
  b1 = b0;
  const double g = _constants.Gravity;
  const double R = b0.Radius;
  // These refer to the copy, so they keep the starting values while b1 is being written.
  const double3& p = b0.Position;
  const double3& v = b0.Velocity;
  const double3& w = b0.AngularVelocity;

  if (b0.Motion == Motion::Airborne) {
    // Rounding at the landing time can put the height just under 0, so it is clamped. Spin is
    // untouched in the air.
    b1.Position.y = largerOf((p.y + v.y * dt) + ((g * (-0.5)) * dt) * dt, 0.0);
    b1.Position.x = p.x + v.x * dt;
    b1.Position.z = p.z + v.z * dt;
    SetVelocity(b1, {v.x, v.y - g * dt, v.z});
    return;
  }
  if (b0.Motion != Motion::Stationary && b0.Motion != Motion::Rolling && b0.Motion != Motion::Sliding &&
      b0.Motion != Motion::StationarySpin) {
    return;  // Landing and unknown motions do not advance
  }

  // The vertical spin decays until it is gone, which may be before dt.
  const double spinTime = smallerOf(SpinningTime(b0), dt);
  const double mu_s = _constants.SlidingFriction;
  const double mu_sp = _constants.SpinningFriction;
  const double mu_r = _constants.RollingFriction;

  switch (b0.Motion) {
    case Motion::Stationary:
      SetAngularVelocity(b1, {0.0, 0.0, 0.0});
      SetVelocity(b1, {0.0, 0.0, 0.0});
      return;
    // dt must not exceed RollingTime. Speed 1 with a deceleration of 0.5 over a dt of 3 gives -0.5
    // along d, and the ball would roll backwards.
    case Motion::Rolling: {
      const double3 d = engine::normalizeSafe(v);
      const double G = (((mu_r * 0.5) * g) * dt) * dt;
      SetPosition(b1, (p + v * dt) - d * G);
      const double3 rolled = v - d * ((mu_r * g) * dt);
      SetVelocity(b1, rolled);
      const double spin = w.y - spinTime * (signValue(w.y) * (mu_sp * (g * (5.0 / (R + R)))));
      // Rolling without slip for the new velocity, keeping the reduced vertical spin.
      SetAngularVelocity(b1, {rolled.z / R, spin, -rolled.x / R});
      return;
    }
    case Motion::Sliding: {
      // Friction opposes the slip at the cloth, not the travel, so the path curves whenever the
      // two directions differ.
      const double3 d = engine::normalizeSafe(ContactPointVelocity(b0));
      const double J = ((g * (mu_s * 0.5)) * dt) * dt;
      SetPosition(b1, (p + v * dt) - d * J);
      SetVelocity(b1, v - d * ((mu_s * g) * dt));
      // Friction's torque mu*m*g*R over a solid sphere's inertia 2/5*m*R*R gives 5*mu*g/(2R); k is
      // that without mu.
      const double k = g * (5.0 / (R + R));
      const double s = signValue(w.y) * (spinTime * mu_sp);
      SetAngularVelocity(b1, {w.x + k * ((mu_s * dt) * d.z), w.y - k * s, w.z - k * ((mu_s * dt) * d.x)});
      return;
    }
    case Motion::StationarySpin:
      SetAngularVelocity(b1, {w.x, w.y - spinTime * (signValue(w.y) * (mu_sp * (g * (5.0 / (R + R))))), w.z});
      return;
    default:
      return;
  }
}

// The motion is Position + VelCoeff*t + AccCoeff*t*t, so AccCoeff holds half the acceleration. It
// depends on Motion, Velocity and, when sliding, spin, so it must be refilled after any of them
// changes. Landing is refused.
void PhysicsSolver::CacheCoeff(Ball& ball) const {
  const double g = _constants.Gravity;
  switch (ball.Motion) {
    case Motion::Stationary:
    case Motion::StationarySpin:
      ball.VelCoeff = {};
      ball.AccCoeff = {};
      return;
    case Motion::Rolling:
      ball.VelCoeff = ball.Velocity;
      ball.AccCoeff = engine::normalizeSafe(ball.Velocity) * ((_constants.RollingFriction * (-0.5)) * g);
      return;
    case Motion::Sliding:
      ball.VelCoeff = ball.Velocity;
      ball.AccCoeff = engine::normalizeSafe(ContactPointVelocity(ball)) * ((_constants.SlidingFriction * (-0.5)) * g);
      return;
    case Motion::Airborne:
      ball.VelCoeff = ball.Velocity;
      ball.AccCoeff = (up * (-0.5)) * g;
      return;
    default:
      throw argumentOutOfRange();
  }
}

// Height 0 is a ball resting on the cloth; the push that separates bodies after an impact cannot
// drive it lower.
void PhysicsSolver::SetPosition(Ball& b, const double3& position) const {
  b.Position = {position.x, largerOf(position.y, 0.0), position.z};
}

// The vertical part is dropped before the sleep test, so on a planar table it cannot keep a ball
// awake. The vector is kept or cleared whole: with a limit of 0.1, (0.05, 0, 0.05) has squared
// length 0.005, under 0.01, and becomes zero.
void PhysicsSolver::SetVelocity(Ball& b, double3 velocity) const {
  if (_constants.Planar) velocity.y = 0.0;
  const double sleep = _constants.SleepVelocity;
  b.Velocity = engine::lengthSquared(velocity) > sleep * sleep ? velocity : double3{};
}

// The components are weighed together, so a faint vertical spin survives while the horizontal spin
// is fast.
void PhysicsSolver::SetAngularVelocity(Ball& b, const double3& angularVelocity) const {
  const double sleep = _constants.SleepAngularVelocity;
  b.AngularVelocity = engine::lengthSquared(angularVelocity) > sleep * sleep ? angularVelocity : double3{};
}

void PhysicsSolver::Step(const PhysicsSceneView& scene, const Event& e) const {
  if (e.Type == EventType::None) return;
  // Indexes outside the buffers fail before anything moves.
  checkIndex(e.BallIndex, scene.Balls.size());
  // OtherIndex is checked only for the events that read a buffer with it; a pocket event does not
  // look at its hole.
  if (e.Type == EventType::BallCollision) checkIndex(e.OtherIndex, scene.Balls.size());
  if (e.Type == EventType::CushionCollision) checkIndex(e.OtherIndex, scene.Cushions.size());

  // e.Time should be the scene's earliest event, so that no ball is carried past the end of its
  // own motion. At time 0 the balls are already in place.
  if (e.Time > 0.0) {
    for (Ball& ball : scene.Balls) {
      // A struck ball is not advanced until its transition has made it Normal.
      if (ball.State != State::Normal) continue;
      if (_mode == SearchMode::Culled) {
        if (liesStill(ball)) continue;
        // In place: for the motions CacheCoeff refuses, StepBallState leaves the ball as it
        // was, so a failure still leaves it untouched, as below.
        StepBallState(ball, ball, e.Time);
        CacheCoeff(ball);
        continue;
      }
      Ball advanced;
      StepBallState(ball, advanced, e.Time);
      CacheCoeff(advanced);
      ball = advanced;
    }
  }

  // The event is resolved on a copy of the already advanced ball, which is stored only after its
  // coefficients are refilled.
  Ball b = scene.Balls[e.BallIndex];
  switch (e.Type) {
    case EventType::StateTransition:
      if (b.State == State::Struck) b.State = State::Normal;
      b.Motion = e.Motion;
      // The impact may leave upward speed, in which case the ball is Airborne again. Landing must
      // be replaced here because CacheCoeff throws on it.
      if (b.Motion == Motion::Landing) {
        ResolveBallSurfaceImpact(b);
        b.Motion = CalculateMotion(b);
      }
      break;
    case EventType::BallCollision: {
      Ball o = scene.Balls[e.OtherIndex];
      ResolveBallToBallImpact(b, o);
      b.Motion = CalculateMotion(b);
      o.Motion = CalculateMotion(o);
      // The shared refill after the switch covers only b, so the second ball needs its own.
      CacheCoeff(o);
      scene.Balls[e.OtherIndex] = o;
      break;
    }
    case EventType::CushionCollision: {
      const objects::Cushion& c = scene.Cushions[e.OtherIndex];
      if (e.VertexIndex == -1) {
        ResolveBallCushionImpact(b, c);
      } else {
        ResolveBallVertexImpact(b, c, e.VertexIndex);
      }
      b.Motion = CalculateMotion(b);
      break;
    }
    case EventType::PocketCollision:
      // Stationary makes the refill below clear the coefficients; the Pocketed state then keeps
      // the ball out of later advances and transitions.
      b.Motion = Motion::Stationary;
      b.State = State::Pocketed;
      break;
    default:
      throw argumentOutOfRange();
  }
  CacheCoeff(b);
  scene.Balls[e.BallIndex] = b;
}

// A shorter span samples just the first balls. Coefficients are not refilled, so the samples still
// carry those of the scene's state, and dt should stay within the time to the next event.
void PhysicsSolver::Step(const PhysicsSceneView& scene, std::span<Ball> balls, double dt) const {
  if (balls.size() > scene.Balls.size()) {
    throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  for (std::size_t i = 0; i < balls.size(); ++i) {
    // StepBallState overwrites the whole entry with the scene's ball, so the display rotation is
    // saved first and put back.
    const engine::Quaternion rotation = balls[i].Rotation;
    StepBallState(scene.Balls[i], balls[i], dt);
    balls[i].Rotation = rotation;
  }
}

}  // namespace ovk::solvers
