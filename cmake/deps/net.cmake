# The engine's sockets: WebSocket clients on Boost.Beast over Asio (headers only), TLS and the
# certificate check through OpenSSL.
target_link_libraries(engine PUBLIC OpenSSL::SSL OpenSSL::Crypto Boost::headers)
