#pragma once
// engine::Ref<T>: the weak handle that code keeps to an engine object across frames. It tells
// whether the object is still alive, and using a destroyed object through it throws instead
// of touching freed memory.

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/exception.h"

namespace engine {

// Shared between an object and every handle to it; the object clears it when destroyed.
struct LifeToken {
  bool alive = true;
};

class Object;

[[noreturn]] void throwMissingReference(const char* typeName);
[[noreturn]] void throwNullReference();

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object) token_ = object->lifeToken();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : token_(other.token()), object_(other.unsafeGet()) {}

  // False for a null handle and for one whose object was destroyed.
  bool alive() const { return token_ && token_->alive; }
  explicit operator bool() const { return alive(); }
  // Set once and since destroyed, as opposed to never set.
  bool destroyed() const { return token_ && !token_->alive; }

  T* get() const {
    if (!token_) throwNullReference();
    if (!token_->alive) throwMissingReference(typeid(T).name());
    return object_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  // The object if alive, else null; never throws.
  T* tryGet() const { return alive() ? object_ : nullptr; }

  // A handle of another type to the same object when it is one, else a null handle.
  template <class U>
  Ref<U> as() const {
    if (!alive()) return {};
    return Ref<U>(dynamic_cast<U*>(object_));
  }

  void reset() {
    token_.reset();
    object_ = nullptr;
  }

  // Identity, whether alive or not: two handles to one object are equal after it died too.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(identity()) == static_cast<const void*>(other.identity());
  }
  bool operator==(std::nullptr_t) const { return !alive(); }

  const std::shared_ptr<LifeToken>& token() const { return token_; }
  T* unsafeGet() const { return object_; }
  const LifeToken* identity() const { return token_.get(); }

 private:
  std::shared_ptr<LifeToken> token_;
  T* object_ = nullptr;
};

}  // namespace engine
