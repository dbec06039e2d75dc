// 3D physics of the engine: bodies against the library's own simulation, the order of
// collision and trigger notifications, ray casts (nearest, all, into a buffer) under layer
// masks, distances and trigger handling, and two runs of one scene.
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_fixture.h"

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::Collision;
using engine::GameObject;
using engine::MeshCollider;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;

namespace {

std::string nameOf(const Collider* c) { return c ? c->name() : "(none)"; }
// Compares representations, not values: 0.0f and -0.0f differ here although == calls them equal,
// and a NaN matches a NaN with the same bits.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Turns physics callbacks into text. Several journals may share one vector, which they borrow and
// do not own, so the order of its lines is the order in which the callbacks ran across objects.
class Journal : public engine::Behaviour, public engine::CollisionReceiver {
 public:
  explicit Journal(std::vector<std::string>* lines) : lines_(lines) {}
  void OnCollisionEnter(const Collision& c) override {
    note("CollisionEnter", c.collider.tryGet());
    // Kept so a test can look at contacts and relative velocity after the step; a later enter
    // overwrites it.
    enter = c;
  }
  void OnCollisionStay(const Collision& c) override { note("CollisionStay", c.collider.tryGet()); }
  void OnCollisionExit(const Collision& c) override { note("CollisionExit", c.collider.tryGet()); }
  void OnTriggerEnter(Collider* other) override { note("TriggerEnter", other); }
  void OnTriggerStay(Collider* other) override { note("TriggerStay", other); }
  void OnTriggerExit(Collider* other) override { note("TriggerExit", other); }
  Collision enter;

 private:
  void note(const char* phase, const Collider* other) {
    // A line reads like "21 Ball CollisionEnter Ground": frame, receiver, phase, other collider.
    // The tests depend on this layout, since they read the frame with stoi from the front and pick
    // a receiver by searching for text such as "Ball Collision".
    lines_->push_back(std::to_string(engine::Time::frameCount()) + " " + name() + " " + phase + " " + nameOf(other));
  }
  std::vector<std::string>* lines_;
};

class Physics3DTest : public testing_support::EngineTest {
 protected:
  // With the fixed step at 1/60 s, a frame of 1/60 s is worth one physics step, which the
  // comparison with the directly driven world relies on.
  Physics3DTest() { player().setFixedDeltaTime(1.0f / 60.0f); }
  static GameObject* object(const char* name, Vector3 at, int layer = 0) {
    auto* go = GameObject::Create(name);
    go->transform()->setPosition(at);
    go->setLayer(layer);
    return go;
  }
  // Size is the full edge length, while btBoxShape takes half extents: {10, 1, 10} here
  // corresponds to btBoxShape(5, 0.5, 5).
  static BoxCollider* box(const char* name, Vector3 at, Vector3 size, int layer = 0) {
    auto* c = object(name, at, layer)->AddComponent<BoxCollider>();
    c->size = size;
    return c;
  }
  static SphereCollider* sphere(const char* name, Vector3 at, float radius, int layer = 0) {
    auto* c = object(name, at, layer)->AddComponent<SphereCollider>();
    c->radius = radius;
    return c;
  }
  // Keeps the lines containing the word anywhere, in their original order, so a name alone matches
  // both as receiver and as the other collider.
  static std::vector<std::string> only(const std::vector<std::string>& lines, const std::string& word) {
    std::vector<std::string> out;
    for (auto& l : lines)
      if (l.find(word) != std::string::npos) out.push_back(l);
    return out;
  }
};

TEST_F(Physics3DTest, FallingBodiesLandWhereTheLibrarysOwnWorldPutsThem) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // The world holds pointers to the four objects above it. Being declared after them, it is
  // destroyed before them.
  btDiscreteDynamicsWorld direct(&dispatcher, &broadphase, &solver, &configuration);
  direct.setGravity(btVector3(0.0f, -9.81f, 0.0f));
  btBoxShape groundShape(btVector3(5.0f, 0.5f, 5.0f));
  btCollisionObject ground;
  ground.setCollisionShape(&groundShape);
  ground.setCollisionFlags(ground.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
  // addCollisionObject does not derive the filter from the static flag as addRigidBody does, so
  // group and mask are passed by hand: the ground meets everything but other static objects.
  direct.addCollisionObject(&ground, btBroadphaseProxy::StaticFilter,
                            btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  // Builds a body without a motion state, so its pose is read straight from its world transform.
  // The returned pointer owns the body; the world only refers to it.
  auto body = [&](btCollisionShape& shape, float mass, btVector3 at) {
    btVector3 inertia;
    shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform.setIdentity();
    info.m_startWorldTransform.setOrigin(at);
    info.m_angularDamping = 0.05f;  // the rigidbody's default angular drag
    auto* made = new btRigidBody(info);
    direct.addRigidBody(made);
    return std::unique_ptr<btRigidBody>(made);
  };
  btSphereShape ballShape(0.5f);
  btBoxShape crateShape(btVector3(0.5f, 0.25f, 0.5f));
  auto directBall = body(ballShape, 1.0f, {0.2f, 4.0f, 0.1f});
  auto directCrate = body(crateShape, 2.0f, {-2.0f, 6.0f, 0.0f});

  box("Ground", {0, 0, 0}, {10, 1, 10});
  sphere("Ball", {0.2f, 4.0f, 0.1f}, 0.5f);
  auto* ball = GameObject::Find("Ball")->AddComponent<Rigidbody>();
  box("Crate", {-2.0f, 6.0f, 0.0f}, {1.0f, 0.5f, 1.0f});
  auto* crate = GameObject::Find("Crate")->AddComponent<Rigidbody>();
  crate->setMass(2.0f);

  for (int frame = 0; frame < 240; ++frame) {
    step(1.0f / 60.0f);
    // Zero substeps makes Bullet advance by exactly the time given, in one step, without its
    // accumulator or interpolation. One call therefore matches one engine frame.
    direct.stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
    for (auto [mine, theirs] : {std::pair{ball, directBall.get()}, std::pair{crate, directCrate.get()}}) {
      Vector3 at = mine->transform()->position();
      btVector3 expected = theirs->getWorldTransform().getOrigin();
      btQuaternion turn = theirs->getWorldTransform().getRotation();
      engine::Quaternion q = mine->transform()->rotation();
      // No tolerance is allowed: a difference in the last bit already means other inputs or
      // another order of arithmetic. The assertion stops at the first diverging frame, because
      // later differences would merely follow from it.
      ASSERT_TRUE(sameBits(at.x, expected.x()) && sameBits(at.y, expected.y()) && sameBits(at.z, expected.z()) &&
                  sameBits(q.x, turn.x()) && sameBits(q.w, turn.w()))
          << mine->name() << " frame " << frame << ": " << at.y << " against " << expected.y();
    }
  }
  // Agreement alone would also hold if both worlds let the bodies fall through. The ground's top
  // is at 0.5, so the ball rests at 0.5 + 0.5 = 1.0 and the crate at 0.5 + 0.25 = 0.75.
  EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.05f);
  EXPECT_NEAR(crate->transform()->position().y, 0.75f, 0.05f);
  // The bodies and the ground were declared after the world and are destroyed before it, so they
  // have to be taken out first or the world would be left with dangling pointers.
  direct.removeRigidBody(directBall.get());
  direct.removeRigidBody(directCrate.get());
  direct.removeCollisionObject(&ground);
}

// Torque by mode, without gravity or drag, for one fixed step: acceleration and velocity
// change turn every body alike, whatever its mass and shape; force and impulse go by inertia.
// A velocity change is read at once: a step then turns the spin of a body spinning about
// other than a principal axis.
TEST_F(Physics3DTest, TorqueModesScaleByInertiaOnlyWhereTheyShould) {
  struct Case {
    engine::ForceMode mode;
    float expectedSpin;  // about y after one step, for a torque of 2 about y
    bool byInertia;      // the spin is divided by the body's inertia about y
  };
  const float dt = 1.0f / 60.0f;
  // A torque of 2 as an acceleration gives 2 / 60 = 0.033 of spin after one step, and as a
  // velocity change the whole 2 at once. For the last two rows the figure is the spin a body of
  // unit inertia would get.
  const Case cases[] = {{engine::ForceMode::Acceleration, 2.0f * dt, false},
                        {engine::ForceMode::VelocityChange, 2.0f, false},
                        {engine::ForceMode::Force, 2.0f * dt, true},
                        {engine::ForceMode::Impulse, 2.0f, true}};
  int made = 0;
  for (const auto& c : cases) {
    // A heavy turned crate and a light sphere: inertias far from their masses.
    for (float mass : {0.25f, 8.0f}) {
      // The counter keeps names unique, so Find returns the body just made, and spaces the eight
      // bodies 10 apart at x = 10 to 80. Earlier bodies stay in the scene and are stepped along
      // with the new one.
      const std::string name = "Body" + std::to_string(made++);
      box(name.c_str(), {float(made) * 10.0f, 50.0f, 0.0f}, {2.0f, 0.5f, 1.0f});
      auto* go = GameObject::Find(name);
      // The tilt takes the box's principal axes off the world axes, so a torque about y sent
      // through the inertia would also produce spin about x and z.
      go->transform()->setRotation(engine::Quaternion::Euler(30.0f, 40.0f, 10.0f));
      auto* body = go->AddComponent<Rigidbody>();
      body->setMass(mass);
      body->setUseGravity(false);
      body->setAngularDrag(0.0f);
      step(dt);
      body->AddTorque(Vector3(0.0f, 2.0f, 0.0f), c.mode);
      if (c.mode != engine::ForceMode::VelocityChange) step(dt);
      const Vector3 spin = body->angularVelocity();
      if (c.byInertia) {
        // Untilted, this box has an inertia about y of mass * (2² + 1²) / 12, about 0.10 for mass
        // 0.25 and 3.3 for mass 8. Neither is near 1, so dividing by inertia must move the spin
        // away from the bare torque.
        EXPECT_GT(std::abs(spin.y - c.expectedSpin), 0.01f) << name;  // not simply the torque
      } else {
        // Spin must stay purely about y in spite of the tilt, which shows that the inertia tensor
        // was left out.
        EXPECT_NEAR(spin.x, 0.0f, 1e-4f) << name << " mode " << int(c.mode);
        EXPECT_NEAR(spin.y, c.expectedSpin, 1e-4f) << name << " mode " << int(c.mode);
        EXPECT_NEAR(spin.z, 0.0f, 1e-4f) << name << " mode " << int(c.mode);
      }
    }
  }
}

TEST_F(Physics3DTest, CollisionsAndTriggersNotifyEnterStayAndExitInFrameOrder) {
  std::vector<std::string> lines;
  box("Ground", {0, 0, 0}, {10, 1, 10})->gameObject()->AddComponent<Journal>(&lines);
  // The zone spans x 2 to 4 and y 2.75 to 3.25: the drop at x = 3 falls through it, while the ball
  // at x = 0 never comes near.
  auto* zone = box("Zone", {3, 3, 0}, {2, 0.5f, 2});
  zone->isTrigger = true;
  zone->gameObject()->AddComponent<Journal>(&lines);
  // The ball's underside starts at 1.6 - 0.5 = 1.1 and the ground's top is at 0.5, so it falls 0.6
  // before the first contact.
  auto* ballCollider = sphere("Ball", {0, 1.6f, 0}, 0.5f);
  auto* ball = ballCollider->gameObject()->AddComponent<Rigidbody>();
  auto* journal = ball->gameObject()->AddComponent<Journal>(&lines);
  auto* dropCollider = sphere("Drop", {3, 5, 0}, 0.25f);
  dropCollider->gameObject()->AddComponent<Rigidbody>();
  dropCollider->gameObject()->AddComponent<Journal>(&lines);
  steps(60);
  auto ballLines = only(lines, "Ball Collision");
  ASSERT_GE(ballLines.size(), 3u);
  // The landing frame is read from the first line instead of being fixed in advance; what counts
  // is that the stay comes in the very next frame.
  int enter = std::stoi(ballLines[0]);
  EXPECT_EQ(ballLines[0], std::to_string(enter) + " Ball CollisionEnter Ground");
  EXPECT_EQ(ballLines[1], std::to_string(enter + 1) + " Ball CollisionStay Ground");
  // The ground is told as well, and just once: a bounce that broke contact and landed again would
  // add a second enter.
  EXPECT_EQ(only(lines, "Ground CollisionEnter Ball").size(), 1u);
  ASSERT_GE(journal->enter.contactCount(), 1);
  // For the ball as receiver the normal points up, out of the ground and towards it.
  EXPECT_NEAR(journal->enter.contacts[0].normal.y, 1.0f, 1e-3f);
  EXPECT_GT(journal->enter.relativeVelocity.y, 0.0f);  // the ground rising towards the falling ball
  EXPECT_EQ(journal->enter.gameObject(), GameObject::Find("Ground"));
  // The drop fell through the zone: one enter, stays, one exit, for both of them.
  auto zoneLines = only(lines, "Zone Trigger");
  ASSERT_GE(zoneLines.size(), 3u);
  EXPECT_NE(zoneLines.front().find("TriggerEnter Drop"), std::string::npos);
  EXPECT_NE(zoneLines.back().find("TriggerExit Drop"), std::string::npos);
  EXPECT_EQ(only(lines, "Drop TriggerEnter Zone").size(), 1u);
  EXPECT_EQ(only(lines, "Drop TriggerExit Zone").size(), 1u);
  EXPECT_FALSE(only(lines, "Drop CollisionEnter Ground").empty());  // it landed on the ground after

  lines.clear();
  // Moving the ball away by its transform has to end the contact within one step, with no stay
  // line left over.
  ball->transform()->setPosition({0, 8, 0});
  step();
  std::string f = std::to_string(engine::Time::frameCount());
  // Searching for "Ball" finds it as receiver and as other collider, so both exits are compared in
  // frame and order, and an extra line about the ball would fail. Lines about the drop, still on
  // the ground, are filtered out.
  EXPECT_EQ(only(lines, "Ball"),
            (std::vector<std::string>{f + " Ground CollisionExit Ball", f + " Ball CollisionExit Ground"}));
}

TEST_F(Physics3DTest, RaycastsAgainstBoxesAndSpheresUnderMasksDistancesAndTriggers) {
  // Along +x: a box at 2 (layer 0), a sphere at 4 (layer 8), a trigger box at 5, a box at 6
  // (layer 9), a sphere at 8 (layer 9); a body at 11 made of two children.
  box("A", {2, 0, 0}, {1, 1, 1}, 0);
  sphere("S", {4, 0, 0}, 0.5f, 8);
  box("T", {5, 0, 0}, {0.2f, 3, 3}, 0)->isTrigger = true;
  box("B", {6, 0, 0}, {1, 1, 1}, 9);
  sphere("D", {8, 0, 0}, 0.5f, 9);
  auto* pair = object("Pair", {11, 0, 0}, 10);
  pair->AddComponent<Rigidbody>()->setIsKinematic(true);
  auto* left = pair->AddComponent<BoxCollider>();
  // The offset puts this box at world x 10.25 to 10.75. The child's sphere below ends up at x
  // 11.75 to 12.25, so a ray from the left meets Pair first and one from the right meets Child.
  left->center = {-0.5f, 0, 0};
  left->size = {0.5f, 0.5f, 0.5f};
  auto* child = object("Child", {0, 0, 0}, 10);
  child->transform()->SetParent(pair->transform(), false);
  child->transform()->setLocalPosition({1.0f, 0, 0});
  child->AddComponent<SphereCollider>()->radius = 0.25f;

  // A mask has one bit per layer number: l8 | l9 admits S, B and D but neither the boxes on layer
  // 0 nor the pair on layer 10.
  const int l8 = 1 << 8, l9 = 1 << 9, l10 = 1 << 10;
  struct Case {
    Vector3 origin, direction;
    float distance;
    int mask;
    QueryTriggerInteraction triggers;
    // "(none)" stands for a miss, in which case nearestDistance is not looked at. The names in all
    // are listed from near to far.
    const char* nearest;
    float nearestDistance;
    const char* all;
  };
  const auto global = QueryTriggerInteraction::UseGlobal;
  // Distances follow from the near faces: B begins at 6 - 0.5 = 5.5, so a reach of 5.4 misses and
  // 5.6 hits. From x = 20 leftwards, Child begins at 12.25, giving 7.75. A direction of length 3
  // still yields 1.5 for A, as distances do not scale with it, and a zero direction hits nothing.
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0}, Physics::kInfinity, ~0, global, "A", 1.5f, "A S T B D Pair Child"},
      {{0, 0, 0},
       {3, 0, 0},
       Physics::kInfinity,
       Physics::DefaultRaycastLayers,
       QueryTriggerInteraction::Ignore,
       "A",
       1.5f,
       "A S B D Pair Child"},
      {{0, 0, 0}, {1, 0, 0}, Physics::kInfinity, l8 | l9, global, "S", 3.5f, "S B D"},
      {{0, 0, 0}, {1, 0, 0}, 5.4f, l9, global, "(none)", 0.0f, ""},
      {{0, 0, 0}, {1, 0, 0}, 5.6f, l9, global, "B", 5.5f, "B"},
      {{20, 0, 0}, {-1, 0, 0}, Physics::kInfinity, l10, global, "Child", 7.75f, "Child Pair"},
      {{5, 5, 0}, {0, -1, 0}, 10.0f, ~0, QueryTriggerInteraction::Collide, "T", 3.5f, "T"},
      {{5, 5, 0}, {0, -1, 0}, 10.0f, ~0, QueryTriggerInteraction::Ignore, "(none)", 0.0f, ""},
      {{0, 5, 0}, {0, 1, 0}, Physics::kInfinity, ~0, global, "(none)", 0.0f, ""},
      {{0, 0, 0}, {0, 0, 0}, 10.0f, ~0, global, "(none)", 0.0f, ""},
  };
  for (const auto& c : cases) {
    RaycastHit hit;
    // No step has run in this test, so the query itself must see colliders that were only just
    // created and placed.
    bool found = Physics::Raycast(c.origin, c.direction, hit, c.distance, c.mask, c.triggers);
    std::string label = std::string(c.nearest) + " " + c.all;
    EXPECT_EQ(nameOf(hit.collider.tryGet()), c.nearest) << label;
    EXPECT_EQ(found, hit.collider.alive()) << label;
    if (found) {
      EXPECT_NEAR(hit.distance, c.nearestDistance, 1e-3f) << label;
      // The direction is normalized because one row uses length 3; otherwise the expected point
      // would lie three times too far.
      Vector3 expected = c.origin + c.direction.normalized() * c.nearestDistance;
      EXPECT_NEAR((hit.point - expected).magnitude(), 0.0f, 1e-3f) << label;
    }
    std::string all;
    for (auto& h : Physics::RaycastAll(c.origin, c.direction, c.distance, c.mask, c.triggers))
      all += (all.empty() ? "" : " ") + nameOf(h.collider.tryGet());
    // Comparing the joined names checks the order of the hits along with their selection.
    EXPECT_EQ(all, c.all) << label;
  }
  // A buffer takes the nearest hits it has room for.
  std::vector<RaycastHit> buffer(3);
  // Seven colliders lie on this ray, but with room for three the nearest are kept: A, S and T. The
  // return value counts the entries written.
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, buffer, Physics::kInfinity, ~0), 3);
  EXPECT_EQ(nameOf(buffer[2].collider.tryGet()), "T");
  std::vector<RaycastHit> big(10);
  // Within 6.6 and without triggers only A at 1.5, S at 3.5 and B at 5.5 remain, since D begins at
  // 7.5. The entry after the last hit stays empty.
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, big, 6.6f, ~0, QueryTriggerInteraction::Ignore), 3);
  EXPECT_EQ(big[3].collider.tryGet(), nullptr);
  std::vector<RaycastHit> none;
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, none), 0);
  // The global switch, and a hit's normal and rigidbody.
  Physics::setQueriesHitTriggers(false);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, hit, 10.0f, ~0));
  ASSERT_TRUE(Physics::Raycast({20, 0, 0}, {-1, 0, 0}, hit));
  EXPECT_NEAR(hit.normal.x, 1.0f, 1e-4f);
  // The collider hit sits on Child, which has no rigidbody of its own; the hit reports the one on
  // its parent.
  EXPECT_EQ(hit.rigidbody(), pair->GetComponent<Rigidbody>());
}

TEST_F(Physics3DTest, MeshAndCapsuleCollidersAndBadShapes) {
  // A static floor of two triangles, a capsule lying along x resting on it.
  auto* floor = object("Floor", {0, 0, 0})->AddComponent<MeshCollider>();
  floor->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  // Both triangles are wound so that the cross product of their first two edges points to +y, and
  // they share the diagonal from vertex 0 to vertex 2.
  floor->triangles = {0, 2, 1, 0, 3, 2};
  auto* capsule = object("Capsule", {0, 2, 0})->AddComponent<CapsuleCollider>();
  capsule->direction = 0;
  capsule->radius = 0.25f;
  capsule->height = 2.0f;
  capsule->gameObject()->AddComponent<Rigidbody>();
  steps(120);
  EXPECT_NEAR(capsule->transform()->position().y, 0.25f, 0.05f);
  RaycastHit hit;
  // Only a capsule lying along x reaches x = 0.9; standing upright with radius 0.25 it would let
  // the ray through to the floor.
  ASSERT_TRUE(Physics::Raycast({0.9f, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(nameOf(hit.collider.tryGet()), "Capsule");
  // With x equal to z this ray strikes exactly on the diagonal shared by the two triangles, where
  // a gap between them would show.
  ASSERT_TRUE(Physics::Raycast({4, 5, 4}, {0, -1, 0}, hit));
  EXPECT_EQ(nameOf(hit.collider.tryGet()), "Floor");
  EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);

  auto* bad = object("Bad", {20, 0, 0})->AddComponent<MeshCollider>();
  bad->vertices = {{0, 0, 0}};
  // Index 7 points outside a list of one vertex, and the box after it has no height, so there are
  // two unusable shapes.
  bad->triangles = {0, 0, 7};
  object("Flat", {30, 0, 0})->AddComponent<BoxCollider>()->size = {1, 0, 1};
  step();
  EXPECT_EQ(log().messages(engine::LogType::Error).size(), 2u);
  step();
  // The count stays at two after another step: a bad shape is reported once, not again in each
  // step.
  EXPECT_EQ(log().messages(engine::LogType::Error).size(), 2u);
  // In Bullet a mass of zero marks a body as static, so the setter refuses it instead of silently
  // freezing the body.
  EXPECT_THROW(capsule->gameObject()->GetComponent<Rigidbody>()->setMass(0.0f), engine::ArgumentException);
}

// Builds a scene under a player of its own, runs it, and returns sampled positions followed by the
// journal as one string, so two runs can be compared whole.
std::string runScene() {
  engine::Player player;
  player.setFixedDeltaTime(0.02f);
  std::vector<std::string> lines;
  auto* ground = GameObject::Create("Ground");
  ground->AddComponent<BoxCollider>()->size = {12, 1, 12};
  ground->AddComponent<Journal>(&lines);
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 20; ++i) {
    auto* go = GameObject::Create("Body" + std::to_string(i));
    // Integer division makes layers of three bodies, 1.1 apart in height. Neighbours within a
    // layer start about 0.36 apart, closer than their shapes allow, so they push one another from
    // the start. Body 19, for example, starts at (0.1, 8.6, 0.8).
    go->transform()->setPosition({-2.0f + 0.3f * static_cast<float>(i % 12), 2.0f + 1.1f * static_cast<float>(i / 3),
                                  0.2f * static_cast<float>(i % 5)});
    go->transform()->setEulerAngles({9.0f * static_cast<float>(i), 0, 5.0f * static_cast<float>(i)});
    if (i % 2) {
      go->AddComponent<SphereCollider>()->radius = 0.3f;
    } else {
      go->AddComponent<BoxCollider>()->size = {0.5f, 0.4f, 0.6f};
    }
    go->AddComponent<Rigidbody>();
    go->AddComponent<Journal>(&lines);
    bodies.push_back(go->GetComponent<Rigidbody>());
  }
  std::ostringstream out;
  // Nine significant digits tell any two different floats apart, so equal text means equal
  // positions.
  out.precision(9);
  for (int frame = 0; frame < 600; ++frame) {
    // Frame times do not match the fixed step of 0.02, though three of them add up to 0.025 + 2 *
    // 0.0175 = 0.06, or three steps. Time left over between frames is thus part of what must
    // repeat.
    player.step(frame % 3 == 0 ? 0.025f : 0.0175f);
    if (frame % 50 == 0)
      for (auto* rb : bodies) out << rb->transform()->position().x << "," << rb->transform()->position().y << " ";
  }
  // The journal goes in too, so a different order of notifications fails the comparison even when
  // the positions agree.
  for (auto& l : lines) out << l << "\n";
  return out.str();
}

TEST_F(Physics3DTest, TheSameSceneRunsTheSameTwice) {
  std::string first = runScene(), second = runScene();
  // Two runs that recorded next to nothing would also be equal; the minimum length rules that out.
  EXPECT_GT(first.size(), 2000u);
  EXPECT_EQ(first, second);
}

}  // namespace
