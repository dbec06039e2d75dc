#pragma once
// kyFramework.ky_tweener on the script side: a script object carrying the shared clock.

#include <memory>

#include "module/framework/ky_tweener.h"
#include "scripting/binding/native_value.h"

SCRIPTING_NATIVE_VALUE(std::shared_ptr<kyFramework::ky_tweener>, "kyFramework", "ky_tweener")
