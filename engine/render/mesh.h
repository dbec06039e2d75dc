#pragma once
// A mesh as data: vertices and triangles as index triples. Nothing is drawn headless; the
// mesh is what a renderer would draw for an object.

#include <utility>
#include <vector>

#include "engine/content/asset.h"
#include "engine/math/vector3.h"

namespace engine {

class Mesh : public Asset {
 public:
  Mesh() = default;
  Mesh(std::vector<Vector3> points, std::vector<int> indices)
      : vertices(std::move(points)), triangles(std::move(indices)) {}

  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};

}  // namespace engine
