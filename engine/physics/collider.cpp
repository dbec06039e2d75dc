/*
 * Turns collider settings into Bullet shapes and into flat lists of numbers that show when a shape
 * must be rebuilt. Enabling and disabling enter a collider in the player's physics world and take
 * it out. Each makeShape applies the object's scale to the dimensions and returns null after
 * logging an error when the settings cannot give a shape. The centre goes into the key but not
 * into the shape; shapeCentre gives it separately.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/physics/physics3d.h"

namespace engine {
namespace {

// The shared start of each key. The trigger flag is part of it, so switching it changes the key as
// moving the centre does.
void describeCentre(const Collider& c, const Vector3& centre, std::vector<float>& key) {
  key.insert(key.end(), {c.isTrigger ? 1.0f : 0.0f, centre.x, centre.y, centre.z});
}

// Compares sizes without sign, since a negative scale mirrors a shape but does not shrink it.
float largest(float a, float b) { return std::fmax(std::fabs(a), std::fabs(b)); }

// A triangle mesh shape that owns its triangles (held first, so made before the shape).
struct MeshHolder {
  std::unique_ptr<btTriangleMesh> mesh;
};
// Bullet's shape only points at the triangles. As the first base, MeshHolder is also destroyed
// last, so they outlive the shape.
struct OwnedMeshShape : private MeshHolder, public btBvhTriangleMeshShape {
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> triangles)
      : MeshHolder{std::move(triangles)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

}  // namespace

void Collider::OnEnable() { PhysicsWorld3D::of(Player::current()).add(this); }

void Collider::OnDisable() {
  // The world is only looked up here; with none there is nothing to leave.
  if (auto* world = Player::current().findService<PhysicsWorld3D>()) world->remove(this);
}

void BoxCollider::describe(std::vector<float>& key) const {
  describeCentre(*this, center, key);
  key.insert(key.end(), {size.x, size.y, size.z});
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vector3& scale, bool) const {
  btVector3 half(std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                 std::fabs(size.z * scale.z) * 0.5f);
  // Written as a negated test so that NaN is refused along with zero.
  if (!(half.x() > 0.0f && half.y() > 0.0f && half.z() > 0.0f)) {
    Debug::LogError("The box collider of '" + name() + "' has no volume.");
    return nullptr;
  }
  return std::make_unique<btBoxShape>(half);
}

void SphereCollider::describe(std::vector<float>& key) const {
  describeCentre(*this, center, key);
  key.push_back(radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const Vector3& scale, bool) const {
  // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, -3, 2)
  // gives 1.5.
  float r = std::fabs(radius) * std::fmax(largest(scale.x, scale.y), std::fabs(scale.z));
  if (!(r > 0.0f)) {
    Debug::LogError("The sphere collider of '" + name() + "' has no volume.");
    return nullptr;
  }
  return std::make_unique<btSphereShape>(r);
}

void CapsuleCollider::describe(std::vector<float>& key) const {
  describeCentre(*this, center, key);
  key.insert(key.end(), {radius, height, static_cast<float>(direction)});
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vector3& scale, bool) const {
  if (direction < 0 || direction > 2) {
    Debug::LogError("The capsule collider of '" + name() + "' has no axis " + std::to_string(direction) + ".");
    return nullptr;
  }
  // The axis along the capsule scales its height; the larger of the other two scales its radius.
  // Bullet's height leaves out the caps: height 2 and radius 0.5 along y at scale (1, 2, 1) give a
  // radius of 0.5 and a cylinder of 4 - 1 = 3.
  float along = direction == 0 ? scale.x : direction == 1 ? scale.y : scale.z;
  float across = direction == 0   ? largest(scale.y, scale.z)
                 : direction == 1 ? largest(scale.x, scale.z)
                                  : largest(scale.x, scale.y);
  float r = std::fabs(radius) * across;
  // A capsule shorter than its two caps is a sphere.
  float cylinder = std::fmax(std::fabs(height * along) - 2.0f * r, 0.0f);
  if (!(r > 0.0f)) {
    Debug::LogError("The capsule collider of '" + name() + "' has no volume.");
    return nullptr;
  }
  if (direction == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (direction == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

void MeshCollider::describe(std::vector<float>& key) const {
  describeCentre(*this, {0.0f, 0.0f, 0.0f}, key);
  key.push_back(convex ? 1.0f : 0.0f);
  // The count marks where the vertices end and the indices begin in the flat key.
  key.push_back(static_cast<float>(vertices.size()));
  for (auto& v : vertices) key.insert(key.end(), {v.x, v.y, v.z});
  for (int i : triangles) key.push_back(static_cast<float>(i));
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const Vector3& scale, bool dynamic) const {
  if (triangles.empty() || triangles.size() % 3 != 0) {
    Debug::LogError("The mesh collider of '" + name() + "' needs triangles (three indices each).");
    return nullptr;
  }
  // All indices are checked before use, because scaled reads the vertices without a bounds check.
  for (int i : triangles)
    if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) {
      Debug::LogError("The mesh collider of '" + name() + "' has a triangle index outside its vertices.");
      return nullptr;
    }
  auto scaled = [&](int i) {
    return btVector3(vertices[i].x * scale.x, vertices[i].y * scale.y, vertices[i].z * scale.z);
  };
  if (convex || dynamic) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Only vertices used by a triangle shape the hull. Passing false puts off the bounds update,
    // which is then done once for all points.
    for (int i : triangles) hull->addPoint(scaled(i), false);
    hull->recalcLocalAabb();
    return hull;
  }
  auto mesh = std::make_unique<btTriangleMesh>();
  for (std::size_t t = 0; t < triangles.size(); t += 3)
    mesh->addTriangle(scaled(triangles[t]), scaled(triangles[t + 1]), scaled(triangles[t + 2]), true);
  return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

}  // namespace engine
