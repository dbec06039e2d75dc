#pragma once
// A shader as data: its name (what materials and Find look it up by) and its declared
// properties.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/asset.h"

namespace engine {

class Shader : public Asset {
 public:
  Shader(std::string shaderName, nlohmann::ordered_json properties)
      : properties_(std::move(properties)) {
    setName(std::move(shaderName));
  }
  const nlohmann::ordered_json& properties() const { return properties_; }

  // The first live shader of that name among the current player's assets, or null.
  static Shader* Find(const std::string& name);

 private:
  nlohmann::ordered_json properties_;
};

}  // namespace engine
