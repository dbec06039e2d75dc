#pragma once
// A key that stands for one native object by identity (a plain class of the module that is
// no engine object), with the class's name as its text for error tags.

#include <functional>
#include <memory>
#include <string>

#include "module/framework/key.h"

namespace kyFramework {

class NativeIdentityKey : public KeyObject {
 public:
  NativeIdentityKey(const void* object, std::string name) : object_(object), name_(std::move(name)) {}
  static Key make(const void* object, std::string name) {
    return Key(std::make_shared<const NativeIdentityKey>(object, std::move(name)));
  }

  bool equals(const KeyObject& other) const override { return sameObject(other); }
  std::size_t hash() const override { return std::hash<const void*>()(object_); }
  bool sameObject(const KeyObject& other) const override {
    auto* native = dynamic_cast<const NativeIdentityKey*>(&other);
    return native && native->object_ == object_;
  }
  std::string text() const override { return name_; }

 private:
  const void* object_;
  std::string name_;
};

}  // namespace kyFramework
