#include "scripting/adaptors/adapt_icontact_listener.h"

#include "engine/core/debug.h"
#include "scripting/box2d/contact_values.h"

namespace {

// Calls the script with a script contact standing for the native one, detached after. A
// failure is logged and stops here: thrown through the world's step it would leave the world
// locked and its contact lists half updated.
template <class Call>
void withScriptContact(MyAdaptor& adaptor, b2Contact* contact, Call&& call) noexcept {
  try {
    auto ref = std::make_shared<scripting::ContactRef>(contact);
    struct Detach {
      scripting::ContactRef& ref;
      ~Detach() { ref.detach(); }
    } detach{*ref};
    scripting::DomainScope scope(adaptor.scriptDomain());
    call(scripting::Marshal<std::shared_ptr<scripting::ContactRef>>::toIcall(ref));
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
}

}  // namespace

void Adapt_IContactListener::bAdaptor::BeginContact(b2Contact* contact) {
  withScriptContact(*this, contact, [this](MonoObject* script) {
    void* args[] = {script};
    InvokeRaw(0, args);
  });
}

void Adapt_IContactListener::bAdaptor::EndContact(b2Contact* contact) {
  withScriptContact(*this, contact, [this](MonoObject* script) {
    void* args[] = {script};
    InvokeRaw(1, args);
  });
}

void Adapt_IContactListener::bAdaptor::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  b2ContactImpulse copy = *impulse;
  withScriptContact(*this, contact, [this, &copy](MonoObject* script) {
    void* args[] = {script, &copy};
    InvokeRaw(2, args);
  });
}

void Adapt_IContactListener::bAdaptor::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
  b2Manifold copy = *oldManifold;
  withScriptContact(*this, contact, [this, &copy](MonoObject* script) {
    void* args[] = {script, &copy};
    InvokeRaw(3, args);
  });
}

std::vector<AdaptHelper::AdaptMethod> Adapt_IContactListener::bAdaptor::GetAdaptMethods() const {
  return {
      {"BeginContact", 1, nullptr}, {"EndContact", 1, nullptr}, {"PostSolve", 2, nullptr}, {"PreSolve", 2, nullptr}};
}
