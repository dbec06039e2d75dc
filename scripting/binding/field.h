#pragma once
// Public data members as bound properties: fieldGetter<&T::member> reads the member and
// fieldSetter<&T::member> assigns it, as functions a class builder binds like any other
// getter and setter (their receiver is the class that declares the member). Static data
// members and other variables the same way, without a receiver, for staticProperty.
//
//   table.bindClass<ky_toucher>("", "ky_toucher")
//       .property<SCRIPTING_FIELD(&ky_toucher::beginPos)>("beginPos");
//   table.bindClass<AudioManager>("Manager", "AudioManager")
//       .staticProperty<SCRIPTING_STATIC_FIELD(&AudioManager::isMusic)>("isMusic");

#include <functional>
#include <type_traits>
#include <utility>

#include "scripting/binding/script_function.h"

namespace scripting {

template <class T>
struct IsCallback : std::false_type {};
template <class Sig>
struct IsCallback<std::function<Sig>> : std::true_type {};

// A callback field read by a script: a native function gets its identity in place first, so
// two reads give one delegate. Any other field is read as it is.
template <class T>
T readField(T& field) {
  if constexpr (IsCallback<T>::value)
    return identifyInPlace(field);
  else
    return field;
}

template <class M>
struct DataMember;
template <class Owner, class T>
struct DataMember<T Owner::*> {
  using OwnerType = Owner;
  using Type = T;
};

// The owner of a field as its getter takes it: mutable for a callback, which a read may give
// its identity.
template <auto Member>
using GetterOwner = std::conditional_t<IsCallback<typename DataMember<decltype(Member)>::Type>::value,
                                       typename DataMember<decltype(Member)>::OwnerType,
                                       const typename DataMember<decltype(Member)>::OwnerType>;

template <auto Member>
typename DataMember<decltype(Member)>::Type fieldGetter(GetterOwner<Member>& owner) {
  if constexpr (IsCallback<typename DataMember<decltype(Member)>::Type>::value)
    return readField(owner.*Member);
  else
    return owner.*Member;
}

template <auto Member>
void fieldSetter(typename DataMember<decltype(Member)>::OwnerType& owner,
                 typename DataMember<decltype(Member)>::Type value) {
  owner.*Member = std::move(value);
}

template <auto* Variable>
std::remove_cvref_t<decltype(*Variable)> staticFieldGetter() {
  return readField(*Variable);
}

template <auto* Variable>
void staticFieldSetter(std::remove_cvref_t<decltype(*Variable)> value) {
  *Variable = std::move(value);
}

}  // namespace scripting

// The getter and setter of a data member, as the two arguments of ClassBuilder::property.
#define SCRIPTING_FIELD(member) &::scripting::fieldGetter<member>, &::scripting::fieldSetter<member>
// The getter and setter of a static data member, as the two arguments of
// ClassBuilder::staticProperty.
#define SCRIPTING_STATIC_FIELD(variable) \
  &::scripting::staticFieldGetter<variable>, &::scripting::staticFieldSetter<variable>
