#include "module/framework/util.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/image/texture2d.h"
#include "engine/input/input.h"

namespace {

const engine::Texture2D& textureOrThrow(const engine::Texture2D* texture) {
  if (!texture) throw engine::NullReferenceException("Object reference not set to an instance of an object.");
  return *texture;
}

std::string base64(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    std::uint32_t n = (std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
    out += kDigits[(n >> 18) & 63];
    out += kDigits[(n >> 12) & 63];
    out += kDigits[(n >> 6) & 63];
    out += kDigits[n & 63];
  }
  if (std::size_t rest = bytes.size() - i) {
    std::uint32_t n = std::uint32_t(bytes[i]) << 16;
    if (rest == 2) n |= std::uint32_t(bytes[i + 1]) << 8;
    out += kDigits[(n >> 18) & 63];
    out += kDigits[(n >> 12) & 63];
    out += rest == 2 ? kDigits[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

}  // namespace

void Util::StartCoroutine(std::shared_ptr<engine::IEnumerator> routine) { StartCoro(std::move(routine)); }

engine::RoutineHandle Util::StartCoro(std::shared_ptr<engine::IEnumerator> routine) {
  engine::Behaviour* host = routineHost.tryGet();
  if (!host) return {};
  return start(*host, std::move(routine), {});
}

engine::RoutineHandle Util::start(engine::Behaviour& host, std::shared_ptr<engine::IEnumerator> routine,
                                  std::string methodName) {
  // Finished routines are dropped here, the only place where the list shrinks.
  std::erase_if(started_, [](const Started& s) { return !s.handle.running(); });
  // Taken before the move below empties routine; being weak, it does not keep the enumerator
  // alive.
  std::weak_ptr<engine::IEnumerator> watched = routine;
  engine::RoutineHandle handle = host.StartCoroutine(std::move(routine));
  if (handle.running()) started_.push_back({std::move(watched), handle, std::move(methodName)});
  return handle;
}

void Util::StartCoroutine(const std::string& ie) {
  engine::Behaviour* host = routineHost.tryGet();
  if (!host) return;
  auto* methods = dynamic_cast<RoutineMethods*>(host);
  std::shared_ptr<engine::IEnumerator> routine = methods ? methods->RoutineNamed(ie) : nullptr;
  if (!routine) {
    engine::Debug::LogError("Coroutine '" + ie + "' couldn't be started: the routine host '" + host->name() +
                            "' has no routine method of that name.");
    return;
  }
  start(*host, std::move(routine), ie);
}

void Util::StopCoroutine(const std::string& ie) {
  engine::Behaviour* host = routineHost.tryGet();
  if (!host) return;
  // The empty-name test keeps routines that were started as objects out of reach of
  // StopCoroutine("").
  for (const Started& s : started_)
    if (!s.methodName.empty() && s.methodName == ie) host->StopCoroutine(s.handle);
}

void Util::StopCoroutine(const engine::RoutineHandle& handle) {
  if (engine::Behaviour* host = routineHost.tryGet()) host->StopCoroutine(handle);
}

void Util::StopCoroutine(const std::shared_ptr<engine::IEnumerator>& routine) {
  engine::Behaviour* host = routineHost.tryGet();
  // A null routine must be turned away, since lock() on an expired record also yields null and
  // would match it.
  if (!host || !routine) return;
  for (const Started& s : started_)
    if (s.routine.lock() == routine) host->StopCoroutine(s.handle);
}

float Util::ComputeAngleInVector3(const engine::Vector3& from, const engine::Vector3& to) {
  float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (static_cast<double>(d) < 1e-15) return 0.0f;
  // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. For (1, 0,
  // 0) and (0, 2, 0), d is 2 and c is 0, so the result is 90 degrees.
  float c = std::clamp(engine::Vector3::Dot(from, to) / d, -1.0f, 1.0f);
  // The managed runtime takes the arc cosine in double and narrows the result.
  return static_cast<float>(std::acos(static_cast<double>(c))) * 57.29578f;
}

std::vector<std::uint8_t> Util::GetRawTextureData(const engine::Texture2D* texture) {
  return textureOrThrow(texture).GetRawTextureData();
}

std::int64_t Util::GetRuntimeMemorySizeLongTextureData(const engine::Texture2D* texture) {
  return static_cast<std::int64_t>(textureOrThrow(texture).GetRawTextureData().size());
}

std::string Util::PngByteArratToString(const engine::Texture2D* texture) {
  return base64(textureOrThrow(texture).EncodeToPNG());
}

void Util::SetMultTouchEnable(bool isEnable) { engine::Input::setMultiTouchEnabled(isEnable); }

bool Util::GetMouseButton(int index) { return engine::Input::GetMouseButton(index); }

engine::Vector3 Util::GetMousePosition() { return engine::Input::mousePosition(); }
