#pragma once
// The binding table: every bound class with its script-callable members. It is the one
// source of truth for both sides: the facade's C# declarations are generated from it at build
// time (facade_gen), and the runtime registers each member's internal call from it.
//
// Tables are written in files under scripting/bindings, one registration function per file
// (see binding_unit.h); builder calls there (bindClass, method, property, ...; see
// class_builder.h, and include scripting/binding/binding.h) deduce each member's signature
// from the C++ function and fill in one BoundMember.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/ordered_dictionary.h"
#include "scripting/binding/cs_type.h"

namespace engine {
class Component;
class GameObject;
class Object;
}  // namespace engine

namespace scripting {

enum class MemberKind { Method, StaticMethod, Constructor, Getter, Setter, StaticGetter, StaticSetter };
enum class Access { Public, Internal };
enum class ClassShape { Class, StaticClass, Struct, Enum };

struct ParamInfo {
  const CsType* type;
  bool byRef;  // a mutable struct reference: "ref T" in C#
};

struct MemberSignature {
  const CsType* result;
  std::vector<ParamInfo> params;
};

// How a member appears in C#. Written in a table as its parameter names ({"name", "value"}),
// or with internalMember() or overriding().
struct MemberOptions {
  Access access = Access::Public;
  // The C# member overrides a virtual of its base (ToString, Equals, ...).
  bool isOverride = false;
  // C# parameter names; p0, p1, ... when left out.
  std::vector<std::string> paramNames;
  // C# default values by parameter ("" for none): the C++ defaults, which a pointer to the
  // function does not carry.
  std::vector<std::string> defaults;
  // C# types by parameter ("" for the deduced one), and of the result: a named delegate
  // type (kyFramework.ky_delegate_ff) where the C++ side takes a std::function.
  std::vector<std::string> csTypes;
  std::string csResultType;
  // One line for the script API reference: what the member does (the facade's XML
  // documentation summary).
  std::string summary;

  MemberOptions() = default;
  MemberOptions(std::initializer_list<std::string> names) : paramNames(names) {}
  MemberOptions asInternal() const {
    MemberOptions copy = *this;
    copy.access = Access::Internal;
    return copy;
  }
  MemberOptions withDefault(std::size_t param, std::string literal) const {
    MemberOptions copy = *this;
    if (copy.defaults.size() <= param) copy.defaults.resize(param + 1);
    copy.defaults[param] = std::move(literal);
    return copy;
  }
  MemberOptions withType(std::size_t param, std::string csType) const {
    MemberOptions copy = *this;
    if (copy.csTypes.size() <= param) copy.csTypes.resize(param + 1);
    copy.csTypes[param] = std::move(csType);
    return copy;
  }
  MemberOptions withResultType(std::string csType) const {
    MemberOptions copy = *this;
    copy.csResultType = std::move(csType);
    return copy;
  }
  MemberOptions doc(std::string text) const {
    MemberOptions copy = *this;
    copy.summary = std::move(text);
    return copy;
  }
};

// A member's summary for the reference, for a member with no other options.
inline MemberOptions doc(std::string text) { return MemberOptions().doc(std::move(text)); }

// A member only the facade itself calls.
inline MemberOptions internalMember() { return MemberOptions().asInternal(); }
// A member that overrides a virtual of System.Object (ToString, Equals, GetHashCode).
inline MemberOptions overriding() {
  MemberOptions options;
  options.isOverride = true;
  return options;
}

struct BoundMember {
  MemberKind kind;
  std::string name;  // the method's name, or the property's for an accessor
  MemberSignature signature;
  MemberOptions options;
  const void* entry;       // the internal call
  std::string externName;  // the extern's C# name, unique in its class ("__SetActive_3")
};

struct BoundConstant {
  std::string name;
  std::string csType;
  std::string literal;  // C# literal text
  std::string summary;  // for the script API reference
};

// One value of a bound enumeration: {"Name", 1} or, with its summary, {"Name", 1, "..."}.
struct EnumValue {
  EnumValue(std::string valueName, int64_t number, std::string text = {})
      : name(std::move(valueName)), value(number), summary(std::move(text)) {}
  std::string name;
  int64_t value;
  std::string summary;
};

class BoundClass {
 public:
  BoundClass(std::string nameSpace, std::string name, ClassShape shape, const std::type_info* native)
      : nameSpace_(std::move(nameSpace)), name_(std::move(name)), shape_(shape), native_(native) {}

  const std::string& nameSpace() const { return nameSpace_; }
  // Nested classes are written "Outer.Inner".
  const std::string& name() const { return name_; }
  // "global::Engine.GameObject"
  std::string csName() const;
  // "Engine.GameObject", "Ns.Outer/Inner": the class part of internal call names.
  std::string icallClassName() const;
  ClassShape shape() const { return shape_; }
  const std::type_info* native() const { return native_; }
  // Bound by an extension unit (outside the library; see binding_extension.h).
  bool extension() const { return extension_; }

  const BoundClass* base() const { return base_; }
  // A C# base that is not a bound class ("global::System.Exception").
  const std::string& csBase() const { return csBase_; }
  int depth() const { return depth_; }
  bool isEngineObject() const { return isInstance_ != nullptr; }
  // A native component class that scripts may add with AddComponent: makes it on the object.
  using ComponentFactory = engine::Component* (*)(engine::GameObject&);
  ComponentFactory componentFactory() const { return factory_; }
  void setComponentFactory(ComponentFactory factory) { factory_ = factory; }
  bool isInstance(const engine::Object* object) const { return isInstance_ && isInstance_(object); }

  // The class's summary for the script API reference (empty when none is written).
  const std::string& summary() const { return summary_; }
  void setSummary(std::string text) { summary_ = std::move(text); }

  const std::vector<BoundMember>& members() const { return members_; }
  const std::vector<BoundConstant>& constants() const { return constants_; }
  const std::vector<EnumValue>& enumValues() const { return enumValues_; }

  // Builder access; use ClassBuilder.
  void addMember(BoundMember member);
  void addConstant(BoundConstant constant) { constants_.push_back(std::move(constant)); }
  void setNativeBase(const std::type_info* base) { nativeBase_ = base; }
  void setCsBase(std::string base) { csBase_ = std::move(base); }
  void setInstanceTest(bool (*test)(const engine::Object*)) { isInstance_ = test; }
  void setEnumValues(std::vector<EnumValue> values) { enumValues_ = std::move(values); }

 private:
  friend class BindingTable;
  std::string nameSpace_;
  std::string name_;
  ClassShape shape_;
  const std::type_info* native_;
  const std::type_info* nativeBase_ = nullptr;
  const BoundClass* base_ = nullptr;
  std::string csBase_;
  std::string summary_;
  int depth_ = 0;
  bool extension_ = false;
  bool (*isInstance_)(const engine::Object*) = nullptr;
  ComponentFactory factory_ = nullptr;
  std::vector<BoundMember> members_;
  std::vector<BoundConstant> constants_;
  std::vector<EnumValue> enumValues_;
};

template <class T>
class ClassBuilder;

class BindingTable {
 public:
  // The process's table, filled from every binding unit on first use, then from every
  // extension unit.
  static BindingTable& global();
  // A table outside the library (a test's own natives): only before global() is first used.
  static void addExtension(void (*unit)(BindingTable&));

  // A class with a native type: engine objects (their script objects stand for native ones)
  // and plain classes. A second call for the same type returns the same class, so that one
  // class's members may be spread over several files.
  template <class T>
  ClassBuilder<T> bindClass(std::string nameSpace, std::string name);
  // A static class: static members only.
  ClassBuilder<void> bindStaticClass(std::string nameSpace, std::string name);
  // A class written in the facade by hand, without a native type, that gets static members
  // (internal plumbing, usually).
  ClassBuilder<void> bindManagedClass(std::string nameSpace, std::string name);
  // A blittable struct (see marshal_struct.h); its fields are written in the facade by hand.
  template <class T>
  ClassBuilder<T> bindStruct(std::string nameSpace, std::string name);
  // An enumeration, declared in the facade from these values (the builder takes its summary).
  template <class E>
  ClassBuilder<E> bindEnum(std::string nameSpace, std::string name, std::vector<EnumValue> values);

  const std::vector<std::unique_ptr<BoundClass>>& classes() const { return classes_; }
  const BoundClass* find(const std::type_info& native) const;
  const BoundClass* findByName(std::string_view nameSpace, std::string_view name) const;
  // The bound class a script object standing for this native object has: the one of its
  // exact type, else the deepest bound class it is an instance of.
  const BoundClass* classFor(const engine::Object& object) const;

  // Resolves bases and depths and names every extern; throws engine::Exception for a type
  // used in a signature that no class binds.
  void finish();
  // The C# spelling of a type, with bound types resolved.
  std::string csName(const CsType& type) const;

 private:
  BoundClass& addClass(std::string nameSpace, std::string name, ClassShape shape, const std::type_info* native);

  std::vector<std::unique_ptr<BoundClass>> classes_;
  engine::OrderedDictionary<std::type_index, BoundClass*> byType_;
  mutable std::mutex classForMutex_;
  mutable engine::OrderedDictionary<std::type_index, const BoundClass*> classForCache_;
  bool finished_ = false;
  bool extending_ = false;
};

// Fills the table from every file under scripting/bindings (the list is generated by the
// build).
void registerBindingUnits(BindingTable& table);

}  // namespace scripting
