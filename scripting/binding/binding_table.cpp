/*
 * Builds the process's one binding table and answers lookups in it. The first call of global()
 * runs the library's binding units, then the extension units, which reach addClass through the
 * builders; finish() then links bases, computes depths, names the externs and closes the table to
 * new classes. Lookups by object and the spelling of bound types rely on what finish() checked and
 * filled in.
 */
#include "scripting/binding/binding_table.h"

#include <algorithm>
#include <atomic>

#include "engine/core/exception.h"
#include "engine/core/object.h"

namespace scripting {

std::string BoundClass::csName() const {
  return nameSpace_.empty() ? "global::" + name_ : "global::" + nameSpace_ + "." + name_;
}

// Only the class name's dots become slashes, before the namespace is joined, so the namespace
// keeps its own: "A.B" with "Outer.Inner" gives "A.B.Outer/Inner".
std::string BoundClass::icallClassName() const {
  std::string name = name_;
  std::replace(name.begin(), name.end(), '.', '/');
  return nameSpace_.empty() ? name : nameSpace_ + "." + name;
}

void BoundClass::addMember(BoundMember member) { members_.push_back(std::move(member)); }

namespace {

// A function-local static, because extension units register from static initializers in other
// source files, whose order is not fixed; the vector is made by whichever call comes first.
std::vector<void (*)(BindingTable&)>& extensionUnits() {
  static std::vector<void (*)(BindingTable&)> units;
  return units;
}
std::atomic<bool> globalBuilt{false};

}  // namespace

// The table is held by pointer and not deleted, so references to it and its classes stay valid
// during static destruction. If a unit or finish() throws, the static stays uninitialized and the
// next call builds a new table.
BindingTable& BindingTable::global() {
  static BindingTable* table = [] {
    auto* filled = new BindingTable();
    registerBindingUnits(*filled);
    // addClass copies this flag into each class it creates. A class that a library unit bound
    // first keeps extension() false, even when an extension unit adds members to it.
    filled->extending_ = true;
    for (auto* unit : extensionUnits()) unit(*filled);
    filled->extending_ = false;
    filled->finish();
    globalBuilt = true;
    return filled;
  }();
  return *table;
}

void BindingTable::addExtension(void (*unit)(BindingTable&)) {
  if (globalBuilt) throw engine::InvalidOperationException("the binding table is already complete");
  extensionUnits().push_back(unit);
}

BoundClass& BindingTable::addClass(std::string nameSpace, std::string name, ClassShape shape,
                                   const std::type_info* native) {
  if (finished_) throw engine::InvalidOperationException("the binding table is already complete");
  // A class with a native type is identified by that type, one without by its name. The lookup by
  // name can also return a class that has a native type, whose members are then extended if the
  // shape matches.
  BoundClass* existing = native ? byType_.GetValueOrDefault(std::type_index(*native), nullptr)
                                : const_cast<BoundClass*>(findByName(nameSpace, name));
  if (existing) {
    if (existing->nameSpace() != nameSpace || existing->name() != name || existing->shape() != shape)
      throw engine::InvalidOperationException("bound twice under different names: " + existing->csName() + " and " +
                                              nameSpace + "." + name);
    return *existing;
  }
  // Reached with a match only for a new native type whose name is already taken, since a class
  // without one was searched by name above.
  if (findByName(nameSpace, name))
    throw engine::InvalidOperationException("two native types bound as " + nameSpace + "." + name);
  // Each class is allocated on its own, so builders and byType_ can keep pointers to it while the
  // vector grows.
  classes_.push_back(std::make_unique<BoundClass>(std::move(nameSpace), std::move(name), shape, native));
  BoundClass& added = *classes_.back();
  added.extension_ = extending_;
  if (native) byType_.Set(std::type_index(*native), &added);
  return added;
}

const BoundClass* BindingTable::find(const std::type_info& native) const {
  return byType_.GetValueOrDefault(std::type_index(native), nullptr);
}

const BoundClass* BindingTable::findByName(std::string_view nameSpace, std::string_view name) const {
  for (const auto& bound : classes_)
    if (bound->nameSpace() == nameSpace && bound->name() == name) return bound.get();
  return nullptr;
}

// Needs finish() to have run, because the choice compares depths, and results are cached for good.
// A null result is cached too, so a type without a bound class is searched once.
const BoundClass* BindingTable::classFor(const engine::Object& object) const {
  std::type_index type(typeid(object));
  std::lock_guard lock(classForMutex_);
  if (const BoundClass* const* cached = classForCache_.find(type)) return *cached;
  const BoundClass* best = find(typeid(object));
  // Without an instance test the class was not bound as an engine object, so an exact type match
  // doesn't count.
  if (best && !best->isEngineObject()) best = nullptr;
  if (!best)
    for (const auto& bound : classes_)
      if (bound->isInstance(&object) && (!best || bound->depth() > best->depth())) best = bound.get();
  classForCache_.Set(type, best);
  return best;
}

void BindingTable::finish() {
  // All bases are linked before any depth is counted, so a derived class may be bound before its
  // base.
  for (auto& bound : classes_) {
    if (bound->nativeBase_) {
      bound->base_ = find(*bound->nativeBase_);
      if (!bound->base_) throw engine::Exception(bound->csName() + " names a base that no class binds");
    }
  }
  for (auto& bound : classes_) {
    int depth = 0;
    for (const BoundClass* b = bound->base_; b; b = b->base_) {
      // A cycle would never reach a null base; the limit ends the walk. A chain of 64 bases
      // passes, the 65th throws.
      if (++depth > 64) throw engine::Exception(bound->csName() + " derives from itself");
    }
    bound->depth_ = depth;
    int index = 0;
    for (BoundMember& member : bound->members_) {
      const char* prefix = "";
      switch (member.kind) {
        case MemberKind::Getter:
        case MemberKind::StaticGetter:
          prefix = "get_";
          break;
        case MemberKind::Setter:
        case MemberKind::StaticSetter:
          prefix = "set_";
          break;
        case MemberKind::Constructor:
          prefix = "ctor";
          break;
        default:
          break;
      }
      // The index runs over all the class's members, which keeps overloads apart: a getter and
      // setter of "position" followed by a constructor become "__get_position_0",
      // "__set_position_1" and "__ctor_2". Inserting a member renames the externs after it.
      member.externName = "__" + std::string(prefix) + member.name + "_" + std::to_string(index++);
      // Every type a member uses must be spelled: this throws for one nobody binds.
      csName(*member.signature.result);
      for (const ParamInfo& param : member.signature.params) csName(*param.type);
    }
  }
  // Set last, so a table that failed a check above is not marked complete.
  finished_ = true;
}

std::string BindingTable::csName(const CsType& type) const {
  switch (type.kind) {
    case CsKind::Void:
      return "void";
    case CsKind::Builtin:
    case CsKind::Struct:
      return type.name;
    case CsKind::BoundObject: {
      const BoundClass* bound = find(*type.native);
      if (!bound) throw engine::Exception(std::string("no bound class for the native type ") + type.native->name());
      return bound->csName();
    }
    case CsKind::Array:
      return csName(*type.element) + "[]";
    case CsKind::Delegate: {
      // The result is dereferenced, so an action carries a Void type here, not null. Parameters
      // int and string with result bool give "global::System.Func<int, string, bool>"; an action
      // without parameters gets no angle brackets.
      bool action = type.result->kind == CsKind::Void;
      std::string args;
      for (const CsType* param : type.params) args += (args.empty() ? "" : ", ") + csName(*param);
      if (!action) args += (args.empty() ? "" : ", ") + csName(*type.result);
      std::string name = action ? "global::System.Action" : "global::System.Func";
      return args.empty() ? name : name + "<" + args + ">";
    }
  }
  return "void";
}

}  // namespace scripting
