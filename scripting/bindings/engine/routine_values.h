#pragma once
// The native values of routines on the script side: a started routine (Engine.Coroutine) and
// an asynchronous operation (Engine.AsyncOperation).

#include <memory>

#include "engine/core/async_operation.h"
#include "engine/core/routine.h"
#include "scripting/binding/native_value.h"

SCRIPTING_NATIVE_VALUE(engine::RoutineHandle, "Engine", "Coroutine")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<engine::AsyncOperation>, "Engine", "AsyncOperation")
