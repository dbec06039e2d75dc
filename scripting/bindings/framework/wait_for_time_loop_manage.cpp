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
  // With no count function the source stays as constructed, with neither function set, and at is
  // ignored. Both are set together or not at all.
  WaitForTimeLoopManage::ActionSource source;
  if (count) {
    // The script is asked again on each call instead of once up front, which is what lets the list
    // grow during play. A negative answer becomes 0: cast directly, -1 would turn into a huge
    // unsigned length.
    source.count = [count] { return static_cast<std::size_t>(std::max(0, count())); };
    // Both lambdas capture copies, because the component goes on calling them after this function
    // has returned and its parameters are gone.
    source.at = [at](std::size_t i) { return at(static_cast<int>(i)); };
  }
  manage.Play(time, std::move(source), std::move(finsh));
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<Manager::WaitForTimeManage>("Manager", "WaitForTimeManage")
      .doc("Runs actions after a delay on the component's own engine routines; the start-up entry carries one.")
      .base<engine::Behaviour>()
      .addable()
      .staticProperty<SCRIPTING_STATIC_FIELD(&Manager::WaitForTimeManage::Instance)>(
          "Instance", scripting::doc("The component created last; nothing clears it, and a destroyed one reads as "
                                     "null."))
      .method<&Manager::WaitForTimeManage::SetWaitForTime>(
          "SetWaitForTime", scripting::MemberOptions{"time", "func"}.doc(
                                "Calls func once after time seconds of game time (0 still waits for a later frame); "
                                "several waits may run at once. They end with the component."))
      .method<&Manager::WaitForTimeManage::StopWait>(
          "StopWait", scripting::doc("Sets a stop flag that no wait reads: pending waits still run."));
  // PlayFrom is bound to the free function above, whose first parameter is the component itself;
  // the options therefore name just the four arguments after it. It is marked internal, as it
  // takes a length and an element function in place of a list.
  table.bindClass<WaitForTimeLoopManage>("Manager", "WaitForTimeLoopManage")
      .doc("Plays a list of actions one after another with a pause after each, then a finishing action, on the "
           "component's own engine routines.")
      .base<engine::Behaviour>()
      .addable()
      .method<&playFrom>("PlayFrom", scripting::MemberOptions{"time", "count", "at", "finsh"}.asInternal())
      .method<&WaitForTimeLoopManage::Stop>(
          "Stop", scripting::doc("Stops every list this component plays; their pending actions and finishing "
                                 "actions never run."));
}
