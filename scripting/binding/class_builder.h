/*
 * Turns C++ functions, given as template arguments, into the member records of a bound class. The
 * bind calls of BindingTable find or create the class and return a builder for it; chained builder
 * calls then check each function's type at compile time and append a record with its signature,
 * options and internal call entry. Extern names stay empty and bases unresolved until the table's
 * finish(), so all building must come before it.
 */
#pragma once
// ClassBuilder<T>: the calls that fill one bound class. Each member call deduces the C++
// function's signature: instance members take a member function of T (or of a base) or a
// free function whose first parameter is the receiver; static members any function.
//
//   table.bindClass<engine::GameObject>("Engine", "GameObject")
//       .base<engine::Object>()
//       .constructor<&newGameObject>()
//       .property<&engine::GameObject::activeSelf>("activeSelf")
//       .method<&engine::GameObject::SetActive>("SetActive")
//       .staticMethod<&findGameObject>("Find");
//
// Overloaded C++ functions need a cast or a small lambda (+[](...) { ... }).

#include <charconv>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/game_object.h"
#include "scripting/binding/binding_table.h"
#include "scripting/binding/csharp_writer.h"
#include "scripting/binding/icall.h"
#include "scripting/binding/marshal_array.h"
#include "scripting/binding/marshal_object.h"
#include "scripting/binding/marshal_struct.h"
#include "scripting/binding/native_value.h"
#include "scripting/binding/script_function.h"

namespace scripting {

// Holds no state but a reference to the class, so several builders may fill the same one in turn.
// T is void for a class without a native type, which switches off the checks against T.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(BoundClass& boundClass) : class_(boundClass) {}
  BoundClass& boundClass() const { return class_; }

  // The bound class this one derives from in C#, named by its native type.
  template <class Base>
  ClassBuilder& base() {
    static_assert(std::is_void_v<T> || std::is_base_of_v<Base, T>, "a bound base must be a native base");
    // Only the type is noted here; finish() looks it up and throws if no class binds it. A second
    // call replaces the first.
    class_.setNativeBase(&typeid(Base));
    return *this;
  }
  // Scripts may add this native component with AddComponent.
  ClassBuilder& addable() {
    static_assert(std::is_base_of_v<engine::Component, T>, "only components are added");
    // The lambda captures nothing, so it converts to the plain function pointer that
    // ComponentFactory is.
    class_.setComponentFactory([](engine::GameObject& host) -> engine::Component* { return host.AddComponent<T>(); });
    return *this;
  }
  // A C# base that is not bound ("global::System.Exception").
  // The class's summary in the script API reference.
  ClassBuilder& doc(std::string text) {
    class_.setSummary(std::move(text));
    return *this;
  }
  // Kept as written: finish() neither resolves nor checks this name, and it doesn't count towards
  // the class's depth.
  ClassBuilder& csBase(std::string name) {
    class_.setCsBase(std::move(name));
    return *this;
  }

  template <auto F>
  ClassBuilder& method(std::string name, MemberOptions options = {}) {
    return instanceMember<F>(MemberKind::Method, std::move(name), std::move(options));
  }
  template <auto F>
  ClassBuilder& staticMethod(std::string name, MemberOptions options = {}) {
    return staticMember<F>(MemberKind::StaticMethod, std::move(name), std::move(options));
  }
  template <auto Get>
  ClassBuilder& property(std::string name, MemberOptions options = {}) {
    return instanceMember<Get>(MemberKind::Getter, std::move(name), std::move(options));
  }
  template <auto Get, auto Set>
  ClassBuilder& property(std::string name, MemberOptions options = {}) {
    // Name and options are copied here and moved only into the setter below; moving them already
    // here would leave the setter without them. Both accessors therefore share access, summary and
    // parameter names.
    instanceMember<Get>(MemberKind::Getter, name, options);
    return instanceMember<Set>(MemberKind::Setter, std::move(name), std::move(options));
  }
  template <auto Get>
  ClassBuilder& staticProperty(std::string name, MemberOptions options = {}) {
    return staticMember<Get>(MemberKind::StaticGetter, std::move(name), std::move(options));
  }
  template <auto Get, auto Set>
  ClassBuilder& staticProperty(std::string name, MemberOptions options = {}) {
    // Copied for the getter and moved for the setter, as in the instance form.
    staticMember<Get>(MemberKind::StaticGetter, name, options);
    return staticMember<Set>(MemberKind::StaticSetter, std::move(name), std::move(options));
  }
  // F makes the native object (T* or a base pointer) from the constructor's arguments.
  // A property scripts can only assign.
  template <auto Set>
  ClassBuilder& setOnlyProperty(std::string name, MemberOptions options = {}) {
    return instanceMember<Set>(MemberKind::Setter, std::move(name), std::move(options));
  }
  template <auto Set>
  ClassBuilder& staticSetOnlyProperty(std::string name, MemberOptions options = {}) {
    return staticMember<Set>(MemberKind::StaticSetter, std::move(name), std::move(options));
  }

  template <auto F>
  ClassBuilder& constructor(MemberOptions options = {}) {
    using Info = FnInfo<decltype(F)>;
    // Checks that the result is a pointer to an engine object, but not that it points to T.
    static_assert(std::is_pointer_v<typename Info::Ret> && EngineObject<std::remove_pointer_t<typename Info::Ret>>,
                  "a bound constructor returns the new engine object");
    // The signature's result is void because a C# constructor declares none, though F returns a
    // pointer. The name is empty too: finish() makes the extern from the "ctor" prefix and the
    // index.
    class_.addMember(BoundMember{MemberKind::Constructor,
                                 "",
                                 describeSignature<void>(typename Info::Args{}),
                                 std::move(options),
                                 ConstructorEntry<F, typename Info::Args>::entry(),
                                 {}});
    return *this;
  }

  // A constant; the last argument is its summary in the script API reference.
  ClassBuilder& constant(std::string name, std::string_view text, std::string summary = {}) {
    class_.addConstant({std::move(name), "string", csStringLiteral(text), std::move(summary)});
    return *this;
  }
  // Needed for string literals: without this overload a char pointer would convert to bool in
  // preference to string_view, and constant("Name", "x") would record a bool with the value true.
  ClassBuilder& constant(std::string name, const char* text, std::string summary = {}) {
    return constant(std::move(name), std::string_view(text), std::move(summary));
  }
  ClassBuilder& constant(std::string name, int value, std::string summary = {}) {
    class_.addConstant({std::move(name), "int", std::to_string(value), std::move(summary)});
    return *this;
  }
  // Separate float and double overloads keep the C# type equal to the argument's: 0.5f is declared
  // as float, 0.5 as double.
  ClassBuilder& constant(std::string name, float value, std::string summary = {}) {
    class_.addConstant({std::move(name), "float", csFloatLiteral(value), std::move(summary)});
    return *this;
  }
  ClassBuilder& constant(std::string name, double value, std::string summary = {}) {
    class_.addConstant({std::move(name), "double", csDoubleLiteral(value), std::move(summary)});
    return *this;
  }
  ClassBuilder& constant(std::string name, bool value, std::string summary = {}) {
    // Spelled out as C# keywords, since std::to_string would give 1 or 0, which C# does not accept
    // for a bool.
    class_.addConstant({std::move(name), "bool", value ? "true" : "false", std::move(summary)});
    return *this;
  }

 private:
  template <auto F>
  ClassBuilder& instanceMember(MemberKind kind, std::string name, MemberOptions options) {
    using Shape = InstanceShape<decltype(F)>;
    using Self = typename Shape::Self;
    using R = typename Shape::Info::Ret;
    // Lets a function of a base class be bound directly on a derived one: Self is then the base,
    // while the member is listed under T's class.
    static_assert(std::is_void_v<T> || std::is_same_v<Self, T> || std::is_base_of_v<Self, T>,
                  "an instance member's receiver is the bound class or one of its bases");
    // The entry is a template instance for this very F, so the record needs no pointer to the
    // function itself. The last, empty field is the extern name.
    class_.addMember(BoundMember{kind,
                                 std::move(name),
                                 describeSignature<R>(typename Shape::Args{}),
                                 std::move(options),
                                 InstanceEntry<F, Self, R, typename Shape::Args>::entry(),
                                 {}});
    return *this;
  }
  template <auto F>
  ClassBuilder& staticMember(MemberKind kind, std::string name, MemberOptions options) {
    using Info = FnInfo<decltype(F)>;
    // A pointer to a member function has a class and is refused, as there would be no receiver to
    // call it on.
    static_assert(std::is_void_v<typename Info::Class>, "a static member binds a free function");
    using R = typename Info::Ret;
    class_.addMember(BoundMember{kind,
                                 std::move(name),
                                 describeSignature<R>(typename Info::Args{}),
                                 std::move(options),
                                 StaticEntry<F, R, typename Info::Args>::entry(),
                                 {}});
    return *this;
  }

  // Refers to an object the table owns, so the builder must not outlive the table.
  BoundClass& class_;
};

template <class T>
ClassBuilder<T> BindingTable::bindClass(std::string nameSpace, std::string name) {
  BoundClass& bound = addClass(std::move(nameSpace), std::move(name), ClassShape::Class, &typeid(T));
  // The test is also what marks the class as an engine object, so classFor passes over plain
  // classes. The cast accepts derived objects too, which lets an unbound native type fall back to
  // a bound base, and gives false for null.
  if constexpr (EngineObject<T>)
    bound.setInstanceTest([](const engine::Object* object) { return dynamic_cast<const T*>(object) != nullptr; });
  return ClassBuilder<T>(bound);
}

inline ClassBuilder<void> BindingTable::bindStaticClass(std::string nameSpace, std::string name) {
  // Without a native type the class is found again by name, so several files can add members to
  // one static class.
  return ClassBuilder<void>(addClass(std::move(nameSpace), std::move(name), ClassShape::StaticClass, nullptr));
}

inline ClassBuilder<void> BindingTable::bindManagedClass(std::string nameSpace, std::string name) {
  // Differs from a static class only in shape; binding one name both ways throws in addClass.
  return ClassBuilder<void>(addClass(std::move(nameSpace), std::move(name), ClassShape::Class, nullptr));
}

template <class T>
ClassBuilder<T> BindingTable::bindStruct(std::string nameSpace, std::string name) {
  static_assert(Blittable<T>, "declare the struct with SCRIPTING_BLITTABLE_STRUCT first");
  return ClassBuilder<T>(addClass(std::move(nameSpace), std::move(name), ClassShape::Struct, &typeid(T)));
}

template <class E>
ClassBuilder<E> BindingTable::bindEnum(std::string nameSpace, std::string name, std::vector<EnumValue> values) {
  static_assert(std::is_enum_v<E>);
  BoundClass& bound = addClass(std::move(nameSpace), std::move(name), ClassShape::Enum, &typeid(E));
  // The enumeration's underlying type, in its C# spelling, takes the place of a base class, so
  // both sides agree on the width of a value.
  bound.setCsBase(Marshal<std::underlying_type_t<E>>::cs().name);
  // Replaces the list, so binding the same enumeration again keeps only the last values, whereas
  // members and constants add up over repeated calls.
  bound.setEnumValues(std::move(values));
  return ClassBuilder<E>(bound);
}

}  // namespace scripting
