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

#define FENDO_FIELD(Type, Field)                         \
  auto get_##Type##_##Field(Type& c) { return c.Field; } \
  void set_##Type##_##Field(Type& c, decltype(Type::Field) v) { c.Field = v; }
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
  if (!c.Points) return std::nullopt;
  return *c.Points;
}
template <class C>
void setPoints(C& c, std::optional<std::vector<engine::Vector3>> points) {
  c.Points = points ? ovk::makeArray(std::move(*points)) : nullptr;
}

}  // namespace

#define FENDO_PROPERTY(Type, Field) .property<&get_##Type##_##Field, &set_##Type##_##Field>(#Field)

SCRIPT_BINDINGS(table) {
  table.bindClass<FendoBall>("ovk.fendo", "FendoBall")
      .base<engine::Behaviour>()
      .addable() FENDO_PROPERTY(FendoBall, Identifier) FENDO_PROPERTY(FendoBall, Mass) FENDO_PROPERTY(FendoBall, Radius)
          FENDO_PROPERTY(FendoBall, ModelScaleFactor)
      .method<&FendoBall::GetIdentifier>("GetIdentifier")
      .property<&FendoBall::Data>("Data");

  table.bindClass<FendoCue>("ovk.fendo", "FendoCue")
      .base<engine::Behaviour>()
      .addable() FENDO_PROPERTY(FendoCue, Identifier) FENDO_PROPERTY(FendoCue, Mass) FENDO_PROPERTY(FendoCue, Length)
          FENDO_PROPERTY(FendoCue, CueTipRadius) FENDO_PROPERTY(FendoCue, ImpactParameters)
      .method<&FendoCue::GetIdentifier>("GetIdentifier")
      .property<&FendoCue::Data>("Data");

  table.bindClass<FendoCushion>("ovk.fendo", "FendoCushion")
      .base<engine::Behaviour>()
      .addable() FENDO_PROPERTY(FendoCushion, Identifier) FENDO_PROPERTY(FendoCushion, Height)
      .property<&getPoints<FendoCushion>, &setPoints<FendoCushion>>("Points") FENDO_PROPERTY(FendoCushion, handleRadius)
      .method<&FendoCushion::GetIdentifier>("GetIdentifier");

  table.bindClass<FendoHole>("ovk.fendo", "FendoHole")
      .base<engine::Behaviour>()
      .addable() FENDO_PROPERTY(FendoHole, Identifier) FENDO_PROPERTY(FendoHole, Radius)
      .method<&FendoHole::GetIdentifier>("GetIdentifier");

  table.bindClass<FendoPolygon>("ovk.fendo", "FendoPolygon")
      .base<engine::Behaviour>()
      .addable() FENDO_PROPERTY(FendoPolygon, Identifier)
      .property<&getPoints<FendoPolygon>, &setPoints<FendoPolygon>>("Points") FENDO_PROPERTY(FendoPolygon, DrawMesh)
      .method<&FendoPolygon::GetIdentifier>("GetIdentifier");
}

#undef FENDO_PROPERTY
