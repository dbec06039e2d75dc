// Util's native members: routines on the live game manager, the vector angle, texture
// measures and the pointer-input wrappers. The reference-clearing helpers and the object
// measure by serialisation are the facade's.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/image/texture2d.h"
#include "module/framework/util.h"
#include "scripting/adaptors/coroutine_adapter.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/engine/routine_values.h"

namespace {

using scripting::MemberOptions;

// The enumerators scripts started through Util, so that one can be stopped by the script
// object it was started from.
std::vector<std::weak_ptr<CoroutineAdapter::Adaptor>>& startedRoutines() {
  static std::vector<std::weak_ptr<CoroutineAdapter::Adaptor>> started;
  return started;
}

std::shared_ptr<CoroutineAdapter::Adaptor> adapt(scripting::ScriptEnumerator routine) {
  if (!routine.object) throw engine::ArgumentNullException(engine::ParamName("routine"));
  auto domain = scripting::currentDomainOrThrow().shared_from_this();
  auto adaptor = CoroutineAdapter::CreateCLRInstance(std::move(domain), routine.object);
  auto& started = startedRoutines();
  std::erase_if(started, [](const auto& entry) { return entry.expired(); });
  started.push_back(adaptor);
  return adaptor;
}

void startCoroutine(scripting::ScriptEnumerator routine) { Util::StartCoroutine(adapt(routine)); }
// Null, not an empty handle, when no routine host is there to run it.
MonoObject* startCoro(scripting::ScriptEnumerator routine) {
  engine::RoutineHandle handle = Util::StartCoro(adapt(routine));
  if (!handle.valid()) return nullptr;
  return scripting::Marshal<engine::RoutineHandle>::toIcall(handle);
}
void stopCoroutineHandle(engine::RoutineHandle handle) { Util::StopCoroutine(handle); }
void stopCoroutineRoutine(scripting::ScriptEnumerator routine) {
  if (!routine.object) return;
  for (const auto& entry : startedRoutines()) {
    std::shared_ptr<CoroutineAdapter::Adaptor> adaptor = entry.lock();
    if (adaptor && adaptor->ILInstance() == routine.object) {
      Util::StopCoroutine(std::shared_ptr<engine::IEnumerator>(adaptor));
      return;
    }
  }
}

// By method name: the routine host's own routine methods (the game manager has none).
void startCoroutineNamed(const std::string& ie) { Util::StartCoroutine(ie); }
void stopCoroutineNamed(const std::string& ie) { Util::StopCoroutine(ie); }

std::vector<std::uint8_t> rawTextureData(engine::Texture2D* texture) { return Util::GetRawTextureData(texture); }
std::int64_t textureMemory(engine::Texture2D* texture) { return Util::GetRuntimeMemorySizeLongTextureData(texture); }
std::string pngBase64(engine::Texture2D* texture) { return Util::PngByteArratToString(texture); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindStaticClass("", "Util")
      .staticMethod<&startCoroutine>("StartCoroutine", {"routine"})
      .staticMethod<&startCoro>("StartCoro", MemberOptions{"routine"}.withResultType("global::Engine.Coroutine"))
      .staticMethod<&stopCoroutineHandle>("StopCoroutine", {"handle"})
      .staticMethod<&stopCoroutineRoutine>("StopCoroutine", {"routine"})
      .staticMethod<&startCoroutineNamed>("StartCoroutine", {"ie"})
      .staticMethod<&stopCoroutineNamed>("StopCoroutine", {"ie"})
      .staticMethod<&Util::ComputeAngleInVector3>("ComputeAngleInVector3", {"from", "to"})
      .staticMethod<&rawTextureData>("GetRawTextureData", {"texture"})
      .staticMethod<&textureMemory>("GetRuntimeMemorySizeLongTextureData", {"texture"})
      .staticMethod<&pngBase64>("PngByteArratToString", {"texture"})
      .staticMethod<&Util::SetMultTouchEnable>("SetMultTouchEnable", {"isEnable"})
      .staticMethod<&Util::GetMouseButton>("GetMouseButton", {"index"})
      .staticMethod<&Util::GetMousePosition>("GetMousePosition");
}
