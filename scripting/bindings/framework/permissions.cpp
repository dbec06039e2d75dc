// SDK.PMMgr: runtime permissions for the game scripts (GetPermission is not theirs).
#include "module/framework/pm_mgr.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/marshal_key.h"

SCRIPT_BINDINGS(table) {
  using SDK::PMMgr;
  table.bindManagedClass("SDK", "PMMgr")
      .constant("PM_AUDIO", std::string(PMMgr::PM_AUDIO))
      .staticMethod<&PMMgr::Init>("Init")
      .staticMethod<&PMMgr::AddPmListener>("AddPmListener", {"key", "listener"})
      .staticMethod<&PMMgr::RemovePmListener>("RemovePmListener", {"key"})
      .staticMethod<&PMMgr::CheckPermission>("CheckPermission", {"per"})
      .staticMethod<&PMMgr::GetPer_AUDIO>("GetPer_AUDIO", {"callback"});
}
