#pragma once
// GrpcDelegate: the RPC hook that the script host calls once per domain, after its delegate
// registrations and before the call bindings. Script delegates need no registration here, so
// it does nothing.

namespace scripting {
class Domain;
}

class GrpcDelegate {
 public:
  static void addomain(scripting::Domain& /*domain*/) {}
};
