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

// Tells a missing list from an empty one: nullopt throws, while a list of no points passes through
// as an empty vector. The result is a copy, so the caller's points stay as they were.
std::vector<engine::Vector3> pointsOf(const Points& points) {
  if (!points) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  return *points;
}

ovk::fendo::FendoCushion* createCushion(BuilderBase& builder, int identifier, float height, Points points) {
  // Checked before the builder is called, so a null list throws without a cushion having been
  // made.
  std::vector<engine::Vector3> given = pointsOf(points);
  return builder.CreateCushion(identifier, height, given);
}
ovk::fendo::FendoPolygon* createPolygon(BuilderBase& builder, int identifier, bool drawMesh, Points points) {
  // As in createCushion, a null list throws before the builder does anything.
  std::vector<engine::Vector3> given = pointsOf(points);
  return builder.CreatePolygon(identifier, drawMesh, given);
}

// The hull of the script's list, which it sorts in place: `answer` hears the sorted points,
// then the hull (none for no list).
void convexHull(Points points, std::function<void(Points, Points)> answer) {
  ovk::Array<engine::Vector3> list;
  // Without points the list stays null and goes to GetConvexHull that way, so null is not turned
  // into an empty list. With points, the vector is moved into the array and not copied.
  if (points) list = ovk::makeArray(std::move(*points));
  ovk::Array<engine::Vector3> hull = BuilderBase::GetConvexHull(list);
  // Must follow the hull call, because that call is what puts the list in the order reported here.
  // Both arguments are copies, and the answer is called before this function returns; a callback
  // is used since there are two results to hand back.
  answer(list ? Points(*list) : std::nullopt, hull ? Points(*hull) : std::nullopt);
}

// Returns a copy of the list, with null kept apart from empty. Changing an element of what was
// read does not reach the rack; the list has to be assigned again through setMaterials.
std::optional<std::vector<engine::Ref<engine::Material>>> materials(TriangleRackBuilder& rack) {
  if (!rack._materials) return std::nullopt;
  return *rack._materials;
}
void setMaterials(TriangleRackBuilder& rack, std::optional<std::vector<engine::Ref<engine::Material>>> value) {
  // Puts a new array in place of the old one and does not edit its elements; null takes the rack
  // back to having no materials.
  rack._materials = value ? ovk::makeArray(std::move(*value)) : nullptr;
}

}  // namespace

// Each use expands to one more link in the binding chain, so uses follow each other with no comma
// or semicolon between them. TABLE_SIZE(HoleRadius, "...") becomes .property<...>("HoleRadius",
// ...): the script name is the C++ field's name, and renaming the field renames the property that
// scripts see.
#define TABLE_SIZE(Field, Summary) \
  .property<SCRIPTING_FIELD(&EightPoolTableBuilder::Field)>(#Field, scripting::doc(Summary))

SCRIPT_BINDINGS(table) {
  using scripting::MemberOptions;
  // CreateCushion and CreatePolygon go through the wrappers above because their point lists can be
  // null; each wrapper takes the builder as its first parameter, which lets it serve as an
  // instance method. CreateHole and CreateBall take no list and are bound directly. Unlike the two
  // builders below, this class is not marked addable.
  table.bindClass<BuilderBase>("ovk.builders", "BuilderBase")
      .doc(
          "The shared part of the table and rack builders: makes table objects at the scene root, each with its "
          "scene component, and computes convex hulls.")
      .base<engine::Behaviour>()
      .method<&createCushion>("CreateCushion",
                              MemberOptions{"identifier", "height", "points"}.doc(
                                  "Makes the object \"Cushion_\" + identifier with a FendoCushion holding the "
                                  "identifier, the contact height and a copy of the polyline's points; null points "
                                  "throw NullReferenceException."))
      .method<&BuilderBase::CreateHole>(
          "CreateHole", MemberOptions{"identifier", "pocketHeight", "position", "radius"}.doc(
                            "Makes the object \"Hole_\" + identifier at the position with a FendoHole of the "
                            "identifier and radius (metres); pocketHeight is not used."))
      .method<&createPolygon>("CreatePolygon",
                              MemberOptions{"identifier", "drawMesh", "points"}.doc(
                                  "Makes the object \"Polygon_\" + identifier with a FendoPolygon of the "
                                  "identifier, the drawMesh flag and the points; null points throw "
                                  "NullReferenceException."))
      .method<&BuilderBase::CreateBall>(
          "CreateBall",
          MemberOptions{"id", "radius", "mass", "mesh", "scaleFactor", "material", "position", "rotation"}.doc(
              "Makes the object \"Ball_\" + id at the position with the rotation, drawn with the mesh and "
              "material, with a sphere collider and a FendoBall of the id, mass (kg), radius (m) and model scale "
              "factor."))
      .staticMethod<&convexHull>("ConvexHull", MemberOptions{"points", "answer"}.asInternal());
  // The creation steps come from BuilderBase, so only the sizes are bound here. The numbers in the
  // texts are documentation and set nothing: a default changed in the C++ class must be changed
  // here too. By the texts, the default ball radius gives cushions 0.4 * 0.028575 = 0.01143 m
  // high.
  table.bindClass<EightPoolTableBuilder>("ovk.builders.eightpool", "EightPoolTableBuilder")
      .doc(
          "Lays out the standard 8-ball table: six cushion polylines (identifiers 0 to 5), the two playing-area "
          "outlines and six pockets. Sizes are in metres, angles in degrees; the solver's boundary checks assume "
          "the default sizes.")
      .base<BuilderBase>()
      .addable() TABLE_SIZE(BallRadius,
                            "The ball radius (0.028575 m): cushions are made 0.4 of it high and the playing area "
                            "lies this far below the balls' centres.")
          TABLE_SIZE(MidPocketAngle, "The angle of the middle pockets' jaws, in degrees (80).")
              TABLE_SIZE(MidPocketMouthSize, "The mouth width of the middle pockets (0.117 m).")
                  TABLE_SIZE(CornerPocketMouthSize, "The mouth width of the corner pockets (0.117 m).")
                      TABLE_SIZE(CornerPocketAngle, "The angle of the corner pockets' jaws, in degrees (45).")
                          TABLE_SIZE(CushionDepth, "How far the cushions' jaws reach back from their noses (0.055 m).")
                              TABLE_SIZE(TableWidth, "The playing surface's length along x (2.24 m).")
                                  TABLE_SIZE(TableHeight, "The playing surface's width along z (1.12 m).") TABLE_SIZE(
                                      WhiteBallOffset, "Kept for the game (1.25); the builder does not read it.")
                                      TABLE_SIZE(HoleRadius, "The pockets' radius (0.05 m).") TABLE_SIZE(
                                          HoleHeight, "Kept for the game (0.2); the builder does not read it.");
  // The plain fields are bound straight to the members, while _materials goes through the two
  // functions above so that a missing list reads as null. As the list is indexed by ball number
  // with the cue ball at 0, a full rack needs 16 entries; with only 10, ball 12 has no material
  // and GetBallMaterial is documented to give null.
  table.bindClass<TriangleRackBuilder>("ovk.builders", "TriangleRackBuilder")
      .doc(
          "Lays out the fifteen object balls in a triangle, ball 1 at the apex and ball 8 in the middle, and the "
          "cue ball, number 0, on the x axis.")
      .base<BuilderBase>()
      .addable()
      .property<SCRIPTING_FIELD(&TriangleRackBuilder::_mesh)>("_mesh",
                                                              scripting::doc("The mesh every ball is drawn with."))
      .property<SCRIPTING_FIELD(&TriangleRackBuilder::_ballRadius)>(
          "_ballRadius", scripting::doc("The balls' radius (0.028575 m), which also spaces the rack."))
      .property<SCRIPTING_FIELD(&TriangleRackBuilder::_ballMass)>("_ballMass",
                                                                  scripting::doc("The balls' mass (0.156 kg)."))
      .property<SCRIPTING_FIELD(&TriangleRackBuilder::_ballScaleFactor)>(
          "_ballScaleFactor", scripting::doc("The balls' model scale factor (1)."))
      .property<&materials, &setMaterials>(
          "_materials",
          scripting::doc("The balls' materials, indexed by ball number (0 the cue ball); null until set."))
      .method<&TriangleRackBuilder::GetBallMaterial>(
          "GetBallMaterial", MemberOptions{"index"}.doc(
                                 "The material of the ball number, or null when _materials is missing or too short."))
      .staticMethod<&TriangleRackBuilder::RandomRotation>(
          "RandomRotation", scripting::doc("A random orientation from the engine's random source."));
}

#undef TABLE_SIZE
