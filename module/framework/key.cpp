/*
 * Builds keys from texts, engine objects and foreign objects, and compares, hashes and prints them
 * by kind. A constructor sets the kind, a raw pointer for reading and a shared holder that keeps
 * the identity alive. Equality and hash must treat a kind the same way, or equal keys would miss
 * each other in a hashed table.
 */
#include "module/framework/key.h"

#include <functional>

#include "engine/core/object.h"

namespace kyFramework {
namespace {

std::size_t hashText(const std::string& text) { return std::hash<std::string>{}(text); }

}  // namespace

Key::Key(const char* text) {
  if (!text) return;
  *this = Key(std::string(text));
}

Key::Key(std::string text) : kind_(Kind::Text) {
  // Hashed before the move below empties the text, then stored, so lookups need not hash it again.
  std::size_t h = hashText(text);
  auto body = std::make_shared<const TextBody>(TextBody{std::move(text), h});
  pointer_ = body.get();
  holder_ = std::move(body);
}

Key::Key(const engine::Object* object)
    : Key(object, object ? object->lifeToken() : std::shared_ptr<engine::LifeToken>()) {}

Key::Key(const engine::Object* object, const std::shared_ptr<engine::LifeToken>& token) {
  // An object without a token gives the null key as well, since its life could not be checked
  // later.
  if (!object || !token) return;
  kind_ = Kind::Object;
  pointer_ = object;
  holder_ = token;
}

Key::Key(std::shared_ptr<const KeyObject> object) {
  if (!object) return;
  kind_ = Kind::Foreign;
  pointer_ = object.get();
  holder_ = std::move(object);
}

const std::string* Key::textValue() const {
  switch (kind_) {
    case Kind::Text:
      return &textBody().value;
    case Kind::Foreign:
      return foreign().textValue();
    default:
      return nullptr;
  }
}

bool Key::operator==(const Key& other) const {
  if (kind_ == Kind::Text && other.kind_ == Kind::Text)
    return textBody().hash == other.textBody().hash && textBody().value == other.textBody().value;
  const std::string* mine = textValue();
  const std::string* theirs = other.textValue();
  // A foreign text "a" equals a native "a" here; a text never equals a key without one.
  if (mine || theirs) return mine && theirs && *mine == *theirs;
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::Null:
      return true;
    case Kind::Object:
      return holder_ == other.holder_;  // the life token is the identity
    case Kind::Foreign:
      return foreign().equals(other.foreign());
    default:
      return false;
  }
}

std::size_t Key::hash() const {
  switch (kind_) {
    case Kind::Text:
      return textBody().hash;
    case Kind::Object:
      // Hashes the token's address, because equality compares tokens.
      return std::hash<const void*>{}(holder_.get());
    case Kind::Foreign:
      if (const std::string* text = foreign().textValue()) return hashText(*text);
      return foreign().hash();
    default:
      return 0;
  }
}

bool Key::sameObject(const Key& other) const {
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::Null:
      return true;
    case Kind::Foreign:
      return foreign().sameObject(other.foreign());
    default:
      // Two keys built separately from "a" are equal by == but differ here, as each has its own
      // body.
      return holder_ == other.holder_;
  }
}

std::string Key::text() const {
  switch (kind_) {
    case Kind::Text:
      return textBody().value;
    case Kind::Object: {
      auto* token = static_cast<const engine::LifeToken*>(holder_.get());
      // Checked before pointer_ is read, which may dangle once the object is destroyed.
      if (!token->alive) return "null";
      auto* object = static_cast<const engine::Object*>(pointer_);
      return object->name() + " (" + object->typeName() + ")";
    }
    case Kind::Foreign:
      return foreign().text();
    default:
      return "null";
  }
}

}  // namespace kyFramework
