#pragma once
// A native list or dictionary as scripts hold it: the facade's Engine.NativeList<T> and
// Engine.NativeDictionary<TKey, TValue> read and change the native container itself, so a
// script's change is what native code sees next, and native code's change is what the script
// reads next. Elements cross boxed, one at a time, each way through an element adapter
// (Marshal by default).
//
// A container reaches scripts as the same script object every time while that object lives
// (liveContainer keeps one per container address). A container owned by a component goes
// with it: using its script object afterwards throws engine::MissingReferenceException.

#include <mono/metadata/object.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/exception.h"
#include "engine/core/object.h"
#include "engine/core/ordered_dictionary.h"
#include "engine/core/ref.h"
#include "scripting/binding/field.h"
#include "scripting/binding/native_function.h"
#include "scripting/binding/native_value.h"

namespace scripting {

class LiveContainer {
 public:
  virtual ~LiveContainer() = default;
  // Elements, in the container's own order.
  virtual int Count() const = 0;
  virtual void Clear() = 0;
};

class LiveList : public LiveContainer {
 public:
  virtual MonoObject* Get(int index) const = 0;
  virtual void Set(int index, MonoObject* item) = 0;
  virtual void Insert(int index, MonoObject* item) = 0;
  virtual void RemoveAt(int index) = 0;
};

class LiveDictionary : public LiveContainer {
 public:
  // The value under the key, or false.
  virtual bool TryGet(MonoObject* key, MonoObject** value) const = 0;
  // Sets the value; with `add`, a key already present throws ArgumentException.
  virtual void Set(MonoObject* key, MonoObject* value, bool add) = 0;
  virtual bool Remove(MonoObject* key) = 0;
  // The keys, and the values, in slot order (the dictionary's enumeration order).
  virtual std::vector<MonoObject*> Keys() const = 0;
  virtual std::vector<MonoObject*> Values() const = 0;
};

// How an element crosses: boxed through Marshal.
template <class E>
struct BoxedElement {
  static MonoObject* toBox(const E& element) { return resultToBox<E>(element); }
  static E fromBox(MonoObject* boxed) { return argumentFromBox<E>(boxed); }
};

// How a dictionary's entries cross, key and value apart: the script's key may be read from
// the value (a table keyed by an object's identity that keeps the object in its value).
template <class K, class V>
struct BoxedEntries {
  static MonoObject* key(const K& key, const V&) { return BoxedElement<K>::toBox(key); }
  static MonoObject* value(const K&, const V& value) { return BoxedElement<V>::toBox(value); }
  static K keyFrom(MonoObject* key) { return BoxedElement<K>::fromBox(key); }
  static V valueFrom(MonoObject* /*key*/, MonoObject* value) { return BoxedElement<V>::fromBox(value); }
};

// The container behind a live one: a static one, or a member of a component that may go.
template <class Container>
using ContainerAccess = std::function<Container&()>;

template <class Container>
ContainerAccess<Container> staticContainer(Container& container) {
  return [&container]() -> Container& { return container; };
}
// Throws engine::MissingReferenceException once the owner is destroyed.
template <class Owner, class Container>
ContainerAccess<Container> memberContainer(Owner& owner, Container Owner::*member) {
  return [ref = engine::Ref<Owner>(&owner), member]() -> Container& { return ref.get()->*member; };
}

template <class E, class Adapter = BoxedElement<E>>
class LiveVector final : public LiveList {
 public:
  explicit LiveVector(ContainerAccess<std::vector<E>> access) : access_(std::move(access)) {}
  int Count() const override { return static_cast<int>(access_().size()); }
  void Clear() override { access_().clear(); }
  MonoObject* Get(int index) const override {
    auto& items = access_();
    return Adapter::toBox(items.at(checked(index, items.size())));
  }
  void Set(int index, MonoObject* item) override {
    E value = Adapter::fromBox(item);
    auto& items = access_();
    items.at(checked(index, items.size())) = std::move(value);
  }
  void Insert(int index, MonoObject* item) override {
    E value = Adapter::fromBox(item);
    auto& items = access_();
    items.insert(items.begin() + checked(index, items.size() + 1), std::move(value));
  }
  void RemoveAt(int index) override {
    auto& items = access_();
    items.erase(items.begin() + checked(index, items.size()));
  }

 private:
  static std::size_t checked(int index, std::size_t bound) {
    if (index < 0 || static_cast<std::size_t>(index) >= bound) throw engine::ArgumentOutOfRangeException("index");
    return static_cast<std::size_t>(index);
  }
  ContainerAccess<std::vector<E>> access_;
};

template <class K, class V, class H, class Eq, class Adapter = BoxedEntries<K, V>>
class LiveOrderedDictionary final : public LiveDictionary {
 public:
  using Table = engine::OrderedDictionary<K, V, H, Eq>;
  explicit LiveOrderedDictionary(ContainerAccess<Table> access) : access_(std::move(access)) {}
  int Count() const override { return access_().Count(); }
  void Clear() override { access_().Clear(); }
  bool TryGet(MonoObject* key, MonoObject** value) const override {
    K native = keyFrom(key);
    const V* found = access_().find(native);
    if (!found) return false;
    *value = Adapter::value(native, *found);
    return true;
  }
  void Set(MonoObject* key, MonoObject* value, bool add) override {
    K native = keyFrom(key);
    V entry = Adapter::valueFrom(key, value);
    Table& table = access_();
    if (add && table.ContainsKey(native))
      throw engine::ArgumentException("An item with the same key has already been added.");
    table.Set(native, std::move(entry));
  }
  bool Remove(MonoObject* key) override { return access_().Remove(keyFrom(key)); }
  std::vector<MonoObject*> Keys() const override {
    std::vector<MonoObject*> keys;
    for (const auto& [key, value] : access_()) keys.push_back(Adapter::key(key, value));
    return keys;
  }
  std::vector<MonoObject*> Values() const override {
    std::vector<MonoObject*> values;
    for (const auto& [key, value] : access_()) values.push_back(Adapter::value(key, value));
    return values;
  }

 private:
  static K keyFrom(MonoObject* key) {
    if (!key) throw engine::ArgumentNullException("key");
    return Adapter::keyFrom(key);
  }
  ContainerAccess<Table> access_;
};

// The one handle of type `type` on the native thing at `address` while a script object holds
// it; `make` builds it otherwise. A handle on a thing of an owner that has gone is never
// handed out again.
std::shared_ptr<void> liveHandle(const void* address, const std::type_info& type, engine::Ref<engine::Object> owner,
                                 const std::function<std::shared_ptr<void>()>& make);
// The same for a live container.
std::shared_ptr<LiveContainer> liveContainer(const void* address, const std::type_info& type,
                                             engine::Ref<engine::Object> owner,
                                             const std::function<std::shared_ptr<LiveContainer>()>& make);

// The live form of a container type, with an element adapter (void: Marshal).
template <class Container, class Adapter>
struct LiveKind;
template <class E, class Adapter>
struct LiveKind<std::vector<E>, Adapter> {
  using type = LiveVector<E, std::conditional_t<std::is_void_v<Adapter>, BoxedElement<E>, Adapter>>;
};
template <class K, class V, class H, class Eq, class Adapter>
struct LiveKind<engine::OrderedDictionary<K, V, H, Eq>, Adapter> {
  using type =
      LiveOrderedDictionary<K, V, H, Eq, std::conditional_t<std::is_void_v<Adapter>, BoxedEntries<K, V>, Adapter>>;
};

template <class Adapter = void, class Container>
std::shared_ptr<LiveContainer> live(Container& container, engine::Ref<engine::Object> owner,
                                    ContainerAccess<Container> access) {
  using Live = typename LiveKind<Container, Adapter>::type;
  return liveContainer(&container, typeid(Live), std::move(owner),
                       [&] { return std::make_shared<Live>(std::move(access)); });
}

// Getters of bound fields: a static container, and a component's member container.
template <auto* Variable, class Adapter = void>
std::shared_ptr<LiveContainer> staticLive() {
  return live<Adapter>(*Variable, {}, staticContainer(*Variable));
}
template <auto Member, class Adapter = void>
std::shared_ptr<LiveContainer> memberLive(typename DataMember<decltype(Member)>::OwnerType& owner) {
  return live<Adapter>(owner.*Member, engine::Ref<engine::Object>(&owner), memberContainer(owner, Member));
}

}  // namespace scripting

SCRIPTING_NATIVE_VALUE(std::shared_ptr<scripting::LiveContainer>, "Engine", "NativeContainer")
