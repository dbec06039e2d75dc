/*
 * Keeps a Bullet world matched to the Collider and Rigidbody components and turns its results into
 * transform poses, notifications and ray hits. A fixed step runs simulate: sync builds or moves
 * the library's objects, Bullet steps, writeBack copies poses to the transforms, and notify
 * reports contacts. Rebuilding is decided by keys, lists of floats describing what a shape or body
 * was built from; clearing a key forces a rebuild at the next sync. The synced position and
 * rotation hold the pose on which transform and library object last agreed, so a difference found
 * by sync means the transform was moved by something else.
 */
#include "engine/physics/physics3d.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/receivers.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/transform_pose.h"

namespace engine {

// Which component a library object stands for: a collider's own object, or a rigidbody's
// body (whose shape's children are its colliders, in order).
enum ObjectKind { kColliderObject = 1, kBodyObject = 2 };

// The member order matters: the dispatcher takes the configuration and the world takes all four
// others by pointer. Members are destroyed in reverse, so the world goes first, while what it
// points to still exists.
struct PhysicsWorld3D::Parts {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// All that one library body needs to stay alive. The body is declared after the shapes it points
// to, so it is destroyed before them. children runs parallel to the compound's child shapes, which
// lets colliderAt turn a child index into a collider.
struct Rigidbody::Built {
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<Ref<Collider>> children;
};

// The library object of a collider that is not part of a body's shape: a static collider or a
// trigger. The object is declared after its shapes, so it is destroyed before them.
struct Collider::Built {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCompoundShape> compound;  // when the shape sits off the object's origin
  std::unique_ptr<btCollisionObject> object;
  Ref<Rigidbody> follows;  // a trigger on a rigidbody
  // The pose last given to the object; sync moves the object only when the transform differs from
  // it.
  Vector3 syncedPosition;
  Quaternion syncedRotation = Quaternion::identity();
};

namespace {

btTransform poseOf(const Transform& t) { return btTransform(toBt(t.rotation()), toBt(t.position())); }

// The mask holds one bit per layer: layer 2 is seen when the mask has the bit of value 4.
bool layerIn(const Collider* c, int mask) { return (mask & (1 << c->gameObject()->layer())) != 0; }

}  // namespace

GameObject* Collision::gameObject() const { return objectOf(collider); }
Transform* Collision::transform() const { return transformOf(collider); }
Transform* RaycastHit::transform() const { return transformOf(collider); }

Rigidbody* RaycastHit::rigidbody() const {
  auto* c = collider.tryGet();
  return c ? c->attachedRigidbody() : nullptr;
}

PhysicsWorld3D::PhysicsWorld3D(Player& player) : player_(player), parts_(std::make_unique<Parts>()) {
  parts_->world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
  fixedStep_ = player.addFixedStep([this](float dt) { simulate(dt); });
}

PhysicsWorld3D::~PhysicsWorld3D() {
  // The step callback captures this, so it goes first. Objects and bodies are then taken out while
  // parts_, which owns the world, still exists.
  player_.removeFixedStep(fixedStep_);
  for (auto* c : colliders_) removeObject(*c);
  for (auto* b : bodies_) removeBody(*b);
}

btDiscreteDynamicsWorld& PhysicsWorld3D::world() { return parts_->world; }
Vector3 PhysicsWorld3D::gravity() const { return fromBt(parts_->world.getGravity()); }

void PhysicsWorld3D::setGravity(const Vector3& gravity) {
  // Bullet passes the new value on only to bodies that are awake and take world gravity, so the
  // loop goes over the whole list afterwards.
  parts_->world.setGravity(toBt(gravity));
  for (auto* b : bodies_) b->applySettings();
}

// Nothing is built here. The empty key cannot match the one sync makes, which has at least the
// scale and the body's id, so the next sync builds the collider.
void PhysicsWorld3D::add(Collider* collider) {
  colliders_.push_back(collider);
  collider->inWorld_ = true;
  collider->builtKey_.clear();
  // The body it joins is rebuilt with it.
  if (auto* rb = collider->gameObject()->GetComponentInParent<Rigidbody>()) rb->builtKey_.clear();
}

void PhysicsWorld3D::remove(Collider* collider) {
  removeObject(*collider);
  // Must be read before attachedTo_ is reset below; the cleared key makes the body drop this
  // collider's shape at the next sync.
  if (auto* rb = collider->attachedTo_.tryGet()) rb->builtKey_.clear();
  std::erase(colliders_, collider);
  collider->inWorld_ = false;
  collider->attachedTo_.reset();
  // Its body no longer holds its shape after the next sync; until then the shape is kept
  // alive by the body's own list.
  for (auto* b : bodies_)
    if (b->built_)
      for (auto& child : b->built_->children)
        if (child.unsafeGet() == collider) b->builtKey_.clear();
}

// The body has nothing built yet, so the next sync makes it.
void PhysicsWorld3D::add(Rigidbody* body) { bodies_.push_back(body); }

void PhysicsWorld3D::remove(Rigidbody* body) {
  // The velocities are kept in the component, where buildBody reads them, so a body that is added
  // again carries on at its old speed. This has to come before removeBody, which clears body_.
  if (body->body_) {
    body->velocity_ = fromBt(body->body_->getLinearVelocity());
    body->angularVelocity_ = fromBt(body->body_->getAngularVelocity());
  }
  removeBody(*body);
  for (auto* c : colliders_)
    if (c->attachedTo_.tryGet() == body) {
      c->attachedTo_.reset();
      // Without the body these colliders need objects of their own, or a place on another body, so
      // they are built afresh at the next sync.
      c->builtKey_.clear();
    }
  std::erase(bodies_, body);
}

// Takes the object out of the world before freeing it, as the world keeps a bare pointer to it.
// Does nothing harmful when the collider was never built.
void PhysicsWorld3D::removeObject(Collider& collider) {
  if (collider.built_ && collider.built_->object) parts_->world.removeCollisionObject(collider.built_->object.get());
  collider.built_.reset();
  collider.object_ = nullptr;
  collider.builtKey_.clear();
}

void PhysicsWorld3D::removeBody(Rigidbody& body) {
  if (body.built_ && body.built_->body) parts_->world.removeRigidBody(body.built_->body.get());
  body.built_.reset();
  body.body_ = nullptr;
  body.builtKey_.clear();
}

// Works in two passes. The colliders come first: those that shape a body are gathered under it,
// and the rest are built or moved at once. The bodies follow, since a body's key is complete only
// when all its colliders have been seen.
void PhysicsWorld3D::sync() {
  // Which colliders each body holds, and each collider's own key, in the order they became live.
  std::vector<std::vector<Collider*>> held(bodies_.size());
  std::vector<std::vector<float>> bodyKeys(bodies_.size());
  std::vector<float> key;
  // The index gives each collider's body its slot without a search. A body outside the list may
  // carry an old index, so the check below also compares the pointer found there.
  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->syncIndex_ = i;
  for (auto* c : colliders_) {
    Rigidbody* rb = c->gameObject()->GetComponentInParent<Rigidbody>();
    // Only a live body (one in the world's list) holds colliders.
    if (rb && (rb->syncIndex_ >= bodies_.size() || bodies_[rb->syncIndex_] != rb)) rb = nullptr;
    std::size_t index = rb ? rb->syncIndex_ : bodies_.size();
    Transform* t = c->transform();
    Vector3 scale = scaleOf(t);
    key.clear();
    c->describe(key);
    // A new scale or a different body changes the key as a changed setting does; 0 stands for no
    // body.
    key.insert(key.end(), {scale.x, scale.y, scale.z, static_cast<float>(rb ? rb->GetInstanceID() : 0)});
    if (rb && !c->isTrigger) {
      // Part of the body's shape: where it sits on the body is part of the body's key.
      held[index].push_back(c);
      auto& bk = bodyKeys[index];
      bk.push_back(static_cast<float>(c->GetInstanceID()));
      bk.insert(bk.end(), key.begin(), key.end());
      // A collider on the body's own object has no offset to record. For one on another object,
      // moving it relative to the body changes the key and so rebuilds the body.
      if (c->gameObject() != rb->gameObject()) {
        btTransform rel = poseOf(*rb->transform()).inverse() * poseOf(*t);
        bk.insert(bk.end(), {rel.getOrigin().x(), rel.getOrigin().y(), rel.getOrigin().z(), rel.getRotation().x(),
                             rel.getRotation().y(), rel.getRotation().z(), rel.getRotation().w()});
      }
      // The collider may have had its own object until now, for example as a trigger; left in the
      // world, it would exist there twice.
      if (c->built_) removeObject(*c);
      c->attachedTo_ = Ref<Rigidbody>(rb);
      continue;
    }
    c->attachedTo_ = Ref<Rigidbody>(rb);
    if (key != c->builtKey_) {
      removeObject(*c);
      buildObject(*c, rb, std::vector<float>(key));
      continue;
    }
    // Moved by code (a static collider) or following its body (a trigger).
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    if (!c->built_) continue;  // a shape that could not be made waits for a change
    auto& built = *c->built_;
    if (!same(p, built.syncedPosition) || !same(q, built.syncedRotation)) {
      built.object->setWorldTransform(poseOf(*t));
      // The broadphase finds objects by their boxes, so a ray cast before the next step would miss
      // the moved object if its box stayed behind.
      parts_->world.updateSingleAabb(built.object.get());
      built.syncedPosition = p;
      built.syncedRotation = q;
    }
  }
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody* rb = bodies_[i];
    auto& bk = bodyKeys[i];
    // Only mass and the kinematic state join the key, so changing drag or gravity use does not
    // rebuild the body here. These two entries also mean that a cleared key never matches.
    bk.insert(bk.end(), {rb->mass_, rb->kinematic_ ? 1.0f : 0.0f});
    if (!rb->built_ || bk != rb->builtKey_) {
      // The old body is about to be destroyed; its velocities are saved so that buildBody can hand
      // them to the new one and a moving body keeps moving.
      if (rb->body_) {
        rb->velocity_ = fromBt(rb->body_->getLinearVelocity());
        rb->angularVelocity_ = fromBt(rb->body_->getAngularVelocity());
      }
      removeBody(*rb);
      buildBody(*rb, held[i], std::move(bk));
      continue;
    }
    Transform* t = rb->transform();
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    // An unmoved body is left alone, which lets it stay asleep.
    if (same(p, rb->syncedPosition_) && same(q, rb->syncedRotation_)) continue;
    // Moved by code (or a kinematic body moved on): the body is put where the transform is.
    rb->body_->setWorldTransform(poseOf(*t));
    // The interpolation pose is set as well, so that Bullet does not keep the old place beside the
    // new one.
    rb->body_->setInterpolationWorldTransform(poseOf(*t));
    // A sleeping body is not simulated, so one lifted into the air would hang there unless woken.
    rb->body_->activate();
    parts_->world.updateSingleAabb(rb->body_);
    rb->syncedPosition_ = p;
    rb->syncedRotation_ = q;
  }
}

// Makes the body from one plain shape, a compound or an empty compound, then gives it the
// component's settings and velocities. The caller must have removed the previous body, and
// colliders holds no triggers.
void PhysicsWorld3D::buildBody(Rigidbody& rb, std::vector<Collider*>& colliders, std::vector<float>&& key) {
  auto built = std::make_shared<Rigidbody::Built>();
  Transform* t = rb.transform();
  btCollisionShape* shape = nullptr;
  // A plain shape has no room for an offset, so the lone collider must sit on the body's own
  // object with its centre at zero. A centre of (0, 1, 0) takes the compound path.
  bool single = colliders.size() == 1 && colliders[0]->gameObject() == rb.gameObject() &&
                same(colliders[0]->shapeCentre(), Vector3{0.0f, 0.0f, 0.0f});
  if (single) {
    // The plain shape, so that a plain body is the same body as one made directly.
    auto made = colliders[0]->makeShape(scaleOf(colliders[0]->transform()), true);
    if (made) {
      shape = made.get();
      built->shapes.push_back(std::move(made));
      built->children.emplace_back(colliders[0]);
    }
  } else {
    built->compound = std::make_unique<btCompoundShape>();
    // Holds the inverse of the body's pose, so multiplying it by a collider's pose gives the
    // collider's place relative to the body.
    btTransform bodyPose = poseOf(*t).inverse();
    for (Collider* c : colliders) {
      auto made = c->makeShape(scaleOf(c->transform()), true);
      // A collider without a shape is left out of the compound and of children alike, which keeps
      // their indices equal. If the second of three fails, the third is child 1 in both.
      if (!made) continue;
      Vector3 centre = c->shapeCentre();
      Vector3 s = scaleOf(c->transform());
      btTransform local =
          c->gameObject() == rb.gameObject() ? btTransform::getIdentity() : bodyPose * poseOf(*c->transform());
      // The centre is in the collider's own units, so it is scaled first: (0, 1, 0) under a scale
      // of (1, 2, 1) puts the shape 2 up.
      local =
          local * btTransform(btQuaternion::getIdentity(), btVector3(centre.x * s.x, centre.y * s.y, centre.z * s.z));
      built->compound->addChildShape(local, made.get());
      built->shapes.push_back(std::move(made));
      built->children.emplace_back(c);
    }
    shape = built->compound.get();
  }
  // A body with no shape at all still falls, as a small sphere would, and hits nothing.
  if (!shape) {
    built->compound = std::make_unique<btCompoundShape>();
    shape = built->compound.get();
  }
  // Bullet takes mass 0 as immovable by forces, which is what a kinematic body needs; its inertia
  // stays zero too.
  float mass = rb.kinematic_ ? 0.0f : rb.mass_;
  btVector3 inertia(0.0f, 0.0f, 0.0f);
  if (mass > 0.0f && shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) shape->calculateLocalInertia(mass, inertia);
  if (mass > 0.0f && shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    if (built->compound->getNumChildShapes() > 0) {
      shape->calculateLocalInertia(mass, inertia);
    } else {
      // An empty compound has no extent to compute inertia from. This equals a solid sphere of
      // radius 0.5, as 2/5 × 0.25 is 0.1, so mass 2 gives 0.2 on each axis.
      inertia.setValue(mass * 0.1f, mass * 0.1f, mass * 0.1f);
    }
  }
  // No motion state is given, so poses pass only through sync and writeBack.
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = poseOf(*t);
  info.m_linearDamping = rb.drag_;
  info.m_angularDamping = rb.angularDrag_;
  built->body = std::make_unique<btRigidBody>(info);
  btRigidBody* body = built->body.get();
  // The pointer is to Built, not to the Rigidbody; colliderAt casts it back according to the user
  // index, so the two must be set together.
  body->setUserPointer(built.get());
  body->setUserIndex(kBodyObject);
  if (rb.kinematic_) {
    // Set before the body is added, because addRigidBody picks the collision group from this flag.
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setActivationState(DISABLE_DEACTIVATION);
  }
  // The flag has to be there before addRigidBody, which otherwise gives the body the world's
  // gravity.
  if (!rb.useGravity_) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  parts_->world.addRigidBody(body);
  if (!rb.useGravity_) body->setGravity(btVector3(0.0f, 0.0f, 0.0f));
  if (!rb.kinematic_) {
    body->setLinearVelocity(toBt(rb.velocity_));
    body->setAngularVelocity(toBt(rb.angularVelocity_));
  }
  rb.body_ = body;
  rb.built_ = std::move(built);
  rb.builtKey_ = std::move(key);
  rb.syncedPosition_ = t->position();
  rb.syncedRotation_ = t->rotation();
}

// Makes a separate object for a static collider, or for a trigger when follow is the body it moves
// with. The caller has already removed the old object.
void PhysicsWorld3D::buildObject(Collider& c, Rigidbody* follow, std::vector<float>&& key) {
  Transform* t = c.transform();
  Vector3 s = scaleOf(t);
  auto made = c.makeShape(s, false);
  // Stored before the shape is checked, so that a shape that failed is not tried again at every
  // sync.
  c.builtKey_ = std::move(key);
  if (!made) return;  // logged; tried again when its settings change
  auto built = std::make_shared<Collider::Built>();
  btCollisionShape* shape = made.get();
  Vector3 centre = c.shapeCentre();
  // An object's shape is centred on its pose, so an offset shape is wrapped in a compound that
  // holds the offset.
  if (!same(centre, Vector3{0.0f, 0.0f, 0.0f})) {
    built->compound = std::make_unique<btCompoundShape>();
    built->compound->addChildShape(
        btTransform(btQuaternion::getIdentity(), btVector3(centre.x * s.x, centre.y * s.y, centre.z * s.z)), shape);
    shape = built->compound.get();
  }
  built->shape = std::move(made);
  built->object = std::make_unique<btCollisionObject>();
  btCollisionObject* object = built->object.get();
  object->setCollisionShape(shape);
  object->setWorldTransform(poseOf(*t));
  object->setUserPointer(&c);
  object->setUserIndex(kColliderObject);
  int group = btBroadphaseProxy::StaticFilter;
  // Everything but static objects: two things that cannot move need no contact test.
  int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
  // Contacts are still found, which notify relies on, but the solver does not push anything apart.
  if (c.isTrigger) object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (follow) {
    // A trigger moving with its body: kinematic, so that it meets static colliders too.
    object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet skips a pair when neither object is active. The trigger has to stay awake to meet
    // static colliders.
    object->setActivationState(DISABLE_DEACTIVATION);
    group = btBroadphaseProxy::KinematicFilter;
    mask = btBroadphaseProxy::AllFilter;
  } else {
    object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
  }
  parts_->world.addCollisionObject(object, group, mask);
  built->follows = Ref<Rigidbody>(follow);
  built->syncedPosition = t->position();
  built->syncedRotation = t->rotation();
  c.object_ = object;
  c.built_ = std::move(built);
}

// A collider without a body counts as standing still.
Vector3 PhysicsWorld3D::velocityOf(Collider* collider, bool beforeStep) {
  Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
  if (!body) return {};
  return beforeStep ? body->velocityBeforeStep_ : body->velocity();
}

void PhysicsWorld3D::simulate(float dt) {
  sync();
  // The step changes velocities on impact, so the earlier ones are kept for the Enter records made
  // in notify.
  for (auto* rb : bodies_) rb->velocityBeforeStep_ = rb->velocity();
  // One step of exactly dt: the fixed-update pass already divides the frame.
  parts_->world.stepSimulation(dt, 0, dt);
  writeBack();
  notify();
}

void PhysicsWorld3D::writeBack() {
  for (auto* rb : bodies_) {
    btRigidBody* body = rb->body_;
    // A kinematic body is led by its transform, so there is nothing to copy back.
    if (!body || rb->kinematic_) continue;
    const btTransform& pose = body->getWorldTransform();
    Vector3 p = fromBt(pose.getOrigin());
    Quaternion q = fromBt(pose.getRotation());
    Transform* t = rb->transform();
    if (same(p, rb->syncedPosition_) && same(q, rb->syncedRotation_)) continue;
    t->setPosition(p);
    t->setRotation(q);
    // Read back from the transform rather than taken from p and q, because sync compares with what
    // the transform returns and a rounding difference could look like a move.
    rb->syncedPosition_ = t->position();
    rb->syncedRotation_ = t->rotation();
  }
}

// Finds the collider behind a library object. A collider's own object ignores childIndex; for a
// body, a negative index means the first child, which suits a body with one plain shape. The
// result can be null, so callers check it.
Collider* PhysicsWorld3D::colliderAt(const btCollisionObject* object, int childIndex) const {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  auto* built = static_cast<Rigidbody::Built*>(object->getUserPointer());
  if (built->children.empty()) return nullptr;
  std::size_t index = childIndex >= 0 ? static_cast<std::size_t>(childIndex) : 0;
  if (index >= built->children.size()) return nullptr;
  return built->children[index].tryGet();
}

// Gathers the contact points of all manifolds by collider pair, then endReport hands over each
// pair with its phase for the receivers to be told. Two bodies with several colliders can thus
// yield several pairs.
void PhysicsWorld3D::notify() {
  pairs_.beginReport();
  ++notifyPass_;
  btCollisionDispatcher& dispatcher = parts_->dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      Collider* a = colliderAt(manifold->getBody0(), point.m_index0);
      Collider* b = colliderAt(manifold->getBody1(), point.m_index1);
      if (!a || !b || a == b) continue;
      bool trigger = a->isTrigger || b->isTrigger;
      auto& pair = pairs_.touching(a, b, trigger);
      pair.extra.heard = heard<CollisionReceiver>(*a, a->receiverCache_, notifyPass_) ||
                         heard<CollisionReceiver>(*b, b->receiverCache_, notifyPass_);
      // A trigger pair only needs to be marked as touching, and points nobody hears about are not
      // collected.
      if (trigger || !pair.extra.heard) continue;
      // The library's normal points from body 1 into body 0.
      bool firstIsA = pair.a.unsafeGet() == a;
      // Stored from the pair's first collider to its second, whichever body Bullet put first. If a
      // is first, Bullet's (0, 1, 0) is turned to (0, -1, 0).
      btVector3 normal = firstIsA ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
      // Halfway between the points on the two surfaces, which differ when the shapes overlap or
      // are slightly apart.
      btVector3 at = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
      pair.extra.points.push_back({fromBt(at), fromBt(normal), point.getDistance(), {}, {}});
      // Summed over the pair's points: impulses of 3 and 2 along one normal give 5. Friction is
      // not included.
      pair.extra.impulse = pair.extra.impulse + fromBt(normal * point.getAppliedImpulse());
    }
  }
  pairs_.endReport([](const auto& pair, ContactPhase phase) {
    answerPair<CollisionReceiver>(
        pair,
        [&](Collider& self, const Ref<Collider>& otherRef, float sign) {
          Collider* other = otherRef.tryGet();
          Collision record;
          record.collider = otherRef;
          record.rigidbody = Ref<Rigidbody>(other ? other->attachedRigidbody() : nullptr);
          // On Enter the step has already changed the velocities, so the ones from before it tell
          // how hard the two met.
          bool beforeStep = phase == ContactPhase::Enter;
          // The other's velocity as seen from self: falling at (0, -5, 0) onto a static collider
          // gives (0, 5, 0).
          record.relativeVelocity = velocityOf(other, beforeStep) - velocityOf(&self, beforeStep);
          if (phase != ContactPhase::Exit) {
            // Each point is copied, because the stored ones are shared by both sides and only the
            // copy may be turned by sign.
            for (auto p : pair.extra.points) {
              p.normal = p.normal * sign;
              p.thisCollider = Ref<Collider>(&self);
              p.otherCollider = otherRef;
              record.contacts.push_back(p);
            }
            record.impulse = pair.extra.impulse * sign;
          }
          return record;
        },
        [&](CollisionReceiver& r, Collider* other) {
          if (phase == ContactPhase::Enter) r.OnTriggerEnter(other);
          if (phase == ContactPhase::Stay) r.OnTriggerStay(other);
          if (phase == ContactPhase::Exit) r.OnTriggerExit(other);
        },
        [&](CollisionReceiver& r, const Collision& record) {
          if (phase == ContactPhase::Enter) r.OnCollisionEnter(record);
          if (phase == ContactPhase::Stay) r.OnCollisionStay(record);
          if (phase == ContactPhase::Exit) r.OnCollisionExit(record);
        });
  });
}

// Syncs first, so that moves made by code since the last step count. Hits come back nearest first,
// with at most one when nearestOnly is set.
std::vector<RaycastHit> PhysicsWorld3D::raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                int layerMask, QueryTriggerInteraction triggers, bool nearestOnly) {
  sync();
  std::vector<RaycastHit> hits;
  float magnitude = direction.magnitude();
  // Written as negated comparisons so that NaN also ends here with no hits.
  if (!(magnitude > 0.0f) || !(maxDistance > 0.0f)) return hits;
  Vector3 unit = direction / magnitude;
  // Far enough to pass every object, and no farther (see physics2d.cpp).
  float far = 0.0f;
  auto& objects = parts_->world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    btVector3 lo, hi;
    objects[i]->getCollisionShape()->getAabb(objects[i]->getWorldTransform(), lo, hi);
    btVector3 o = toBt(origin);
    // The farthest distance to the box along each axis. From the origin, a box from (9, -1, -1) to
    // (11, 1, 1) gives (11, 1, 1), a length of about 11.09, so the ray is cut at 12.09.
    btVector3 d((std::fmax(std::fabs(lo.x() - o.x()), std::fabs(hi.x() - o.x()))),
                (std::fmax(std::fabs(lo.y() - o.y()), std::fabs(hi.y() - o.y()))),
                (std::fmax(std::fabs(lo.z() - o.z()), std::fabs(hi.z() - o.z()))));
    far = std::fmax(far, d.length());
  }
  // An infinite maxDistance becomes finite here; Bullet needs a real end point and fractions of a
  // real length.
  float length = std::fmin(maxDistance, far + 1.0f);
  bool seeTriggers = triggers == QueryTriggerInteraction::Collide ||
                     (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  struct Collector : btCollisionWorld::RayResultCallback {
    const PhysicsWorld3D* world;
    int mask;
    bool seeTriggers;
    bool nearestOnly;
    btVector3 from, to;
    float length;
    std::vector<RaycastHit>* hits;
    // Called by Bullet for each candidate. The returned fraction is how far the ray still matters:
    // returning it unchanged keeps the search open, a smaller one cuts off what lies beyond.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
      // For a compound, Bullet gives a negative shape part and puts the child's index in the
      // triangle index.
      int child = result.m_localShapeInfo && result.m_localShapeInfo->m_shapePart < 0
                      ? result.m_localShapeInfo->m_triangleIndex
                      : -1;
      Collider* c = world->colliderAt(result.m_collisionObject, child);
      // A rejected collider leaves the fraction as it was, so it does not hide what lies behind
      // it.
      if (!c || !c->alive() || !layerIn(c, mask) || (c->isTrigger && !seeTriggers)) return m_closestHitFraction;
      btVector3 normal = normalInWorldSpace
                             ? result.m_hitNormalLocal
                             : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
      float fraction = result.m_hitFraction;
      // A fraction of 0.25 on a ray 40 long gives a distance of 10.
      RaycastHit hit{Ref<Collider>(c), fromBt(from.lerp(to, fraction)), fromBt(normal.normalized()), fraction * length};
      if (!nearestOnly) {
        hits->push_back(hit);
        return m_closestHitFraction;
      }
      // Replaces the hit held so far; the smaller fraction then makes Bullet report only nearer
      // ones.
      hits->assign(1, hit);
      m_collisionObject = result.m_collisionObject;
      m_closestHitFraction = fraction;
      return fraction;
    }
  } collector;
  collector.world = this;
  collector.mask = layerMask;
  collector.seeTriggers = seeTriggers;
  collector.nearestOnly = nearestOnly;
  collector.from = toBt(origin);
  collector.to = toBt(origin + unit * length);
  collector.length = length;
  collector.hits = &hits;
  parts_->world.rayTest(collector.from, collector.to, collector);
  // Bullet reports hits in no useful order. Hits at equal distance keep the order in which they
  // came.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

namespace {
PhysicsWorld3D& world3D() { return PhysicsWorld3D::of(Player::current()); }
}  // namespace

Vector3 Physics::gravity() { return world3D().gravity(); }
void Physics::setGravity(const Vector3& gravity) { world3D().setGravity(gravity); }
bool Physics::queriesHitTriggers() { return world3D().queriesHitTriggers; }
void Physics::setQueriesHitTriggers(bool hit) { world3D().queriesHitTriggers = hit; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  auto hits = world3D().raycast(origin, direction, maxDistance, layerMask, triggers, true);
  // A miss also overwrites hit, so no earlier result is left in it.
  hit = hits.empty() ? RaycastHit{} : hits.front();
  return !hits.empty();
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  return world3D().raycast(origin, direction, maxDistance, layerMask, triggers, false);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& results,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  auto hits = world3D().raycast(origin, direction, maxDistance, layerMask, triggers, false);
  // The size of results is the limit and is never changed. With 5 hits and room for 3, the nearest
  // 3 are written; with 2 hits, the third entry keeps its old content, so callers must go by the
  // returned count.
  std::size_t count = std::min(hits.size(), results.size());
  std::copy(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(count), results.begin());
  return static_cast<int>(count);
}

}  // namespace engine
