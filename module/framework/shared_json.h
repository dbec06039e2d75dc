#pragma once
// A JSON value held in one place and shared with whoever reads it: the game manager's
// game-init data and request header. Reading it twice gives the same value, so a script that
// changes the object it read changes what native code reads next. Used like an optional JSON
// value: tested, dereferenced, assigned and reset.

#include <memory>
#include <utility>

#include "module/framework/host_message.h"

namespace kyFramework {

class SharedJson {
 public:
  SharedJson() = default;
  SharedJson& operator=(Json value) {
    value_ = std::make_shared<Json>(std::move(value));
    return *this;
  }
  // Shares the given value itself (none for null).
  void share(std::shared_ptr<Json> value) { value_ = std::move(value); }
  const std::shared_ptr<Json>& shared() const { return value_; }

  bool has_value() const { return value_ != nullptr; }
  explicit operator bool() const { return has_value(); }
  void reset() { value_.reset(); }
  Json& operator*() const { return *value_; }
  Json* operator->() const { return value_.get(); }

  friend bool operator==(const SharedJson& held, const Json& value) { return held.value_ && *held.value_ == value; }

 private:
  std::shared_ptr<Json> value_;
};

}  // namespace kyFramework
