/*
 * Turns the settings of 2D colliders into Box2D fixtures. Enabling a collider merely enters it in
 * the player's physics world; its shapes are made later, when the world syncs before a step or a
 * query. The world then asks describe for a list of floats, compares it with the list of the last
 * build, and calls addShapes when they differ. Points pass through the placement into the body's
 * frame, and settings that give no usable shape are logged and leave the collider without
 * fixtures.
 */
#include "engine/physics/collider2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/physics/box2d_shapes.h"
#include "engine/physics/physics2d.h"

namespace engine {
namespace {

b2Vec2 toB2(const Vector2& v) { return {v.x, v.y}; }

// A setting that shapes or fixtures depend on must be in the key; left out, a change to it would
// not cause a rebuild.
void describeCommon(const Collider2D& c, std::vector<float>& key) {
  key.insert(key.end(), {c.isTrigger ? 1.0f : 0.0f, c.offset.x, c.offset.y, c.density, c.friction, c.bounciness});
}

void describePoints(const std::vector<Vector2>& points, std::vector<float>& key) {
  key.push_back(static_cast<float>(points.size()));
  for (auto& p : points) key.insert(key.end(), {p.x, p.y});
}

// CreateFixture copies the shape, so callers may pass a local one; def can be reused because its
// shape pointer is set anew here.
b2Fixture* addFixture(b2Body& body, b2FixtureDef& def, const b2Shape& shape) {
  def.shape = &shape;
  return body.CreateFixture(&def);
}

}  // namespace

void Collider2D::OnEnable() { PhysicsWorld2D::of(Player::current()).add(this); }

void Collider2D::OnDisable() {
  // Looks the world up instead of demanding it: where there is none, there is nothing to leave.
  if (auto* world = Player::current().findService<PhysicsWorld2D>()) world->remove(this);
}

bool Collider2D::OverlapPoint(const Vector2& point) {
  if (!inWorld_) return false;
  // Must come before the loop: a sync can rebuild this collider and replace the fixtures.
  PhysicsWorld2D::of(Player::current()).sync();
  for (auto* fixture : fixtures_)
    if (fixture->TestPoint(toB2(point))) return true;
  return false;
}

void BoxCollider2D::describe(std::vector<float>& key) const {
  describeCommon(*this, key);
  key.insert(key.end(), {size.x, size.y, edgeRadius});
}

void BoxCollider2D::addShapes(const Placement& place, std::vector<b2Fixture*>& out, b2Body& body,
                              b2FixtureDef& def) const {
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  std::vector<b2Vec2> corners = {toB2(place(offset + Vector2{-hx, -hy})), toB2(place(offset + Vector2{hx, -hy})),
                                 toB2(place(offset + Vector2{hx, hy})), toB2(place(offset + Vector2{-hx, hy}))};
  // Tested after placement, so a flattening scale is caught too: size (1, 1) with scale (0, 1)
  // puts all corners on one line.
  if (!box2dPolygonSpansArea(corners)) {
    Debug::LogError("The box collider of '" + name() + "' is too small to collide.");
    return;
  }
  b2PolygonShape shape;
  if (place.sin == 0.0f && place.cos == 1.0f) {
    // The library's own box, so that a plain box is the same shape as one made directly.
    b2Vec2 centre = toB2(place(offset));
    // A mirroring scale is negative, but half sizes may not be: size (2, 1) with scale (-3, 1)
    // gives 3 and 0.5.
    shape.SetAsBox(std::fabs(hx * place.scale.x), std::fabs(hy * place.scale.y), centre, 0.0f);
  } else {
    shape.Set(corners.data(), 4);
  }
  // Added to the radius the shape already has, and not scaled by the transform.
  shape.m_radius += edgeRadius;
  out.push_back(addFixture(body, def, shape));
}

void CircleCollider2D::describe(std::vector<float>& key) const {
  describeCommon(*this, key);
  key.push_back(radius);
}

void CircleCollider2D::addShapes(const Placement& place, std::vector<b2Fixture*>& out, b2Body& body,
                                 b2FixtureDef& def) const {
  b2CircleShape shape;
  shape.m_p = toB2(place(offset));
  // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 with scale (2, -3)
  // gives 1.5.
  shape.m_radius = radius * std::fmax(std::fabs(place.scale.x), std::fabs(place.scale.y));
  out.push_back(addFixture(body, def, shape));
}

void PolygonCollider2D::describe(std::vector<float>& key) const {
  describeCommon(*this, key);
  describePoints(points, key);
}

void PolygonCollider2D::addShapes(const Placement& place, std::vector<b2Fixture*>& out, b2Body& body,
                                  b2FixtureDef& def) const {
  if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
    Debug::LogError("The polygon collider of '" + name() + "' needs 3 to 8 points, not " +
                    std::to_string(points.size()) + ".");
    return;
  }
  std::vector<b2Vec2> vertices;
  for (auto& p : points) vertices.push_back(toB2(place(offset + p)));
  if (!box2dPolygonSpansArea(vertices)) {
    Debug::LogError("The polygon collider of '" + name() + "' has no area.");
    return;
  }
  b2PolygonShape shape;
  // Set takes the convex hull, so the points may run either way round, as they do after a
  // mirroring scale.
  shape.Set(vertices.data(), static_cast<int32>(vertices.size()));
  out.push_back(addFixture(body, def, shape));
}

void EdgeCollider2D::describe(std::vector<float>& key) const {
  describeCommon(*this, key);
  describePoints(points, key);
  key.push_back(edgeRadius);
}

void EdgeCollider2D::addShapes(const Placement& place, std::vector<b2Fixture*>& out, b2Body& body,
                               b2FixtureDef& def) const {
  std::vector<b2Vec2> vertices;
  for (auto& p : points) vertices.push_back(toB2(place(offset + p)));
  for (std::size_t i = 1; i < vertices.size(); ++i) {
    // Distances are compared squared, after scaling. One bad pair leaves the whole collider
    // without a shape, as no fixture has been added yet.
    if (b2DistanceSquared(vertices[i - 1], vertices[i]) <= b2_linearSlop * b2_linearSlop) {
      Debug::LogError("The edge collider of '" + name() + "' has neighbouring points too close together.");
      return;
    }
  }
  if (vertices.size() < 2) {
    Debug::LogError("The edge collider of '" + name() + "' needs at least 2 points.");
    return;
  }
  // Two-sided segments, one fixture each: the library's chains collide from one side only.
  for (std::size_t i = 1; i < vertices.size(); ++i) {
    b2EdgeShape shape;
    shape.SetTwoSided(vertices[i - 1], vertices[i]);
    shape.m_radius = edgeRadius;
    out.push_back(addFixture(body, def, shape));
  }
}

}  // namespace engine
