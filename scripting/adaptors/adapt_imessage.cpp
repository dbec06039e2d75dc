#include "scripting/adaptors/adapt_imessage.h"

#include "scripting/protobuf/coded_streams.h"

namespace {

// Calls the script with a script stream standing for the native one, and detaches it after,
// whatever happens: a script that kept the stream cannot reach the native one later.
template <class Wrapper, class Native, class Call>
void withScriptStream(scripting::Domain& domain, Native& native, Call&& call) {
  std::shared_ptr<Wrapper> wrapper = Wrapper::borrow(native);
  struct Detach {
    Wrapper& wrapper;
    ~Detach() { wrapper.detach(); }
  } detach{*wrapper};
  scripting::DomainScope scope(domain);
  void* args[] = {scripting::Marshal<std::shared_ptr<Wrapper>>::toIcall(wrapper)};
  call(args);
}

}  // namespace

void Adapt_IMessage::Adaptor::MergeFrom(google::protobuf::io::CodedInputStream& input) {
  withScriptStream<scripting::CodedInput>(domain(), input, [this](void** args) { InvokeRaw(0, args); });
}

void Adapt_IMessage::Adaptor::WriteTo(google::protobuf::io::CodedOutputStream& output) {
  withScriptStream<scripting::CodedOutput>(domain(), output, [this](void** args) { InvokeRaw(1, args); });
}

int Adapt_IMessage::Adaptor::CalculateSize() { return unboxInt(InvokeRaw(2, nullptr)); }

std::vector<AdaptHelper::AdaptMethod> Adapt_IMessage::Adaptor::GetAdaptMethods() const {
  return {{"MergeFrom", 1, nullptr}, {"WriteTo", 1, nullptr}, {"CalculateSize", 0, nullptr}};
}
