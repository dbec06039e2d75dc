#pragma once
// Certificates made at test time for the TLS test servers: a self-signed CA and leaves it
// signs. Each set is new (fresh keys), so nothing secret or stale sits in the tree. The CA is
// written to a PEM file that clients take as their only trusted root.

#include <string>

namespace net_testing {

// A certificate with its private key, both PEM.
struct CertifiedKey {
  std::string certificatePem;
  std::string keyPem;
};

class TestCertificates {
 public:
  // A new CA ("Test CA") and a leaf for 127.0.0.1 and localhost, valid from an hour ago for
  // a day. The CA's PEM file is written under the system temp folder and removed by the
  // destructor.
  TestCertificates();
  ~TestCertificates();
  TestCertificates(const TestCertificates&) = delete;
  TestCertificates& operator=(const TestCertificates&) = delete;

  const std::string& caPem() const { return ca_.certificatePem; }
  // The path of the CA's PEM file (curl's CAINFO, Asio's load_verify_file).
  const std::string& caFile() const { return caFile_; }
  // The leaf for 127.0.0.1 and localhost.
  const CertifiedKey& leaf() const { return leaf_; }

  // A leaf signed by the same CA, but for "wrong.invalid" only: a client checking the host
  // name refuses it.
  CertifiedKey wrongHost() const;
  // A leaf for 127.0.0.1 and localhost, signed by the same CA, that expired yesterday.
  CertifiedKey expired() const;
  // A leaf for 127.0.0.1 and localhost that signs itself (no CA a client trusts).
  static CertifiedKey selfSigned();

 private:
  CertifiedKey makeLeaf(const std::string& commonName, bool withLoopbackNames, long notBeforeSeconds,
                        long notAfterSeconds) const;

  CertifiedKey ca_;
  CertifiedKey leaf_;
  std::string caFile_;
};

}  // namespace net_testing
