#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/vector3.h"
#include "module/billiards/objects/identifiable.h"

namespace ovk::objects {

// An outline in the x-z plane (y ignored). Copies share the point array, as the scripts'
// arrays are shared by reference.
class Polygon {
 public:
  using PointArray = std::shared_ptr<std::vector<engine::Vector3>>;

  Polygon() = default;
  Polygon(int id, PointArray points) : identifier_(id), points_(std::move(points)) {}

  std::int32_t Identifier() const { return identifier_; }
  // Read-only after construction.
  const PointArray& Points() const { return points_; }

  bool Equals(const Polygon& other) const { return identifier_ == other.identifier_; }
  int CompareTo(const Polygon& other) const { return compareIdentifiers(identifier_, other.identifier_); }
  int GetHashCode() const { return identifier_; }
  int GetIdentifier() const { return identifier_; }

 private:
  std::int32_t identifier_ = 0;
  PointArray points_;
};

}  // namespace ovk::objects
