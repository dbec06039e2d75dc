# The engine's sockets: WebSocket clients on Boost.Beast over Asio (headers only), TLS and the
# certificate check through OpenSSL.
find_package(OpenSSL REQUIRED)
find_package(Boost 1.74 REQUIRED)
target_link_libraries(engine PUBLIC OpenSSL::SSL OpenSSL::Crypto Boost::headers)
