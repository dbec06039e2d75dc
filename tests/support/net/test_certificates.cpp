/*
 * Builds X.509 certificates in memory with OpenSSL: a fresh P-256 CA, leaves signed by it, and a
 * leaf signed by itself. They all pass through one builder and differ in issuer, names and
 * validity window. The CA is kept as PEM text and parsed again for each leaf it signs, so no
 * OpenSSL object outlives a call. The constructor therefore has to store the CA before it makes
 * its first leaf. Failed checks throw std::runtime_error.
 */
#include "tests/support/net/test_certificates.h"

#include <unistd.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace net_testing {
namespace {

// With these deleters, a check() that throws half-way still releases the keys and certificates
// made so far.
struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

Key newKey() {
  Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  check(key != nullptr, "key generation failed");
  return key;
}

// The PEM text that `write` puts into a memory BIO.
template <class Write>
std::string pemOf(Write write) {
  BIO* bio = BIO_new(BIO_s_mem());
  write(bio);
  char* data = nullptr;
  long size = BIO_get_mem_data(bio, &data);
  // Copied before BIO_free, which releases the memory `data` points into.
  std::string pem(data, std::size_t(size));
  BIO_free(bio);
  return pem;
}

std::string keyPem(EVP_PKEY* key) {
  // No cipher and no password are given, so the key is written unencrypted and a server can load
  // it without a password callback.
  return pemOf([&](BIO* bio) { PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); });
}

std::string certPem(X509* cert) {
  return pemOf([&](BIO* bio) { PEM_write_bio_X509(bio, cert); });
}

Key readKey(const std::string& pem) {
  // The BIO reads straight from `pem` without copying it, so the string has to outlast the BIO.
  BIO* bio = BIO_new_mem_buf(pem.data(), int(pem.size()));
  Key key(PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr));
  // Freed ahead of the check, which may throw.
  BIO_free(bio);
  check(key != nullptr, "cannot read a key");
  return key;
}

Cert readCert(const std::string& pem) {
  BIO* bio = BIO_new_mem_buf(pem.data(), int(pem.size()));
  Cert cert(PEM_read_bio_X509(bio, nullptr, nullptr, nullptr));
  BIO_free(bio);
  check(cert != nullptr, "cannot read a certificate");
  return cert;
}

void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // "hash" is worked out from the subject's public key, so the certificate must have its key
  // before extensions are added.
  X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  check(extension != nullptr, "bad extension");
  // -1 appends at the end. The certificate takes a copy, so this one is still ours to free.
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

long nextSerial() {
  // Shared by every set in the process, so two certificates from the same "Test CA" name do not
  // get the same serial. The first is 1001.
  static std::atomic<long> serial{1000};
  return ++serial;
}

// A certificate for `key` named `commonName`, signed by `issuerKey` (and named after
// `issuer`, or after itself when there is none).
Cert makeCertificate(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey, bool isCa,
                     const char* subjectAltNames, long notBefore, long notAfter) {
  Cert cert(X509_new());
  // Versions count from zero: 2 means X.509 version 3, the one that allows extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), nextSerial());
  // Both limits are seconds relative to now, and negative ones lie in the past.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), notBefore);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), notAfter);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                             -1, 0);
  // Without an issuer the certificate names itself, so the subject has to be filled in by now.
  X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
  X509* issuerCert = issuer ? issuer : cert.get();
  // Verifiers accept a CA as a signer only when it is marked as one, while a leaf is limited to
  // identifying a server.
  if (isCa) {
    addExtension(cert.get(), issuerCert, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert.get(), issuerCert, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    addExtension(cert.get(), issuerCert, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(cert.get(), issuerCert, NID_ext_key_usage, "serverAuth");
  }
  addExtension(cert.get(), issuerCert, NID_subject_key_identifier, "hash");
  if (subjectAltNames) addExtension(cert.get(), issuerCert, NID_subject_alt_name, subjectAltNames);
  // Signed last, because the signature covers all the fields and extensions set above.
  check(X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0, "signing failed");
  return cert;
}

// The address needs an IP entry of its own, since clients do not match an address against DNS
// names.
constexpr const char* kLoopbackNames = "IP:127.0.0.1,DNS:localhost";
constexpr long kHour = 3600;
constexpr long kDay = 24 * kHour;

}  // namespace

TestCertificates::TestCertificates() {
  Key caKey = newKey();
  Cert ca = makeCertificate(caKey.get(), "Test CA", nullptr, caKey.get(), true, nullptr, -kHour, kDay);
  ca_ = {certPem(ca.get()), keyPem(caKey.get())};
  leaf_ = makeLeaf("127.0.0.1", true, -kHour, kDay);
  // The process id keeps parallel test runs apart, and the counter separates several sets within
  // one process.
  static std::atomic<int> count{0};
  caFile_ = (std::filesystem::temp_directory_path() /
             ("test-ca-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".pem"))
                .string();
  // The temporary stream closes at the end of this statement, so the file is complete when the
  // constructor returns.
  std::ofstream(caFile_, std::ios::binary) << ca_.certificatePem;
}

TestCertificates::~TestCertificates() {
  // The error_code form does not throw for a file that cannot be removed, which matters in a
  // destructor.
  std::error_code ignored;
  std::filesystem::remove(caFile_, ignored);
}

CertifiedKey TestCertificates::makeLeaf(const std::string& commonName, bool withLoopbackNames, long notBefore,
                                        long notAfter) const {
  Key caKey = readKey(ca_.keyPem);
  Cert ca = readCert(ca_.certificatePem);
  Key key = newKey();
  const std::string names = withLoopbackNames ? kLoopbackNames : "DNS:" + commonName;
  Cert cert = makeCertificate(key.get(), commonName, ca.get(), caKey.get(), false, names.c_str(), notBefore, notAfter);
  return {certPem(cert.get()), keyPem(key.get())};
}

CertifiedKey TestCertificates::wrongHost() const { return makeLeaf("wrong.invalid", false, -kHour, kDay); }

// The window runs from 48 hours ago to 24 hours ago, so only the dates are wrong.
CertifiedKey TestCertificates::expired() const { return makeLeaf("127.0.0.1", true, -2 * kDay, -kDay); }

CertifiedKey TestCertificates::selfSigned() {
  Key key = newKey();
  Cert cert = makeCertificate(key.get(), "127.0.0.1", nullptr, key.get(), false, kLoopbackNames, -kHour, kDay);
  return {certPem(cert.get()), keyPem(key.get())};
}

}  // namespace net_testing
