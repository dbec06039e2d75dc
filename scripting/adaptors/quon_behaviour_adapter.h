#pragma once
// QuonBehaviourAdapter: script components. A script class derived from the facade's
// Engine.Behaviour lives on a game object through an Adaptor, a native component that holds
// the script object and forwards three engine steps to it: "Awake" when the component is
// created (only when a script object is attached by then; a component created before its
// script object is attached skips this step for good), "Start" before its first frame and
// "Update" every frame. Each method is looked up once per adaptor, by name with no
// parameters in the script class and its bases, and the outcome (found or not) is kept; a
// missing method is simply not called.

#include <mono/metadata/object.h>

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "scripting/binding/thunk.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/gc_handle.h"

class QuonBehaviourAdapter {
 public:
  class Adaptor : public engine::Behaviour {
   public:
    // A component added by other code: its script object comes later, through ILInstance.
    Adaptor() = default;
    Adaptor(std::shared_ptr<scripting::Domain> appdomain, MonoObject* instance);
    ~Adaptor() override;

    MonoObject* ILInstance() const { return instance.target(); }
    // Attaches the script object, which then stands for this component.
    void setILInstance(MonoObject* scriptObject);
    const std::shared_ptr<scripting::Domain>& AppDomain() const { return appdomain; }
    void setAppDomain(std::shared_ptr<scripting::Domain> domain) { appdomain = std::move(domain); }

    void Awake() override;
    void Start() override;
    void Update() override;
    // The script object's own text when its class overrides ToString, else the script type's
    // full name.
    std::string ToString() const;

   private:
    struct Step {
      scripting::Thunk<void()> method;
      bool got = false;
    };
    void run(Step& step, const char* name);

    scripting::GcHandle instance;
    std::shared_ptr<scripting::Domain> appdomain;
    Step mAwakeMethod;
    Step mStartMethod;
    Step mUpdateMethod;
  };

  // The facade class that script components derive from.
  static constexpr const char* kBaseTypeNamespace = "Engine";
  static constexpr const char* kBaseTypeName = "Behaviour";

  // A new adaptor component on `host` for the script object (of the current domain), which is
  // attached before the component's creation step runs.
  static Adaptor* CreateCLRInstance(engine::GameObject& host, std::shared_ptr<scripting::Domain> appdomain,
                                    MonoObject* instance);
};
