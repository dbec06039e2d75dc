// The table's scene components, their defaults and their conversion to the solver's
// records; lookups by identifier; point in polygon; ear clipping.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "module/billiards/billiard_managed_scene.h"
#include "module/billiards/billiard_scene_conversion.h"
#include "module/billiards/fendo/fendo_ball_shadow.h"
#include "module/billiards/utility/math_utility.h"
#include "module/billiards/utility/triangulator.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using ovk::BilliardSceneConversion;
using namespace ovk::fendo;

// Tests that need components derive from the engine fixture, because a component exists here only
// on a game object and some checks depend on its transform or on destroying it. The polygon and
// triangulator tests further down work on plain points and use TEST without it.
class SceneConversion : public testing_support::EngineTest {
 protected:
  // Each call creates a separate game object, so a position set through one component's transform
  // leaves the others where they are.
  template <class T>
  T* add(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
  }
  // Always assigns an array, even for an empty list. That differs from add<FendoCushion>, which
  // leaves Points null: an empty cushion converts to no segments, a null one throws.
  FendoCushion* cushion(int id, std::vector<Vector3> points, float height = 0.0f) {
    auto* c = add<FendoCushion>("cushion");
    c->Identifier = id;
    c->Height = height;
    c->Points = ovk::makeArray(std::move(points));
    return c;
  }
};

TEST_F(SceneConversion, ComponentsStartWithTheirDefaults) {
  const auto* ball = add<FendoBall>("ball");
  EXPECT_EQ(ball->Identifier, 0);
  // Exact comparison is intended for these doubles: the default and the literal must round to the
  // same value, so a default that had passed through float would fail.
  EXPECT_EQ(ball->Mass, 0.1555);
  EXPECT_EQ(ball->Radius, 0.028575);
  EXPECT_EQ(ball->ModelScaleFactor, 1.0);
  const auto* cue = add<FendoCue>("cue");
  EXPECT_EQ(cue->Mass, 0.567);
  EXPECT_EQ(cue->Length, 1.4732);
  EXPECT_EQ(cue->CueTipRadius, 0.007);
  EXPECT_EQ(cue->ImpactParameters.NormalRestitution, 0.75);
  EXPECT_EQ(cue->ImpactParameters.TangentialRestitution, 0.75);
  EXPECT_EQ(cue->ImpactParameters.Friction, 0.87);
  const auto* cushionDefaults = add<FendoCushion>("cushion");
  EXPECT_EQ(cushionDefaults->Height, 0.0f);
  // Null, not an empty array, until something assigns the outline.
  EXPECT_EQ(cushionDefaults->Points, nullptr);
  EXPECT_EQ(cushionDefaults->handleRadius, 0.01f);
  EXPECT_EQ(add<FendoHole>("hole")->Radius, 0.0);
  const auto* polygon = add<FendoPolygon>("polygon");
  EXPECT_EQ(polygon->Points, nullptr);
  EXPECT_FALSE(polygon->DrawMesh);
  EXPECT_EQ(add<FendoBallShadow>("shadow")->ModelScaleFactor, 1.0);

  const ovk::objects::Cue data = cue->Data();
  EXPECT_EQ(data.Radius, 0.007);
  // The value is that of a solid cylinder about its centre, m(3r² + L²)/12. Here 0.567 · 1.4732² /
  // 12 = 0.10254753684, and the tip radius adds 0.567 · 0.007² / 4 = 0.00000694575. The tolerance
  // of 1e-11 is tight enough to notice if the small radius term is lost.
  EXPECT_NEAR(data.Inertia, 0.10255448259, 1e-11);
}

TEST_F(SceneConversion, BallsAndHolesTakeTheObjectsWidenedWorldPositions) {
  auto* ball = add<FendoBall>("ball");
  ball->Identifier = 9;
  ball->transform()->setPosition({0.1f, 0.0f, -0.3f});
  auto* hole = add<FendoHole>("hole");
  hole->Identifier = 4;
  hole->Radius = 0.05;
  hole->transform()->setPosition({1.12f, 0.0f, 0.56f});

  ovk::BilliardFendoScene components;
  components.Balls = ovk::makeArray<Ref<FendoBall>>({ball});
  components.Holes = ovk::makeArray<Ref<FendoHole>>({hole});
  // Empty arrays stand for a table without cushions or outlines. Null would not do, since the
  // conversion treats a missing array as a null reference.
  components.Cushions = ovk::makeArray<Ref<FendoCushion>>();
  components.Polygons = ovk::makeArray<Ref<FendoPolygon>>();
  const ovk::BilliardManagedScene managed(components);  // no cues needed
  const ovk::objects::Ball& b = (*managed.Balls)[0];
  EXPECT_EQ(b.Identifier, 9);
  // The transform holds floats and the record doubles. 0.1f widens to about 0.10000000149, so the
  // record must equal the widened float, and the next line rules out a value rounded back to
  // decimal 0.1.
  EXPECT_EQ(b.Position.x, static_cast<double>(0.1f));
  EXPECT_NE(b.Position.x, 0.1);
  EXPECT_EQ(b.Position.z, static_cast<double>(-0.3f));
  EXPECT_EQ(b.Motion, ovk::objects::Ball::MotionType::Stationary);
  // The mass was not set above, so this is the component's default carried through the conversion.
  EXPECT_EQ(b.Mass, 0.1555);
  const ovk::objects::Hole& h = (*managed.Holes)[0];
  EXPECT_EQ(h.Identifier, 4);
  EXPECT_EQ(h.Radius, 0.05);
  EXPECT_EQ(h.Position.z, static_cast<double>(0.56f));
}

TEST_F(SceneConversion, CushionPolylinesBecomeSegmentsWithTheirIdentifier) {
  // A polyline of n points gives n - 1 segments and is not closed back to its start. The four
  // points of cushion 3 give three, the single point of 4 and the empty 6 give none, and the two
  // points of 5 give one: four in all.
  const auto cushions = ovk::makeArray<Ref<FendoCushion>>({
      cushion(3, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0.1f, 0, 1}}, 0.25f),
      cushion(4, {{5, 0, 5}}),
      cushion(6, {}),
      cushion(5, {{2, 0, 0}, {2, 0, 3}}),
  });
  const auto segments = BilliardSceneConversion::ToManaged(cushions);
  ASSERT_EQ(segments->size(), 4u);
  // Segments keep the order of the cushions in the array and of the points within each cushion, so
  // the three from cushion 3 come first and cushions without segments leave no gap.
  const int ids[] = {3, 3, 3, 5};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ((*segments)[i].Identifier, ids[i]);
  // Segment 1 joins the second and third points, (1, 0, 0) to (1, 0, 1). Neighbouring segments
  // share an end point.
  EXPECT_EQ((*segments)[1].P0.x, 1.0);
  EXPECT_EQ((*segments)[1].P1.z, 1.0);
  EXPECT_EQ((*segments)[2].P1.x, static_cast<double>(0.1f));
  EXPECT_EQ((*segments)[0].Height, 0.25f);
  // The length of the segment, from (2, 0, 0) to (2, 0, 3).
  EXPECT_EQ((*segments)[3].Distance, 3.0);
}

TEST_F(SceneConversion, PolygonsGetTheirOwnCopyOfThePoints) {
  auto* polygon = add<FendoPolygon>("polygon");
  polygon->Identifier = 2;
  polygon->Points = ovk::makeArray<Vector3>({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  // Converted before the component's first point is overwritten with x = 7. The record must still
  // read 0 afterwards, which fails if both share one array.
  const auto converted = BilliardSceneConversion::ToManaged(ovk::makeArray<Ref<FendoPolygon>>({polygon}));
  (*polygon->Points)[0].x = 7.0f;
  ASSERT_EQ(converted->size(), 1u);
  EXPECT_EQ((*converted)[0].Identifier(), 2);
  EXPECT_EQ((*(*converted)[0].Points())[0].x, 0.0f);
}

TEST_F(SceneConversion, MissingArraysAndComponentsAreNullReferences) {
  EXPECT_THROW(BilliardSceneConversion::ToManaged(ovk::Array<Ref<FendoBall>>()), engine::NullReferenceException);
  // The array and its entry are valid here; it is the cushion's own Points that are null.
  EXPECT_THROW(BilliardSceneConversion::ToManaged(ovk::makeArray<Ref<FendoCushion>>({add<FendoCushion>("no points")})),
               engine::NullReferenceException);
  auto* hole = add<FendoHole>("hole");
  // The order matters for both checks below. While the hole is alive, the conversion gets past it
  // and fails on the null entry. Once it is destroyed, the first entry fails before the null one
  // is reached, so the exception type changes.
  const auto holes = ovk::makeArray<Ref<FendoHole>>({hole, nullptr});
  EXPECT_THROW(BilliardSceneConversion::ToManaged(holes), engine::NullReferenceException);
  // Takes effect at once, so the reference still held in the array already points to a destroyed
  // object on the next line. That is reported differently from a reference that was null from the
  // start.
  engine::Object::DestroyImmediate(hole->gameObject());
  EXPECT_THROW(BilliardSceneConversion::ToManaged(holes), engine::MissingReferenceException);
}

TEST_F(SceneConversion, LookupsByIdentifierFindTheFirst) {
  auto* first = add<FendoHole>("first");
  auto* second = add<FendoHole>("second");
  auto* third = add<FendoHole>("third");
  first->Identifier = 1;
  second->Identifier = 2;
  third->Identifier = 2;
  const auto array = ovk::makeArray<Ref<FendoHole>>({first, second, third});
  // A plain vector with the same entries, so that the overloads for both containers are exercised.
  const std::vector<Ref<FendoHole>> list = *array;
  // Entries 1 and 2 both carry identifier 2; the lower index wins.
  EXPECT_EQ(BilliardSceneConversion::GetIndex(array, 2), 1);
  EXPECT_EQ(BilliardSceneConversion::GetIndex(list, 1), 0);
  EXPECT_EQ(BilliardSceneConversion::GetIndex(list, 3), -1);
  EXPECT_EQ(BilliardSceneConversion::GetTarget(array, 2).get(), second);
  // GetIndex reports an unknown identifier as -1, whereas GetTarget throws, and the exception type
  // depends on the container: one for the array, another for the vector.
  EXPECT_THROW(BilliardSceneConversion::GetTarget(array, 3), engine::IndexOutOfRangeException);
  EXPECT_THROW(BilliardSceneConversion::GetTarget(list, 3), engine::ArgumentOutOfRangeException);

  // The same lookup works on the solver's records, held by value, as well as on component
  // references.
  const std::vector<ovk::objects::Hole> records{{5, 0.1, {}}, {6, 0.1, {}}};
  EXPECT_EQ(BilliardSceneConversion::GetTarget(records, 6).Identifier, 6);
}

TEST(MathUtility, PointInPolygonByTheEvenOddRule) {
  using ovk::utility::MathUtility;
  // An L: the unit square's right half cut away above z = 0.5.
  const auto shape =
      ovk::makeArray<Vector3>({{0, 0, 0}, {1, 0, 0}, {1, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, 1}, {0, 0, 1}});
  // At z = 0.25 the outline's sides are x = 0 and x = 1, one on each side of x = 0.25, so that
  // point is inside. At z = 0.75 they are x = 0 and x = 0.5, both to the left of x = 0.75, so that
  // point is outside. Boundary points follow from the comparisons used: the left edge counts as
  // outside and the right edge as inside.
  const struct {
    Vector3 point;
    bool inside;
  } cases[] = {
      {{0.25f, 9, 0.25f}, true},   // y plays no part
      {{0.75f, 0, 0.75f}, false},  // the cut-away corner
      {{0.75f, 0, 0.25f}, true},  {{2, 0, 0.25f}, false},
      {{0.25f, 0, 0}, false},  // on the bottom edge: no edge straddles z = 0 there
      {{0, 0, 0.25f}, false},  // on the left edge
      {{1, 0, 0.25f}, true},   // on the right edge
      {{0, 0, 0}, false},      // a vertex
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MathUtility::IsPointInPolygon(shape, c.point), c.inside) << c.point.x << ", " << c.point.z;
  }
  // An empty outline contains nothing, while a null one is an error.
  EXPECT_FALSE(MathUtility::IsPointInPolygon(ovk::makeArray<Vector3>(), {0, 0, 0}));
  EXPECT_THROW(MathUtility::IsPointInPolygon(ovk::Array<Vector3>(), {0, 0, 0}), engine::NullReferenceException);
  EXPECT_TRUE(MathUtility::IsPointInPolygon(ovk::objects::Polygon(0, shape), {0.25f, 0, 0.75f}));
}

// Half the absolute cross product of two sides. The absolute value makes the result independent of
// winding. i is the first of three consecutive entries in t, which are indices into p, so i + 2
// must lie within t.
float triangleArea(const std::vector<engine::Vector2>& p, const std::vector<int>& t, std::size_t i) {
  const engine::Vector2 a = p[t[i]], b = p[t[i + 1]], c = p[t[i + 2]];
  return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

TEST(Triangulator, EarClippingCoversTheOutline) {
  using ovk::utility::Triangulator;
  // Three collinear points enclose no area and two points form no triangle; both give an empty
  // list instead of an error.
  EXPECT_EQ(Triangulator(std::vector<engine::Vector2>{{0, 0}, {1, 0}, {2, 0}}).Triangulate(), std::vector<int>{});
  EXPECT_EQ(Triangulator(std::vector<engine::Vector2>{{0, 0}, {1, 0}}).Triangulate(), std::vector<int>{});
  // A convex quadrilateral given clockwise, as (x, z) of 3D points.
  EXPECT_EQ(Triangulator(std::vector<Vector3>{{0, 5, 0}, {0, 5, 1}, {1, 5, 1}, {1, 5, 0}}).Triangulate().size(), 6u);

  // A concave L of six corners: four triangles whose areas add up to the L's area of 3.
  const std::vector<engine::Vector2> L{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const std::vector<int> triangles = Triangulator(L).Triangulate();
  // A simple outline of n corners splits into n - 2 triangles of three indices each: (6 - 2) · 3 =
  // 12. Stopping here on a mismatch keeps the loop below on whole triples.
  ASSERT_EQ(triangles.size(), 12u);
  float area = 0.0f;
  for (std::size_t i = 0; i < triangles.size(); i += 3) area += triangleArea(L, triangles, i);
  EXPECT_FLOAT_EQ(area, 3.0f);
}

}  // namespace
