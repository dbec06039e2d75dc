// Engine.Input: keys, pointer buttons, the pointer position and touches as the frame sees
// them, with Engine.KeyCode, Engine.TouchPhase and the Engine.Touch struct.
#include "engine/input/input.h"

#include "scripting/binding/binding_unit.h"

SCRIPTING_BLITTABLE_STRUCT(engine::Touch, "Engine", "Touch")

namespace {

using engine::Input;
using engine::KeyCode;

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindEnum<KeyCode>("Engine", "KeyCode",
                          {{"None", 0},      {"Backspace", 8},   {"Tab", 9},          {"Return", 13},
                           {"Escape", 27},   {"Space", 32},      {"Alpha0", 48},      {"Alpha1", 49},
                           {"Alpha2", 50},   {"Alpha3", 51},     {"Alpha4", 52},      {"Alpha5", 53},
                           {"Alpha6", 54},   {"Alpha7", 55},     {"Alpha8", 56},      {"Alpha9", 57},
                           {"A", 97},        {"B", 98},          {"C", 99},           {"D", 100},
                           {"E", 101},       {"F", 102},         {"G", 103},          {"H", 104},
                           {"I", 105},       {"J", 106},         {"K", 107},          {"L", 108},
                           {"M", 109},       {"N", 110},         {"O", 111},          {"P", 112},
                           {"Q", 113},       {"R", 114},         {"S", 115},          {"T", 116},
                           {"U", 117},       {"V", 118},         {"W", 119},          {"X", 120},
                           {"Y", 121},       {"Z", 122},         {"Delete", 127},     {"KeypadEnter", 271},
                           {"UpArrow", 273}, {"DownArrow", 274}, {"RightArrow", 275}, {"LeftArrow", 276},
                           {"Home", 278},    {"End", 279},       {"PageUp", 280},     {"PageDown", 281},
                           {"Menu", 319},    {"Mouse0", 323},    {"Mouse1", 324},     {"Mouse2", 325},
                           {"Mouse3", 326},  {"Mouse4", 327},    {"Mouse5", 328},     {"Mouse6", 329}});
  table.bindEnum<engine::TouchPhase>("Engine", "TouchPhase",
                                     {{"Began", 0}, {"Moved", 1}, {"Stationary", 2}, {"Ended", 3}, {"Canceled", 4}});

  table.bindStaticClass("Engine", "Input")
      .doc("Keys, pointer buttons, the pointer position and touches as the current frame sees them: what arrived "
           "since the last frame is taken when a frame starts.")
      .staticMethod<&Input::GetKeyDown>("GetKeyDown", scripting::MemberOptions{"key"}.doc("Whether the key went "
                                                                                          "down during this frame."))
      .staticMethod<&Input::GetKey>("GetKey", scripting::MemberOptions{"key"}.doc("Whether the key is held down."))
      .staticMethod<&Input::GetKeyUp>("GetKeyUp", scripting::MemberOptions{"key"}.doc("Whether the key was "
                                                                                      "released during this frame."))
      .staticProperty<&Input::anyKey>("anyKey", scripting::doc("Whether any key or pointer button is held."))
      .staticProperty<&Input::anyKeyDown>("anyKeyDown", scripting::doc("Whether any key or pointer button went "
                                                                       "down during this frame."))
      .staticMethod<&Input::GetMouseButton>(
          "GetMouseButton", scripting::MemberOptions{"button"}.doc("Whether the pointer button is held (0 the "
                                                                   "primary one); buttons outside 0 to 6 read as "
                                                                   "not held."))
      .staticMethod<&Input::GetMouseButtonDown>(
          "GetMouseButtonDown", scripting::MemberOptions{"button"}.doc("Whether the pointer button went down during "
                                                                       "this frame."))
      .staticMethod<&Input::GetMouseButtonUp>(
          "GetMouseButtonUp", scripting::MemberOptions{"button"}.doc("Whether the pointer button was released "
                                                                     "during this frame."))
      .staticProperty<&Input::mousePosition>("mousePosition", scripting::doc("The pointer's position in screen "
                                                                             "pixels; z is 0."))
      .staticProperty<&Input::touchCount>(
          "touchCount", scripting::doc("How many fingers this frame reports (one at most while multiTouchEnabled "
                                       "is off)."))
      .staticMethod<&Input::GetTouch>(
          "GetTouch", scripting::MemberOptions{"index"}.doc("The finger at the index; outside 0 to touchCount - 1 "
                                                            "throws IndexOutOfRangeException."))
      .staticProperty<&Input::touches>("touches", scripting::doc("Every finger this frame reports."))
      .staticProperty<&Input::multiTouchEnabled, &Input::setMultiTouchEnabled>(
          "multiTouchEnabled", scripting::doc("Whether every finger is reported; off, only the first finger "
                                              "down."));
}
