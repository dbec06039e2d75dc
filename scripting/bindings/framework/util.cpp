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
  // Created on the first call and kept for the life of the program; adapt adds to it and
  // stopCoroutineRoutine searches it. The entries are weak, so being listed here does not keep a
  // finished routine's adaptor alive.
  static std::vector<std::weak_ptr<CoroutineAdapter::Adaptor>> started;
  return started;
}

std::shared_ptr<CoroutineAdapter::Adaptor> adapt(scripting::ScriptEnumerator routine) {
  // Refused before anything is created or listed. Stopping is more lenient: stopCoroutineRoutine
  // returns quietly on a null object.
  if (!routine.object) throw engine::ArgumentNullException(engine::ParamName("routine"));
  // The adaptor gets shared ownership of the script domain, so the domain object cannot go away
  // while the adaptor still holds it. shared_from_this requires that the domain is already owned
  // by a shared_ptr.
  auto domain = scripting::currentDomainOrThrow().shared_from_this();
  auto adaptor = CoroutineAdapter::CreateCLRInstance(std::move(domain), routine.object);
  auto& started = startedRoutines();
  // Dead entries are swept on each start, as nothing else removes them. With [expired, live] in
  // the list, the sweep leaves [live] and the next line makes it [live, new], so the list does not
  // grow with the number of routines ever started.
  std::erase_if(started, [](const auto& entry) { return entry.expired(); });
  // Listed before the caller passes the adaptor to Util, so a routine that stops itself during its
  // very first step is already found here.
  started.push_back(adaptor);
  return adaptor;
}

// The wrappers around StartCoroutine and StopCoroutine carry different names because a binding
// needs the address of exactly one function, and the bare name of an overloaded Util function
// would not say which one is meant.
void startCoroutine(scripting::ScriptEnumerator routine) { Util::StartCoroutine(adapt(routine)); }
// Null, not an empty handle, when no routine host is there to run it.
MonoObject* startCoro(scripting::ScriptEnumerator routine) {
  engine::RoutineHandle handle = Util::StartCoro(adapt(routine));
  if (!handle.valid()) return nullptr;
  // Converted by hand, since the function returns MonoObject* in order to be able to return null.
  // For the same reason the binding has to name the script type with withResultType.
  return scripting::Marshal<engine::RoutineHandle>::toIcall(handle);
}
void stopCoroutineHandle(engine::RoutineHandle handle) { Util::StopCoroutine(handle); }
void stopCoroutineRoutine(scripting::ScriptEnumerator routine) {
  if (!routine.object) return;
  // Entries stand in the order they were started, and the first live match ends the search.
  for (const auto& entry : startedRoutines()) {
    std::shared_ptr<CoroutineAdapter::Adaptor> adaptor = entry.lock();
    // Compares object identity, not content: another enumerator made by the same script method
    // does not match. The locked pointer keeps the adaptor alive through the comparison and the
    // stop call.
    if (adaptor && adaptor->ILInstance() == routine.object) {
      // Hands Util the very adaptor that the start call was given, not a new one around the same
      // script object. The explicit conversion to IEnumerator selects the overload that takes a
      // routine.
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
  // StartCoroutine and StopCoroutine are each bound several times under one script name, and the
  // script compiler picks by argument type: an enumerator or a method name to start, and a handle,
  // an enumerator or a method name to stop. StartCoro has its own name because overloads cannot
  // differ by return type alone.
  table.bindStaticClass("", "Util")
      .staticMethod<&startCoroutine>(
          "StartCoroutine", MemberOptions{"routine"}.doc("Runs the routine on the live game manager; it ends with the "
                                                         "game. Nothing without a game manager."))
      .staticMethod<&startCoro>("StartCoro", MemberOptions{"routine"}
                                                 .withResultType("global::Engine.Coroutine")
                                                 .doc("Runs the routine on the live game manager and returns its "
                                                      "handle for StopCoroutine; null without a game manager."))
      .staticMethod<&stopCoroutineHandle>(
          "StopCoroutine", MemberOptions{"handle"}.doc("Stops the routine StartCoro returned this handle for."))
      .staticMethod<&stopCoroutineRoutine>(
          "StopCoroutine", MemberOptions{"routine"}.doc("Stops the routine started through Util from this very "
                                                        "object; null or one never started does nothing."))
      .staticMethod<&startCoroutineNamed>(
          "StartCoroutine", MemberOptions{"ie"}.doc("Starts the game manager's own routine method of that name; it has "
                                                    "none, so this only logs an error."))
      .staticMethod<&stopCoroutineNamed>(
          "StopCoroutine", MemberOptions{"ie"}.doc("Stops the game manager's routines started by that method name."))
      .staticMethod<&Util::ComputeAngleInVector3>(
          "ComputeAngleInVector3", MemberOptions{"from", "to"}.doc("The unsigned angle between the vectors, in "
                                                                   "degrees (0 to 180); 0 when one is zero."))
      .staticMethod<&rawTextureData>("GetRawTextureData",
                                     MemberOptions{"texture"}.doc("The texture's raw pixel bytes, as its format stores "
                                                                  "them."))
      .staticMethod<&textureMemory>("GetRuntimeMemorySizeLongTextureData",
                                    MemberOptions{"texture"}.doc("The bytes of memory the texture "
                                                                 "uses, by the engine's measure."))
      .staticMethod<&pngBase64>("PngByteArratToString",
                                MemberOptions{"texture"}.doc("The texture encoded as PNG, in standard Base64."))
      .staticMethod<&Util::SetMultTouchEnable>(
          "SetMultTouchEnable", MemberOptions{"isEnable"}.doc("Switches multi-touch input on or off; off, only the "
                                                              "first finger is reported."))
      .staticMethod<&Util::GetMouseButton>(
          "GetMouseButton", MemberOptions{"index"}.doc("Whether the pointer button is held (0 the primary one; "
                                                       "buttons outside 0 to 6 read as not held)."))
      .staticMethod<&Util::GetMousePosition>("GetMousePosition",
                                             scripting::doc("The pointer's position in screen pixels; z is 0."));
}
