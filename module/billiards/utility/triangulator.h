#pragma once
// Ear clipping of a simple polygon in the plane, for meshes of the table's outlines.

#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace ovk::utility {

class Triangulator {
 public:
  explicit Triangulator(std::vector<engine::Vector2> points);
  // The points' (x, z).
  explicit Triangulator(const std::vector<engine::Vector3>& points);

  // Vertex indices, three per triangle: none for fewer than three points. When no ear is
  // left to clip (a degenerate outline) the triangles found so far, in the order found;
  // otherwise all of them in the reverse of that order.
  std::vector<int> Triangulate() const;

 private:
  float Area() const;
  bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
  static bool InsideTriangle(const engine::Vector2& A, const engine::Vector2& B, const engine::Vector2& C,
                             const engine::Vector2& P);

  std::vector<engine::Vector2> m_points;
};

}  // namespace ovk::utility
