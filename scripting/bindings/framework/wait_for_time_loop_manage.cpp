// Manager.WaitForTimeLoopManage: scripts add it where they need it and may stop its routines.
#include "module/framework/wait_for_time_loop_manage.h"

#include "scripting/binding/binding_unit.h"

SCRIPT_BINDINGS(table) {
  table.bindClass<Manager::WaitForTimeLoopManage>("Manager", "WaitForTimeLoopManage")
      .base<engine::Behaviour>()
      .addable()
      .method<&Manager::WaitForTimeLoopManage::Stop>("Stop");
}
