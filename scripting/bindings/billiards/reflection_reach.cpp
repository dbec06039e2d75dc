// The billiards classes scripts reach without the game's own calls: the point-in-polygon
// test, the triangulator, the ball shadow and the log console.
#include <optional>
#include <vector>

#include "module/billiards/console/ovk_console.h"
#include "module/billiards/console/ovk_console_log.h"
#include "module/billiards/fendo/fendo_ball_shadow.h"
#include "module/billiards/utility/math_utility.h"
#include "module/billiards/utility/triangulator.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"
#include "scripting/bindings/billiards/billiard_values.h"

namespace {

using namespace ovk::fendo;
using ovk::console::OvkConsole;
using ovk::console::OvkConsoleLog;
using ovk::utility::MathUtility;
using ovk::utility::Triangulator;

// Null is not rejected here: items then stays without an array, and the exception promised to
// scripts comes from the polygon test itself.
bool pointInPoints(std::optional<std::vector<engine::Vector3>> points, const engine::Vector3& point) {
  ovk::Array<engine::Vector3> items;
  // An empty list still becomes an array, one of length 0, so it gives false where null throws.
  if (points) items = ovk::makeArray(std::move(*points));
  return MathUtility::IsPointInPolygon(items, point);
}
bool pointInPolygon(const ovk::objects::Polygon& polygon, const engine::Vector3& point) {
  return MathUtility::IsPointInPolygon(polygon, point);
}

// The points are a private copy, so they can be moved into the triangulator.
void attachFromPlane(MonoObject* self, std::vector<engine::Vector2> points) {
  scripting::attachNativeValue(self, std::make_shared<Triangulator>(std::move(points)));
}
// The list is only read here, through a reference, since this constructor takes points in space.
// The two variants are registered under different names, AttachPlane and AttachSpace.
void attachFromSpace(MonoObject* self, const std::vector<engine::Vector3>& points) {
  scripting::attachNativeValue(self, std::make_shared<Triangulator>(points));
}

// Publish is overloaded, so its bare address would be ambiguous as a template argument. These two
// functions each pick one overload, and both are registered under the one script name.
void publish(OvkConsole& console, const std::string& msg) { console.Publish(msg); }
void publishAt(OvkConsole& console, int logLevel, const std::string& msg) { console.Publish(logLevel, msg); }
// The braces build the line's record in the order text, level, which is the reverse of publishAt,
// where the level comes first.
void publishLine(OvkConsoleLog& line, const std::string& data, int level) { line.Publish({data, level}); }

}  // namespace

// The type named here is the shared pointer that both attach functions store in the script object,
// so the three places have to change together.
SCRIPTING_NATIVE_VALUE(std::shared_ptr<ovk::utility::Triangulator>, "ovk.utility", "Triangulator")

SCRIPT_BINDINGS(table) {
  using scripting::MemberOptions;
  // The two overloads share a script name and are told apart by their first parameter. For a
  // square with corners (0, 0) and (2, 2) in x and z, the point (1, 7, 1) is inside: a ray from it
  // crosses the outline once, an odd number, and the y of 7 plays no part.
  table.bindStaticClass("ovk.utility", "MathUtility")
      .doc("The point-in-polygon test of the ball queries.")
      .staticMethod<&pointInPoints>("IsPointInPolygon",
                                    MemberOptions{"points", "point"}.doc(
                                        "Whether the point lies inside the outline by the even-odd rule in the x-z "
                                        "plane (y is ignored); false for no points, NullReferenceException "
                                        "for null."))
      .staticMethod<&pointInPolygon>("IsPointInPolygon",
                                     MemberOptions{"polygon", "point"}.doc(
                                         "Whether the point lies inside the polygon's outline (even-odd rule, x-z "
                                         "plane)."));
  // The result is a flat list that is read in threes, each number being a position in the points
  // given to Attach. A simple outline of 5 points with no three on one line splits into 3
  // triangles and so gives 9 indexes.
  table.bindClass<Triangulator>("ovk.utility", "Triangulator")
      .doc("Splits a simple outline into triangles by ear clipping.")
      .staticMethod<&attachFromPlane>("AttachPlane", MemberOptions{"self", "points"}.asInternal())
      .staticMethod<&attachFromSpace>("AttachSpace", MemberOptions{"self", "points"}.asInternal())
      .method<&Triangulator::Triangulate>(
          "Triangulate",
          scripting::doc("The triangles as point indexes, three per triangle; empty for fewer than three "
                         "points or points on one line."));
  // The two fields are bound straight from their member pointers, so they need no accessor
  // functions of their own.
  table.bindClass<FendoBallShadow>("ovk.fendo", "FendoBallShadow")
      .doc("A ball's shadow, as a scene component that the game moves with its ball.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&FendoBallShadow::Identifier)>("Identifier",
                                                               scripting::doc("The number of the shadow's ball."))
      .property<SCRIPTING_FIELD(&FendoBallShadow::ModelScaleFactor)>(
          "ModelScaleFactor", scripting::doc("The scale of the shadow's model (1)."))
      .method<&FendoBallShadow::GetIdentifier>("GetIdentifier", scripting::doc("Returns Identifier."))
      .method<&FendoBallShadow::SetPos>("SetPos",
                                        MemberOptions{"pos"}.doc("Moves the shadow's object to the position."));
  // Publishing only queues a line, and the queue is emptied while the panel is visible, from the
  // next frame on. A Hide right after Publish therefore leaves the line waiting for the next Show,
  // and a Dispose in between discards it for good.
  table.bindClass<OvkConsole>("ovk.console", "OvkConsole")
      .doc(
          "The in-game log console: a scrolling panel showing every message of the engine log, newest last, at "
          "most 100 lines. One console lives for the process; a second one destroys its own object.")
      .base<engine::Behaviour>()
      .addable()
      .staticMethod<&OvkConsole::GetInstance>(
          "GetInstance",
          scripting::doc("The console: the known one, else one found in the loaded scenes, else a new one "
                         "made from the built-in resource \"OvkConsole\"."))
      .method<&publish>("Publish", MemberOptions{"msg"}.doc("Publish(0, msg): a normal line."))
      .method<&publishAt>("Publish", MemberOptions{"logLevel", "msg"}.doc(
                                         "Queues a line of the level (0 normal, -1 error) and shows the console; lines "
                                         "are added while it is visible, from the next frame on."))
      .method<&OvkConsole::Show>("Show", scripting::doc("Shows the panel; queued lines appear from the next frame."))
      .method<&OvkConsole::Hide>("Hide", scripting::doc("Hides the panel; new lines wait until it is shown."))
      .method<&OvkConsole::Toggle>("Toggle", scripting::doc("Hides the panel when shown, else shows it."))
      .method<&OvkConsole::Dispose>("Dispose",
                                    scripting::doc("Destroys every line shown and forgets the lines still queued."));
  // The text and the level cross as two plain arguments and publishLine joins them into the line's
  // record, so this binding needs no script type for that record.
  table.bindClass<OvkConsoleLog>("ovk.console", "OvkConsoleLog")
      .doc("One line of the log console.")
      .base<engine::Behaviour>()
      .addable()
      .method<&publishLine>("PublishLine", MemberOptions{"data", "level"}.asInternal());
}
