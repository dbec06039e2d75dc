#pragma once
// Adapt_IContactListener: script classes that implement the facade's Box2D contact listener
// (Box2D.IContactListener), installed in a Box2D world as its b2ContactListener. Each call
// forwards to the script method of the same name; PreSolve and PostSolve hand the script a
// copy of the old manifold and of the impulse record. A failing call is logged and goes no
// further: Box2D cannot unwind a step.

#include <box2d/b2_world_callbacks.h>

#include <memory>

#include "scripting/adaptors/adapt_helper.h"

class Adapt_IContactListener {
 public:
  class bAdaptor : public MyAdaptor, public b2ContactListener {
   public:
    using MyAdaptor::MyAdaptor;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

   protected:
    std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const override;
  };

  static constexpr const char* kBaseTypeName = "Box2D.IContactListener";
  static std::shared_ptr<bAdaptor> CreateCLRInstance(std::shared_ptr<scripting::Domain> domain, MonoObject* instance) {
    return std::make_shared<bAdaptor>(std::move(domain), instance);
  }
};
