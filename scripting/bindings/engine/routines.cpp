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
int priority(const engine::AsyncOperation& operation) { return operation.priority; }
void setPriority(engine::AsyncOperation& operation, int value) { operation.priority = value; }
bool allowSceneActivation(const engine::AsyncOperation& operation) { return operation.allowSceneActivation; }
void setAllowSceneActivation(engine::AsyncOperation& operation, bool value) { operation.allowSceneActivation = value; }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindManagedClass("Engine", "NativeValue")
      .staticMethod<&releaseNative>("ReleaseNative", scripting::internalMember());

  table.bindClass<engine::Behaviour>("Engine", "Behaviour")
      .method<&startCoroutine>("StartCoroutine", {"routine"})
      .method<&stopCoroutine>("StopCoroutine", {"routine"})
      .method<&engine::Behaviour::StopAllCoroutines>("StopAllCoroutines");

  table.bindClass<engine::AsyncOperation>("Engine", "AsyncOperation")
      .property<&isDone>("isDone")
      .property<&progress>("progress")
      .property<&priority, &setPriority>("priority")
      .property<&allowSceneActivation, &setAllowSceneActivation>("allowSceneActivation");
}
