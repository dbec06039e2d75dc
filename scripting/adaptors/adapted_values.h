#pragma once
// Script objects handed to native code as the native interfaces they implement, through the
// adaptors registered for their domain: a script protobuf message arrives as an
// engine::IMessage (std::shared_ptr<engine::IMessage>). Without the adaptor registered the
// conversion fails.

#include <memory>

#include "engine/protobuf/message.h"
#include "scripting/adaptors/adapt_imessage.h"
#include "scripting/binding/class_cache.h"
#include "scripting/binding/marshal.h"

namespace scripting {

std::shared_ptr<engine::IMessage> adaptMessage(MonoObject* message);
MonoObject* scriptObjectOfMessage(const std::shared_ptr<engine::IMessage>& message);

template <>
struct Marshal<std::shared_ptr<engine::IMessage>> {
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = false;
  using Icall = MonoObject*;
  using Managed = MonoObject*;
  static std::shared_ptr<engine::IMessage> fromIcall(MonoObject* message) { return adaptMessage(message); }
  static MonoObject* toIcall(const std::shared_ptr<engine::IMessage>& message) {
    return scriptObjectOfMessage(message);
  }
  static MonoObject* toManaged(const std::shared_ptr<engine::IMessage>& message) { return toIcall(message); }
  static std::shared_ptr<engine::IMessage> fromManaged(MonoObject* message) { return fromIcall(message); }
  static MonoClass* elementClass() { return mono_get_object_class(); }
  static const CsType& cs() {
    static const CsType type = CsType::builtin("global::Google.Protobuf.IMessage");
    return type;
  }
};

}  // namespace scripting
