// The billiards questions of the scripts' global Util class. The ball queries are walked on
// the script side (the facade's sequences read the script's array as it is when walked); each
// ball is judged here by the module's own query, so both sides answer alike.
#include <functional>
#include <memory>
#include <vector>

#include "module/billiards/util_billiards.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/billiards/billiard_values.h"
#include "scripting/bindings/engine/native_buffer.h"

namespace {

using Event = ovk::solvers::PhysicsSolver::Event;
using engine_bindings::NativeBuffer;
using ovk::objects::Ball;
using scripting::MemberOptions;

Event physicsSolverEvent(const std::vector<Event>& events, const std::function<bool(Event)>& predicate) {
  if (!predicate) engine::throwNullReference();
  return UtilBilliards::GetPhysicsSolverEvent(std::span<const Event>(events),
                                              [&](const Event& e) { return predicate(e); });
}
// Over every entry of a job's event buffer. The script's predicate runs between entries and
// may dispose the buffer, so the entries are taken first: the walk never reads freed memory.
Event physicsSolverEventIn(const std::shared_ptr<NativeBuffer>& events, const std::function<bool(Event)>& predicate) {
  return physicsSolverEvent(engine_bindings::arrayOf<Event>(events).ToArray(), predicate);
}

int distinctCushionHitNum(const std::vector<Event>& events) {
  return UtilBilliards::GetDistinctCushionHitNum(std::span<const Event>(events));
}
int distinctCushionHitNumIn(const std::shared_ptr<NativeBuffer>& events) {
  const engine::NativeArray<Event> buffer = engine_bindings::arrayOf<Event>(events);
  return engine_bindings::whileHeld([&] { return UtilBilliards::GetDistinctCushionHitNum(buffer); }, buffer);
}

// The facade's query numbers.
enum BallQuery { kPocketed = 0, kOutside = 1, kInside = 2 };

// Whether the module's query keeps the ball: the query over an array of that ball alone.
bool ballPasses(int query, const ovk::objects::Polygon& polygon, const Ball& ball) {
  const auto one = ovk::makeArray(std::vector<Ball>{ball});
  switch (query) {
    case kPocketed:
      return !UtilBilliards::GetPocketedBalls(one).ToList().empty();
    case kOutside:
      return !UtilBilliards::GetBallsOutsidePolygon(polygon, one).ToList().empty();
    case kInside:
      return !UtilBilliards::GetBallsInsidePolygon(polygon, one).ToList().empty();
    default:
      throw engine::ArgumentOutOfRangeException(engine::ParamName("query"));
  }
}

bool containsItem(const std::vector<int>& list, int itemId) {
  return UtilBilliards::ContainsItem(std::span<const int>(list), itemId);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStaticClass("", "Util")
      .staticMethod<&physicsSolverEvent>(
          "GetPhysicsSolverEvent",
          MemberOptions{"events", "predicate"}.doc(
              "The first event for which the predicate is true, or the empty event (every field 0, Type None)."))
      .staticMethod<&physicsSolverEventIn>("GetPhysicsSolverEventIn", MemberOptions{"events", "predicate"}.asInternal())
      .staticMethod<&distinctCushionHitNum>(
          "GetDistinctCushionHitNum",
          MemberOptions{"events"}.doc("How many different balls (by BallIndex) hit a cushion: CushionCollision events, "
                                      "leaving out one of ball index 0 against segment index 0."))
      .staticMethod<&distinctCushionHitNumIn>("GetDistinctCushionHitNumIn", MemberOptions{"events"}.asInternal())
      .staticMethod<&ballPasses>("BallPasses", MemberOptions{"query", "polygon", "ball"}.asInternal())
      .staticMethod<&containsItem>("ContainsItemIn", MemberOptions{"list", "itemId"}.asInternal());
}
