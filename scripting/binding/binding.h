#pragma once
// Everything a binding table needs: the table, the class builder and every marshalled type.

#include "scripting/binding/binding_table.h"
#include "scripting/binding/class_builder.h"
#include "scripting/binding/marshal.h"
#include "scripting/binding/marshal_array.h"
#include "scripting/binding/marshal_key.h"
#include "scripting/binding/marshal_object.h"
#include "scripting/binding/marshal_struct.h"
#include "scripting/binding/native_value.h"
#include "scripting/binding/script_function.h"
