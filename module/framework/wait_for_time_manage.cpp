/*
 * Calls an action once after a pause, by holding it in a routine that this component runs.
 */
#include "module/framework/wait_for_time_manage.h"

#include "engine/core/exception.h"
#include "engine/core/routine.h"

namespace Manager {
namespace {

engine::Routine waitThenCall(float time, std::function<void()> func) {
  co_yield engine::WaitForSeconds(time);
  // An empty action is noticed only after the wait, inside the routine, not in SetWaitForTime.
  if (!func) throw engine::NullReferenceException("WaitForTimeManage: the action is missing");
  func();
}

}  // namespace

WaitForTimeManage::WaitForTimeManage() { Instance = engine::Ref<WaitForTimeManage>(this); }

void WaitForTimeManage::SetWaitForTime(float time, std::function<void()> func) {
  StartCoroutine(waitThenCall(time, std::move(func)));
}

}  // namespace Manager
