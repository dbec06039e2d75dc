/*
 * Runs the 2D physics world of a player and answers queries on it. In a fixed step, transforms and
 * settings flow into Box2D, the simulation moves the bodies, the new poses flow back into the
 * transforms, and touching pairs become notifications. Queries start with the same sync, so they
 * see objects moved since the last step. The pose last synced, kept on the rigidbody, tells a move
 * made by code from one made by the simulation. Fixtures carry a pointer to their collider, which
 * is how contacts and query results find their way back to components.
 */
#include "engine/physics/physics2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/receivers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/transform_pose.h"

namespace engine {
namespace {

b2Vec2 toB2(const Vector2& v) { return {v.x, v.y}; }
Vector2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

float angleOf(const Transform& t) { return t.eulerAngles().z * Mathf::Deg2Rad; }

Vector2 scale2D(const Transform* t) {
  Vector3 s = scaleOf(t);
  return {s.x, s.y};
}

// The pointer is the one build stores in the fixture's user data. The cast is there because
// GetUserData is not const; nothing is modified.
Collider2D* colliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

}  // namespace

GameObject* Collision2D::gameObject() const { return objectOf(collider); }
Transform* Collision2D::transform() const { return transformOf(collider); }

PhysicsWorld2D::PhysicsWorld2D(Player& player) : player_(player), world_(b2Vec2(0.0f, -9.81f)) {
  // The callback holds this, so the destructor must unregister it before the world goes.
  fixedStep_ = player.addFixedStep([this](float dt) { simulate(dt); });
}

PhysicsWorld2D::~PhysicsWorld2D() {
  player_.removeFixedStep(fixedStep_);
  // The world frees its bodies and fixtures itself; the components only forget them.
  for (auto* c : colliders_) {
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->inWorld_ = false;
  }
  for (auto* b : bodies_) b->body_ = nullptr;
}

Vector2 PhysicsWorld2D::gravity() const { return fromB2(world_.GetGravity()); }
void PhysicsWorld2D::setGravity(const Vector2& gravity) { world_.SetGravity(toB2(gravity)); }

void PhysicsWorld2D::add(Collider2D* collider) {
  colliders_.push_back(collider);
  collider->inWorld_ = true;
  // No described key is empty, so the cleared key makes the next sync build the collider.
  collider->builtKey_.clear();
}

void PhysicsWorld2D::remove(Collider2D* collider) {
  // Its contacts go with the fixtures, so a pair it was touching in turns up as an exit in the
  // next notify.
  destroyFixtures(*collider);
  std::erase(colliders_, collider);
  collider->inWorld_ = false;
}

void PhysicsWorld2D::add(Rigidbody2D* body) { bodies_.push_back(body); }

void PhysicsWorld2D::remove(Rigidbody2D* body) {
  // Must run before DestroyBody, which frees the fixtures on the body and would leave these
  // colliders with dangling pointers. The colliders stay in the world, and the next sync rebuilds
  // them on another body or on their own.
  for (auto* c : colliders_)
    if (c->attachedTo_.tryGet() == body) destroyFixtures(*c);
  if (body->body_) {
    // The velocities are saved in the component, in degrees for the angular one, so that
    // createBody can hand them to a later body.
    auto v = body->body_->GetLinearVelocity();
    body->velocity_ = {v.x, v.y};
    body->angularVelocity_ = body->body_->GetAngularVelocity() * Mathf::Rad2Deg;
    world_.DestroyBody(body->body_);
    body->body_ = nullptr;
  }
  std::erase(bodies_, body);
}

void PhysicsWorld2D::destroyFixtures(Collider2D& collider) {
  // Destroying a collider's own body frees its fixtures as well. A rigidbody's body may hold other
  // colliders' fixtures, so there just this collider's are removed, one by one.
  if (collider.ownBody_) {
    world_.DestroyBody(collider.ownBody_);
    collider.ownBody_ = nullptr;
  } else {
    for (auto* f : collider.fixtures_) f->GetBody()->DestroyFixture(f);
  }
  collider.fixtures_.clear();
  // Without a key and a body the collider counts as unbuilt, and the next sync makes it again.
  collider.builtKey_.clear();
  collider.attachedTo_.reset();
}

void PhysicsWorld2D::createBody(Rigidbody2D& body) {
  Transform* t = body.transform();
  b2BodyDef def;
  def.type = body.bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
             : body.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody;
  Vector3 p = t->position();
  def.position.Set(p.x, p.y);
  def.angle = angleOf(*t);
  def.linearVelocity = toB2(body.velocity_);
  def.angularVelocity = body.angularVelocity_ * Mathf::Deg2Rad;
  def.gravityScale = body.gravityScale_;
  def.linearDamping = body.drag_;
  def.angularDamping = body.angularDrag_;
  def.fixedRotation = body.freezeRotation_;
  def.bullet = body.bullet_;
  body.body_ = world_.CreateBody(&def);
  // Records the starting pose as synced; otherwise the next sync could take it for a move by code.
  body.syncedPosition_ = p;
  body.syncedRotation_ = t->rotation();
}

// Brings Box2D up to date with the components. Bodies come first, because the colliders are
// attached to them and measured in their frames. It is cheap to repeat: what has not changed is
// left as it is.
void PhysicsWorld2D::sync() {
  for (auto* rb : bodies_) {
    if (!rb->body_) {
      createBody(*rb);
      continue;
    }
    Transform* t = rb->transform();
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    // createBody, writeBack and this loop all record the pose, so a difference here means that
    // something else moved the transform.
    if (same(p, rb->syncedPosition_) && same(q, rb->syncedRotation_)) continue;
    // Moved by code: the body is put where the transform now is.
    rb->body_->SetTransform(b2Vec2(p.x, p.y), angleOf(*t));
    // SetTransform does not wake a sleeping body, which would otherwise hang where it was put.
    rb->body_->SetAwake(true);
    rb->syncedPosition_ = p;
    rb->syncedRotation_ = q;
  }
  std::vector<float> key;
  for (auto* c : colliders_) {
    // Looked up anew in every sync, so moving the object under another parent or adding a
    // rigidbody above it is noticed.
    Rigidbody2D* rb = c->gameObject()->GetComponentInParent<Rigidbody2D>();
    if (rb && !rb->body_) rb = nullptr;  // not live: the collider stands alone
    Transform* t = c->transform();
    Vector2 scale = scale2D(t);
    key.clear();
    c->describe(key);
    // Scale is baked into the shapes, so a change of it has to rebuild them.
    key.insert(key.end(), {scale.x, scale.y, static_cast<float>(rb ? rb->GetInstanceID() : 0)});
    if (rb && rb->gameObject() != c->gameObject()) {
      // Where the collider sits on its body is part of its shape.
      Vector3 p = t->position();
      b2Vec2 local = rb->body_->GetLocalPoint(b2Vec2(p.x, p.y));
      // With the body at (10, 0) and the collider at (12, 0), both unrotated, this adds (2, 0, 0).
      // When both move to (20, 0) and (22, 0) the values stay the same and nothing is rebuilt.
      key.insert(key.end(), {local.x, local.y, angleOf(*t) - rb->body_->GetAngle()});
    }
    if (rb != c->attachedTo_.tryGet() || key != c->builtKey_) {
      destroyFixtures(*c);
      // Passes a copy, since key is the buffer reused for the next collider.
      build(*c, rb, std::vector<float>(key));
      continue;
    }
    // A collider on a rigidbody is carried by it; one with its own static body has to be moved
    // along here. Equal poses are skipped because SetTransform also updates the collision tree.
    if (c->ownBody_) {
      Vector3 p = t->position();
      float angle = angleOf(*t);
      const b2Vec2& at = c->ownBody_->GetPosition();
      if (at.x != p.x || at.y != p.y || c->ownBody_->GetAngle() != angle)
        c->ownBody_->SetTransform(b2Vec2(p.x, p.y), angle);
    }
  }
}

// Makes the fixtures on the rigidbody's body, or on a new static body if rb is null. The
// collider's fixture list must be empty, as addShapes appends to it. The placement keeps its
// default origin and rotation when the body stands exactly at the collider's transform; a collider
// on a child object gets its pose within the body.
void PhysicsWorld2D::build(Collider2D& collider, Rigidbody2D* rb, std::vector<float>&& key) {
  Transform* t = collider.transform();
  Collider2D::Placement place;
  place.scale = scale2D(t);
  b2Body* body = nullptr;
  if (rb) {
    body = rb->body_;
    if (rb->gameObject() != collider.gameObject()) {
      Vector3 p = t->position();
      // With the body at (1, 0) turned by 90 degrees and the collider at (1, 2), the origin
      // becomes (2, 0).
      place.origin = fromB2(body->GetLocalPoint(b2Vec2(p.x, p.y)));
      float angle = angleOf(*t) - body->GetAngle();
      place.cos = std::cos(angle);
      place.sin = std::sin(angle);
    }
  } else {
    b2BodyDef def;
    Vector3 p = t->position();
    def.position.Set(p.x, p.y);
    def.angle = angleOf(*t);
    body = world_.CreateBody(&def);
    collider.ownBody_ = body;
  }
  b2FixtureDef def;
  def.density = collider.density;
  def.friction = collider.friction;
  def.restitution = collider.bounciness;
  def.isSensor = collider.isTrigger;
  // A raw pointer, so the fixtures must be gone before the collider is; remove sees to that.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  collider.addShapes(place, collider.fixtures_, *body, def);
  collider.attachedTo_ = Ref<Rigidbody2D>(rb);
  // Stored even if addShapes made nothing, so that bad settings are logged once per change and not
  // in every step.
  collider.builtKey_ = std::move(key);
}

Vector2 PhysicsWorld2D::velocityOf(Collider2D* collider, bool beforeStep) {
  Rigidbody2D* body = collider ? collider->attachedRigidbody() : nullptr;
  // Without a rigidbody the collider counts as standing still.
  if (!body) return {};
  return beforeStep ? body->velocityBeforeStep_ : body->velocity();
}

void PhysicsWorld2D::simulate(float dt) {
  sync();
  // The step's collisions change the velocities, so they are noted first for the enter records. A
  // ball landing at (0, -5) may be at rest after the step, yet the floor is still told of (0, -5)
  // and the ball of (0, 5).
  for (auto* rb : bodies_) rb->velocityBeforeStep_ = rb->velocity();
  world_.Step(dt, velocityIterations, positionIterations);
  // Comes before notify, so that handlers find the transforms where the step left them.
  writeBack();
  notify();
}

void PhysicsWorld2D::writeBack() {
  for (auto* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body || body->GetType() == b2_staticBody) continue;
    // A body that fell asleep in this step still moved in it.
    const b2Vec2& p = body->GetPosition();
    // Compares poses instead of asking whether the body is awake; a resting body leaves its
    // transform untouched.
    if (p.x == rb->writtenPosition_.x && p.y == rb->writtenPosition_.y && body->GetAngle() == rb->writtenAngle_)
      continue;
    rb->writtenPosition_ = p;
    rb->writtenAngle_ = body->GetAngle();
    Transform* t = rb->transform();
    // The simulation knows nothing of depth, so z is kept. The rotation is replaced as a whole by
    // one about z.
    t->setPosition({p.x, p.y, t->position().z});
    t->setRotation(Quaternion::Euler(0.0f, 0.0f, body->GetAngle() * Mathf::Rad2Deg));
    // Read back from the transform instead of taken from the body, so that rounding on the way in
    // does not look like a move by code in the next sync.
    rb->syncedPosition_ = t->position();
    rb->syncedRotation_ = t->rotation();
  }
}

void PhysicsWorld2D::notify() {
  pairs_.beginReport();
  ++notifyPass_;
  for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D keeps a contact as soon as the bounding boxes overlap; the shapes themselves may still
    // be apart.
    if (!contact->IsTouching()) continue;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (!a || !b) continue;
    bool trigger = fa->IsSensor() || fb->IsSensor();
    // Returns the same entry for further contacts of a pair, so the points of several fixtures
    // gather in one record.
    auto& pair = pairs_.touching(a, b, trigger);
    pair.extra.heard = heard<CollisionReceiver2D>(*a, a->receiverCache_, notifyPass_) ||
                       heard<CollisionReceiver2D>(*b, b->receiverCache_, notifyPass_);
    // Sensors have no contact points, and where neither side listens, collecting them would be
    // wasted work.
    if (trigger || !pair.extra.heard) continue;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    const b2Manifold* manifold = contact->GetManifold();
    // Box2D's normal runs from fixture A to fixture B, while the pair is ordered by instance id.
    // It is stored as running from pair.a to pair.b: if A has id 7 and B id 3, pair.a is B and the
    // normal is flipped.
    b2Vec2 normal = pair.a.unsafeGet() == a ? world.normal : -world.normal;
    for (int i = 0; i < manifold->pointCount; ++i)
      pair.extra.points.push_back({fromB2(world.points[i]), fromB2(normal), world.separations[i],
                                   manifold->points[i].normalImpulse, manifold->points[i].tangentImpulse});
  }
  pairs_.endReport([](const auto& pair, ContactPhase phase) {
    answerPair<CollisionReceiver2D>(
        pair,
        [&](Collider2D& self, const Ref<Collider2D>& otherRef, float sign) {
          // Null once the other collider is destroyed, which an earlier answer of this same pass
          // may have done. Its rigidbody is then null and its velocity counts as zero.
          Collider2D* other = otherRef.tryGet();
          Collision2D record;
          record.collider = otherRef;
          record.otherCollider = Ref<Collider2D>(&self);
          record.rigidbody = Ref<Rigidbody2D>(other ? other->attachedRigidbody() : nullptr);
          record.otherRigidbody = Ref<Rigidbody2D>(self.attachedRigidbody());
          bool beforeStep = phase == ContactPhase::Enter;
          record.relativeVelocity = velocityOf(other, beforeStep) - velocityOf(&self, beforeStep);
          // The pair of an exit comes from the previous step and still holds that step's points,
          // which no longer apply.
          if (phase != ContactPhase::Exit)
            for (auto p : pair.extra.points) {
              p.normal = p.normal * sign;
              record.contacts.push_back(p);
            }
          return record;
        },
        [&](CollisionReceiver2D& r, Collider2D* other) {
          if (phase == ContactPhase::Enter) r.OnTriggerEnter2D(other);
          if (phase == ContactPhase::Stay) r.OnTriggerStay2D(other);
          if (phase == ContactPhase::Exit) r.OnTriggerExit2D(other);
        },
        [&](CollisionReceiver2D& r, const Collision2D& record) {
          if (phase == ContactPhase::Enter) r.OnCollisionEnter2D(record);
          if (phase == ContactPhase::Stay) r.OnCollisionStay2D(record);
          if (phase == ContactPhase::Exit) r.OnCollisionExit2D(record);
        });
  });
}

bool PhysicsWorld2D::accepts(const b2Fixture* fixture, int layerMask) const {
  Collider2D* collider = colliderOf(fixture);
  if (!collider || !collider->alive()) return false;
  if (fixture->IsSensor() && !queriesHitTriggers) return false;
  int layer = collider->gameObject()->layer();
  // The mask has one bit per layer: 9 has bits 0 and 3 set and so accepts layers 0 and 3.
  return (layerMask & (1 << layer)) != 0;
}

float PhysicsWorld2D::rayLength(const Vector2& origin) const {
  // Far enough to pass every shape in the world, and no farther: fractions of an endless ray
  // would lose the precision of the hit points.
  float far = 0.0f;
  for (const b2Body* body = world_.GetBodyList(); body; body = body->GetNext())
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        const b2AABB& box = f->GetAABB(child);
        // Measures to the farther side of the box on each axis. From (0, 0), a box from (1, 2) to
        // (3, 4) gives 3 and 4, so a distance of 5 and a ray of 6.
        float dx = std::fmax(std::fabs(box.lowerBound.x - origin.x), std::fabs(box.upperBound.x - origin.x));
        float dy = std::fmax(std::fabs(box.lowerBound.y - origin.y), std::fabs(box.upperBound.y - origin.y));
        far = std::fmax(far, std::sqrt(dx * dx + dy * dy));
      }
  // The extra unit carries the ray past the farthest corner and keeps its length above zero in an
  // empty world.
  return far + 1.0f;
}

std::vector<RaycastHit2D> PhysicsWorld2D::raycast(const Vector2& origin, const Vector2& direction, float distance,
                                                  int layerMask, bool all) {
  sync();
  std::vector<RaycastHit2D> hits;
  float magnitude = direction.magnitude();
  // The comparisons are negated so that NaN is turned away too. An infinite distance is allowed,
  // as it is cut to the ray length below.
  if (!(magnitude > 0.0f) || !(distance > 0.0f) || std::isnan(distance)) return hits;
  Vector2 unit = direction / magnitude;
  float length = std::fmin(distance, rayLength(origin));
  // Box2D reports fixtures in no useful order and steers by the returned value: -1 ignores the
  // fixture, 1 goes on with the full ray, and a fraction cuts the ray there.
  struct Collector : b2RayCastCallback {
    const PhysicsWorld2D* world;
    int mask;
    bool all;
    float length;
    std::vector<RaycastHit2D>* hits;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      if (!world->accepts(fixture, mask)) return -1.0f;
      // The fraction refers to the shortened ray, not to the distance asked for: with distance 100
      // cut to 6, a hit at 0.5 lies 3 away.
      RaycastHit2D hit{Ref<Collider2D>(colliderOf(fixture)), fromB2(point), fromB2(normal), fraction * length,
                       fraction};
      if (all) {
        hits->push_back(hit);
        return 1.0f;
      }
      if (hits->empty()) {
        hits->push_back(hit);
      } else if (fraction < hits->front().fraction) {
        hits->front() = hit;
      }
      // Cutting the ray at this hit spares Box2D the fixtures beyond it.
      return fraction;
    }
  } collector;
  collector.world = this;
  collector.mask = layerMask;
  collector.all = all;
  collector.length = length;
  collector.hits = &hits;
  world_.RayCast(&collector, toB2(origin), toB2(origin + unit * length));
  // Hits come in the order of the collision tree, so they are sorted by distance; the stable sort
  // keeps equal ones in the order reported. A collider with several fixtures can appear once for
  // each one hit.
  if (all)
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
  return hits;
}

namespace {

// Colliders whose fixtures in the box pass a test, each once, in the order the world finds them.
template <class Test>
std::vector<Collider2D*> queryBox(b2World& world, const b2AABB& box, bool all, Test&& test) {
  struct Query : b2QueryCallback {
    Test* test;
    bool all;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      // Returning true continues the search. The test is needed because the tree stores enlarged
      // boxes, so a fixture found may lie outside the one asked for.
      if (!(*test)(fixture)) return true;
      Collider2D* c = colliderOf(fixture);
      if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
      // Unless all are wanted, the search ends at the first match, which is the first in tree
      // order and not necessarily the nearest.
      return all;
    }
  } query;
  query.test = &test;
  query.all = all;
  world.QueryAABB(&query, box);
  return std::move(query.found);
}

// The probe is given in world coordinates, hence the identity transform on its side.
bool overlapsShape(const b2Shape& probe, const b2Fixture* fixture) {
  b2Transform identity;
  identity.SetIdentity();
  for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
    if (b2TestOverlap(&probe, 0, fixture->GetShape(), child, identity, fixture->GetBody()->GetTransform())) return true;
  return false;
}

}  // namespace

std::vector<Collider2D*> PhysicsWorld2D::overlapPoint(const Vector2& point, int layerMask, bool all) {
  sync();
  b2AABB box;
  box.lowerBound = toB2(point);
  box.upperBound = toB2(point);
  // TestPoint is false for edge shapes, which have no inside, so edge colliders are not found by a
  // point.
  return queryBox(world_, box, all, [&](b2Fixture* f) { return accepts(f, layerMask) && f->TestPoint(toB2(point)); });
}

std::vector<Collider2D*> PhysicsWorld2D::overlapArea(const Vector2& a, const Vector2& b, int layerMask, bool all) {
  sync();
  b2AABB box;
  // Any two opposite corners will do: (2, 5) and (0, 1) give a box from (0, 1) to (2, 5).
  box.lowerBound.Set(std::fmin(a.x, b.x), std::fmin(a.y, b.y));
  box.upperBound.Set(std::fmax(a.x, b.x), std::fmax(a.y, b.y));
  b2PolygonShape probe;
  b2Vec2 half = 0.5f * (box.upperBound - box.lowerBound);
  // A polygon needs some area, so a line or a single point is widened to the smallest size Box2D
  // works with.
  probe.SetAsBox(std::fmax(half.x, b2_linearSlop), std::fmax(half.y, b2_linearSlop), box.GetCenter(), 0.0f);
  return queryBox(world_, box, all, [&](b2Fixture* f) { return accepts(f, layerMask) && overlapsShape(probe, f); });
}

std::vector<Collider2D*> PhysicsWorld2D::overlapCircle(const Vector2& centre, float radius, int layerMask, bool all) {
  sync();
  b2CircleShape probe;
  probe.m_p = toB2(centre);
  probe.m_radius = radius;
  b2AABB box;
  // The box around the circle picks the candidates; a shape that merely reaches into its corners
  // is dropped by overlapsShape.
  box.lowerBound.Set(centre.x - radius, centre.y - radius);
  box.upperBound.Set(centre.x + radius, centre.y + radius);
  return queryBox(world_, box, all, [&](b2Fixture* f) { return accepts(f, layerMask) && overlapsShape(probe, f); });
}

namespace {
// Looked up on each call and not kept, so the static functions follow whichever player is current.
PhysicsWorld2D& world2D() { return PhysicsWorld2D::of(Player::current()); }
Collider2D* firstOf(const std::vector<Collider2D*>& found) { return found.empty() ? nullptr : found.front(); }
}  // namespace

Vector2 Physics2D::gravity() { return world2D().gravity(); }
void Physics2D::setGravity(const Vector2& gravity) { world2D().setGravity(gravity); }
bool Physics2D::queriesHitTriggers() { return world2D().queriesHitTriggers; }
void Physics2D::setQueriesHitTriggers(bool hit) { world2D().queriesHitTriggers = hit; }

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
  auto hits = world2D().raycast(origin, direction, distance, layerMask, false);
  // Without a hit the result has an empty collider and converts to false.
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask) {
  return world2D().raycast(origin, direction, distance, layerMask, true);
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
  return firstOf(world2D().overlapPoint(point, layerMask, false));
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
  return world2D().overlapPoint(point, layerMask, true);
}
Collider2D* Physics2D::OverlapArea(const Vector2& pointA, const Vector2& pointB, int layerMask) {
  return firstOf(world2D().overlapArea(pointA, pointB, layerMask, false));
}
std::vector<Collider2D*> Physics2D::OverlapAreaAll(const Vector2& pointA, const Vector2& pointB, int layerMask) {
  return world2D().overlapArea(pointA, pointB, layerMask, true);
}
Collider2D* Physics2D::OverlapCircle(const Vector2& centre, float radius, int layerMask) {
  return firstOf(world2D().overlapCircle(centre, radius, layerMask, false));
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& centre, float radius, int layerMask) {
  return world2D().overlapCircle(centre, radius, layerMask, true);
}

}  // namespace engine
