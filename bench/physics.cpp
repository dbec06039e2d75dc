// 1,000 bodies dropped in a grid onto the ground and left to settle, 300 fixed steps of 1/60 s
// (five seconds), through the engine's components and player, against the same world driven
// directly through the library in the same run:
//   - Engine2D against Direct2D (Box2D): half boxes, half circles;
//   - Engine3D against Direct3D (Bullet): half boxes, half spheres.
// The ratio is the per-step cost of the engine layer: syncing components to bodies, writing
// poses back to transforms and answering the touching pairs (no component listens here).
#include <btBulletDynamicsCommon.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody2d.h"

namespace {

constexpr int kBodies = 1000;
constexpr int kSteps = 300;
constexpr float kDt = 1.0f / 60.0f;

// Grid places: 40 columns of 2D bodies, 10 x 10 columns of 3D ones.
engine::Vector2 place2D(int i) {
  // Body 85 is in column 5, row 2, at (-9, 2.2). The 0.6 spacing leaves a gap of 0.1 between
  // bodies 0.5 wide, so none start in contact. The 25 rows reach up to y = 15.4.
  return {-12.0f + 0.6f * static_cast<float>(i % 40), 1.0f + 0.6f * static_cast<float>(i / 40)};
}
engine::Vector3 place3D(int i) {
  // Body 257 has x index 7, z index 5 and layer 2, which puts it at (1.2, 2.2, 0). There are ten
  // layers of 100 bodies, the top one at y = 6.4.
  return {-3.0f + 0.6f * static_cast<float>(i % 10), 1.0f + 0.6f * static_cast<float>(i / 100),
          -3.0f + 0.6f * static_cast<float>((i / 10) % 10)};
}

// Steps a player of its own, made fresh for each iteration by `build` (not timed).
template <class Build>
void runEngine(benchmark::State& state, Build&& build) {
  // The player is made before build runs, because the builders create their objects without naming
  // a player.
  engine::Debug::SetEcho(false);
  for (auto _ : state) {
    state.PauseTiming();
    auto player = std::make_unique<engine::Player>();
    player->setFixedDeltaTime(kDt);
    build();
    state.ResumeTiming();
    // The frame delta equals the fixed delta set above, so that frames and physics steps go one to
    // one, as in the direct versions.
    for (int s = 0; s < kSteps; ++s) player->step(kDt);
    state.PauseTiming();
    // Destroyed by hand while the timer is paused. Left to the end of the scope, the teardown
    // would fall into the timed part.
    player.reset();
    state.ResumeTiming();
  }
  state.counters["steps"] = kSteps;
}

void Engine2D(benchmark::State& state) {
  runEngine(state, [] {
    auto* ground = engine::GameObject::Create("Ground");
    // Sizes here are full extents, while Box2D takes half extents: 40 by 1 here is the same ground
    // as 20 by 0.5 in Direct2D.
    ground->AddComponent<engine::BoxCollider2D>()->size = {40.0f, 1.0f};
    for (int i = 0; i < kBodies; ++i) {
      auto* go = engine::GameObject::Create("Body");
      engine::Vector2 at = place2D(i);
      go->transform()->setPosition({at.x, at.y, 0.0f});
      // Odd indices become circles and even ones boxes, 500 of each. The direct version uses the
      // same test, so each place holds the same shape in both worlds.
      if (i % 2) {
        go->AddComponent<engine::CircleCollider2D>()->radius = 0.25f;
      } else {
        go->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
      }
      go->AddComponent<engine::Rigidbody2D>();
    }
  });
}

void Direct2D(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    // Plain pointers only: the world owns the bodies and frees them when it is reset.
    std::vector<b2Body*> bodies;
    for (int i = 0; i < kBodies; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(place2D(i).x, place2D(i).y);
      def.angularDamping = 0.05f;
      bodies.push_back(world->CreateBody(&def));
    }
    // One definition serves for every fixture. CreateFixture clones the shape, so swapping the
    // shape pointer between calls leaves earlier fixtures alone.
    b2FixtureDef fixture;
    fixture.friction = 0.4f;
    fixture.density = 1.0f;
    // A default body definition is static and sits at the origin, so the top of the ground is at y
    // = 0.5. The lowest bodies start with their underside at 0.75.
    b2BodyDef groundDef;
    b2Body* ground = world->CreateBody(&groundDef);
    b2PolygonShape groundShape;
    groundShape.SetAsBox(20.0f, 0.5f);
    fixture.shape = &groundShape;
    ground->CreateFixture(&fixture);
    b2PolygonShape box;
    box.SetAsBox(0.25f, 0.25f);
    b2CircleShape circle;
    circle.m_radius = 0.25f;
    for (int i = 0; i < kBodies; ++i) {
      fixture.shape = i % 2 ? static_cast<b2Shape*>(&circle) : &box;
      bodies[static_cast<std::size_t>(i)]->CreateFixture(&fixture);
    }
    state.ResumeTiming();
    // Eight velocity iterations and three position iterations per step. Changing them alters the
    // cost of the baseline, and so the ratio.
    for (int s = 0; s < kSteps; ++s) world->Step(kDt, 8, 3);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["steps"] = kSteps;
}

void Engine3D(benchmark::State& state) {
  runEngine(state, [] {
    auto* ground = engine::GameObject::Create("Ground");
    ground->AddComponent<engine::BoxCollider>()->size = {20.0f, 1.0f, 20.0f};
    for (int i = 0; i < kBodies; ++i) {
      auto* go = engine::GameObject::Create("Body");
      go->transform()->setPosition(place3D(i));
      if (i % 2) {
        go->AddComponent<engine::SphereCollider>()->radius = 0.25f;
      } else {
        go->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
      }
      go->AddComponent<engine::Rigidbody>();
    }
  });
}

void Direct3D(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // The Bullet world keeps pointers to these four objects without owning them, so they are
    // declared before it and must outlive it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    auto world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &configuration);
    world->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Half extents again, matching the 20 by 1 by 20 box in Engine3D.
    btBoxShape groundShape(btVector3(10.0f, 0.5f, 10.0f));
    btCollisionObject ground;
    ground.setCollisionShape(&groundShape);
    ground.setCollisionFlags(ground.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    // The exclusive or clears the static bit from the full mask, so the ground pairs with
    // everything except other static objects.
    world->addCollisionObject(&ground, btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    // The two shapes are shared by all the bodies. Bullet neither copies nor owns them, so they
    // must stay alive as long as the bodies do.
    btBoxShape box(btVector3(0.25f, 0.25f, 0.25f));
    btSphereShape sphere(0.25f);
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (int i = 0; i < kBodies; ++i) {
      btCollisionShape* shape = i % 2 ? static_cast<btCollisionShape*>(&sphere) : &box;
      btVector3 inertia;
      // Fills in the inertia for a mass of 1: about 0.042 per axis for the box, 0.025 for the
      // sphere. With zero inertia the bodies would not rotate.
      shape->calculateLocalInertia(1.0f, inertia);
      // With no motion state given, the starting pose is taken from m_startWorldTransform, set
      // below.
      btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape, inertia);
      engine::Vector3 at = place3D(i);
      info.m_startWorldTransform.setIdentity();
      info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
      info.m_angularDamping = 0.05f;
      bodies.push_back(std::make_unique<btRigidBody>(info));
      world->addRigidBody(bodies.back().get());
    }
    state.ResumeTiming();
    // Zero substeps switches off Bullet's time accumulator, so each call makes exactly one step of
    // kDt with no interpolation.
    for (int s = 0; s < kSteps; ++s) world->stepSimulation(kDt, 0, kDt);
    state.PauseTiming();
    // The world holds raw pointers only, so the bodies and the ground are taken out before it is
    // destroyed. The vector frees the bodies afterwards.
    for (auto& b : bodies) world->removeRigidBody(b.get());
    world->removeCollisionObject(&ground);
    world.reset();
    state.ResumeTiming();
  }
  state.counters["steps"] = kSteps;
}

// Each repetition reports its own time, and the median arrives after them and replaces it in the
// reporter's table. Both sides of a pair need the same time unit, because the ratio divides times
// already converted to it.
BENCHMARK(Engine2D)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(Direct2D)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(Engine3D)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(Direct3D)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runWithRatios(argc, argv, {{"Engine2D", "Direct2D"}, {"Engine3D", "Direct3D"}});
}
