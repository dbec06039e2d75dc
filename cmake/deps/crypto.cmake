# Signatures and digests of the engine layer (OpenSSL's libcrypto).
find_package(OpenSSL REQUIRED)
target_link_libraries(engine PUBLIC OpenSSL::Crypto)
