#include "module/framework/util.h"

#include <algorithm>
#include <cmath>

void Util::StartCoroutine(std::shared_ptr<engine::IEnumerator> routine) {
  StartCoro(std::move(routine));
}

engine::RoutineHandle Util::StartCoro(std::shared_ptr<engine::IEnumerator> routine) {
  engine::Behaviour* host = routineHost.tryGet();
  if (!host) return {};
  std::erase_if(started_, [](const Started& s) { return !s.handle.running(); });
  std::weak_ptr<engine::IEnumerator> watched = routine;
  engine::RoutineHandle handle = host->StartCoroutine(std::move(routine));
  if (handle.running()) started_.push_back({std::move(watched), handle});
  return handle;
}

void Util::StopCoroutine(const engine::RoutineHandle& handle) {
  if (engine::Behaviour* host = routineHost.tryGet()) host->StopCoroutine(handle);
}

void Util::StopCoroutine(const std::shared_ptr<engine::IEnumerator>& routine) {
  engine::Behaviour* host = routineHost.tryGet();
  if (!host || !routine) return;
  for (const Started& s : started_)
    if (s.routine.lock() == routine) host->StopCoroutine(s.handle);
}

float Util::ComputeAngleInVector3(const engine::Vector3& from, const engine::Vector3& to) {
  float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (static_cast<double>(d) < 1e-15) return 0.0f;
  float c = std::clamp(engine::Vector3::Dot(from, to) / d, -1.0f, 1.0f);
  // The managed runtime takes the arc cosine in double and narrows the result.
  return static_cast<float>(std::acos(static_cast<double>(c))) * 57.29578f;
}
