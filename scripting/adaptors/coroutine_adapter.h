#pragma once
// CoroutineAdapter: script enumerators run as engine routines. The adaptor holds the script
// enumerator and forwards the enumerator operations; each lookup is made once per adaptor
// (with no parameters) and its outcome, found or not, is kept:
// - current value: "get_Current", else "System.Collections.IEnumerator.get_Current" (the only
//   form a compiled iterator has); null when neither exists;
// - advance: "MoveNext"; false when it does not exist (the routine ends at once);
// - reset: "Reset"; dispose: "Dispose", else "System.IDisposable.Dispose"; nothing when
//   missing.
// As an engine routine, the current value says what to wait for: null the next frame,
// Engine.WaitForSeconds, Engine.WaitForEndOfFrame, another enumerator (run as a nested
// routine), an Engine.Coroutine (until that routine ends), an Engine.AsyncOperation (until it
// completes); anything else the next frame.

#include <mono/metadata/object.h>

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "scripting/runtime/domain.h"
#include "scripting/runtime/gc_handle.h"

class CoroutineAdapter {
 public:
  class Adaptor : public engine::IEnumerator {
   public:
    Adaptor(std::shared_ptr<scripting::Domain> appdomain, MonoObject* instance);

    // The script's current value (null when it has none).
    MonoObject* get_Current();
    bool MoveNext() override;
    void Reset();
    void Dispose();
    engine::Yield Current() override;
    std::string ToString();
    MonoObject* ILInstance() const { return instance.target(); }

   private:
    struct Lookup {
      MonoMethod* method = nullptr;
      bool got = false;
    };
    MonoMethod* find(Lookup& lookup, const char* name, const char* fallback);
    MonoObject* run(MonoMethod* method);
    scripting::Domain& domain();

    scripting::GcHandle instance;
    std::shared_ptr<scripting::Domain> appdomain;
    Lookup mCurrentMethod;
    Lookup mDisposeMethod;
    Lookup mMoveNextMethod;
    Lookup mResetMethod;
  };

  static std::shared_ptr<Adaptor> CreateCLRInstance(std::shared_ptr<scripting::Domain> domain, MonoObject* instance) {
    return std::make_shared<Adaptor>(std::move(domain), instance);
  }
};
