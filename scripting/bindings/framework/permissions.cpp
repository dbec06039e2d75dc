// SDK.PMMgr: runtime permissions for the game scripts (GetPermission is not theirs).
#include "module/framework/pm_mgr.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/marshal_key.h"

SCRIPT_BINDINGS(table) {
  using SDK::PMMgr;
  table.bindManagedClass("SDK", "PMMgr")
      .doc(
          "Android runtime permissions, in practice the microphone's: checks, requests and the host's own "
          "permission reports. A granted microphone permission is marked in the engine preferences under "
          "\"player_talk_1\". Main thread only.")
      .constant("PM_AUDIO", std::string(PMMgr::PM_AUDIO),
                "The microphone permission's name, \"android.permission.RECORD_AUDIO\".")
      .staticMethod<&PMMgr::Init>(
          "Init", scripting::doc("Listens on the host channel \"permission\" for the permission results the host "
                                 "reports; call it again in each game (tear-down drops the bridge's listeners)."))
      .staticMethod<&PMMgr::AddPmListener>(
          "AddPmListener", scripting::MemberOptions{"key", "listener"}.doc(
                               "Sets the key's listener (keys compared by identity), called with the name of every "
                               "permission that is granted, by the user or by the host's report."))
      .staticMethod<&PMMgr::RemovePmListener>(
          "RemovePmListener", scripting::MemberOptions{"key"}.doc("Removes the key's listener; an absent key is no "
                                                                  "error."))
      .staticMethod<&PMMgr::CheckPermission>(
          "CheckPermission", scripting::MemberOptions{"per"}.doc("Whether the user has granted the permission "
                                                                 "(an Android permission name)."))
      .staticMethod<&PMMgr::GetPer_AUDIO>(
          "GetPer_AUDIO", scripting::MemberOptions{"callback"}.doc(
                              "Whether the microphone permission is granted; when it is not, also asks the user "
                              "for it and calls back true (granted, listeners told) or false (denied). Already "
                              "granted: no callback."));
}
