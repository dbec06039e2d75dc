// The billiards questions of the scripts' global Util class. A script passes its arrays by
// value, so a ball query's identifiers are collected at the call, from the balls as they
// were passed.
#include <vector>

#include "module/billiards/util_billiards.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"

namespace {

using Event = ovk::solvers::PhysicsSolver::Event;
using ovk::objects::Ball;

Event physicsSolverEvent(const std::vector<Event>& events, const std::function<bool(Event)>& predicate) {
  return UtilBilliards::GetPhysicsSolverEvent(std::span<const Event>(events),
                                              [&](const Event& e) { return predicate(e); });
}

int distinctCushionHitNum(const std::vector<Event>& events) {
  return UtilBilliards::GetDistinctCushionHitNum(std::span<const Event>(events));
}

std::vector<int> collect(const ovk::BallIdSequence& sequence) {
  std::vector<int> ids;
  for (int id : sequence) ids.push_back(id);
  return ids;
}

std::vector<int> pocketedBalls(const std::vector<Ball>& balls) {
  return collect(UtilBilliards::GetPocketedBalls(ovk::makeArray(balls)));
}

std::vector<int> ballsOutside(const ovk::objects::Polygon& polygon, const std::vector<Ball>& balls) {
  return collect(UtilBilliards::GetBallsOutsidePolygon(polygon, ovk::makeArray(balls)));
}

std::vector<int> ballsInside(const ovk::objects::Polygon& polygon, const std::vector<Ball>& balls) {
  return collect(UtilBilliards::GetBallsInsidePolygon(polygon, ovk::makeArray(balls)));
}

bool containsItem(const std::vector<int>& list, int itemId) {
  return UtilBilliards::ContainsItem(std::span<const int>(list), itemId);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStaticClass("", "Util")
      .staticMethod<&physicsSolverEvent>("GetPhysicsSolverEvent", {"events", "predicate"})
      .staticMethod<&distinctCushionHitNum>("GetDistinctCushionHitNum", {"events"})
      .staticMethod<&pocketedBalls>("GetPocketedBalls", {"balls"})
      .staticMethod<&ballsOutside>("GetBallsOutsidePolygon", {"polygon", "balls"})
      .staticMethod<&ballsInside>("GetBallsInsidePolygon", {"polygon", "balls"})
      .staticMethod<&containsItem>("ContainsItem", {"list", "itemId"});
}
