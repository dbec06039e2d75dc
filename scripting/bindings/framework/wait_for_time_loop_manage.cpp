// Manager.WaitForTimeManage and WaitForTimeLoopManage: delayed actions and a list of actions
// played one after another on the component's routines. A script's list is read live,
// through its length and elements, so that actions it appends while the list plays run too
// (scripting/facade/Framework/WaitForTime.cs).
#include <algorithm>

#include "module/framework/wait_for_time_loop_manage.h"
#include "module/framework/wait_for_time_manage.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

namespace {

using Manager::WaitForTimeLoopManage;

void playFrom(WaitForTimeLoopManage& manage, float time, std::function<int()> count,
              std::function<WaitForTimeLoopManage::Action(int)> at, WaitForTimeLoopManage::Action finsh) {
  WaitForTimeLoopManage::ActionSource source;
  if (count) {
    source.count = [count] { return static_cast<std::size_t>(std::max(0, count())); };
    source.at = [at](std::size_t i) { return at(static_cast<int>(i)); };
  }
  manage.Play(time, std::move(source), std::move(finsh));
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<Manager::WaitForTimeManage>("Manager", "WaitForTimeManage")
      .base<engine::Behaviour>()
      .addable()
      .staticProperty<SCRIPTING_STATIC_FIELD(&Manager::WaitForTimeManage::Instance)>("Instance")
      .method<&Manager::WaitForTimeManage::SetWaitForTime>("SetWaitForTime", {"time", "func"})
      .method<&Manager::WaitForTimeManage::StopWait>("StopWait");
  table.bindClass<WaitForTimeLoopManage>("Manager", "WaitForTimeLoopManage")
      .base<engine::Behaviour>()
      .addable()
      .method<&playFrom>("PlayFrom", scripting::MemberOptions{"time", "count", "at", "finsh"}.asInternal())
      .method<&WaitForTimeLoopManage::Stop>("Stop");
}
