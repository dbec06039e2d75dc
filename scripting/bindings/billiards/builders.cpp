// The table and rack builders: their public creation steps, the convex hull, the 8-ball
// table's sizes and the rack's ball materials and orientations.
#include <optional>
#include <vector>

#include "engine/content/material.h"
#include "engine/render/mesh.h"
#include "module/billiards/builders/builder_base.h"
#include "module/billiards/builders/eightpool/eight_pool_table_builder.h"
#include "module/billiards/builders/triangle_rack_builder.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/bindings/billiards/billiard_values.h"

namespace {

using ovk::builders::BuilderBase;
using ovk::builders::TriangleRackBuilder;
using ovk::builders::eightpool::EightPoolTableBuilder;
using Points = std::optional<std::vector<engine::Vector3>>;

std::vector<engine::Vector3> pointsOf(const Points& points) {
  if (!points) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  return *points;
}

ovk::fendo::FendoCushion* createCushion(BuilderBase& builder, int identifier, float height, Points points) {
  std::vector<engine::Vector3> given = pointsOf(points);
  return builder.CreateCushion(identifier, height, given);
}
ovk::fendo::FendoPolygon* createPolygon(BuilderBase& builder, int identifier, bool drawMesh, Points points) {
  std::vector<engine::Vector3> given = pointsOf(points);
  return builder.CreatePolygon(identifier, drawMesh, given);
}

// The hull of the script's list, which it sorts in place: `answer` hears the sorted points,
// then the hull (none for no list).
void convexHull(Points points, std::function<void(Points, Points)> answer) {
  ovk::Array<engine::Vector3> list;
  if (points) list = ovk::makeArray(std::move(*points));
  ovk::Array<engine::Vector3> hull = BuilderBase::GetConvexHull(list);
  answer(list ? Points(*list) : std::nullopt, hull ? Points(*hull) : std::nullopt);
}

std::optional<std::vector<engine::Ref<engine::Material>>> materials(TriangleRackBuilder& rack) {
  if (!rack._materials) return std::nullopt;
  return *rack._materials;
}
void setMaterials(TriangleRackBuilder& rack, std::optional<std::vector<engine::Ref<engine::Material>>> value) {
  rack._materials = value ? ovk::makeArray(std::move(*value)) : nullptr;
}

}  // namespace

#define TABLE_SIZE(Field) .property<SCRIPTING_FIELD(&EightPoolTableBuilder::Field)>(#Field)

SCRIPT_BINDINGS(table) {
  using scripting::MemberOptions;
  table.bindClass<BuilderBase>("ovk.builders", "BuilderBase")
      .base<engine::Behaviour>()
      .method<&createCushion>("CreateCushion", {"identifier", "height", "points"})
      .method<&BuilderBase::CreateHole>("CreateHole", {"identifier", "pocketHeight", "position", "radius"})
      .method<&createPolygon>("CreatePolygon", {"identifier", "drawMesh", "points"})
      .method<&BuilderBase::CreateBall>(
          "CreateBall", {"id", "radius", "mass", "mesh", "scaleFactor", "material", "position", "rotation"})
      .staticMethod<&convexHull>("ConvexHull", MemberOptions{"points", "answer"}.asInternal());
  table.bindClass<EightPoolTableBuilder>("ovk.builders.eightpool", "EightPoolTableBuilder")
      .base<BuilderBase>()
      .addable() TABLE_SIZE(BallRadius) TABLE_SIZE(MidPocketAngle) TABLE_SIZE(MidPocketMouthSize)
          TABLE_SIZE(CornerPocketMouthSize) TABLE_SIZE(CornerPocketAngle) TABLE_SIZE(CushionDepth)
              TABLE_SIZE(TableWidth) TABLE_SIZE(TableHeight) TABLE_SIZE(WhiteBallOffset) TABLE_SIZE(HoleRadius)
                  TABLE_SIZE(HoleHeight);
  table.bindClass<TriangleRackBuilder>("ovk.builders", "TriangleRackBuilder")
      .base<BuilderBase>()
      .addable()
      .property<SCRIPTING_FIELD(&TriangleRackBuilder::_mesh)>("_mesh")
      .property<SCRIPTING_FIELD(&TriangleRackBuilder::_ballRadius)>("_ballRadius")
      .property<SCRIPTING_FIELD(&TriangleRackBuilder::_ballMass)>("_ballMass")
      .property<SCRIPTING_FIELD(&TriangleRackBuilder::_ballScaleFactor)>("_ballScaleFactor")
      .property<&materials, &setMaterials>("_materials")
      .method<&TriangleRackBuilder::GetBallMaterial>("GetBallMaterial", {"index"})
      .staticMethod<&TriangleRackBuilder::RandomRotation>("RandomRotation");
}

#undef TABLE_SIZE
