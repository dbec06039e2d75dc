// The field-of-view fan: the obstacle corners read from the box colliders, the fan's points
// and mesh for fixed obstacle layouts (worked out by hand from the ray and corner rules),
// the refinement at corners and faces, and the global shader values it publishes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/shader.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector4.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_filter.h"
#include "module/ui/post_effect/role_fov_with_mesh.h"
#include "module/ui/post_effect/scene_collider_data.h"
#include "tests/support/engine_fixture.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::Shader;
using engine::Vector3;
using engine::Vector4;
using PostEffect::RoleFovWithMesh;
using PostEffect::SceneColliderData;
using PostEffect::SceneColliderType;

namespace {

constexpr float kTolerance = 1e-4f;
const float kR45 = 10.0f * std::sqrt(0.5f);

std::string text(const Vector3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

void expectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t k = 0; k < actual.size(); ++k)
    EXPECT_LT((actual[k] - expected[k]).magnitude(), kTolerance)
        << "point " << k << ": " << text(actual[k]) << " != " << text(expected[k]);
}

class RoleFovTest : public testing_support::EngineTest {
 protected:
  static constexpr int kObstacleLayer = 8;

  // A box obstacle under "Obstacles" (made when missing), or at the top level.
  static BoxCollider* obstacle(const char* name, Vector3 centre, Vector3 size, bool underObstacles = true) {
    auto* go = GameObject::Create(name);
    if (underObstacles) {
      GameObject* root = GameObject::Find("Obstacles");
      if (root == nullptr) root = GameObject::Create("Obstacles");
      go->transform()->SetParent(root->transform(), false);
    }
    go->transform()->setPosition(centre);
    go->setLayer(kObstacleLayer);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }

  RoleFovWithMesh* role(Vector3 at, float heading, float viewAngle, float resolution, float radius = 10.0f) {
    auto* go = GameObject::Create("Role");
    go->transform()->setPosition(at);
    go->transform()->setEulerAngles({0.0f, heading, 0.0f});
    go->AddComponent<engine::MeshFilter>();
    auto* fov = go->AddComponent<RoleFovWithMesh>();
    fov->_viewRadius = radius;
    fov->viewAngle = viewAngle;
    fov->meshResolution = resolution;
    fov->obstacleMask.value = 1 << kObstacleLayer;
    return fov;
  }

  // The fan's points back in world space, from the mesh the component built.
  static std::vector<Vector3> worldPoints(RoleFovWithMesh* fov) {
    std::vector<Vector3> points;
    const auto& mesh = *fov->viewMesh;
    for (std::size_t k = 1; k < mesh.vertices.size(); ++k)
      points.push_back(fov->transform()->TransformPoint(mesh.vertices[k]));
    return points;
  }

  static std::vector<int> fan(int points) {
    std::vector<int> triangles;
    for (int j = 0; j + 1 < points; ++j) triangles.insert(triangles.end(), {0, j + 1, j + 2});
    return triangles;
  }
};

TEST_F(RoleFovTest, CornersAreTheUpperFourOfEveryBoxInWorldSpaceGroupedByObject) {
  auto* wall = obstacle("Wall", {10, 0, 0}, {2, 4, 6});
  wall->center = {0, 1, 0};
  wall->transform()->setEulerAngles({0, 90, 0});
  auto* second = wall->gameObject()->AddComponent<BoxCollider>();
  second->size = {1, 1, 1};
  auto* pillar = obstacle("Pillar", {0, 0, 0}, {1, 2, 1});
  pillar->transform()->SetParent(wall->transform(), false);
  pillar->transform()->setLocalPosition({0, 0, 5});
  pillar->transform()->setLocalScale({2, 1, 2});
  obstacle("Outside", {0, 0, 0}, {1, 1, 1}, false);

  SceneColliderData data;
  data.InitData(SceneColliderType::Mesh);
  ASSERT_EQ(data.GetData().Count(), 2);
  // Turned 90 degrees about y: local x runs along world -z, local z along world x.
  expectPoints(*data.GetCorners(wall->gameObject()), {{7, 3, 1},
                                                      {7, 3, -1},
                                                      {13, 3, -1},
                                                      {13, 3, 1},
                                                      {9.5f, 0.5f, 0.5f},
                                                      {9.5f, 0.5f, -0.5f},
                                                      {10.5f, 0.5f, -0.5f},
                                                      {10.5f, 0.5f, 0.5f}});
  expectPoints(*data.GetCorners(pillar->gameObject()), {{14, 1, 1}, {14, 1, -1}, {16, 1, -1}, {16, 1, 1}});
  EXPECT_EQ(data.GetCorners(GameObject::Find("Outside")), nullptr);
  EXPECT_EQ(data.GetCorners(nullptr), nullptr);

  // Read again, the table starts empty; without "Obstacles" it is left as it was.
  data.InitData(SceneColliderType::Box);
  EXPECT_EQ(data.GetCorners(wall->gameObject())->size(), 8u);
  GameObject::Find("Obstacles")->setName("Elsewhere");
  data.InitData(SceneColliderType::Box);
  EXPECT_EQ(data.GetData().Count(), 2);
}

TEST_F(RoleFovTest, StepCountsRoundHalvesToEvenAndAnOpenFanReachesTheFullRadius) {
  struct Case {
    float viewAngle, resolution;
    int points;
  } cases[] = {{90, 0.5f, 46}, {3, 0.5f, 3}, {5, 0.5f, 3}, {0.4f, 1.0f, 1}, {-10, 1.0f, 0}};
  for (const auto& c : cases) {
    auto* fov = role({1, 0, 2}, 90, c.viewAngle, c.resolution);
    step();
    const auto& mesh = *fov->viewMesh;
    std::string label = std::to_string(c.viewAngle) + " x " + std::to_string(c.resolution);
    ASSERT_EQ(mesh.vertices.size(), std::size_t(c.points + 1)) << label;
    EXPECT_EQ(mesh.vertices[0], Vector3::zero()) << label;
    EXPECT_EQ(mesh.triangles, fan(c.points)) << label;
    EXPECT_EQ(mesh.normals.size(), mesh.vertices.size()) << label;
    int steps = c.points - 1;
    float stepAngle = steps > 0 ? c.viewAngle / float(steps) : 0.0f;
    std::vector<Vector3> expected;
    for (int i = 0; i < c.points; ++i)
      expected.push_back(Vector3{1, 0, 2} +
                         RoleFovWithMesh::DirFromAngle(90 - c.viewAngle / 2 + stepAngle * i) * 10.0f);
    expectPoints(worldPoints(fov), expected);
    // In the role's own space the first ray of a 90 degree fan leaves at -45 degrees.
    if (c.points == 46) expectPoints({mesh.vertices[1]}, {{-kR45, 0, kR45}});
    GameObject::Destroy(fov->gameObject());
    step();
  }
}

TEST_F(RoleFovTest, LeavingAnObstacleAddsItsPointTheCornerTheFarPointAndTheOpenPointTwice) {
  // The first of three rays (-45, 0, 45 degrees) meets the near face of the wall at (-3, 0, 3).
  obstacle("Wall", {-3, 0, 4}, {2, 2, 2});
  auto* fov = role({0, 0, 0}, 0, 90, 1.0f / 45.0f);
  step();
  // Mirrored off the face the ray ends at (-6, 0, 0), nearest the corner (-4, 1, 3).
  expectPoints(worldPoints(fov),
               {{-3, 0, 3}, {-3, 0, 3}, {-4, 0, 3}, {-8, 0, 6}, {0, 0, 10}, {0, 0, 10}, {kR45, 0, kR45}});
  EXPECT_EQ(fov->viewMesh->triangles, fan(7));
  // The last ray missed after a miss.
  EXPECT_EQ(fov->oldEdgePos, Vector3::zero());
}

TEST_F(RoleFovTest, MeetingAnObstacleAddsTheOpenPointTheFarPointTheCornerAndTheHit) {
  obstacle("Wall", {3, 0, 4}, {2, 2, 2});
  auto* fov = role({0, 0, 0}, 0, 90, 1.0f / 45.0f);
  step();
  expectPoints(worldPoints(fov),
               {{-kR45, 0, kR45}, {0, 0, 10}, {0, 0, 10}, {8, 0, 6}, {4, 0, 3}, {3, 0, 3}, {3, 0, 3}});
}

TEST_F(RoleFovTest, CornersBehindAnotherObstacleOrUnrecordedFallBackToTheHitPoint) {
  // The blocker sits on the line from the corner (-4, 1, 3) to the role, above the fan.
  obstacle("Wall", {-3, 0, 4}, {2, 2, 2});
  obstacle("Blocker", {-2, 0.5f, 1.5f}, {0.4f, 0.4f, 0.4f});
  auto* fov = role({0, 0, 0}, 0, 90, 1.0f / 45.0f);
  step();
  const std::vector<Vector3> fallback{{-3, 0, 3}, {-3, 0, 3}, {-3, 0, 3},     {-kR45, 0, kR45},
                                      {0, 0, 10}, {0, 0, 10}, {kR45, 0, kR45}};
  expectPoints(worldPoints(fov), fallback);

  // A wall outside "Obstacles" has no corners: its hit point stands in, not the world origin.
  GameObject::Destroy(GameObject::Find("Obstacles"));
  GameObject::Destroy(fov->gameObject());
  step();
  obstacle("Loose", {-3, 0, 4}, {2, 2, 2}, false);
  fov = role({0, 0, 0}, 0, 90, 1.0f / 45.0f);
  step();
  expectPoints(worldPoints(fov), fallback);
}

TEST_F(RoleFovTest, MovingOntoAnotherFaceOfTheSameObstacleAddsTheOldPointAndItsNearestCorner) {
  // Rays at 30 and 60 degrees meet the faces x = 2 and z = 2 of one box.
  obstacle("Block", {3, 0, 3}, {2, 2, 2});
  auto* fov = role({0, 0, 0}, 45, 30, 1.0f / 30.0f);
  step();
  const float far = 4.0f * std::sqrt(0.75f);
  expectPoints(worldPoints(fov), {{2, 0, far}, {2, 0, far}, {2, 0, 4}, {far, 0, 2}});
}

TEST_F(RoleFovTest, BothRaysOnObstaclesBendAtTheNearerOnesCorner) {
  // Rays at -30 and 30 degrees: a near box on the right, a far wall on the left.
  obstacle("Far", {-4, 0, 8}, {4, 2, 2});     // x -6..-2, z 7..9: the left ray enters z = 7
  obstacle("Near", {1.5f, 0, 2}, {1, 2, 2});  // x 1..2, z 1..3: the right ray enters x = 1
  auto* fov = role({0, 0, 0}, 0, 60, 1.0f / 60.0f);
  step();
  const float s = std::sqrt(3.0f);
  Vector3 leftHit{-7 / s, 0, 7}, rightHit{1, 0, s};
  // The right hit is nearer. Mirrored off x = 1 its ray ends at (0, 0, 2s), nearest the
  // corner (1, 1, 3); the re-cast from there, away from the role, meets nothing, so the far
  // point lies in the corner's direction at the full radius.
  Vector3 corner{1, 0, 3};
  Vector3 farPoint = corner.normalized() * 10.0f;
  expectPoints(worldPoints(fov), {leftHit, leftHit, farPoint, corner, rightHit, rightHit});
}

TEST_F(RoleFovTest, TheRadiusAndAMovedPositionArePublishedForTheShaders) {
  const Vector4 sentinel{9, 9, 9, 9};
  Shader::SetGlobalVector("_localPlayerWorldPos", sentinel);
  auto* fov = role({0, 0, 0}, 0, 10, 0.1f, 7.5f);
  step();
  EXPECT_EQ(Shader::GetGlobalFloat("_AttenDis"), 7.5f);
  EXPECT_EQ(Shader::GetGlobalVector("_localPlayerWorldPos"), sentinel);  // never moved off the origin
  fov->setViewRadius(4.0f);
  EXPECT_EQ(Shader::GetGlobalFloat("_AttenDis"), 4.0f);
  EXPECT_EQ(fov->viewRadius(), 4.0f);

  fov->transform()->setPosition({1, 2, 3});
  step();
  EXPECT_EQ(Shader::GetGlobalVector("_localPlayerWorldPos"), (Vector4{1, 2, 3, 0}));
  Shader::SetGlobalVector("_localPlayerWorldPos", sentinel);
  step();
  EXPECT_EQ(Shader::GetGlobalVector("_localPlayerWorldPos"), sentinel);  // standing still
  fov->transform()->setPosition({1, 2, 3.5f});
  step();
  EXPECT_EQ(Shader::GetGlobalVector("_localPlayerWorldPos"), (Vector4{1, 2, 3.5f, 0}));
}

}  // namespace
