#pragma once
// grpc_req: one piece of message-producing work for the worker thread, and the delegate type
// of that work. The message is null until the work has run; the result callback gets it on
// the main thread.

#include <functional>
#include <memory>

#include "engine/protobuf/message.h"

namespace kyFramework {

// Work that takes nothing and returns a protobuf message; run on the worker thread.
using ky_delegate_IMessage = std::function<std::shared_ptr<engine::IMessage>()>;

}  // namespace kyFramework

class grpc_req {
 public:
  std::shared_ptr<engine::IMessage> message;
  kyFramework::ky_delegate_IMessage action;
  std::function<void(std::shared_ptr<engine::IMessage>)> result;
};
