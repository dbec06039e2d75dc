// The editing tools' layouts: the standard table's cushions, outlines and pockets with their
// defaults, the convex hull behind the outlines, and the rack.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/content/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "tests/module/billiards/eight_pool_table.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using ovk::builders::BuilderBase;
using ovk::builders::TableBuilderProbe;
using ovk::builders::TriangleRackBuilder;
using ovk::builders::eightpool::EightPoolTableBuilder;
using namespace ovk::fendo;

// A float, like the cushion heights and transform positions it is compared with exactly. The rack
// test uses a double of its own, because the ball's Radius is a double.
constexpr float kR = 0.028575f;

class TableBuilders : public testing_support::EngineTest {
 protected:
  // Runs the builder on a fresh object. The tests then find what it made by the names of the
  // groups: Cushions, Holes and Playing Area.
  void buildTable() { TableBuilderProbe::Build(*GameObject::Create("builder")->AddComponent<EightPoolTableBuilder>()); }
  // Unwraps the references into raw pointers, which stay usable only as long as the objects live.
  // The order is kept, and the tests rely on it when they match an index to an identifier.
  template <class T>
  std::vector<T*> under(const char* group) {
    std::vector<T*> found;
    const auto components = billiards_test::componentsUnder<T>(group);
    for (const auto& ref : *components) found.push_back(ref.get());
    return found;
  }
};

// The layout lies flat, so y must be exactly 0. x and z come from trigonometry in the expected
// values and get a tolerance of 1e-6.
void expectPoint(const Vector3& p, float x, float z, const std::string& what) {
  EXPECT_NEAR(p.x, x, 1e-6f) << what;
  EXPECT_EQ(p.y, 0.0f) << what;
  EXPECT_NEAR(p.z, z, 1e-6f) << what;
}

TEST_F(TableBuilders, CushionsFollowTheRailsAndMirror) {
  buildTable();
  const std::vector<FendoCushion*> cushions = under<FendoCushion>("Cushions");
  ASSERT_EQ(cushions.size(), 6u);
  const float d = 0.055f, nose = 0.0827315f;  // 0.117 * sin 45°: the corner mouth's reach
  // Where the noses end beside a corner pocket: cx = 0.0827315 - 1.12 = -1.0372685 on the long
  // rails, and ez = 0.56 - 0.0827315 = 0.4772685 on the short ones. The factor 0.017453292 below
  // turns degrees into radians, so the side jaw is set back by 0.055 / tan 80°, about 0.0097.
  const float cx = nose - 1.12f, ez = 0.56f - nose;
  // Cushion 0 along z = -0.56 from the corner to the side pocket; its corner jaw set back by
  // d along both axes at 45°, its side jaw by d / tan 80° along x.
  const std::vector<std::vector<float>> rail0{
      {cx - d, -0.56f - d}, {cx, -0.56f}, {-0.0585f, -0.56f}, {-0.0585f + d / std::tan(80.0f * 0.017453292f), -0.615f}};
  // The short rail at x = -1.12 has a corner pocket at both ends, so both its jaws are cut at 45°.
  // It is symmetric in z, which is why mirroring in x alone yields the opposite rail.
  const std::vector<std::vector<float>> rail1{{-1.12f - d, -ez - d}, {-1.12f, -ez}, {-1.12f, ez}, {-1.175f, ez + d}};
  // Six cushions come from two shapes and a sign for each axis. Cushion 3 flips both, so the nose
  // end (-1.0372685, -0.56) becomes (1.0372685, 0.56). Mirroring keeps the order of the points:
  // copies of rail 0 still run from corner to side pocket, although a single flip reverses their
  // turning sense.
  const struct {
    const std::vector<std::vector<float>>& points;
    float sx, sz;
  } mirrors[6] = {{rail0, 1, 1}, {rail1, 1, 1}, {rail0, -1, 1}, {rail0, -1, -1}, {rail0, 1, -1}, {rail1, -1, 1}};
  for (int i = 0; i < 6; ++i) {
    const FendoCushion* c = cushions[static_cast<std::size_t>(i)];
    EXPECT_EQ(c->Identifier, i);
    EXPECT_EQ(c->gameObject()->name(), "Cushion_" + std::to_string(i));
    EXPECT_EQ(c->Height, kR * 0.4f);
    // Stops the test on a wrong count, since the loop below indexes four points.
    ASSERT_EQ(c->Points->size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      expectPoint((*c->Points)[k], mirrors[i].points[k][0] * mirrors[i].sx, mirrors[i].points[k][1] * mirrors[i].sz,
                  "cushion " + std::to_string(i));
    }
  }
  // The solver's boundary lines lie inside the noses by a little more than a ball radius.
  EXPECT_GT(1.12f - 1.08f, kR);
  // Both gaps are 0.04 against a radius of 0.028575, which leaves about 0.011 to spare.
  EXPECT_GT(0.56f - 0.52f, kR);
}

TEST_F(TableBuilders, PocketsSitAtTheCornersAndTheSides) {
  buildTable();
  const std::vector<FendoHole*> holes = under<FendoHole>("Holes");
  ASSERT_EQ(holes.size(), 6u);
  // The corners come first, counter-clockwise from (-x, -z), then the two side pockets. A pocket's
  // identifier is its place in this list.
  const float at[6][2] = {{-1.12f, -0.56f}, {1.12f, -0.56f}, {1.12f, 0.56f}, {-1.12f, 0.56f}, {0, -0.56f}, {0, 0.56f}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(holes[i]->Identifier, static_cast<int>(i));
    // The radius is a double that was set from a float, so it equals the widened 0.05f and not the
    // double 0.05.
    EXPECT_EQ(holes[i]->Radius, static_cast<double>(0.05f));
    const Vector3 p = holes[i]->transform()->position();
    EXPECT_EQ(p.x, at[i][0]);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(p.z, at[i][1]);
  }
}

TEST_F(TableBuilders, OutlinesAreTheHullsOfTheCushionsAndOfTheNoses) {
  buildTable();
  const std::vector<FendoPolygon*> polygons = under<FendoPolygon>("Playing Area");
  ASSERT_EQ(polygons.size(), 2u);
  // The group is lowered by one ball radius through its transform. The outline points themselves
  // stay at y = 0, since below they must equal the hull of the cushion points.
  EXPECT_EQ(GameObject::Find("Playing Area")->transform()->position().y, -kR);
  EXPECT_FALSE(polygons[0]->DrawMesh);
  EXPECT_TRUE(polygons[1]->DrawMesh);

  std::vector<Vector3> all, noses;
  for (FendoCushion* c : under<FendoCushion>("Cushions")) {
    all.insert(all.end(), c->Points->begin(), c->Points->end());
    // Points 1 and 2 are the ends of the nose; 0 and 3 are the jaws behind it. Six cushions give
    // twelve nose ends, of which the four beside the side pockets lie on straight edges and drop
    // out, leaving eight corners.
    noses.push_back((*c->Points)[1]);
    noses.push_back((*c->Points)[2]);
  }
  for (const auto& [polygon, points] : {std::pair{polygons[0], all}, std::pair{polygons[1], noses}}) {
    const std::vector<Vector3>& hull = *polygon->Points;
    // GetConvexHull sorts its input in place, so it is handed an array built from a copy of the
    // points. Comparing with the same function fixes the order of the corners; the loop below
    // checks the geometry independently.
    EXPECT_EQ(hull, *BuilderBase::GetConvexHull(ovk::makeArray(points)));
    // Counter-clockwise in (x, z): every point lies on the left of (or on) every edge.
    for (std::size_t i = 0; i < hull.size(); ++i) {
      // The modulo joins the last corner to the first, so the closing edge is tested too.
      const Vector3 a = hull[i], b = hull[(i + 1) % hull.size()];
      for (const Vector3& p : points) {
        // The cross product is positive to the left of the edge and zero on it. The small negative
        // bound allows for float rounding of points that lie on an edge.
        EXPECT_GE((b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x), -1e-6f);
      }
    }
  }
  // The nose outline's corners are the nose ends beside the corner pockets; those beside the
  // side pockets lie on its long edges.
  EXPECT_EQ(polygons[1]->Points->size(), 8u);
}

TEST(ConvexHull, CornersCounterClockwiseFromTheLeftmost) {
  const std::vector<Vector3> corners{{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {0, 0, 1}};
  std::vector<Vector3> order = corners;
  // next_permutation visits all 24 orders only if it starts from the sorted one and uses the same
  // comparison.
  std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  do {
    // Works on a copy, because the additions below must not enter the permutation.
    std::vector<Vector3> input = order;
    input.push_back({1, 0, 0});     // on an edge: dropped
    input.push_back({2, 0, 1});     // a duplicate
    input.push_back({1, 0, 0.5f});  // inside
    EXPECT_EQ(*BuilderBase::GetConvexHull(ovk::makeArray(input)), corners);
  } while (std::next_permutation(order.begin(), order.end(),
                                 [](auto& a, auto& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); }));

  const auto one = ovk::makeArray<Vector3>({{3, 0, 4}});
  EXPECT_EQ(BuilderBase::GetConvexHull(one), one);  // the list itself
  const auto none = ovk::makeArray<Vector3>();
  EXPECT_EQ(BuilderBase::GetConvexHull(none), none);
  EXPECT_EQ(BuilderBase::GetConvexHull(nullptr), nullptr);
  // Given in descending order, so that the in-place sort is visible in the caller's array
  // afterwards.
  const auto two = ovk::makeArray<Vector3>({{1, 0, 0}, {0, 0, 0}});
  EXPECT_EQ(*BuilderBase::GetConvexHull(two), (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}));
  EXPECT_EQ((*two)[0].x, 0.0f);  // sorted in place

  // Coordinates that do not compare keep the sort within the list, and the two chains within
  // their work list (no point is ever dropped then).
  std::vector<Vector3> odd(64, Vector3{std::nanf(""), 0, 1});
  // Comparisons with NaN are false, so these points have no consistent order. Every third point is
  // finite, which mixes comparable and incomparable values.
  for (int i = 0; i < 64; i += 3)
    odd[static_cast<std::size_t>(i)] = {static_cast<float>(i), 0, static_cast<float>(i % 5)};
  // With nothing dropped, one chain holds all 64 points and the other adds 63 on the way back,
  // ending on the starting point, which is removed: 64 + 63 - 1 = 126.
  EXPECT_EQ(BuilderBase::GetConvexHull(ovk::makeArray(odd))->size(), 2 * odd.size() - 2);
}

TEST_F(TableBuilders, RackPutsBallOneAtTheApexAndEightInTheMiddle) {
  auto* rack = GameObject::Create("rack")->AddComponent<TriangleRackBuilder>();
  rack->_materials = ovk::makeArray<engine::Ref<engine::Material>>();
  // One material for each number from 0 to 15, stored at the index equal to the ball's number.
  for (int i = 0; i < 16; ++i) {
    rack->_materials->push_back(engine::AssetStore::current().create<engine::Material>("ball" + std::to_string(i)));
  }
  TableBuilderProbe::Build(*rack);

  const std::vector<FendoBall*> balls = under<FendoBall>("Balls");
  ASSERT_EQ(balls.size(), 16u);
  // This is √3 rounded to float and then widened. The positions below are compared exactly, so the
  // more precise double could give different results.
  const double R = 0.028575, sqrt3 = 1.7320507764816284;
  std::vector<int> numbers;
  for (FendoBall* ball : balls) {
    numbers.push_back(ball->Identifier);
    EXPECT_EQ(ball->gameObject()->name(), "Ball_" + std::to_string(ball->Identifier));
    // Set by the builder: a new FendoBall starts with 0.1555.
    EXPECT_EQ(ball->Mass, 0.156);
    EXPECT_EQ(ball->Radius, R);
    // Looked up by the ball's number, not by its place in the rack, which differs for most balls.
    EXPECT_EQ(ball->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              (*rack->_materials)[static_cast<std::size_t>(ball->Identifier)].get());
    EXPECT_NE(ball->GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_NE(ball->GetComponent<engine::SphereCollider>(), nullptr);
  }
  // Creation order, from the base row to the apex: 5 13 15 6 12, then 11 7 14 4, then 10 8 3, then
  // 9 2, then 1. Ball 0 follows last, apart from the triangle.
  EXPECT_EQ(numbers, (std::vector<int>{5, 13, 15, 6, 12, 11, 7, 14, 4, 10, 8, 3, 9, 2, 1, 0}));
  // The number must belong to one of the balls, because the search result is dereferenced
  // directly.
  const auto at = [&](int number) {
    return (*std::find_if(balls.begin(), balls.end(), [&](FendoBall* b) { return b->Identifier == number; }))
        ->transform()
        ->position();
  };
  // Rows of touching balls lie R√3 apart, about 0.0495, and the apex is four rows from the base at
  // x = 0.
  EXPECT_EQ(at(1).x, static_cast<float>((R * sqrt3) * 4));
  EXPECT_EQ(at(1).z, 0.0f);
  // Ball 8 is the middle one of the three in row 2, hence z = 0.
  EXPECT_EQ(at(8).x, static_cast<float>((R * sqrt3) * 2));
  EXPECT_EQ(at(8).z, 0.0f);
  // Neighbours in a row are 2R apart, so the five balls of the base row sit at -4R, -2R, 0, 2R and
  // 4R.
  EXPECT_EQ(at(5).z, static_cast<float>(-4 * R));
  EXPECT_EQ(at(0).x, static_cast<float>(R * 50));
  EXPECT_EQ(at(0).z, 0.0f);

  // A number past the end of the list gives null instead of throwing, and so does a missing list.
  EXPECT_EQ(rack->GetBallMaterial(16), nullptr);
  rack->_materials = nullptr;
  EXPECT_EQ(rack->GetBallMaterial(3), nullptr);
  const engine::Quaternion q = TriangleRackBuilder::RandomRotation();
  // The rotation is random, so the check is on its length: a quaternion must have unit length to
  // be a pure rotation.
  EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
}

}  // namespace
