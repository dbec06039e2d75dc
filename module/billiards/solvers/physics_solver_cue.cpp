// The cue strike: a rigid-body impulse between the cue and the ball at the tip's contact
// point, sticking or sliding on the tip's friction cone.

#include <cmath>

#include "module/billiards/solvers/physics_solver.h"
#include "module/billiards/solvers/solver_math.h"

namespace ovk::solvers {

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;

}  // namespace

bool PhysicsSolver::ResolveBallCueImpact(Ball& b, const objects::Cue& cue, double vel, double jaw, double pitch,
                                         const engine::double2& offset) const {
  const double R = b.Radius;
  const double mu = cue.ImpactParameters.Friction;
  const double ox = offset.x * R;
  const double oy = offset.y * R;
  const double e = (R * 0.0) * (R * 0.0) + (ox * ox + oy * oy);
  // Beyond R*sin(atan(mu)) off the axis the tip slides off the ball.
  const double edge = (mu * R) / std::sqrt(mu * mu + 1.0);
  const double limit = smallerOf(edge * edge, 1.0);
  if (e >= limit) return false;  // a miscue
  const double depth = std::sqrt(R * R - e);

  // c2 is the cue's direction of travel, c0 and c1 span the ball's face seen from the cue.
  const double3x3 Q = EulerZXY({pitch * kDegreesToRadians, jaw * kDegreesToRadians, 0.0});
  const double3& c0 = Q.c0;
  const double3& c1 = Q.c1;
  const double3& c2 = Q.c2;
  const double3 cp{(ox * c0.x + oy * c1.x) - depth * c2.x, (ox * c0.y + oy * c1.y) - depth * c2.y,
                   (ox * c0.z + oy * c1.z) - depth * c2.z};
  const double halfBack = cue.Length * (-0.5);
  const double3 p2{(cp.x + (0.0 * c0.x + 0.0 * c1.x)) + halfBack * c2.x,
                   (cp.y + (0.0 * c0.y + 0.0 * c1.y)) + halfBack * c2.y,
                   (cp.z + (0.0 * c0.z + 0.0 * c1.z)) + halfBack * c2.z};

  const double3x3 identity = double3x3::identity();
  const double3x3 K =
      CalculateInverseInertiaMatrix({0.0, 0.0, 0.0}, p2, cp, identity, Q, b.InverseMass, cue.InverseMass,
                                    identity * b.InverseInertia, identity * cue.InverseInertia);
  const double3x3 Kinv = engine::inverse(K);
  // The cue speed arrives from the scripts as a float.
  const double vf = static_cast<double>(static_cast<float>(vel));
  const double3 P = SimpleAlgebraicImpulse(Kinv, c2 * vf, -c2, mu, cue.ImpactParameters.NormalRestitution,
                                           cue.ImpactParameters.TangentialRestitution);
  const double3 v = b.Velocity;
  const double3 w = b.AngularVelocity;
  SetVelocity(b, v - P * b.InverseMass);
  SetAngularVelocity(b, w - engine::cross(cp, P) * b.InverseInertia);
  return true;
}

engine::double3x3 PhysicsSolver::EulerZXY(const double3& angles) {
  // Turns by z about the z axis, then by x about the x axis, then by y about the y axis.
  const double sx = std::sin(angles.x), cx = std::cos(angles.x);
  const double sy = std::sin(angles.y), cy = std::cos(angles.y);
  const double sz = std::sin(angles.z), cz = std::cos(angles.z);
  return {{cy * cz + sz * (sx * sy), sz * cx, sz * (sx * cy) - sy * cz},
          {sy * (sx * cz) - sz * cy, cx * cz, sy * sz + sx * (cy * cz)},
          {sy * cx, -sx, cx * cy}};
}

engine::double3x3 PhysicsSolver::CalculateInverseInertiaMatrix(const double3& p1, const double3& p2, const double3& cp,
                                                               const double3x3& R1, const double3x3& R2, double im1,
                                                               double im2, const double3x3& iQ1, const double3x3& iQ2) {
  // K = (im1 + im2) I - [r1] (R1 iQ1 R1^T) [r1] - [r2] (R2 iQ2 R2^T) [r2].
  const double3 r1 = cp - p1;
  const double3 r2 = cp - p2;
  const double3x3 cross1 = engine::crossProductMatrix(r1);
  const double3x3 cross2 = engine::crossProductMatrix(r2);
  const double3x3 world1 = (R1 * iQ1) * engine::transpose(R1);
  const double3x3 world2 = (R2 * iQ2) * engine::transpose(R2);
  return ((double3x3::identity() * (im1 + im2)) - (cross1 * world1) * cross1) - (cross2 * world2) * cross2;
}

engine::double3 PhysicsSolver::SimpleAlgebraicImpulse(const double3x3& M, const double3& v, const double3& n, double mu,
                                                      double e, double e_t) {
  const double vn = engine::dot(v, n);
  const double3x3 N = engine::inverse(M);  // the collision matrix again
  const double3 Nn = N * n;
  const double a = n.z * Nn.z + (n.x * Nn.x + n.y * Nn.y);
  // The impulse that stops the normal motion, and the one that stops all motion.
  const double3 Pn{(vn * (-n.x)) / a, (vn * (-n.y)) / a, (vn * (-n.z)) / a};
  const double3 P0 = -(M * v);
  // Sticking, with restitution in both directions.
  const double3 S{((1.0 + e) * Pn.x) + ((1.0 + e_t) * (P0.x - Pn.x)),
                  ((1.0 + e) * Pn.y) + ((1.0 + e_t) * (P0.y - Pn.y)),
                  ((1.0 + e) * Pn.z) + ((1.0 + e_t) * (P0.z - Pn.z))};
  const double V = engine::dot(S, n);
  const double T = engine::length(S - n * V);
  if (T <= V * mu) return S;

  // The tip slides: the tangential impulse lies on the friction cone.
  const double W = (n.y * P0.y + n.x * P0.x) + n.z * P0.z;
  const double Qt = engine::length(P0 - n * W);
  const double A = ((1.0 + e) * mu) * engine::dot(n, Pn);
  const double B = engine::dot(n, P0 - Pn) * mu;
  const double J = A / (Qt - B);
  return {((1.0 + e) * Pn.x) + ((P0.x - Pn.x) * J), ((1.0 + e) * Pn.y) + ((P0.y - Pn.y) * J),
          ((1.0 + e) * Pn.z) + ((P0.z - Pn.z) * J)};
}

}  // namespace ovk::solvers
