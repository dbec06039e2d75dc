/*
 * Cuts a simple outline into triangles by repeatedly clipping an ear, a convex corner whose
 * triangle holds no other remaining vertex. Triangulate keeps the remaining vertices as a
 * shrinking list of indices into m_points, ordered by the sign of Area, and asks Snip about each
 * corner in turn. The points themselves never change, so repeated calls give the same result.
 */
#include "module/billiards/utility/triangulator.h"

#include <algorithm>
#include <utility>

namespace ovk::utility {

namespace {

// The smallest positive float: corners whose cross product is not above it are not convex.
constexpr float kSmallestPositive = 1.401298e-45f;

}  // namespace

Triangulator::Triangulator(std::vector<engine::Vector2> points) : m_points(std::move(points)) {}

Triangulator::Triangulator(const std::vector<engine::Vector3>& points) {
  m_points.reserve(points.size());
  for (const engine::Vector3& p : points) m_points.emplace_back(p.x, p.z);
}

std::vector<int> Triangulator::Triangulate() const {
  std::vector<int> indices;
  const int n = static_cast<int>(m_points.size());
  if (n < 3) return indices;

  // Work counter-clockwise whatever the winding given.
  const bool counterClockwise = Area() > 0.0f;
  std::vector<int> V(static_cast<std::size_t>(n));
  for (int v = 0; v < n; ++v) V[static_cast<std::size_t>(v)] = counterClockwise ? v : (n - 1) - v;

  int nv = n;
  // Two rounds of tries are allowed since the last ear. The count restarts after each clip, so
  // only a stretch without any ear ends the loop early.
  int count = 2 * nv;  // guards against looping on a degenerate outline
  for (int v = nv - 1; nv > 2;) {
    if (count-- <= 0) return indices;
    int u = v;
    // After the last entry of V is clipped, v equals the new nv and has to wrap to 0.
    if (nv <= u) u = 0;
    v = u + 1;
    if (nv <= v) v = 0;
    int w = v + 1;
    if (nv <= w) w = 0;
    if (Snip(u, v, w, nv, V)) {
      indices.push_back(V[static_cast<std::size_t>(u)]);
      indices.push_back(V[static_cast<std::size_t>(v)]);
      indices.push_back(V[static_cast<std::size_t>(w)]);
      V.erase(V.begin() + v);
      --nv;
      count = 2 * nv;
    }
  }
  // For a counter-clockwise square 0 1 2 3, the ears (3,0,1) and (1,2,3) come out as 3 2 1 1 0 3:
  // reversing the list also flips each triangle's winding.
  std::reverse(indices.begin(), indices.end());
  return indices;
}

// Shoelace sum, positive for counter-clockwise points: (0,0), (1,0), (1,1), (0,1) gives 1.
float Triangulator::Area() const {
  const int n = static_cast<int>(m_points.size());
  float A = 0.0f;
  for (int p = n - 1, q = 0; q < n; p = q++) {
    const engine::Vector2& pv = m_points[static_cast<std::size_t>(p)];
    const engine::Vector2& qv = m_points[static_cast<std::size_t>(q)];
    A += pv.x * qv.y - qv.x * pv.y;
  }
  return A * 0.5f;
}

bool Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
  const engine::Vector2 A = m_points[static_cast<std::size_t>(V[static_cast<std::size_t>(u)])];
  const engine::Vector2 B = m_points[static_cast<std::size_t>(V[static_cast<std::size_t>(v)])];
  const engine::Vector2 C = m_points[static_cast<std::size_t>(V[static_cast<std::size_t>(w)])];
  // Twice the signed area of ABC. Rejecting reflex and collinear corners here also guarantees the
  // counter-clockwise order InsideTriangle relies on.
  if (kSmallestPositive > ((B.x - A.x) * (C.y - A.y)) - ((B.y - A.y) * (C.x - A.x))) return false;
  for (int p = 0; p < n; ++p) {
    if (p == u || p == v || p == w) continue;
    const engine::Vector2 P = m_points[static_cast<std::size_t>(V[static_cast<std::size_t>(p)])];
    if (InsideTriangle(A, B, C, P)) return false;
  }
  return true;
}

bool Triangulator::InsideTriangle(const engine::Vector2& A, const engine::Vector2& B, const engine::Vector2& C,
                                  const engine::Vector2& P) {
  const float aCrossBp = (C.x - B.x) * (P.y - B.y) - (C.y - B.y) * (P.x - B.x);
  const float cCrossAp = (B.x - A.x) * (P.y - A.y) - (B.y - A.y) * (P.x - A.x);
  const float bCrossCp = (A.x - C.x) * (P.y - C.y) - (A.y - C.y) * (P.x - C.x);
  // Edges count as inside, so another vertex lying on the ear's border blocks it.
  return aCrossBp >= 0.0f && cCrossAp >= 0.0f && bCrossCp >= 0.0f;
}

}  // namespace ovk::utility
