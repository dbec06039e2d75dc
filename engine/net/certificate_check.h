#pragma once
// The standard check of a TLS server's certificate chain: it leads to a trusted root (the
// system's store, plus a roots file when one is given), every certificate is within its
// validity dates, it is meant for a TLS server, and the leaf names the host (a DNS name or an
// IP address). A chain is DER certificates, the server's own first.

#include <string>
#include <vector>

namespace engine {

bool verifyServerChain(const std::string& host, const std::vector<std::string>& derChain,
                       const std::string& trustedRootsFile, std::string* why = nullptr);

}  // namespace engine
