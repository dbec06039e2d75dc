#pragma once
// Adapt_IMessage: script classes that implement the facade's protobuf message interface
// (Google.Protobuf.IMessage), driven by native code as an engine::IMessage: MergeFrom, WriteTo
// and CalculateSize forward to the script methods of those names. The coded streams the
// script sees are the native ones, for the length of the call.

#include <memory>

#include "engine/protobuf/message.h"
#include "scripting/adaptors/adapt_helper.h"

class Adapt_IMessage {
 public:
  class Adaptor : public MyAdaptor, public engine::IMessage {
   public:
    using MyAdaptor::MyAdaptor;
    void MergeFrom(google::protobuf::io::CodedInputStream& input) override;
    void WriteTo(google::protobuf::io::CodedOutputStream& output) override;
    // The script's result, which must be an int.
    int CalculateSize() override;

   protected:
    std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const override;
  };

  static constexpr const char* kBaseTypeName = "Google.Protobuf.IMessage";
  static std::shared_ptr<Adaptor> CreateCLRInstance(std::shared_ptr<scripting::Domain> domain, MonoObject* instance) {
    return std::make_shared<Adaptor>(std::move(domain), instance);
  }
};
