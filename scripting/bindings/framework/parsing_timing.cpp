// kyFramework.ky_Parser and Util_timer for the game scripts; AUtils is the facade's own (a
// dump by reflection over the scripts' objects).
#include "module/framework/ky_parser.h"
#include "module/framework/util_timer.h"
#include "scripting/binding/binding_unit.h"

SCRIPT_BINDINGS(table) {
  using kyFramework::ky_Parser;
  table.bindManagedClass("kyFramework", "ky_Parser")
      .staticMethod<&ky_Parser::toDouble>("toDouble", {"number"})
      .staticMethod<&ky_Parser::toInt>("toInt", {"number"})
      .staticMethod<&ky_Parser::toLong>("toLong", {"number"})
      .staticMethod<&ky_Parser::toFloat>("toFloat", {"number"});

  table.bindStaticClass("", "Util_timer")
      .staticMethod<&Util_timer::Reset>("Reset")
      .staticMethod<&Util_timer::mark_start>("mark_start", {"key", "time"})
      .staticMethod<&Util_timer::mark_end>("mark_end", {"key", "time"})
      .staticMethod<&Util_timer::Print>("Print");
}
