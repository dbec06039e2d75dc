// AppConst beyond the device information the game code calls (bridge.cpp): the build
// constants, the saved game name and version, every content path, the start-up's InitPath;
// and EventMsg, the content pipeline's event names.
#include "module/framework/app_const.h"
#include "engine/platform/device_info.h"
#include "module/framework/event_msg.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

SCRIPT_BINDINGS(table) {
  table.bindEnum<engine::DeviceType>("Engine", "DeviceType",
                                     {{"Unknown", 0}, {"Handheld", 1}, {"Console", 2}, {"Desktop", 3}});
  table.bindManagedClass("", "AppConst")
      .constant("MACRO_RELEASE", AppConst::MACRO_RELEASE)
      .constant("GAME_KEY", AppConst::GAME_KEY)
      .constant("APP_NAME", AppConst::APP_NAME)
      .constant("AB_DIRECTORY", AppConst::AB_DIRECTORY)
      .constant("AB_PATH", AppConst::AB_PATH)
      .constant("CODE_PATH", AppConst::CODE_PATH)
      .constant("AB_EXT_NAME", AppConst::AB_EXT_NAME)
      .constant("GAME_VERSION", AppConst::GAME_VERSION)
      .staticProperty<SCRIPTING_STATIC_FIELD(&AppConst::CAN_UI_TRICK_UPDATE)>("CAN_UI_TRICK_UPDATE")
      .staticProperty<&AppConst::GameName>("GameName")
      .staticProperty<&AppConst::GameVersion>("GameVersion")
      .staticMethod<&AppConst::deviceName>("deviceName")
      .staticMethod<&AppConst::deviceType>("deviceType")
      .staticMethod<&AppConst::platform>("platform")
      .staticProperty<&AppConst::StreamingAssetsPath>("StreamingAssetsPath")
      .staticProperty<&AppConst::StreamingLoadFormFilePath>("StreamingLoadFormFilePath")
      .staticProperty<&AppConst::PersistentDataPath>("PersistentDataPath")
      .staticProperty<&AppConst::StreamingAssetsABPath>("StreamingAssetsABPath")
      .staticProperty<&AppConst::PersistentDataABPath>("PersistentDataABPath")
      .staticProperty<&AppConst::StreamingAssetsCodePath>("StreamingAssetsCodePath")
      .staticProperty<&AppConst::PersistentDataCodePath>("PersistentDataCodePath")
      .staticMethod<&AppConst::InitPath>("InitPath");
  table.bindClass<EventMsg>("", "EventMsg")
      .constant("CHECK_VERSION_FINISH", EventMsg::CHECK_VERSION_FINISH)
      .constant("INIT_AB_MANIFEST_FINISH", EventMsg::INIT_AB_MANIFEST_FINISH)
      .constant("INIT_CODE_FINISH", EventMsg::INIT_CODE_FINISH);
}
