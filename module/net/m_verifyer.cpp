#include "module/net/m_verifyer.h"

#include "engine/net/certificate_check.h"
#include "engine/net/net_io.h"
#include "engine/net/ws_session.h"

bool mVerifyer::IsValid(const std::string& targetUri, const std::vector<std::string>& chain) const {
  try {
    engine::WsAddress address = engine::parseWsUri(targetUri);
    return engine::verifyServerChain(address.host, chain, engine::NetIo::current().trustedRoots());
  } catch (...) {
    return false;
  }
}
