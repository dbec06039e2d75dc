// The development aids scripts reach by reflection: kyFramework.ky_deathCheck and the
// component test_nPoint. kyNumber and ky_string are the facade's own classes.
#include "module/framework/debug_helpers.h"
#include "scripting/binding/binding_unit.h"
#include "scripting/binding/field.h"

namespace {

using kyFramework::ky_deathCheck;
using kyFramework::test_nPoint;

bool probeFlag() { return ky_deathCheck::test.load(); }
void setProbeFlag(bool value) { ky_deathCheck::test.store(value); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindManagedClass("kyFramework", "ky_deathCheck")
      .doc("A one-shot probe of whether the frame clock still advances.")
      .staticProperty<&probeFlag, &setProbeFlag>(
          "test", scripting::doc("The probe's flag: false at start, set false by the probe when ky_update.TotalTime "
                                 "stood still for 3 seconds; nothing reads it."))
      .staticMethod<&ky_deathCheck::Start>(
          "Start", scripting::doc("Creates the probe's empty log file when it is missing, then compares "
                                  "ky_update.TotalTime 3 seconds apart once on a new thread."));

  table.bindClass<test_nPoint>("", "test_nPoint")
      .doc("A test component: every frame it switches Loger.isDebug on and puts P3 at the apex of the isosceles "
           "triangle over p1 and p2 (local x and y), logging each step.")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&test_nPoint::p1)>("p1", scripting::doc("The object at the base's start."))
      .property<SCRIPTING_FIELD(&test_nPoint::p2)>("p2", scripting::doc("The object at the base's end."))
      .property<SCRIPTING_FIELD(&test_nPoint::P3)>(
          "P3", scripting::doc("The object placed at the apex, on the left of the direction from p1 to p2."))
      .property<SCRIPTING_FIELD(&test_nPoint::nValue)>(
          "nValue", scripting::doc("The triangle's height as a share of the base's length (0.5 at start)."));
}
