#pragma once
// A shader name kept on an object for the scripts; it does nothing itself.

#include <string>

#include "engine/core/component.h"

class resetShader : public engine::Behaviour {
 public:
  std::string shader_name;
};
