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

bool pointInPoints(std::optional<std::vector<engine::Vector3>> points, const engine::Vector3& point) {
  ovk::Array<engine::Vector3> items;
  if (points) items = ovk::makeArray(std::move(*points));
  return MathUtility::IsPointInPolygon(items, point);
}
bool pointInPolygon(const ovk::objects::Polygon& polygon, const engine::Vector3& point) {
  return MathUtility::IsPointInPolygon(polygon, point);
}

void attachFromPlane(MonoObject* self, std::vector<engine::Vector2> points) {
  scripting::attachNativeValue(self, std::make_shared<Triangulator>(std::move(points)));
}
void attachFromSpace(MonoObject* self, const std::vector<engine::Vector3>& points) {
  scripting::attachNativeValue(self, std::make_shared<Triangulator>(points));
}

void publish(OvkConsole& console, const std::string& msg) { console.Publish(msg); }
void publishAt(OvkConsole& console, int logLevel, const std::string& msg) { console.Publish(logLevel, msg); }
void publishLine(OvkConsoleLog& line, const std::string& data, int level) { line.Publish({data, level}); }

}  // namespace

SCRIPTING_NATIVE_VALUE(std::shared_ptr<ovk::utility::Triangulator>, "ovk.utility", "Triangulator")

SCRIPT_BINDINGS(table) {
  using scripting::MemberOptions;
  table.bindStaticClass("ovk.utility", "MathUtility")
      .staticMethod<&pointInPoints>("IsPointInPolygon", {"points", "point"})
      .staticMethod<&pointInPolygon>("IsPointInPolygon", {"polygon", "point"});
  table.bindClass<Triangulator>("ovk.utility", "Triangulator")
      .staticMethod<&attachFromPlane>("AttachPlane", MemberOptions{"self", "points"}.asInternal())
      .staticMethod<&attachFromSpace>("AttachSpace", MemberOptions{"self", "points"}.asInternal())
      .method<&Triangulator::Triangulate>("Triangulate");
  table.bindClass<FendoBallShadow>("ovk.fendo", "FendoBallShadow")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&FendoBallShadow::Identifier)>("Identifier")
      .property<SCRIPTING_FIELD(&FendoBallShadow::ModelScaleFactor)>("ModelScaleFactor")
      .method<&FendoBallShadow::GetIdentifier>("GetIdentifier")
      .method<&FendoBallShadow::SetPos>("SetPos", {"pos"});
  table.bindClass<OvkConsole>("ovk.console", "OvkConsole")
      .base<engine::Behaviour>()
      .addable()
      .staticMethod<&OvkConsole::GetInstance>("GetInstance")
      .method<&publish>("Publish", {"msg"})
      .method<&publishAt>("Publish", {"logLevel", "msg"})
      .method<&OvkConsole::Show>("Show")
      .method<&OvkConsole::Hide>("Hide")
      .method<&OvkConsole::Toggle>("Toggle")
      .method<&OvkConsole::Dispose>("Dispose");
  table.bindClass<OvkConsoleLog>("ovk.console", "OvkConsoleLog")
      .base<engine::Behaviour>()
      .addable()
      .method<&publishLine>("PublishLine", MemberOptions{"data", "level"}.asInternal());
}
