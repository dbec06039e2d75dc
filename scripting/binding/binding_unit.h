#pragma once
// A binding unit: one file under scripting/bindings that adds classes and members to the
// table. The build gives each such file its own registration function (named after its path)
// and calls them all, in path order, when the table is first used:
//
//   #include "scripting/binding/binding_unit.h"
//
//   SCRIPT_BINDINGS(table) {
//     table.bindClass<engine::Transform>("Engine", "Transform")
//         .base<engine::Component>()
//         .property<&engine::Transform::position, &engine::Transform::setPosition>("position");
//   }
//
// SCRIPT_BINDINGS is written once per file, at global scope.

#include "scripting/binding/binding.h"

#if !defined(SCRIPTING_BINDING_UNIT) && !defined(SCRIPTING_BINDING_UNIT_LIST)
#error "binding units live under scripting/bindings, where the build names each one"
#endif

#define SCRIPT_BINDINGS(table) void SCRIPTING_BINDING_UNIT(::scripting::BindingTable& table)
