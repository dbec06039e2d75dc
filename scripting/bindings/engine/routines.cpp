// Routines on the script side: script enumerators started on a component, waits, and the
// native values behind Engine.Coroutine and Engine.AsyncOperation.
#include "engine/core/component.h"
#include "scripting/adaptors/coroutine_adapter.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/engine/routine_values.h"

namespace {

using Operation = std::shared_ptr<engine::AsyncOperation>;

engine::RoutineHandle startCoroutine(engine::Behaviour& owner, scripting::ScriptEnumerator routine) {
  if (!routine.object) throw engine::ArgumentNullException(engine::ParamName("routine"));
  auto domain = scripting::currentDomainOrThrow().shared_from_this();
  return owner.StartCoroutine(CoroutineAdapter::CreateCLRInstance(std::move(domain), routine.object));
}
void stopCoroutine(engine::Behaviour& owner, engine::RoutineHandle routine) { owner.StopCoroutine(routine); }
void releaseNative(MonoObject* scriptObject) { scripting::releaseNativeValue(scriptObject); }

bool isDone(const engine::AsyncOperation& operation) { return operation.isDone(); }
float progress(const engine::AsyncOperation& operation) { return operation.progress(); }
// priority and allowSceneActivation are plain fields of the operation, so each needs a reader and
// a writer here. isDone and progress are methods of the operation and are bound for reading only.
int priority(const engine::AsyncOperation& operation) { return operation.priority; }
void setPriority(engine::AsyncOperation& operation, int value) { operation.priority = value; }
bool allowSceneActivation(const engine::AsyncOperation& operation) { return operation.allowSceneActivation; }
void setAllowSceneActivation(engine::AsyncOperation& operation, bool value) { operation.allowSceneActivation = value; }

}  // namespace

SCRIPT_BINDINGS(table) {
  using scripting::doc;
  using scripting::MemberOptions;
  table.bindManagedClass("Engine", "NativeValue")
      .doc("The base of script objects that own a native value (a record, a curve, a JSON value); the value is "
           "released with the script object.")
      .staticMethod<&releaseNative>("ReleaseNative", scripting::internalMember());

  table.bindClass<engine::Behaviour>("Engine", "Behaviour")
      .method<&startCoroutine>(
          "StartCoroutine",
          MemberOptions{"routine"}.doc(
              "Runs the enumerator as a routine on this component, at once up to its first yield, and returns it. "
              "What it yields says when it resumes: null or any other value the next frame, a WaitForSeconds after "
              "that game time, a WaitForEndOfFrame at the frame's end, another enumerator, Coroutine or "
              "AsyncOperation once that ends. Null throws ArgumentNullException."))
      .method<&stopCoroutine>("StopCoroutine",
                              MemberOptions{"routine"}.doc("Stops a routine this component started."))
      .method<&engine::Behaviour::StopAllCoroutines>("StopAllCoroutines",
                                                     doc("Stops every routine this component started."));

  table.bindClass<engine::AsyncOperation>("Engine", "AsyncOperation")
      .doc("An operation that completes in a later frame (a bundle load, a web request, a scene load); yield it from "
           "a routine to wait for it.")
      .property<&isDone>("isDone", doc("True once it has completed."))
      .property<&progress>("progress", doc("How far it is, from 0 to 1."))
      .property<&priority, &setPriority>("priority", doc("A priority hint; the engine keeps it but does not use it."))
      .property<&allowSceneActivation, &setAllowSceneActivation>(
          "allowSceneActivation",
          doc("For a scene load: while false, the load stops at progress 0.9 and the scene is not shown; true at "
              "start."));
}
