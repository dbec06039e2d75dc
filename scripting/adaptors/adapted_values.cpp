/*
 * Wraps script messages for native code and unwraps them again. The adaptor is the only way back
 * to the script object, so other native messages are refused.
 */
#include "scripting/adaptors/adapted_values.h"

namespace scripting {

std::shared_ptr<engine::IMessage> adaptMessage(MonoObject* message) {
  if (!message) return nullptr;
  Domain& domain = currentDomainOrThrow();
  if (!domain.hasAdaptor(Adapt_IMessage::kBaseTypeName))
    throw engine::NotSupportedException(std::string("no adaptor for ") + Adapt_IMessage::kBaseTypeName +
                                        " is registered in this domain");
  // Each call makes a new adaptor, so converting one script object twice gives two distinct native
  // pointers.
  return Adapt_IMessage::CreateCLRInstance(domain.shared_from_this(), message);
}

MonoObject* scriptObjectOfMessage(const std::shared_ptr<engine::IMessage>& message) {
  if (!message) return nullptr;
  if (auto* adaptor = dynamic_cast<Adapt_IMessage::Adaptor*>(message.get())) return adaptor->ILInstance();
  throw engine::NotSupportedException("a native message has no script object");
}

}  // namespace scripting
