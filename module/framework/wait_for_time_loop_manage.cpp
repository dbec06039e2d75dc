#include "module/framework/wait_for_time_loop_manage.h"

#include "engine/core/exception.h"
#include "engine/core/routine.h"

namespace Manager {
namespace {

void callAction(const WaitForTimeLoopManage::Action& action) {
  if (!action) throw engine::NullReferenceException("WaitForTimeLoopManage: the action is missing");
  action();
}

engine::Routine playActions(float time, WaitForTimeLoopManage::ActionSource func, WaitForTimeLoopManage::Action finsh) {
  if (func.count) {
    // The length is read before every action, so appended actions run too. Each action is
    // copied out first: it may append to the list it came from.
    for (std::size_t i = 0; i < func.count(); ++i) {
      WaitForTimeLoopManage::Action action = func.at(i);
      callAction(action);
      co_yield engine::WaitForSeconds(time);
    }
  }
  callAction(finsh);
}

}  // namespace

void WaitForTimeLoopManage::Play(float time, std::shared_ptr<ActionList> func, Action finsh) {
  ActionSource source;
  if (func) {
    source.count = [func] { return func->size(); };
    source.at = [func](std::size_t i) { return (*func)[i]; };
  }
  Play(time, std::move(source), std::move(finsh));
}

void WaitForTimeLoopManage::Play(float time, ActionSource func, Action finsh) {
  StartCoroutine(playActions(time, std::move(func), std::move(finsh)));
}

}  // namespace Manager
