/*
 * Translates between native engine objects and the script objects standing for them, within one
 * domain. Script to native reads the Link pointer kept in the script object itself, with no lock
 * or table; native to script searches links_ by instance ID under mutex_. The constructor must
 * have run before the static lookups, since it fixes the field offset they read at. The mutex is
 * not recursive, so no lock is held while a script object is made or a class looked up, and sweep
 * relies on its caller's lock.
 */
#include "scripting/binding/object_links.h"

#include <mono/metadata/appdomain.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/core/exception.h"
#include "scripting/binding/binding_table.h"
#include "scripting/runtime/domain.h"

namespace scripting {
namespace {

// The offset of Engine.Object.m_link in a script object; the facade is the same in every
// domain, so the first domain's answer holds for all (each checks).
std::atomic<int> linkOffset{-1};

}  // namespace

ObjectLinks::ObjectLinks(Domain& domain) : domain_(domain) {
  MonoClass* objectClass = domain.facadeClass("Engine", "Object");
  MonoClassField* field = mono_class_get_field_from_name(objectClass, "m_link");
  if (!field) throw engine::Exception("the facade's Engine.Object has no field m_link");
  int offset = static_cast<int>(mono_field_get_offset(field));
  // A failed exchange writes the stored offset into expected. If the first domain stores 16, a
  // second one that also finds 16 fails the exchange, sees expected == 16 and passes; one that
  // finds 24 throws.
  int expected = -1;
  if (!linkOffset.compare_exchange_strong(expected, offset) && expected != offset)
    throw engine::Exception("Engine.Object.m_link moved between domains");
}

ObjectLinks::~ObjectLinks() = default;

ObjectLinks::Link* ObjectLinks::linkOf(MonoObject* scriptObject) {
  int offset = linkOffset.load(std::memory_order_relaxed);
  // Mono counts a field's offset from the start of the object, header included, so it is added to
  // the object pointer as it stands.
  return *reinterpret_cast<Link**>(reinterpret_cast<char*>(scriptObject) + offset);
}

void ObjectLinks::setLink(MonoObject* scriptObject, Link* link) {
  int offset = linkOffset.load(std::memory_order_relaxed);
  *reinterpret_cast<Link**>(reinterpret_cast<char*>(scriptObject) + offset) = link;
}

engine::Object* ObjectLinks::nativeOf(MonoObject* scriptObject) {
  if (!scriptObject) return nullptr;
  Link* link = linkOf(scriptObject);
  if (!link) throw engine::NullReferenceException("Object reference not set to an instance of an object");
  // The Link outlives its native object, which is how a destroyed object is told from a script
  // object that was never bound.
  if (!link->object.alive())
    throw engine::MissingReferenceException(std::string("The object of type '") +
                                            mono_class_get_name(mono_object_get_class(scriptObject)) +
                                            "' has been destroyed but you are still trying to access it.");
  return link->object.unsafeGet();
}

engine::Ref<engine::Object> ObjectLinks::refOf(MonoObject* scriptObject) {
  if (!scriptObject) return {};
  Link* link = linkOf(scriptObject);
  return link ? link->object : engine::Ref<engine::Object>();
}

bool ObjectLinks::alive(MonoObject* scriptObject) {
  if (!scriptObject) return false;
  Link* link = linkOf(scriptObject);
  return link && link->object.alive();
}

MonoClass* ObjectLinks::monoClassOf(const BoundClass& bound) {
  {
    std::lock_guard lock(mutex_);
    if (MonoClass** found = classes_.find(&bound)) return *found;
  }
  // Looked up with the lock released. Two threads may both get here for the same class; the later
  // Set just writes the entry again.
  MonoClass* klass = domain_.findClass(bound.icallClassName());
  if (!klass) throw engine::Exception("the facade has no class " + bound.icallClassName());
  std::lock_guard lock(mutex_);
  classes_.Set(&bound, klass);
  return klass;
}

MonoObject* ObjectLinks::scriptObjectFor(engine::Object* object) {
  if (!object) return nullptr;
  {
    std::lock_guard lock(mutex_);
    // An entry may outlast its script object: target() is then null and a new script object is
    // made below.
    if (auto* found = links_.find(object->GetInstanceID()))
      if (MonoObject* existing = (*found)->scriptObject.target()) return existing;
  }
  const BoundClass* bound = BindingTable::global().classFor(*object);
  if (!bound) throw engine::NotSupportedException("no script class stands for a native " + object->typeName());
  // The class comes from domain_ but the allocation goes to the current domain, so the caller must
  // already be inside domain_.
  MonoObject* scriptObject = mono_object_new(currentMonoDomain(), monoClassOf(*bound));
  if (!scriptObject) throw engine::Exception("could not allocate a script object");
  auto link = std::make_unique<Link>();
  link->object = engine::Ref<engine::Object>(object);
  link->scriptObject = GcHandle(scriptObject, GcHandle::Kind::Weak);
  // Set before the link enters links_, so whoever finds the script object there can already use
  // it. The Link is allocated on its own, so this raw pointer stays good when the table moves its
  // entries.
  setLink(scriptObject, link.get());
  std::lock_guard lock(mutex_);
  // Another thread may have made one meanwhile: keep that one (the new script object is
  // garbage nobody saw). A link whose script object was collected may also be here: replacing
  // it is safe, since nothing can reach that script object any more.
  if (auto* found = links_.find(object->GetInstanceID()))
    if (MonoObject* existing = (*found)->scriptObject.target()) return existing;
  links_.Set(object->GetInstanceID(), std::move(link));
  if (links_.size() >= sweepAt_) sweep();
  return scriptObject;
}

void ObjectLinks::bind(MonoObject* scriptObject, engine::Object* object) {
  // Names the argument that is null; when both are, it names scriptObject.
  if (!scriptObject || !object) throw engine::ArgumentNullException(scriptObject ? "object" : "scriptObject");
  if (linkOf(scriptObject))
    throw engine::InvalidOperationException("the script object already stands for a native object");
  std::lock_guard lock(mutex_);
  // An entry whose script object was collected does not count as bound; the Set below replaces it.
  if (auto* found = links_.find(object->GetInstanceID()); found && (*found)->scriptObject.target())
    throw engine::InvalidOperationException("the native object already has a script object");
  auto link = std::make_unique<Link>();
  link->object = engine::Ref<engine::Object>(object);
  link->scriptObject = GcHandle(scriptObject, GcHandle::Kind::Weak);
  setLink(scriptObject, link.get());
  links_.Set(object->GetInstanceID(), std::move(link));
  if (links_.size() >= sweepAt_) sweep();
}

MonoObject* ObjectLinks::findValueObject(const std::type_info& type, const void* address, HoldsValue holds) {
  std::lock_guard lock(mutex_);
  // The type is part of the key because a struct and its first member can share an address. holds
  // is asked as well, since a freed value's address can be reused by another of the same type.
  if (GcHandle* found = values_.find(ValueKey{address, std::type_index(type)}))
    if (MonoObject* existing = found->target(); existing && holds(existing, address)) return existing;
  return nullptr;
}

MonoObject* ObjectLinks::rememberValueObject(const std::type_info& type, const void* address, HoldsValue holds,
                                             MonoObject* made) {
  ValueKey key{address, std::type_index(type)};
  std::lock_guard lock(mutex_);
  // Searched again because valueObjectFor runs make between the two locked steps, and another
  // thread may have stored its object by then.
  if (GcHandle* found = values_.find(key))
    if (MonoObject* existing = found->target(); existing && holds(existing, address)) return existing;
  // A handle whose object was collected (or let go of its value) is replaced: nothing can
  // reach that object as this value any more.
  values_.Set(key, GcHandle(made, GcHandle::Kind::Weak));
  if (values_.size() >= sweepValuesAt_) {
    // Keys are gathered first and removed afterwards, so the table does not change while it is
    // walked.
    std::vector<ValueKey> collected;
    for (const auto& [held, handle] : values_)
      if (!handle.target()) collected.push_back(held);
    for (const ValueKey& gone : collected) values_.Remove(gone);
    sweepValuesAt_ = std::max<std::size_t>(256, values_.size() * 2);
  }
  return made;
}

void ObjectLinks::sweep() {
  std::vector<int> collected;
  for (const auto& [id, link] : links_)
    if (!link->scriptObject.target()) collected.push_back(id);
  for (int id : collected) links_.Remove(id);
  // With 300 live links the next sweep waits for 600; with 100 it waits for 256, not 200. Sweeping
  // thus stays rare next to insertions.
  sweepAt_ = std::max<std::size_t>(256, links_.size() * 2);
}

void ObjectLinks::clear() {
  // Destroys the Links that the script objects' m_link fields point at, so a script object still
  // in use would be left with a dangling pointer.
  std::lock_guard lock(mutex_);
  links_.Clear();
  classes_.Clear();
  values_.Clear();
}

std::size_t ObjectLinks::size() const {
  std::lock_guard lock(mutex_);
  return links_.size();
}

}  // namespace scripting
