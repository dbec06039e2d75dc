#pragma once
// kyFramework::Key: the key of every keyed table of the framework. A caller may key its
// entries by a text, by an engine object or by a script object:
//
// - a text is equal to every other text of the same value; each Key made from a text also
//   has an identity of its own, shared by its copies, for the places that compare keys by
//   identity (cancelling delayed calls);
// - an engine object is its own identity; the key holds the object's life token, never the
//   object, so a key outlives the object safely;
// - a script object brings its own equality, hash and text through KeyObject, which the
//   script host implements.
//
// The default Key is the null key, which keyed tables refuse.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace kyFramework {

// A script object (or any foreign object) used as a key. Implementations must keep equals
// and hash consistent with each other; both may throw (a script's own Equals can).
class KeyObject {
 public:
  virtual ~KeyObject() = default;
  // The object's own equality with another foreign key object.
  virtual bool equals(const KeyObject& other) const = 0;
  virtual std::size_t hash() const = 0;
  // Reference identity: the very same object.
  virtual bool sameObject(const KeyObject& other) const = 0;
  // The object's text, for error tags.
  virtual std::string text() const = 0;
  // A script text returns its value here: it then equals native text keys of the same
  // value and hashes like them, whatever equals and hash say.
  virtual const std::string* textValue() const { return nullptr; }
};

class Key {
 public:
  Key() = default;
  Key(std::nullptr_t) {}
  // A text; each construction is a new identity. A null pointer gives the null key.
  Key(const char* text);
  Key(std::string text);
  // An engine object by identity; null gives the null key.
  Key(const engine::Object* object);
  template <class T>
  Key(const engine::Ref<T>& ref) : Key(static_cast<const engine::Object*>(ref.unsafeGet()), ref.token()) {}
  // A foreign object; null gives the null key.
  explicit Key(std::shared_ptr<const KeyObject> object);

  bool isNull() const { return kind_ == Kind::Null; }
  // The text of a text key (native or script), else null.
  const std::string* textValue() const;

  // The key's own equality: texts by value, engine objects by identity, foreign objects by
  // their equals. Keys of different kinds are never equal.
  bool operator==(const Key& other) const;
  std::size_t hash() const;
  // The very same object: the same text instance, engine object or foreign object.
  bool sameObject(const Key& other) const;

  // For error tags: a text as it stands, an engine object as "name (Type)" while it lives
  // and "null" once destroyed, a foreign object by its own text, the null key as "null".
  std::string text() const;

 private:
  enum class Kind : unsigned char { Null, Text, Object, Foreign };
  struct TextBody {
    std::string value;
    std::size_t hash;
  };
  Key(const engine::Object* object, const std::shared_ptr<engine::LifeToken>& token);
  const TextBody& textBody() const { return *static_cast<const TextBody*>(pointer_); }
  const KeyObject& foreign() const { return *static_cast<const KeyObject*>(pointer_); }

  Kind kind_ = Kind::Null;
  // Text: the TextBody; Object: the object (read only while its token says it lives);
  // Foreign: the KeyObject.
  const void* pointer_ = nullptr;
  // What keeps the identity alive: the TextBody, the life token or the KeyObject.
  std::shared_ptr<const void> holder_;
};

}  // namespace kyFramework

template <>
struct std::hash<kyFramework::Key> {
  std::size_t operator()(const kyFramework::Key& key) const { return key.hash(); }
};
