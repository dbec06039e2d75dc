// Engine.Input: keys, pointer buttons, the pointer position and touches as the frame sees
// them, with Engine.KeyCode, Engine.TouchPhase and the Engine.Touch struct.
#include "engine/input/input.h"

#include "scripting/binding/binding_unit.h"

// Exposes per-frame input to scripts as static members, with nothing to create or attach. The
// engine takes in what arrived since the last frame when a frame starts, and queries read that
// state, so scripts running in the same frame see the same presses. Keys are asked for by KeyCode,
// pointer buttons by index and fingers by position in the touch list. Touch crosses the boundary
// as a blittable struct, meaning its bytes have the same layout on both sides; a field added,
// removed or reordered in the engine must be matched in the script type, or scripts read the wrong
// values.
SCRIPTING_BLITTABLE_STRUCT(engine::Touch, "Engine", "Touch")

namespace {

using engine::Input;
using engine::KeyCode;

}  // namespace

// The two enumerations come first and the static class that uses the key codes last. The entry
// texts and names are part of what script authors see, so renaming an entry breaks the scripts
// that mention it.
SCRIPT_BINDINGS(table) {
  // Digits and letters use their ASCII codes, the letters in lower case: Alpha7 is 48 + 7 = 55 and
  // C is 97 + 2 = 99. Keys from KeypadEnter on lie above the ASCII range. Pointer buttons follow
  // on from 323, so button n is 323 + n and Mouse2 is 325, matching the indices 0 to 6 that
  // GetMouseButton takes. The numbers have gaps, as between 127 and 271, so a loop over
  // consecutive values meets undefined ones. Return and KeypadEnter are separate keys; a script
  // that confirms on Enter has to ask for both.
  table
      .bindEnum<KeyCode>("Engine", "KeyCode",
                         {{"None", 0, "No key."},
                          {"Backspace", 8, "The Backspace key."},
                          {"Tab", 9, "The Tab key."},
                          {"Return", 13, "The Return (Enter) key."},
                          {"Escape", 27, "The Escape key."},
                          {"Space", 32, "The space bar."},
                          {"Alpha0", 48, "The 0 key of the main keyboard row."},
                          {"Alpha1", 49, "The 1 key of the main keyboard row."},
                          {"Alpha2", 50, "The 2 key of the main keyboard row."},
                          {"Alpha3", 51, "The 3 key of the main keyboard row."},
                          {"Alpha4", 52, "The 4 key of the main keyboard row."},
                          {"Alpha5", 53, "The 5 key of the main keyboard row."},
                          {"Alpha6", 54, "The 6 key of the main keyboard row."},
                          {"Alpha7", 55, "The 7 key of the main keyboard row."},
                          {"Alpha8", 56, "The 8 key of the main keyboard row."},
                          {"Alpha9", 57, "The 9 key of the main keyboard row."},
                          {"A", 97, "The A key."},
                          {"B", 98, "The B key."},
                          {"C", 99, "The C key."},
                          {"D", 100, "The D key."},
                          {"E", 101, "The E key."},
                          {"F", 102, "The F key."},
                          {"G", 103, "The G key."},
                          {"H", 104, "The H key."},
                          {"I", 105, "The I key."},
                          {"J", 106, "The J key."},
                          {"K", 107, "The K key."},
                          {"L", 108, "The L key."},
                          {"M", 109, "The M key."},
                          {"N", 110, "The N key."},
                          {"O", 111, "The O key."},
                          {"P", 112, "The P key."},
                          {"Q", 113, "The Q key."},
                          {"R", 114, "The R key."},
                          {"S", 115, "The S key."},
                          {"T", 116, "The T key."},
                          {"U", 117, "The U key."},
                          {"V", 118, "The V key."},
                          {"W", 119, "The W key."},
                          {"X", 120, "The X key."},
                          {"Y", 121, "The Y key."},
                          {"Z", 122, "The Z key."},
                          {"Delete", 127, "The Delete key."},
                          {"KeypadEnter", 271, "The keypad's Enter key."},
                          {"UpArrow", 273, "The up arrow key."},
                          {"DownArrow", 274, "The down arrow key."},
                          {"RightArrow", 275, "The right arrow key."},
                          {"LeftArrow", 276, "The left arrow key."},
                          {"Home", 278, "The Home key."},
                          {"End", 279, "The End key."},
                          {"PageUp", 280, "The Page Up key."},
                          {"PageDown", 281, "The Page Down key."},
                          {"Menu", 319, "The Menu key."},
                          {"Mouse0", 323, "The primary pointer button."},
                          {"Mouse1", 324, "The secondary pointer button."},
                          {"Mouse2", 325, "The middle pointer button."},
                          {"Mouse3", 326, "Pointer button 3."},
                          {"Mouse4", 327, "Pointer button 4."},
                          {"Mouse5", 328, "Pointer button 5."},
                          {"Mouse6", 329, "Pointer button 6."}})
      .doc("The keys and pointer buttons Input reads.");
  // A touch starts with Began, goes through Moved or Stationary from frame to frame, and finishes
  // with Ended or Canceled. A script that tracks a gesture has to clean up on both endings, since
  // a touch the system takes away does not finish as an ordinary release. Began and Ended describe
  // a single frame, so a script that skips frames can miss them.
  table
      .bindEnum<engine::TouchPhase>("Engine", "TouchPhase",
                                    {{"Began", 0, "The finger touched the screen this frame."},
                                     {"Moved", 1, "The finger moved this frame."},
                                     {"Stationary", 2, "The finger touches without moving."},
                                     {"Ended", 3, "The finger left the screen this frame."},
                                     {"Canceled", 4, "The system stopped following the finger."}})
      .doc("What a finger did this frame.");

  // The Down and Up queries report a change in this frame, while GetKey and GetMouseButton report
  // a state that lasts; an action meant to happen once per press belongs on the Down form. Bad
  // indices are handled differently: GetMouseButton(7) simply reads false, but with touchCount at
  // 2, GetTouch(2) throws, so loops must stop at touchCount - 1 and read the count afresh in each
  // frame. multiTouchEnabled is the one property here with a setter; turning it off limits
  // touchCount to 1.
  table.bindStaticClass("Engine", "Input")
      .doc(
          "Keys, pointer buttons, the pointer position and touches as the current frame sees them: what arrived "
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
