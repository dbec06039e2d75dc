# The framework's text and file helpers: MD5 digests through libcrypto, named text
# encodings and culture data through ICU.
target_link_libraries(module PUBLIC OpenSSL::Crypto ICU::uc ICU::i18n)
