# The framework's text and file helpers: MD5 digests through libcrypto, named text
# encodings and culture data through ICU.
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
find_package(ICU REQUIRED COMPONENTS uc i18n)
target_link_libraries(module PUBLIC OpenSSL::Crypto ICU::uc ICU::i18n)
