// The impact laws: a ball landing on the slate, against a cushion segment or a cushion end,
// and two balls against each other. All share one impulse law.

#include <cmath>

#include "module/billiards/solvers/physics_solver.h"

namespace ovk::solvers {

namespace {

// 2/7: the effective tangential mass factor of a solid sphere.
constexpr double kTangentialMassFactor = 0.2857142857142857;

}  // namespace

engine::double3 PhysicsSolver::BilinearCollisionLaw(const double3& v, const double3& n,
                                                    const PhysicsImpactParameters& c, const double3& l) {
  const double vn = engine::dot(v, n);
  const double3 vt = v - n * vn;
  const double vtLength = engine::length(vt);
  // (1 + restitution) times the impulse that cancels the normal velocity.
  const double Pn = (vn * (c.NormalRestitution + 1.0)) * l.x;
  // The tangential impulse: the friction term or the sticking term, as the law states it.
  const double F = (vn * ((c.NormalRestitution + 1.0) * c.Friction)) * l.y;
  const double G = (vtLength * (c.TangentialRestitution + 1.0)) * l.z;
  const double Pt = (std::isnan(G) || F < G) ? F : G;
  const double3 t = engine::normalizeSafe(-vt);
  return {-((Pn * n.x) + (Pt * t.x)), -((Pn * n.y) + (Pt * t.y)), -((Pn * n.z) + (Pt * t.z))};
}

void PhysicsSolver::ResolveBallSurfaceImpact(Ball& b) const {
  const double m = b.Mass;
  const double3 r = b.Radius * (-up);
  const double3 u = b.Velocity + engine::cross(b.AngularVelocity, r);
  const double3 n{0.0, -1.0, 0.0};  // into the cloth
  const double3 P = BilinearCollisionLaw(u, n, _constants.BallToSlateImpactParameters,
                                         {m, m * kTangentialMassFactor, m * kTangentialMassFactor});
  const double3 v = b.Velocity;
  const double3 w = b.AngularVelocity;
  SetPosition(b, {b.Position.x, 0.0, b.Position.z});
  SetVelocity(b, v + P * b.InverseMass);
  SetAngularVelocity(b, w + engine::cross(r, P) * b.InverseInertia);
}

void PhysicsSolver::ApplyFixedContactImpulse(Ball& b, const double3& n) const {
  const double3 v = b.Velocity;
  const double3 w = b.AngularVelocity;
  if (engine::dot(n, v) > 0.0) return;  // already leaving
  const double R = b.Radius;
  const double m = b.Mass;
  const double3 r{R * (-n.x), R * (-n.y), R * (-n.z)};
  const double3 u = v + engine::cross(w, r);
  const double3 P = BilinearCollisionLaw(u, n, _constants.BallToCushionImpactParameters,
                                         {m, m * kTangentialMassFactor, m * kTangentialMassFactor});
  SetVelocity(b, v + P * b.InverseMass);
  SetAngularVelocity(b, w + engine::cross(r, P) * b.InverseInertia);
}

void PhysicsSolver::ResolveBallCushionImpact(Ball& b, const objects::Cushion& cushion) const {
  // The segment is raised to its height only on a planar table (the search does the
  // opposite).
  double3 p0 = cushion.P0;
  if (_constants.Planar) p0 = cushion.P0 + up * static_cast<double>(cushion.Height);
  const double3 closest = GetClosestPointOnLineSegment(b.Position, p0, cushion.Dir, cushion.Distance);
  const double3 d = closest - b.Position;
  // The normal points from the segment towards the ball.
  double3 n = cushion.Normal;
  if (engine::dot(n, d) > 0.0) n = -n;
  const double B = _constants.CollisionAppliedDisplacement + std::fabs(engine::length(d) - b.Radius);
  SetPosition(b, b.Position + n * B);
  ApplyFixedContactImpulse(b, n);
}

void PhysicsSolver::ResolveBallVertexImpact(Ball& b, const objects::Cushion& cushion, int vertex) const {
  double3 V = cushion[vertex];
  if (_constants.Planar) V = V + up * static_cast<double>(cushion.Height);
  const double3 away = b.Position - V;
  const double3 n = away * (1.0 / engine::length(away));
  const double B = _constants.CollisionAppliedDisplacement + std::fabs(engine::length(V - b.Position) - b.Radius);
  SetPosition(b, b.Position + n * B);
  ApplyFixedContactImpulse(b, n);
}

void PhysicsSolver::ResolveBallToBallImpact(Ball& b1, Ball& b2) const {
  const double3 pA = b1.Position, vA = b1.Velocity, wA = b1.AngularVelocity;
  const double3 pB = b2.Position, vB = b2.Velocity, wB = b2.AngularVelocity;
  const double RA = b1.Radius, RB = b2.Radius;
  const double invMA = b1.InverseMass, invMB = b2.InverseMass;

  const double dist = engine::length(pA - pB);
  const double3 n = (pA - pB) * (1.0 / dist);  // towards b1
  const double3 cp = pB + n * RB;
  const double3 rA = cp - pA;
  const double3 rB = cp - pB;
  const double3 u = ((vA + engine::cross(wA, rA)) - vB) - engine::cross(wB, rB);

  // Push the balls apart, half each way.
  const double B = _constants.CollisionAppliedDisplacement + std::fabs((RB + RA) - dist);
  SetPosition(b1, pA + (n * B) * 0.5);
  SetPosition(b2, pB - (n * B) * 0.5);
  if (engine::dot(n, u) >= 0.0) return;  // not approaching

  const double me = 1.0 / (invMA + invMB);
  const double3 P = BilinearCollisionLaw(u, n, _constants.BallToBallImpactParameters,
                                         {me, me * kTangentialMassFactor, me * kTangentialMassFactor});
  SetVelocity(b1, vA + P * invMA);
  SetVelocity(b2, vB - P * invMB);
  SetAngularVelocity(b1, wA + engine::cross(rA, P) * b1.InverseInertia);
  SetAngularVelocity(b2, wB - engine::cross(rB, P) * b2.InverseInertia);
}

}  // namespace ovk::solvers
