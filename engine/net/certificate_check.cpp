/*
 * Decodes the DER chain into OpenSSL objects and has OpenSSL verify its first certificate against
 * a store built from the default paths and the optional roots file. A refusal returns false and,
 * when the caller passed a string for it, the reason; success leaves that string untouched. Each
 * OpenSSL object sits in a unique_ptr, so an early return releases what was built so far.
 */
#include "engine/net/certificate_check.h"

#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <memory>

namespace engine {
namespace {

struct StoreFree {
  void operator()(X509_STORE* s) const { X509_STORE_free(s); }
};
struct ContextFree {
  void operator()(X509_STORE_CTX* c) const { X509_STORE_CTX_free(c); }
};
struct ChainFree {
  void operator()(STACK_OF(X509) * s) const { sk_X509_pop_free(s, X509_free); }
};

// d2i_X509 moves the pointer it is given past the bytes it parsed, hence the local one. The caller
// owns the result, which is null when the bytes do not parse.
X509* fromDer(const std::string& der) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(der.data());
  return d2i_X509(nullptr, &bytes, long(der.size()));
}

}  // namespace

bool verifyServerChain(const std::string& host, const std::vector<std::string>& derChain,
                       const std::string& trustedRootsFile, std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  if (derChain.empty()) return fail("the server sent no certificate");
  std::unique_ptr<X509_STORE, StoreFree> store(X509_STORE_new());
  X509_STORE_set_default_paths(store.get());
  if (!trustedRootsFile.empty() && X509_STORE_load_locations(store.get(), trustedRootsFile.c_str(), nullptr) != 1)
    return fail("the trusted roots file cannot be read");
  std::unique_ptr<STACK_OF(X509), ChainFree> chain(sk_X509_new_null());
  for (const auto& der : derChain) {
    X509* certificate = fromDer(der);
    if (!certificate) return fail("a certificate of the chain cannot be read");
    // The chain owns the certificate from here on and frees it with the others.
    sk_X509_push(chain.get(), certificate);
  }
  // Declared after the store and the chain so that it is destroyed before them: the context refers
  // to both without owning them.
  std::unique_ptr<X509_STORE_CTX, ContextFree> context(X509_STORE_CTX_new());
  if (X509_STORE_CTX_init(context.get(), store.get(), sk_X509_value(chain.get(), 0), chain.get()) != 1)
    return fail("the check cannot start");
  X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(context.get());
  X509_VERIFY_PARAM_set_purpose(param, X509_PURPOSE_SSL_SERVER);
  // A literal address is matched against the certificate's addresses, a name against its names.
  if (X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) != 1) X509_VERIFY_PARAM_set1_host(param, host.c_str(), 0);
  if (X509_verify_cert(context.get()) != 1)
    return fail(X509_verify_cert_error_string(X509_STORE_CTX_get_error(context.get())));
  return true;
}

}  // namespace engine
