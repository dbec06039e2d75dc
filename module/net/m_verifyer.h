#pragma once
// mVerifyer: the server-certificate verifier that WebSocketClient2 gives every connection.
// It accepts a chain only when it passes the platform's standard validation for the target
// host: a trusted root, validity dates and the host name.

#include <string>
#include <vector>

class mVerifyer {
 public:
  // The chain is DER certificates, the server's own first.
  bool IsValid(const std::string& targetUri, const std::vector<std::string>& chain) const;
};
