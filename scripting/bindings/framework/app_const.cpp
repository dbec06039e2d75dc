// AppConst beyond the device information the game code calls (bridge.cpp): the build
// constants, the saved game name and version, every content path, the start-up's InitPath;
// and EventMsg, the content pipeline's event names.
#include "module/framework/app_const.h"
#include "engine/platform/device_info.h"
#include "module/framework/event_msg.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

SCRIPT_BINDINGS(table) {
  table
      .bindEnum<engine::DeviceType>("Engine", "DeviceType",
                                    {{"Unknown", 0, "The kind of device is not known."},
                                     {"Handheld", 1, "A phone or tablet."},
                                     {"Console", 2, "A game console."},
                                     {"Desktop", 3, "A desktop or laptop computer."}})
      .doc("The kind of device the game runs on.");
  table.bindManagedClass("", "AppConst")
      .doc(
          "The module's build constants, device information and content paths. The paths and device values are "
          "filled by InitPath, which the start-up entry calls before any content is loaded.")
      .constant("MACRO_RELEASE", AppConst::MACRO_RELEASE, "The release build's name, \"RELEASE\".")
      .constant("GAME_KEY", AppConst::GAME_KEY,
                "The engine preference key of the chosen game's name, \"PEL_TEST_GAME\" (see GameName).")
      .constant("APP_NAME", AppConst::APP_NAME, "The application's name: empty.")
      .constant("AB_DIRECTORY", AppConst::AB_DIRECTORY, "The bundle folder's name, \"ab\".")
      .constant("AB_PATH", AppConst::AB_PATH, "The bundle folder joined onto the content roots, \"ab/\".")
      .constant("CODE_PATH", AppConst::CODE_PATH, "The folder of the code bundle under the content roots, \"ab/\".")
      .constant("AB_EXT_NAME", AppConst::AB_EXT_NAME, "The suffix of every bundle file, \".ab\".")
      .constant("GAME_VERSION", AppConst::GAME_VERSION,
                "The engine preference key of the chosen game's version, \"PEL_TEST_GAME_VERSION\" (see "
                "GameVersion).")
      .staticProperty<SCRIPTING_STATIC_FIELD(&AppConst::CAN_UI_TRICK_UPDATE)>(
          "CAN_UI_TRICK_UPDATE", scripting::doc("A switch kept for the game's own use; false at start, and nothing of "
                                                "the module reads it."))
      .staticProperty<&AppConst::GameName>(
          "GameName", scripting::doc("The engine preference stored under \"PEL_TEST_GAME\" (GAME_KEY), or an empty "
                                     "text when there is none."))
      .staticProperty<&AppConst::GameVersion>(
          "GameVersion", scripting::doc("The engine preference stored under \"PEL_TEST_GAME_VERSION\" "
                                        "(GAME_VERSION), or an empty text when there is none."))
      .staticMethod<&AppConst::deviceName>("deviceName", scripting::doc("The device's name; empty before InitPath."))
      .staticMethod<&AppConst::deviceType>("deviceType", scripting::doc("The kind of device; Unknown before InitPath."))
      .staticMethod<&AppConst::platform>(
          "platform", scripting::doc("The running platform's name (\"Android\" on Android devices); empty before "
                                     "InitPath."))
      .staticProperty<&AppConst::StreamingAssetsPath>(
          "StreamingAssetsPath", scripting::doc("The shipped content root followed by \"/ANDROID/\"; null before "
                                                "InitPath."))
      .staticProperty<&AppConst::StreamingLoadFormFilePath>(
          "StreamingLoadFormFilePath", scripting::doc("The packaged content's path inside the application file, "
                                                      "ending \"!assets/ANDROID/ab/\"; null before InitPath."))
      .staticProperty<&AppConst::PersistentDataPath>(
          "PersistentDataPath", scripting::doc("The writable data root followed by \"//\"; null before InitPath."))
      .staticProperty<&AppConst::StreamingAssetsABPath>(
          "StreamingAssetsABPath", scripting::doc("StreamingAssetsPath followed by \"ab/\": the shipped bundles' "
                                                  "folder; null before InitPath."))
      .staticProperty<&AppConst::PersistentDataABPath>(
          "PersistentDataABPath", scripting::doc("PersistentDataPath followed by \"ab/\": the downloaded bundles' "
                                                 "folder; null before InitPath."))
      .staticProperty<&AppConst::StreamingAssetsCodePath>(
          "StreamingAssetsCodePath", scripting::doc("StreamingAssetsPath followed by \"ab/\", where the code bundle "
                                                    "is looked for; null before InitPath."))
      .staticProperty<&AppConst::PersistentDataCodePath>("PersistentDataCodePath",
                                                         scripting::doc("Never set: always null."))
      .staticMethod<&AppConst::InitPath>(
          "InitPath", scripting::doc("Reads the device information and rebuilds every content path from the "
                                     "platform's roots; the start-up entry calls it, and calling it again gives the "
                                     "same values."));
  table.bindClass<EventMsg>("", "EventMsg")
      .doc("Names of the content pipeline's events, each equal to its own name; nothing of the module reads them.")
      .constant("CHECK_VERSION_FINISH", EventMsg::CHECK_VERSION_FINISH, "The event of a finished version check.")
      .constant("INIT_AB_MANIFEST_FINISH", EventMsg::INIT_AB_MANIFEST_FINISH, "The event of a loaded bundle manifest.")
      .constant("INIT_CODE_FINISH", EventMsg::INIT_CODE_FINISH, "The event of loaded game code.");
}
