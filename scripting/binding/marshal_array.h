/*
 * Converts between native vectors and Mono arrays by handing the elements to Marshal<T>, whose
 * kBlittableElement flag picks the copying route at compile time. Both directions copy, so a later
 * change on one side does not reach the other. Calls into scripts reuse the internal-call
 * conversions, since both carry a MonoArray*. The optional form adds only a null test on top of
 * the plain one.
 */
#pragma once
// Arrays: std::vector<T> of any marshalled element type is a T[] on the script side, copied
// each way (numbers and blittable structs in one block, the rest element by element).

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

#include "scripting/binding/marshal.h"
#include "scripting/runtime/domain.h"

namespace scripting {

template <class T>
struct Marshal<std::vector<T>> {
  using Element = Marshal<T>;
  static constexpr bool kStructRef = false;
  // An array is itself a reference, so a vector of vectors takes the element loops and becomes an
  // array of arrays.
  static constexpr bool kBlittableElement = false;
  static constexpr bool kBlock = Element::kBlittableElement;
  using Icall = MonoArray*;
  using Managed = MonoArray*;

  static std::vector<T> fromIcall(MonoArray* array) {
    std::vector<T> out;
    // Null and a zero-length array both give an empty vector; toIcall turns that into a
    // zero-length array, not null.
    if (!array) return out;
    auto length = static_cast<std::size_t>(mono_array_length(array));
    if constexpr (kBlock) {
      out.resize(length);
      // The length is in bytes: three elements of a 4-byte T copy 12.
      if (length) std::memcpy(out.data(), mono_array_addr_with_size(array, sizeof(T), 0), length * sizeof(T));
    } else {
      out.reserve(length);
      for (std::size_t i = 0; i < length; ++i)
        out.push_back(Element::fromIcall(mono_array_get(array, typename Element::Icall, i)));
    }
    return out;
  }

  static MonoArray* toIcall(const std::vector<T>& values) {
    MonoArray* array = mono_array_new(currentMonoDomain(), Element::elementClass(), values.size());
    if constexpr (kBlock) {
      if (!values.empty())
        std::memcpy(mono_array_addr_with_size(array, sizeof(T), 0), values.data(), values.size() * sizeof(T));
    } else if constexpr (std::is_same_v<T, bool>) {
      // std::vector<bool> packs its values and has no data() to copy from, so each is written out
      // as a MonoBoolean.
      for (std::size_t i = 0; i < values.size(); ++i) mono_array_set(array, MonoBoolean, i, values[i] ? 1 : 0);
    } else {
      // References go in through mono_array_setref, which tells the garbage collector about the
      // store; a plain memory write would not.
      for (std::size_t i = 0; i < values.size(); ++i)
        mono_array_setref(array, i, reinterpret_cast<MonoObject*>(Element::toIcall(values[i])));
    }
    return array;
  }

  static MonoArray* toManaged(const std::vector<T>& values) { return toIcall(values); }
  static std::vector<T> fromManaged(MonoArray* array) { return fromIcall(array); }
  // The class of T[] itself (rank 1), which an enclosing array uses as its element class.
  static MonoClass* elementClass() { return mono_array_class_get(Element::elementClass(), 1); }
  static const CsType& cs() {
    static const CsType type = CsType::array(Element::cs());
    return type;
  }
};

// An array that may be null: null arrives as no value, and no value leaves as null.
template <class T>
struct Marshal<std::optional<std::vector<T>>> {
  using Array = Marshal<std::vector<T>>;
  static constexpr bool kStructRef = false;
  static constexpr bool kBlittableElement = false;
  using Icall = MonoArray*;
  using Managed = MonoArray*;
  static std::optional<std::vector<T>> fromIcall(MonoArray* array) {
    if (!array) return std::nullopt;
    return Array::fromIcall(array);
  }
  static MonoArray* toIcall(const std::optional<std::vector<T>>& values) {
    return values ? Array::toIcall(*values) : nullptr;
  }
  static MonoArray* toManaged(const std::optional<std::vector<T>>& values) { return toIcall(values); }
  static std::optional<std::vector<T>> fromManaged(MonoArray* array) { return fromIcall(array); }
  static MonoClass* elementClass() { return Array::elementClass(); }
  static const CsType& cs() { return Array::cs(); }
};

}  // namespace scripting
