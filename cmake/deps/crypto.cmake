# Signatures and digests of the engine layer (OpenSSL's libcrypto).
target_link_libraries(engine PUBLIC OpenSSL::Crypto)
