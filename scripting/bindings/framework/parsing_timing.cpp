// kyFramework.ky_Parser and Util_timer for the game scripts; AUtils is the facade's own (a
// dump by reflection over the scripts' objects).
#include "module/framework/ky_parser.h"
#include "module/framework/util_timer.h"
#include "scripting/binding/binding_unit.h"

SCRIPT_BINDINGS(table) {
  using kyFramework::ky_Parser;
  table.bindManagedClass("kyFramework", "ky_Parser")
      .doc("Number texts read in the \"en-US\" form first and the current culture's second; never throws on bad "
           "text.")
      .staticMethod<&ky_Parser::toDouble>(
          "toDouble", scripting::MemberOptions{"number"}.doc(
                          "The number the text holds (sign, point, exponent, surrounding spaces; \"1,234.5\" "
                          "too), or 0 with an error line \"Double格式转换失败:\" and the text while Loger.isDebug "
                          "is set."))
      .staticMethod<&ky_Parser::toInt>(
          "toInt", scripting::MemberOptions{"number"}.doc("toDouble truncated toward zero, held to the int range "
                                                          "(not-a-number gives 0)."))
      .staticMethod<&ky_Parser::toLong>(
          "toLong", scripting::MemberOptions{"number"}.doc("toDouble truncated toward zero, held to the long range "
                                                           "(not-a-number gives 0)."))
      .staticMethod<&ky_Parser::toFloat>(
          "toFloat", scripting::MemberOptions{"number"}.doc("toDouble rounded to the nearest float."));

  table.bindStaticClass("", "Util_timer")
      .doc("Named start and end marks, with a timing report to the log. Times are whatever numbers the caller "
           "passes; keys started at the same time form a group.")
      .staticMethod<&Util_timer::Reset>("Reset", scripting::doc("Forgets every mark."))
      .staticMethod<&Util_timer::mark_start>(
          "mark_start", scripting::MemberOptions{"key", "time"}.doc("Marks the key's start; a key's first start "
                                                                    "mark stays."))
      .staticMethod<&Util_timer::mark_end>(
          "mark_end", scripting::MemberOptions{"key", "time"}.doc("Marks the key's end; the latest end mark "
                                                                  "counts."))
      .staticMethod<&Util_timer::Print>(
          "Print", scripting::doc("Writes the report through Loger.Debug (so only while Loger.isDebug is set): each "
                                  "group's start, its keys' ends, the longest span per group and the total. The "
                                  "marks stay. Keys holding \",\" can make it throw ArgumentException."));
}
