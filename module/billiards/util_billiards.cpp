#include "module/billiards/util_billiards.h"

#include <algorithm>
#include <vector>

#include "engine/jobs/job.h"
#include "module/billiards/utility/math_utility.h"

using ovk::objects::Ball;
using EventType = ovk::solvers::PhysicsSolver::EventType;

namespace {

bool centreInside(const ovk::objects::Polygon& polygon, const Ball& ball) {
  const engine::Vector3 centre{static_cast<float>(ball.Position.x), static_cast<float>(ball.Position.y),
                               static_cast<float>(ball.Position.z)};
  return ovk::utility::MathUtility::IsPointInPolygon(polygon, centre);
}

}  // namespace

void UtilBilliards::DoScheduleComplete(const ovk::solvers::PhysicsJob& job) {
  // The worker runs the caller's job rather than a copy: the caller waits, and a batch changes
  // only the buffers a copy would share, so the result is the same. A copy per batch would
  // make the worker fetch the copy and every buffer's shared count afresh from this thread,
  // which on a busy machine cost a tenth of the batch.
  engine::JobSystem::RunAndWait<&ovk::solvers::PhysicsJob::Run>(job);
}

UtilBilliards::Event UtilBilliards::GetPhysicsSolverEvent(std::span<const Event> events, const EventTest& predicate) {
  if (!predicate) engine::throwNullReference();
  for (const Event& e : events) {
    if (predicate(e)) return e;
  }
  return Event{};
}

UtilBilliards::Event UtilBilliards::GetPhysicsSolverEvent(const engine::NativeArray<Event>& events,
                                                          const EventTest& predicate) {
  return GetPhysicsSolverEvent(std::span<const Event>(events.AsSpan()), predicate);
}

int UtilBilliards::GetDistinctCushionHitNum(std::span<const Event> events) {
  std::vector<std::int32_t> balls;
  for (const Event& e : events) {
    if (e.Type != EventType::CushionCollision) continue;
    // Ball 0 therefore counts only through an event whose OtherIndex is not 0: the pairs (0,0),
    // (5,0), (5,2) give 1, and adding (0,3) gives 2.
    if (e.BallIndex == 0 && e.OtherIndex == 0) continue;
    if (std::find(balls.begin(), balls.end(), e.BallIndex) == balls.end()) {
      balls.push_back(e.BallIndex);
    }
  }
  return static_cast<int>(balls.size());
}

int UtilBilliards::GetDistinctCushionHitNum(const engine::NativeArray<Event>& events) {
  return GetDistinctCushionHitNum(std::span<const Event>(events.AsSpan()));
}

ovk::BallIdSequence UtilBilliards::GetPocketedBalls(const ovk::Array<Ball>& balls) {
  return ovk::BallIdSequence(balls, [](const Ball& ball) { return ball.State == Ball::StateType::Pocketed; });
}

ovk::BallIdSequence UtilBilliards::GetBallsOutsidePolygon(const ovk::objects::Polygon& polygon,
                                                          const ovk::Array<Ball>& balls) {
  return ovk::BallIdSequence(balls, [polygon](const Ball& ball) { return !centreInside(polygon, ball); });
}

ovk::BallIdSequence UtilBilliards::GetBallsInsidePolygon(const ovk::objects::Polygon& polygon,
                                                         const ovk::Array<Ball>& balls) {
  return ovk::BallIdSequence(balls, [polygon](const Ball& ball) { return centreInside(polygon, ball); });
}

bool UtilBilliards::ContainsItem(const ovk::BallIdSequence& list, int itemId) {
  for (int id : list) {
    if (id == itemId) return true;
  }
  return false;
}

bool UtilBilliards::ContainsItem(std::span<const int> list, int itemId) {
  return std::find(list.begin(), list.end(), itemId) != list.end();
}
