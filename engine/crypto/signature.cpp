/*
 * Converts bytes to and from Base64 text, and makes and checks Ed25519 signatures through
 * OpenSSL's EVP calls. Signing and public key extraction both start at privateKeyOf, which turns
 * PEM text into an owned key, and end at EncodeBase64. Checking runs the other way: FromBase64
 * keeps the raw key bytes, and Verify decodes the signature and builds an OpenSSL key from those
 * bytes on each call. The raw bytes in a SignatureKey are the only state kept between calls.
 */
#include "engine/crypto/signature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cctype>
#include <memory>

#include "engine/text/white_space.h"

namespace engine {
namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

constexpr std::size_t kPublicKeyBytes = 32;
constexpr std::size_t kSignatureBytes = 64;

// The BIO is only a view of the string's bytes and is freed here, while the parsed key lives on. A
// readable key of another kind, RSA for example, is dropped too, so callers have just null to test
// for.
Key privateKeyOf(const std::string& pem) {
  BIO* bio = BIO_new_mem_buf(pem.data(), int(pem.size()));
  Key key(PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr));
  BIO_free(bio);
  if (key && EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) key.reset();
  return key;
}

}  // namespace

std::string EncodeBase64(const std::string& bytes) {
  // Each started group of three bytes becomes four characters, plus one place for the NUL that
  // EVP_EncodeBlock writes: 32 bytes give 4 * 11 + 1 = 45, and the resize to n = 44 drops the NUL.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
  text.resize(std::size_t(n));
  return text;
}

std::optional<std::string> DecodeBase64(const std::string& text) {
  const std::string trimmed(trimWhiteSpace(text));
  if (trimmed.size() % 4 != 0) return std::nullopt;
  for (char c : trimmed)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=')) return std::nullopt;
  std::string bytes(trimmed.size() / 4 * 3 + 1, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                reinterpret_cast<const unsigned char*>(trimmed.data()), int(trimmed.size()));
  if (n < 0) return std::nullopt;
  std::size_t size = std::size_t(n);
  // EVP_DecodeBlock counts the padding as zero bytes.
  if (!trimmed.empty() && trimmed.back() == '=') --size;
  // A 64-byte signature is 88 characters ending in two padding signs: the decoder reports 66 and
  // both decrements bring it to 64. A 32-byte key has one sign, so 33 becomes 32.
  if (trimmed.size() >= 2 && trimmed[trimmed.size() - 2] == '=') --size;
  bytes.resize(size);
  return bytes;
}

std::optional<SignatureKey> SignatureKey::FromBase64(const std::string& text) {
  auto raw = DecodeBase64(text);
  if (!raw || raw->size() != kPublicKeyBytes) return std::nullopt;
  SignatureKey key;
  key.raw_ = std::move(*raw);
  return key;
}

bool SignatureKey::Verify(const std::string& message, const std::string& signatureText) const {
  auto signature = DecodeBase64(signatureText);
  if (!signature || signature->size() != kSignatureBytes) return false;
  Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(raw_.data()),
                                      raw_.size()));
  Context context(EVP_MD_CTX_new());
  // The digest argument stays null because Ed25519 does its own hashing.
  if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  // Only 1 means a match; errors may be negative, so a plain truth test would accept them.
  return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                          reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

std::optional<std::string> SignEd25519(const std::string& privateKeyPem, const std::string& message,
                                       std::string& error) {
  Key key = privateKeyOf(privateKeyPem);
  if (!key) {
    error = "not an Ed25519 private key in PEM form";
    return std::nullopt;
  }
  Context context(EVP_MD_CTX_new());
  std::string signature(kSignatureBytes, '\0');
  // Goes in as the room in the buffer and comes back as the bytes written.
  std::size_t size = signature.size();
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                     reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1) {
    error = "signing failed";
    return std::nullopt;
  }
  signature.resize(size);
  return EncodeBase64(signature);
}

std::optional<std::string> PublicKeyOfEd25519(const std::string& privateKeyPem) {
  Key key = privateKeyOf(privateKeyPem);
  if (!key) return std::nullopt;
  std::string raw(kPublicKeyBytes, '\0');
  std::size_t size = raw.size();
  if (EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(raw.data()), &size) != 1)
    return std::nullopt;
  raw.resize(size);
  return EncodeBase64(raw);
}

}  // namespace engine
