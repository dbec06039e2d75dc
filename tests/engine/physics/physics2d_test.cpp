// 2D physics of the engine: bodies against the library's own simulation, the order of
// collision and trigger notifications, ray casts and overlaps under layer masks, and what
// destroying and disabling does.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "tests/support/engine_fixture.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Collision2D;
using engine::EdgeCollider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::PolygonCollider2D;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;

namespace {

// Null stands for a partner that has been destroyed by the time it is reported.
std::string nameOf(const Collider2D* c) { return c ? c->name() : "(none)"; }

// Writes every notification its object gets as "frame name phase other".
class Journal : public engine::Behaviour, public engine::CollisionReceiver2D {
 public:
  // The vector is borrowed, and journals on several objects share one, so it also records the
  // order of notifications between objects.
  explicit Journal(std::vector<std::string>* lines) : lines_(lines) {}
  void OnCollisionEnter2D(const Collision2D& c) override { note("CollisionEnter", c.collider.tryGet(), &c); }
  void OnCollisionStay2D(const Collision2D& c) override { note("CollisionStay", c.collider.tryGet(), &c); }
  void OnCollisionExit2D(const Collision2D& c) override { note("CollisionExit", c.collider.tryGet(), &c); }
  void OnTriggerEnter2D(Collider2D* other) override { note("TriggerEnter", other, nullptr); }
  void OnTriggerStay2D(Collider2D* other) override { note("TriggerStay", other, nullptr); }
  void OnTriggerExit2D(Collider2D* other) override { note("TriggerExit", other, nullptr); }
  // A reference that was never set is neither alive nor destroyed, so null means no collision has
  // begun yet. A recorded collision still counts after its other collider is gone.
  const Collision2D* lastEnter() const {
    return enter_.collider.destroyed() || enter_.collider.alive() ? &enter_ : nullptr;
  }

 private:
  void note(const char* phase, const Collider2D* other, const Collision2D* record) {
    // The frame number comes first so that tests can read it back with std::stoi, which stops at
    // the space.
    lines_->push_back(std::to_string(engine::Time::frameCount()) + " " + name() + " " + phase + " " + nameOf(other));
    // The record is copied because the reference is only handed in for the callback, while tests
    // look at it frames later.
    if (record && std::strcmp(phase, "CollisionEnter") == 0) enter_ = *record;
  }
  std::vector<std::string>* lines_;
  Collision2D enter_;
};

class Physics2DTest : public testing_support::EngineTest {
 protected:
  // A frame of 1/60 s then matches one Step of the directly made world in the first test.
  Physics2DTest() { player().setFixedDeltaTime(1.0f / 60.0f); }

  static GameObject* object(const char* name, Vector2 at, int layer = 0) {
    auto* go = GameObject::Create(name);
    go->transform()->setPosition({at.x, at.y, 0.0f});
    go->setLayer(layer);
    return go;
  }
  // The size is the full extent, whereas SetAsBox in Box2D takes halves: {10, 1} here equals
  // SetAsBox(5, 0.5).
  static BoxCollider2D* box(const char* name, Vector2 at, Vector2 size, int layer = 0) {
    auto* c = object(name, at, layer)->AddComponent<BoxCollider2D>();
    c->size = size;
    return c;
  }
  // The collider is added before the rigidbody, so it has to attach itself to a body that arrives
  // later.
  static Rigidbody2D* ball(const char* name, Vector2 at, float radius = 0.5f) {
    auto* go = object(name, at);
    go->AddComponent<CircleCollider2D>()->radius = radius;
    return go->AddComponent<Rigidbody2D>();
  }
  // Plain substring search: "Enter" picks up both collision and trigger lines, and object names
  // are searched too.
  static std::vector<std::string> only(const std::vector<std::string>& lines, const std::string& word) {
    std::vector<std::string> out;
    for (auto& l : lines)
      if (l.find(word) != std::string::npos) out.push_back(l);
    return out;
  }
};

// Stricter than ==, which would let 0.0 pass for -0.0.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(Physics2DTest, FallingBodiesLandWhereTheLibrarysOwnWorldPutsThem) {
  // The same world made directly: bodies and fixtures in the order the engine makes them
  // (rigidbodies first, then colliders in the order they became live).
  b2World direct(b2Vec2(0.0f, -9.81f));
  b2BodyDef ballDef;
  ballDef.type = b2_dynamicBody;
  ballDef.position.Set(0.25f, 4.0f);
  ballDef.angularDamping = 0.05f;  // the rigidbody's default angular drag
  b2Body* directBall = direct.CreateBody(&ballDef);
  b2BodyDef crateDef;
  crateDef.type = b2_dynamicBody;
  crateDef.position.Set(-1.5f, 6.0f);
  crateDef.angularDamping = 0.05f;
  b2Body* directCrate = direct.CreateBody(&crateDef);
  b2BodyDef groundDef;
  // A default definition gives a static body at the origin, the counterpart of a collider that has
  // no rigidbody.
  b2Body* directGround = direct.CreateBody(&groundDef);
  b2PolygonShape groundShape;
  groundShape.SetAsBox(5.0f, 0.5f, b2Vec2(0.0f, 0.0f), 0.0f);
  // One definition serves for all fixtures: CreateFixture clones the shape, so only the shape
  // pointer changes between calls.
  b2FixtureDef fixture;
  fixture.friction = 0.4f;
  fixture.density = 1.0f;
  fixture.shape = &groundShape;
  directGround->CreateFixture(&fixture);
  b2CircleShape ballShape;
  ballShape.m_radius = 0.5f;
  fixture.shape = &ballShape;
  directBall->CreateFixture(&fixture);
  b2PolygonShape crateShape;
  crateShape.SetAsBox(0.4f, 0.3f, b2Vec2(0.0f, 0.0f), 0.0f);
  fixture.shape = &crateShape;
  directCrate->CreateFixture(&fixture);

  // Colliders go live as ground, ball, crate, the order of the fixtures above. Creation order
  // influences the order in which contacts are solved, and with it the last bits of the results.
  box("Ground", {0.0f, 0.0f}, {10.0f, 1.0f});
  auto* engineBall = ball("Ball", {0.25f, 4.0f});
  auto* crate = object("Crate", {-1.5f, 6.0f});
  crate->AddComponent<BoxCollider2D>()->size = {0.8f, 0.6f};
  auto* engineCrate = crate->AddComponent<Rigidbody2D>();

  for (int frame = 0; frame < 240; ++frame) {
    step(1.0f / 60.0f);
    // 8 velocity and 3 position iterations; other counts than the engine's would soon give
    // different bits.
    direct.Step(1.0f / 60.0f, 8, 3);
    for (auto [mine, theirs] : {std::pair{engineBall, directBall}, std::pair{engineCrate, directCrate}}) {
      Vector3 at = mine->transform()->position();
      ASSERT_TRUE(sameBits(at.x, theirs->GetPosition().x) && sameBits(at.y, theirs->GetPosition().y))
          << mine->name() << " frame " << frame << ": " << at.x << "," << at.y << " against " << theirs->GetPosition().x
          << "," << theirs->GetPosition().y;
      // The engine reports degrees, so the library's radians go through the same single
      // multiplication before the bits are compared.
      ASSERT_TRUE(sameBits(mine->rotation(), theirs->GetAngle() * engine::Mathf::Rad2Deg))
          << mine->name() << " frame " << frame << ": " << mine->body()->GetAngle() << " against "
          << theirs->GetAngle();
    }
  }
  // They came to rest on the ground.
  EXPECT_NEAR(engineBall->transform()->position().y, 1.0f, 0.02f);
  // The ground's top is at 0.5: the ball rests at 0.5 + its radius 0.5 = 1.0, the crate at 0.5 +
  // half its height 0.3 = 0.8. The tolerance leaves room for the small overlap Box2D allows at
  // rest.
  EXPECT_NEAR(engineCrate->transform()->position().y, 0.8f, 0.02f);
}

TEST_F(Physics2DTest, CollisionsNotifyEnterStayAndExitOnBothSidesInFrameOrder) {
  std::vector<std::string> lines;
  auto* ground = box("Ground", {0.0f, 0.0f}, {10.0f, 1.0f});
  ground->gameObject()->AddComponent<Journal>(&lines);
  // The ball's lower edge is at 1.02 and the ground's top at 0.5, so it falls for some frames
  // before touching and the first contact is seen as it happens.
  auto* body = ball("Ball", {0.0f, 1.52f});
  auto* journal = body->gameObject()->AddComponent<Journal>(&lines);
  int landed = 0;
  // Stops on the first frame that logs anything, so lines holds that frame's notifications and
  // nothing later.
  for (int frame = 0; frame < 30 && !landed; ++frame) {
    step();
    if (!lines.empty()) landed = engine::Time::frameCount();
  }
  ASSERT_GT(landed, 0);
  std::string f = std::to_string(landed);
  // The pair answers its first collider (the one made first) first.
  EXPECT_EQ(lines, (std::vector<std::string>{f + " Ground CollisionEnter Ball", f + " Ball CollisionEnter Ground"}));
  const Collision2D* enter = journal->lastEnter();
  ASSERT_NE(enter, nullptr);
  // The record is seen from the ball: collider and rigidbody belong to the other side, the members
  // named other... to the ball itself.
  EXPECT_EQ(enter->otherCollider.tryGet(), body->GetComponent<CircleCollider2D>());
  EXPECT_EQ(enter->gameObject(), ground->gameObject());
  // The ground has a collider but no rigidbody, so this side is empty.
  EXPECT_EQ(enter->rigidbody.tryGet(), nullptr);
  EXPECT_EQ(enter->otherRigidbody.tryGet(), body);
  ASSERT_GE(enter->contactCount(), 1);
  EXPECT_NEAR(enter->contacts[0].normal.y, 1.0f, 1e-5f);  // from the ground into the ball
  EXPECT_NEAR(enter->contacts[0].point.y, 0.5f, 0.02f);
  EXPECT_GT(enter->relativeVelocity.y, 0.0f);  // the ground rising towards the falling ball

  lines.clear();
  // Two frames, to show that Stay repeats every frame and keeps the same order of sides.
  steps(2);
  std::string g = std::to_string(landed + 1), h = std::to_string(landed + 2);
  EXPECT_EQ(lines, (std::vector<std::string>{g + " Ground CollisionStay Ball", g + " Ball CollisionStay Ground",
                                             h + " Ground CollisionStay Ball", h + " Ball CollisionStay Ground"}));
  lines.clear();
  body->transform()->setPosition({0.0f, 8.0f, 0.0f});  // lifted clear by code
  step();
  std::string e = std::to_string(landed + 3);
  EXPECT_EQ(lines, (std::vector<std::string>{e + " Ground CollisionExit Ball", e + " Ball CollisionExit Ground"}));
  lines.clear();
  // Exit is reported once; a separated pair is silent from then on.
  step();
  EXPECT_TRUE(lines.empty());
}

TEST_F(Physics2DTest, TriggersNotifyEnterStayAndExitWithoutStoppingTheBody) {
  std::vector<std::string> lines;
  // The zone covers y from -0.25 to 0.25. With a radius of 0.25 the ball overlaps it while its
  // centre is between 0.5 and -0.5.
  auto* zone = box("Zone", {0.0f, 0.0f}, {4.0f, 0.5f});
  zone->isTrigger = true;
  zone->gameObject()->AddComponent<Journal>(&lines);
  auto* body = ball("Ball", {0.0f, 1.0f}, 0.25f);
  body->gameObject()->AddComponent<Journal>(&lines);
  steps(90);
  EXPECT_LT(body->transform()->position().y, -5.0f);  // fell through
  auto enters = only(lines, "Enter"), stays = only(lines, "Stay"), exits = only(lines, "Exit");
  ASSERT_EQ(enters.size(), 2u);
  ASSERT_EQ(exits.size(), 2u);
  // The frame number is cut off at the first space, so the comparison holds whatever frame the
  // ball arrives on.
  EXPECT_EQ(enters[0].substr(enters[0].find(' ')), " Zone TriggerEnter Ball");
  EXPECT_EQ(enters[1].substr(enters[1].find(' ')), " Ball TriggerEnter Zone");
  EXPECT_FALSE(stays.empty());
  EXPECT_EQ(stays.size() % 2, 0u);
  // Enter first, then every stay, then exit; each on frames of its own.
  EXPECT_EQ(lines.front(), enters[0]);
  EXPECT_EQ(lines.back(), exits[1]);
  int enterFrame = std::stoi(enters[0]), exitFrame = std::stoi(exits[0]);
  // Two lines for each frame strictly between the ends: entering on frame 30 and leaving on frame
  // 40 would give 9 frames and 18 lines.
  EXPECT_EQ(static_cast<int>(stays.size()) / 2, exitFrame - enterFrame - 1);
  EXPECT_TRUE(only(lines, "Collision").empty());
}

TEST_F(Physics2DTest, DestroyingOrDisablingAColliderEndsItsContacts) {
  std::vector<std::string> lines;
  auto* ground = box("Ground", {0.0f, 0.0f}, {10.0f, 1.0f});
  ground->gameObject()->AddComponent<Journal>(&lines);
  // Half a unit above the ground, so thirty frames are enough to land and collect some Stay lines.
  auto* body = ball("Ball", {0.0f, 1.5f});
  steps(30);
  ASSERT_FALSE(only(lines, "Stay").empty());
  lines.clear();
  engine::Object::Destroy(body->gameObject());
  steps(1);  // destroyed at the end of this frame
  // Drops what the ball's last frame logged, so that only the frame after its destruction is
  // checked.
  lines.clear();
  steps(1);
  // The exit is still delivered when the partner no longer exists, and its collider reference then
  // resolves to null.
  EXPECT_EQ(lines,
            (std::vector<std::string>{std::to_string(engine::Time::frameCount()) + " Ground CollisionExit (none)"}));

  // A disabled rigidbody leaves its collider standing alone; enabled again, it falls on.
  auto* other = ball("Other", {20.0f, 10.0f});
  steps(3);
  float y = other->transform()->position().y;
  other->setEnabled(false);
  steps(5);
  // Compared exactly: a disabled rigidbody must not move its object at all.
  EXPECT_EQ(other->transform()->position().y, y);
  EXPECT_EQ(other->GetComponent<CircleCollider2D>()->attachedRigidbody(), nullptr);
  other->setEnabled(true);
  steps(5);
  EXPECT_LT(other->transform()->position().y, y);
  EXPECT_EQ(other->GetComponent<CircleCollider2D>()->attachedRigidbody(), other);
}

TEST_F(Physics2DTest, RaycastsFindTheNearestOrEveryColliderUnderTheLayerMask) {
  // Boxes along +x at 2, 4 and 6 (layers 0, 8, 9); a trigger at 3; a circle at 8.
  box("A", {2.0f, 0.0f}, {1.0f, 1.0f}, 0);
  box("B", {4.0f, 0.0f}, {1.0f, 1.0f}, 8);
  box("C", {6.0f, 0.0f}, {1.0f, 1.0f}, 9);
  // It spans x from 2.9 to 3.1 and y from -1.5 to 1.5, taller than the boxes so that a ray from
  // above meets it alone.
  box("T", {3.0f, 0.0f}, {0.2f, 3.0f}, 0)->isTrigger = true;
  object("D", {8.0f, 0.0f}, 9)->AddComponent<CircleCollider2D>()->radius = 0.5f;
  struct Case {
    Vector2 origin, direction;
    float distance;
    int mask;
    // Name of the first collider hit, then the distance to its surface, then the names of all hits
    // from near to far.
    const char* nearest;
    float nearestDistance;
    const char* all;
  };
  const int layer8 = 1 << 8, layer9 = 1 << 9;
  // Distances run to the surface: A's near face is at 2 - 0.5 = 1.5. Direction {2, 0} still gives
  // 3.5 for B, so its length does not scale the distance. C's face is at 5.5, so a ray of 5.0
  // misses and one of 5.6 hits. From (3, 5) downwards, T's top at 1.5 is 3.5 away. A zero
  // direction or a negative length finds nothing.
  const Case cases[] = {
      {{0, 0}, {1, 0}, Physics2D::kInfinity, Physics2D::DefaultRaycastLayers, "A", 1.5f, "A T B C D"},
      {{0, 0}, {2, 0}, Physics2D::kInfinity, layer8 | layer9, "B", 3.5f, "B C D"},
      {{0, 0}, {1, 0}, 5.0f, layer9, "(none)", 0.0f, ""},
      {{0, 0}, {1, 0}, 5.6f, layer9, "C", 5.5f, "C"},
      {{10, 0}, {-1, 0}, Physics2D::kInfinity, layer9, "D", 1.5f, "D C"},
      {{3, 5}, {0, -1}, 10.0f, ~0, "T", 3.5f, "T"},
      {{0, 0}, {0, 1}, Physics2D::kInfinity, ~0, "(none)", 0.0f, ""},
      {{0, 0}, {0, 0}, 10.0f, ~0, "(none)", 0.0f, ""},
      {{0, 0}, {1, 0}, -1.0f, ~0, "(none)", 0.0f, ""},
  };
  for (const auto& c : cases) {
    auto hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
    std::string label = std::string(c.nearest) + " from " + std::to_string(c.origin.x);
    EXPECT_EQ(nameOf(hit.collider.tryGet()), c.nearest) << label;
    if (hit) {
      EXPECT_NEAR(hit.distance, c.nearestDistance, 1e-4f) << label;
      // The direction is normalised here as well, since one case passes it with length 2.
      EXPECT_NEAR(hit.point.x, c.origin.x + c.direction.normalized().x * c.nearestDistance, 1e-4f) << label;
    }
    std::string all;
    for (auto& h : Physics2D::RaycastAll(c.origin, c.direction, c.distance, c.mask))
      all += (all.empty() ? "" : " ") + nameOf(h.collider.tryGet());
    EXPECT_EQ(all, c.all) << label;
  }
  // With triggers left out, the downward ray that found T above finds nothing, although the mask
  // still admits its layer.
  Physics2D::setQueriesHitTriggers(false);
  EXPECT_EQ(nameOf(Physics2D::Raycast({3, 5}, {0, -1}, 10.0f, ~0).collider.tryGet()), "(none)");
  auto hit = Physics2D::Raycast({0, 0}, {1, 0});
  EXPECT_EQ(nameOf(hit.collider.tryGet()), "A");
  // The normal points out of A's left face, against the ray.
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-6f);
}

TEST_F(Physics2DTest, OverlapsTestTheRealShapeUnderItsTransform) {
  // A box turned 45 degrees, scaled 2x and offset: its corner regions are outside.
  auto* turned = box("Turned", {1.0f, 1.0f}, {1.0f, 1.0f}, 4);
  // The offset is in the object's own space, so scale and rotation apply to it too. Size 1 at
  // scale 2 gives half extents of 1, the limit for u and v below.
  turned->offset = {0.5f, 0.0f};
  turned->transform()->setEulerAngles({0.0f, 0.0f, 45.0f});
  turned->transform()->setLocalScale({2.0f, 2.0f, 1.0f});
  auto* poly = object("Poly", {-3.0f, 0.0f})->AddComponent<PolygonCollider2D>();
  // In the world the corners are (-3, 0), (-1, 0) and (-3, 2); a local point is inside while x + y
  // stays below 2.
  poly->points = {{0, 0}, {2, 0}, {0, 2}};
  auto* edge = object("Edge", {0.0f, -3.0f})->AddComponent<EdgeCollider2D>();
  edge->points = {{-1, 0}, {1, 0}, {1, 1}};
  // The turned box's centre: (1,1) + rotate45(offset 0.5 * scale 2) = (1.7071, 1.7071).
  struct Case {
    Vector2 point;
    bool inside;
  };
  // In the box's own frame (u, v), a world point is c + ((u - v) / sqrt 2, (u + v) / sqrt 2).
  const float c = 1.7071f;
  // Adding 0.636 to both coordinates gives u = 0.636 * 1.414 = 0.9, inside; 0.849 gives 1.2,
  // outside. Going straight up by 1.273 gives u = v = 0.9, inside close to a corner. (0.424,
  // 1.131) gives u = 1.1 and v = 0.5, outside on one axis only. The point (1, 1) lies on the side
  // u = -1 and counts as inside.
  for (auto [point, inside] :
       {Case{{c, c}, true}, Case{{c + 0.636f, c + 0.636f}, true}, Case{{c + 0.849f, c + 0.849f}, false},
        Case{{c, c + 1.273f}, true}, Case{{c + 0.9f, c + 0.9f}, false}, Case{{c + 0.424f, c + 1.131f}, false},
        Case{{1.0f, 1.0f}, true}})
    EXPECT_EQ(turned->OverlapPoint(point), inside) << point.x << "," << point.y;
  EXPECT_EQ(nameOf(Physics2D::OverlapPoint({1.7071f, 1.7071f})), "Turned");
  // The mask has every layer except 4, the only one the box is on.
  EXPECT_EQ(Physics2D::OverlapPoint({1.7071f, 1.7071f}, ~(1 << 4)), nullptr);
  EXPECT_TRUE(poly->OverlapPoint({-2.5f, 0.5f}));
  // Local (1.5, 1.5) has the sum 3, past the slanted side, though it lies within the triangle's
  // bounding box.
  EXPECT_FALSE(poly->OverlapPoint({-1.5f, 1.5f}));
  // The edge runs along y = -3 from x = -1 to 1, so this area crosses its left part; the next area
  // ends at x = -2 and misses it.
  EXPECT_EQ(nameOf(Physics2D::OverlapArea({-4.0f, -4.0f}, {0.0f, -2.5f})), "Edge");
  EXPECT_EQ(Physics2D::OverlapArea({-4.0f, -4.0f}, {-2.0f, -3.5f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapAreaAll({-10, -10}, {10, 10}).size(), 3u);
  // The centre is outside: local (1.5, 0.9) sums to 2.4, which is 0.4 / 1.414 = 0.28 from the
  // slanted side, just within the radius of 0.3.
  EXPECT_EQ(nameOf(Physics2D::OverlapCircle({-1.5f, 0.9f}, 0.3f)), "Poly");
  // Changed settings rebuild the shape; a disabled collider overlaps nothing.
  poly->points = {{0, 0}, {3, 0}, {0, 3}};
  // Local (1.5, 1.4) sums to 2.9, inside the new limit of 3 but outside the old one of 2. No frame
  // is stepped in between, so the query itself has to notice the new points.
  EXPECT_TRUE(poly->OverlapPoint({-1.5f, 1.4f}));
  poly->setEnabled(false);
  EXPECT_FALSE(poly->OverlapPoint({-2.5f, 0.5f}));
  EXPECT_EQ(Physics2D::OverlapPoint({-2.5f, 0.5f}), nullptr);
}

TEST_F(Physics2DTest, ShapesTheLibraryCannotMakeAreRefusedWithAnError) {
  auto* flat = object("Flat", {0, 0})->AddComponent<PolygonCollider2D>();
  // Three points on one line enclose no area.
  flat->points = {{0, 0}, {1, 0}, {2, 0}};
  auto* many = object("Many", {5, 0})->AddComponent<PolygonCollider2D>();
  // Nine corners, one more than the eight a Box2D polygon holds by default.
  many->points.assign(9, Vector2{});
  for (int i = 0; i < 9; ++i) many->points[i] = {std::cos(i * 0.7f), std::sin(i * 0.7f)};
  auto* line = object("Line", {9, 0})->AddComponent<EdgeCollider2D>();
  // An edge needs at least two points.
  line->points = {{0, 0}};
  object("Thin", {12, 0})->AddComponent<BoxCollider2D>()->size = {0.0f, 1.0f};
  step();
  EXPECT_TRUE(flat->fixtures().empty());
  EXPECT_TRUE(many->fixtures().empty());
  EXPECT_TRUE(line->fixtures().empty());
  // One error from each of the four colliders.
  EXPECT_EQ(log().messages(engine::LogType::Error).size(), 4u);
  step();
  EXPECT_EQ(log().messages(engine::LogType::Error).size(), 4u);  // once, until changed
}

// A scene of ten seconds: boxes and balls poured into a cup of edges, with a trigger.
std::string runScene() {
  // Each call has a Player of its own, so a second run does not carry on from the state of the
  // first.
  engine::Player player;
  player.setFixedDeltaTime(0.02f);
  std::vector<std::string> lines;
  auto* cup = GameObject::Create("Cup");
  cup->AddComponent<EdgeCollider2D>()->points = {{-4, 6}, {-4, 0}, {4, 0}, {4, 6}};
  auto* zone = GameObject::Create("Zone");
  zone->transform()->setPosition({0, 2, 0});
  auto* zoneBox = zone->AddComponent<BoxCollider2D>();
  zoneBox->size = {8, 1};
  zoneBox->isTrigger = true;
  zone->AddComponent<Journal>(&lines);
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 24; ++i) {
    auto* go = GameObject::Create("Body" + std::to_string(i));
    // Four bodies share a level, 0.9 apart, and x wraps after twenty: body 21 starts at x = -3 +
    // 0.27 = -2.73 and y = 5 + 0.9 * 5 = 9.5.
    go->transform()->setPosition(
        {-3.0f + 0.27f * static_cast<float>(i % 20), 5.0f + 0.9f * static_cast<float>(i / 4), 0});
    go->transform()->setEulerAngles({0, 0, 7.0f * static_cast<float>(i)});
    if (i % 2) {
      go->AddComponent<CircleCollider2D>()->radius = 0.3f;
    } else {
      go->AddComponent<BoxCollider2D>()->size = {0.5f, 0.4f};
    }
    auto* rb = go->AddComponent<Rigidbody2D>();
    // Sideways speeds cycle through -1, 0 and 1, which makes the bodies collide on the way down.
    rb->setVelocity({static_cast<float>(i % 3) - 1.0f, 0});
    go->AddComponent<Journal>(&lines);
    bodies.push_back(rb);
  }
  std::ostringstream out;
  // Nine significant digits tell any two different floats apart, so a difference in the last bit
  // reaches the text.
  out.precision(9);
  for (int frame = 0; frame < 600; ++frame) {
    // 0.025 + 0.0175 + 0.0175 s equals three fixed steps of 0.02, but no single frame matches a
    // step, so the handling of leftover time has to repeat as well.
    player.step(frame % 3 == 0 ? 0.025f : 0.0175f);
    if (frame % 50 == 0)
      for (auto* rb : bodies) out << rb->transform()->position().x << "," << rb->transform()->position().y << " ";
  }
  // Journal lines carry frame numbers, so the runs must also agree on when each contact began and
  // ended.
  for (auto& l : lines) out << l << "\n";
  return out.str();
}

TEST_F(Physics2DTest, TheSameSceneRunsTheSameTwice) {
  std::string first = runScene(), second = runScene();
  // Guards against two empty results, which would compare equal without proving anything.
  EXPECT_GT(first.size(), 2000u);
  EXPECT_EQ(first, second);
}

}  // namespace
