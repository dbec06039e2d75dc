#pragma once
// An extension unit: binding tables outside the library, such as a test's own natives. The
// file registers itself when its program starts (so it must be linked as an object, never
// from a static library), before the table is first used; its classes are written by
// `facade_gen --extensions` into C# that is compiled with the test's scripts, not into the
// facade.
//
//   SCRIPT_BINDING_EXTENSION(table) {
//     table.bindStaticClass("ScriptTests", "Natives").staticMethod<&twice>("Twice");
//   }
//
// One per file, at global scope.

#include "scripting/binding/binding.h"

#define SCRIPT_BINDING_EXTENSION(table)                                         \
  static void scriptingExtensionUnit(::scripting::BindingTable&);               \
  [[maybe_unused]] static const bool scriptingExtensionRegistered =             \
      (::scripting::BindingTable::addExtension(&scriptingExtensionUnit), true); \
  static void scriptingExtensionUnit(::scripting::BindingTable& table)
