// The table's scene components for scripts: added with AddComponent, their fields as
// properties (point lists cross as copies), and the records they stand for.
#include <optional>
#include <vector>

#include "module/billiards/fendo/fendo_ball.h"
#include "module/billiards/fendo/fendo_cue.h"
#include "module/billiards/fendo/fendo_cushion.h"
#include "module/billiards/fendo/fendo_hole.h"
#include "module/billiards/fendo/fendo_polygon.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"

namespace {

using namespace ovk::fendo;

// The macro pastes the type and field names into one getter and one setter, so
// FENDO_FIELD(FendoBall, Mass) defines get_FendoBall_Mass and set_FendoBall_Mass. The setter takes
// its parameter type from the member's own declaration through decltype, so a field that changes
// type needs no edit here. The getter's plain auto drops any reference, so the value is returned
// as a copy.
#define FENDO_FIELD(Type, Field)                         \
  auto get_##Type##_##Field(Type& c) { return c.Field; } \
  void set_##Type##_##Field(Type& c, decltype(Type::Field) v) { c.Field = v; }
// Each pair has to be defined before the bindings below take its address: a FENDO_PROPERTY without
// its FENDO_FIELD line does not compile. Points is left out because its accessors must deal with a
// null list.
FENDO_FIELD(FendoBall, Identifier)
FENDO_FIELD(FendoBall, Mass)
FENDO_FIELD(FendoBall, Radius)
FENDO_FIELD(FendoBall, ModelScaleFactor)
FENDO_FIELD(FendoCue, Identifier)
FENDO_FIELD(FendoCue, Mass)
FENDO_FIELD(FendoCue, Length)
FENDO_FIELD(FendoCue, CueTipRadius)
FENDO_FIELD(FendoCue, ImpactParameters)
FENDO_FIELD(FendoCushion, Identifier)
FENDO_FIELD(FendoCushion, Height)
FENDO_FIELD(FendoCushion, handleRadius)
FENDO_FIELD(FendoHole, Identifier)
FENDO_FIELD(FendoHole, Radius)
FENDO_FIELD(FendoPolygon, Identifier)
FENDO_FIELD(FendoPolygon, DrawMesh)
#undef FENDO_FIELD

// A missing list reads as null.
template <class C>
std::optional<std::vector<engine::Vector3>> getPoints(C& c) {
  // The test comes before the dereference below. A list that was set but holds no points passes it
  // and returns an engaged optional of size 0, so "never set" and "set to nothing" stay distinct.
  if (!c.Points) return std::nullopt;
  // This copies the whole vector. Editing the returned list leaves the component unchanged until
  // the list is assigned back through setPoints.
  return *c.Points;
}
// The list is taken by value so that its storage can be moved into the new array. The component's
// array is replaced as a whole, not edited point by point.
template <class C>
void setPoints(C& c, std::optional<std::vector<engine::Vector3>> points) {
  // The optional is dereferenced only when it holds a list. Without one the field becomes null
  // again, so what getPoints returned as null can be written back unchanged.
  c.Points = points ? ovk::makeArray(std::move(*points)) : nullptr;
}

}  // namespace

// The # operator turns the field name into the script's property name, so the two cannot drift
// apart; this is why handleRadius keeps its small first letter in scripts. The expansion begins
// with a dot and has no semicolon, so it can only stand inside a binding chain.
#define FENDO_PROPERTY(Type, Field, Summary) \
  .property<&get_##Type##_##Field, &set_##Type##_##Field>(#Field, scripting::doc(Summary))

SCRIPT_BINDINGS(table) {
  // Data is given a getter and no setter, so scripts can read it but not assign it. To change what
  // it reports, they set the fields or move the object.
  table.bindClass<FendoBall>("ovk.fendo", "FendoBall")
      .doc("A ball on the table, as a scene component; its object's world position and rotation are the ball's.")
      .base<engine::Behaviour>()
      .addable() FENDO_PROPERTY(FendoBall, Identifier, "The ball number (0 the cue ball).")
          FENDO_PROPERTY(FendoBall, Mass, "The mass in kilograms (0.1555).")
              FENDO_PROPERTY(FendoBall, Radius, "The radius in metres (0.028575).")
                  FENDO_PROPERTY(FendoBall, ModelScaleFactor, "The scale of the ball's model (1).")
      .method<&FendoBall::GetIdentifier>("GetIdentifier", scripting::doc("Returns Identifier."))
      .property<&FendoBall::Data>(
          "Data", scripting::doc("A new Ball of the component's fields at the object's world position and rotation."));

  // ImpactParameters is a whole record and its getter returns a copy. A script that changes one
  // restitution has to assign the record back before the cue sees it.
  table.bindClass<FendoCue>("ovk.fendo", "FendoCue")
      .doc("A cue, as a scene component.")
      .base<engine::Behaviour>()
      .addable() FENDO_PROPERTY(FendoCue, Identifier, "The cue's identifier.")
          FENDO_PROPERTY(FendoCue, Mass, "The mass in kilograms (0.567).")
              FENDO_PROPERTY(FendoCue, Length, "The length in metres (1.4732).")
                  FENDO_PROPERTY(FendoCue, CueTipRadius, "The tip's radius in metres (0.007).")
                      FENDO_PROPERTY(FendoCue, ImpactParameters,
                                     "The tip-to-ball impact law (restitutions 0.75 and 0.75, friction 0.87).")
      .method<&FendoCue::GetIdentifier>("GetIdentifier", scripting::doc("Returns Identifier."))
      .property<&FendoCue::Data>("Data", scripting::doc("A new Cue of the component's fields."));

  // Points goes through the two templates and not the field macro: the generic pair would pass the
  // component's own array pointer, without the copy and the null handling.
  table.bindClass<FendoCushion>("ovk.fendo", "FendoCushion")
      .doc("A cushion polyline, as a scene component: n points make n - 1 cushion segments.")
      .base<engine::Behaviour>()
      .addable() FENDO_PROPERTY(FendoCushion, Identifier, "The cushion's identifier, carried by each of its segments.")
          FENDO_PROPERTY(FendoCushion, Height, "The height of the cushion's contact line above its points, in metres.")
      .property<&getPoints<FendoCushion>, &setPoints<FendoCushion>>(
          "Points", scripting::doc("A copy of the polyline's points; null until set."))
          FENDO_PROPERTY(FendoCushion, handleRadius, "An editing aid (0.01); the module does not read it.")
      .method<&FendoCushion::GetIdentifier>("GetIdentifier", scripting::doc("Returns Identifier."));

  // Only the ball and the cue offer Data; the pocket, the cushion and the outline are read field
  // by field.
  table.bindClass<FendoHole>("ovk.fendo", "FendoHole")
      .doc("A pocket, as a scene component; its object's world position is the pocket's centre.")
      .base<engine::Behaviour>()
      .addable() FENDO_PROPERTY(FendoHole, Identifier, "The pocket's identifier.")
          FENDO_PROPERTY(FendoHole, Radius, "The capture radius in metres.")
      .method<&FendoHole::GetIdentifier>("GetIdentifier", scripting::doc("Returns Identifier."));

  // The same two templates serve this class, since all they ask of a component is a Points member
  // of the same nullable list type as the cushion's.
  table.bindClass<FendoPolygon>("ovk.fendo", "FendoPolygon")
      .doc("An outline of the playing area, as a scene component.")
      .base<engine::Behaviour>()
      .addable() FENDO_PROPERTY(FendoPolygon, Identifier, "The outline's identifier.")
      .property<&getPoints<FendoPolygon>, &setPoints<FendoPolygon>>(
          "Points", scripting::doc("A copy of the outline's points; null until set."))
          FENDO_PROPERTY(FendoPolygon, DrawMesh,
                         "Whether the outline is meant to be drawn; the module does not read it.")
      .method<&FendoPolygon::GetIdentifier>("GetIdentifier", scripting::doc("Returns Identifier."));
}

#undef FENDO_PROPERTY
