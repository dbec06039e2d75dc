#pragma once
// Adapt_IComparable: script objects that implement the language library's comparable
// interface, held by native code. The descriptor exists but is not registered with the
// domain's start-up.

#include "scripting/adaptors/adapt_helper.h"

class Adapt_IComparable {
 public:
  class Adaptor : public MyAdaptor {
   public:
    using MyAdaptor::MyAdaptor;
    // The script's CompareTo(object); its result must be an int.
    int CompareTo(MonoObject* other);

   protected:
    std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const override;
  };

  static constexpr const char* kBaseTypeName = "System.IComparable";
  static std::shared_ptr<Adaptor> CreateCLRInstance(std::shared_ptr<scripting::Domain> domain, MonoObject* instance) {
    return std::make_shared<Adaptor>(std::move(domain), instance);
  }
};
