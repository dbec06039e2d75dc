/*
 * Computes the table's geometry, centred on the origin, from the public dimensions and creates the
 * objects through the BuilderBase factories. Build derives two cushion polylines from the pocket
 * mouths and jaw angles, mirrors them into six, and feeds their points to the hulls for the two
 * outlines before BuildHoles adds the pockets. Nothing looks for earlier results, so each run adds
 * another set of objects.
 */
#include "module/billiards/builders/eightpool/eight_pool_table_builder.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/transform.h"

namespace ovk::builders::eightpool {

namespace {

using engine::GameObject;
using engine::Vector3;
using Polyline = std::array<Vector3, 4>;

constexpr float kDegreesToRadians = 0.017453292f;

// The trigonometry is taken in double and narrowed back.
float sinOf(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }
float cosOf(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }
float tanOf(float angle) { return static_cast<float>(std::tan(static_cast<double>(angle))); }

// The order of the points is kept, so indices 1 and 2 are the nose ends in a mirrored copy too;
// negating a single axis reverses the sense in which the polyline turns.
Polyline mirrored(const Polyline& points, bool negateX, bool negateZ) {
  Polyline out = points;
  for (Vector3& p : out) {
    if (negateX) p.x = -p.x;
    if (negateZ) p.z = -p.z;
  }
  return out;
}

}  // namespace

void EightPoolTableBuilder::Build() {
  const float W = TableWidth;
  const float H = TableHeight;
  const float d = CushionDepth;
  const float Mc = CornerPocketMouthSize;
  const float Mm = MidPocketMouthSize;
  const float ac = CornerPocketAngle * kDegreesToRadians;
  const float am = MidPocketAngle * kDegreesToRadians;

  // The nose ends beside a corner pocket, and the jaws' set-back along each axis.
  const float cx = Mc * sinOf(ac) + W * (-0.5f);
  // The noses stop Mc * sin and Mc * cos short of the corner, which makes the gap between them Mc
  // at any angle. The defaults give about 0.083 each way: cx -1.037, cz -0.477, ez 0.477.
  const float cz = Mc * cosOf(ac) + H * (-0.5f);
  const float ez = H * 0.5f - Mc * cosOf(ac);
  // A jaw shifts by d / tan along its rail while receding by d: 0.055 at 45 degrees, about 0.0097
  // at 80. The angles must not be 0.
  const float tc = tanOf(ac);
  const float tm = tanOf(am);

  // Cushion 0 runs along the rail at z = -H/2 on the -x half, cushion 1 along x = -W/2; the
  // others are their mirror images.
  const Polyline rail0{Vector3{cx - d / tc, 0.0f, H * (-0.5f) - d}, Vector3{cx, 0.0f, H * (-0.5f)},
                       Vector3{Mm * (-0.5f), 0.0f, H * (-0.5f)}, Vector3{Mm * (-0.5f) + d / tm, 0.0f, H * (-0.5f) - d}};
  const Polyline rail1{Vector3{W * (-0.5f) - d, 0.0f, cz - d / tc}, Vector3{W * (-0.5f), 0.0f, cz},
                       Vector3{W * (-0.5f), 0.0f, ez}, Vector3{W * (-0.5f) - d, 0.0f, d / tc + ez}};
  // The position in this array becomes the cushion's identifier: 0 and 2 lie at -z, 3 and 4 at +z,
  // 1 and 5 at the -x and +x ends.
  const std::array<Polyline, 6> cushions{rail0,
                                         rail1,
                                         mirrored(rail0, true, false),
                                         mirrored(rail0, true, true),
                                         mirrored(rail0, false, true),
                                         mirrored(rail1, true, false)};

  std::vector<GameObject*> cushionObjects;
  auto allPoints = makeArray<Vector3>();
  auto noseEnds = makeArray<Vector3>();
  for (int i = 0; i < 6; ++i) {
    const Polyline& points = cushions[static_cast<std::size_t>(i)];
    cushionObjects.push_back(CreateCushion(i, BallRadius * 0.4f, points)->gameObject());
    allPoints->insert(allPoints->end(), points.begin(), points.end());
    noseEnds->push_back(points[1]);
    noseEnds->push_back(points[2]);
  }
  Group("Cushions", cushionObjects);

  // This hull includes the back ends of the jaws and so reaches a cushion depth past the noses, to
  // x = 1.175 against 1.12 with the defaults.
  const Array<Vector3> outline = GetConvexHull(allPoints);
  const Array<Vector3> noses = GetConvexHull(noseEnds);
  GameObject* playingArea = Group(
      "Playing Area", {CreatePolygon(0, false, *outline)->gameObject(), CreatePolygon(1, true, *noses)->gameObject()});
  // The cloth lies a ball radius below the balls' centres.
  playingArea->transform()->setPosition({0.0f, -BallRadius, 0.0f});

  BuildHoles();
}

void EightPoolTableBuilder::BuildHoles() {
  const double x = static_cast<double>(TableWidth * 0.5f);
  const double z = static_cast<double>(TableHeight * 0.5f);
  // The index is the hole's identifier: 0 to 3 go round the corners from (-x, -z), 4 and 5 are the
  // side pockets at -z and +z.
  const engine::double3 pockets[] = {{-x, 0.0, -z}, {x, 0.0, -z},   {x, 0.0, z},
                                     {-x, 0.0, z},  {0.0, 0.0, -z}, {0.0, 0.0, z}};
  std::vector<GameObject*> holes;
  for (int i = 0; i < 6; ++i) {
    holes.push_back(CreateHole(i, HoleHeight, pockets[i], static_cast<double>(HoleRadius))->gameObject());
  }
  Group("Holes", holes);
}

}  // namespace ovk::builders::eightpool
