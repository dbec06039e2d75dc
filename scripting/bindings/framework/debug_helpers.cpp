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
      .staticProperty<&probeFlag, &setProbeFlag>("test")
      .staticMethod<&ky_deathCheck::Start>("Start");

  table.bindClass<test_nPoint>("", "test_nPoint")
      .base<engine::Behaviour>()
      .addable()
      .property<SCRIPTING_FIELD(&test_nPoint::p1)>("p1")
      .property<SCRIPTING_FIELD(&test_nPoint::p2)>("p2")
      .property<SCRIPTING_FIELD(&test_nPoint::P3)>("P3")
      .property<SCRIPTING_FIELD(&test_nPoint::nValue)>("nValue");
}
