/*
 * Gives each object its id and life token, and routes destruction either to the current player's
 * queue or straight to destroyNow().
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

#include "engine/core/player.h"

namespace engine {
namespace {

std::atomic<int> nextInstanceId{1};

std::string demangle(const char* name) {
  int status = 0;
  char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string out = status == 0 && readable ? readable : name;
  // __cxa_demangle allocates with malloc; free accepts the null of a failed call.
  std::free(readable);
  // Keeps what follows the last "::", so "engine::Transform" becomes "Transform".
  auto colon = out.rfind("::");
  return colon == std::string::npos ? out : out.substr(colon + 2);
}

}  // namespace

void throwMissingReference(const char* typeName) {
  throw MissingReferenceException("The object of type '" + demangle(typeName) +
                                  "' has been destroyed but you are still trying to access it.");
}

void throwNullReference() { throw NullReferenceException("Object reference not set to an instance of an object"); }

Object::Object() : instanceId_(nextInstanceId.fetch_add(1)), token_(std::make_shared<LifeToken>()) {}

// Handles share the token, so they can still read it after the object is gone.
Object::~Object() { token_->alive = false; }

std::string Object::typeName() const { return demangle(typeid(*this).name()); }

void Object::Destroy(Object* object) {
  if (!object || !object->alive() || object->destroyPending_) return;
  object->destroyPending_ = true;
  Player::current().queueDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
  if (!object || !object->alive()) return;
  // Set first, so a Destroy call made during destroyNow() queues nothing.
  object->destroyPending_ = true;
  object->destroyNow();
}

}  // namespace engine
