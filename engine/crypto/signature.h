#pragma once
// Ed25519 signatures for content lists (OpenSSL's libcrypto). Keys and signatures travel as
// Base64 text: a public key is its 32 raw bytes, a signature its 64 raw bytes, so both fit
// a command line or a settings field. Private keys stay in PEM files, made with
// "openssl genpkey -algorithm ed25519".

#include <optional>
#include <string>
#include <vector>

namespace engine {

std::string EncodeBase64(const std::string& bytes);
// Standard Base64 with padding; white space around is ignored. None for anything else.
std::optional<std::string> DecodeBase64(const std::string& text);

class SignatureKey {
 public:
  // The public key from its Base64 text; none unless that is exactly 32 bytes.
  static std::optional<SignatureKey> FromBase64(const std::string& text);

  // True when `signatureText` (Base64, 64 bytes) is this key's signature of `message`.
  bool Verify(const std::string& message, const std::string& signatureText) const;

  const std::string& raw() const { return raw_; }

 private:
  std::string raw_;
};

// Signs with the private key of a PEM text. Fills `error` and answers none when the key is
// not an Ed25519 private key.
std::optional<std::string> SignEd25519(const std::string& privateKeyPem, const std::string& message,
                                       std::string& error);
// The Base64 public key of a PEM private key, or none.
std::optional<std::string> PublicKeyOfEd25519(const std::string& privateKeyPem);

}  // namespace engine
