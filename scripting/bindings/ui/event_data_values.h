#pragma once
// Event data on the script side: Engine.EventSystems.BaseEventData and its PointerEventData
// are script objects carrying one native value type, a shared BaseEventData (which is a
// PointerEventData for the latter), so that either passes where the base is taken.

#include <memory>

#include "engine/ui/event_data.h"
#include "scripting/binding/binding_table.h"
#include "scripting/binding/native_value.h"

SCRIPTING_NATIVE_VALUE(std::shared_ptr<engine::BaseEventData>, "Engine.EventSystems", "BaseEventData")

// Event data that is a pointer event reaches scripts as PointerEventData, so a callback
// declared with that type receives it.
template <>
struct scripting::NativeValueSubclass<std::shared_ptr<engine::BaseEventData>> {
  static MonoObject* make(const std::shared_ptr<engine::BaseEventData>& value) {
    if (!dynamic_cast<const engine::PointerEventData*>(value.get())) return nullptr;
    struct PointerClass;
    MonoClass* klass = cachedClass<PointerClass>(
        [](Domain& domain) { return nativeValueClass(domain, "Engine.EventSystems.PointerEventData"); });
    return newNativeValueObject(klass, std::make_unique<NativeValueOf<std::shared_ptr<engine::BaseEventData>>>(value));
  }
};

namespace scripting_ui {

using EventData = std::shared_ptr<engine::BaseEventData>;

// The C# type of a parameter that takes pointer event data.
inline constexpr const char* kPointerEventData = "global::Engine.EventSystems.PointerEventData";

// A pointer handler's one parameter: "eventData", pointer event data.
inline scripting::MemberOptions pointerHandler() {
  return scripting::MemberOptions{"eventData"}.withType(0, kPointerEventData);
}

// The event data a handler was given; throws ArgumentNullException for none.
engine::BaseEventData& eventData(const EventData& data);
// The pointer event data a handler was given; throws ArgumentNullException for none and
// InvalidCastException for event data of another kind.
engine::PointerEventData& pointerEventData(const EventData& data);

}  // namespace scripting_ui
