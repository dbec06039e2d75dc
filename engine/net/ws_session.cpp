/*
 * Opens and runs a client WebSocket connection as a chain of asynchronous steps: connect resolves
 * and connects, then tunnel (with a proxy), secure and upgrade follow, each starting the next or
 * handing its failure to the caller's callback. Sends and closes share one queue, ops_, which
 * nextWrite drains, while a read uses a buffer of its own. A null ws_ marks a session whose socket
 * has been released, and the public operations test for it before touching the stream. parseWsUri
 * turns the URI into an address, and create picks the plain or TLS session from it.
 */
#include "engine/net/ws_session.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>

#include <chrono>
#include <deque>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/core/exception.h"
#include "engine/net/certificate_check.h"
#include "engine/net/net_io.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// One deadline for the TCP connect, the proxy exchange and the TLS handshake together. It is set
// once the host is resolved and lifted in upgrade.
constexpr std::chrono::seconds kConnectTimeout{30};

// Changes ASCII letters only, so the result does not depend on the locale.
std::string lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

// The platform's numbering of socket errors.
int socketErrorCode(const beast::error_code& error) {
  namespace e = asio::error;
  if (error == e::connection_refused) return 10061;
  if (error == e::connection_reset) return 10054;
  if (error == e::connection_aborted) return 10053;
  if (error == e::timed_out) return 10060;
  if (error == e::network_unreachable) return 10051;
  if (error == e::host_unreachable) return 10065;
  if (error == e::host_not_found || error == e::host_not_found_try_again) return 11001;
  if (error == e::no_data) return 11004;
  if (error == e::not_connected) return 10057;
  if (error == e::shut_down) return 10058;
  // Zero means the error is not in this table; failureOf then reports a failure that is not at
  // socket level.
  return 0;
}

// The step's name leads the message: a refused connection gives "connect: " and the library's
// text, with socketLevel true and code 10061.
WsFailure failureOf(const beast::error_code& error, const std::string& during) {
  WsFailure failure;
  int code = socketErrorCode(error);
  failure.socketLevel = code != 0;
  failure.socketErrorCode = code;
  failure.message = during + ": " + error.message();
  return failure;
}

// For failures without a library error code; socketLevel stays false and the code 0.
WsFailure plainFailure(std::string message) {
  WsFailure failure;
  failure.message = std::move(message);
  return failure;
}

std::string basicCredentials(const std::string& user, const std::string& password) {
  std::string plain = user + ":" + password;
  // Base64 turns each started group of 3 bytes into 4 characters, and EVP_EncodeBlock also writes
  // a closing NUL. For "ab:c", 4 bytes make 2 groups, so 9 bytes are reserved, n is 8, and the
  // resize drops the NUL.
  std::string out(4 * ((plain.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(plain.data()), int(plain.size()));
  out.resize(std::size_t(n));
  return out;
}

// Secure is fixed at compile time and puts a TLS layer between the WebSocket stream and the TCP
// stream, or leaves it out. Code that only compiles with TLS sits behind if constexpr.
template <bool Secure>
class Session : public WsSession, public std::enable_shared_from_this<Session<Secure>> {
  using Next = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

 public:
  // Members are initialised in the order they are declared, so ssl_ must stay above ws_:
  // makeStream dereferences it.
  Session(NetIo& io, WsAddress address, Options options)
      : WsSession(std::move(address)),
        options_(std::move(options)),
        trustedRoots_(io.trustedRoots()),
        resolver_(std::make_unique<tcp::resolver>(io.context())),
        ssl_(makeContext(trustedRoots_)),
        ws_(makeStream(io)) {
    // A message over this limit fails the read instead of growing the buffer further.
    ws_->read_message_max(options_.messageLimit);
  }

  void release() override {
    if (!ws_) return;
    beast::error_code ignored;
    // The socket is closed before the stream is destroyed. Clearing ws_ afterwards is what makes
    // later operations report the end of the I/O.
    beast::get_lowest_layer(*ws_).socket().close(ignored);
    ws_.reset();
    resolver_.reset();
  }

  void connect(Done done) override {
    if (!ws_) return ended(std::move(done));
    auto self = this->shared_from_this();
    // With a proxy, its host is the one resolved and connected to; address_ still names the real
    // server for the tunnel, the TLS name and the handshake.
    const std::string& host = options_.proxy ? options_.proxy->host : address_.host;
    const std::string& port = options_.proxy ? options_.proxy->port : address_.port;
    resolver_->async_resolve(host, port, [self, done](beast::error_code error, tcp::resolver::results_type found) {
      if (error) return done(failureOf(error, "resolve"));
      auto& lowest = beast::get_lowest_layer(*self->ws_);
      lowest.expires_after(kConnectTimeout);
      lowest.async_connect(found, [self, done](beast::error_code error, const tcp::endpoint&) {
        if (error) return done(failureOf(error, "connect"));
        // Messages are small and interactive: each goes out as it is written.
        beast::error_code ignored;
        beast::get_lowest_layer(*self->ws_).socket().set_option(tcp::no_delay(true), ignored);
        if (self->options_.proxy)
          self->tunnel(done);
        else
          self->secure(done);
      });
    });
  }

  void read(std::size_t limit, ReadDone done) override {
    if (!ws_) return ended([done](std::optional<WsFailure> f) { done(std::move(f), {}, Kind::Binary, true); });
    auto self = this->shared_from_this();
    // The buffer is shared with the handler because it must outlive this call until the read
    // completes.
    auto buffer = std::make_shared<beast::flat_buffer>();
    auto handler = [self, buffer, done](beast::error_code error, std::size_t) {
      if (error) {
        if (error == websocket::error::closed) {
          // The peer's code and reason are stored before done runs, so the callback can already
          // ask peerClose() for them.
          const auto& reason = self->ws_->reason();
          self->peerClose_ = std::make_pair(std::uint16_t(reason.code), std::string(reason.reason.c_str()));
        }
        return done(failureOf(error, "receive"), {}, Kind::Binary, true);
      }
      // The bytes are copied out, since the buffer goes away with the handler. is_message_done
      // tells a last piece from an earlier one: with a limit of 4, a 10-byte message can arrive as
      // 4, 4 and 2 bytes, and only the last has endOfMessage true.
      auto data = buffer->data();
      const auto* bytes = static_cast<const std::uint8_t*>(data.data());
      done(std::nullopt, std::vector<std::uint8_t>(bytes, bytes + data.size()),
           self->ws_->got_text() ? Kind::Text : Kind::Binary, self->ws_->is_message_done());
    };
    // Zero needs its own call: async_read gathers a whole message, while async_read_some completes
    // with whatever part is available up to the limit.
    if (limit == 0)
      ws_->async_read(*buffer, handler);
    else
      ws_->async_read_some(*buffer, limit, handler);
  }

  void send(std::vector<std::uint8_t> data, Kind kind, Done done) override {
    if (!ws_) return ended(std::move(done));
    Op op;
    op.data = std::move(data);
    op.kind = kind;
    op.done = std::move(done);
    ops_.push_back(std::move(op));
    nextWrite();
  }

  void close(std::uint16_t code, std::string reason, Done done) override {
    if (!ws_) return ended(std::move(done));
    Op op;
    op.isClose = true;
    op.code = code;
    op.reason = std::move(reason);
    op.done = std::move(done);
    ops_.push_back(std::move(op));
    nextWrite();
  }

  void abort() override {
    if (!ws_) return;
    beast::error_code ignored;
    // Both are needed, as the session may still be resolving or already be using the socket.
    // Pending handlers then run with an error; ws_ itself is kept, because they may still use it.
    resolver_->cancel();
    beast::get_lowest_layer(*ws_).socket().close(ignored);
  }

  std::optional<std::pair<std::uint16_t, std::string>> peerClose() const override { return peerClose_; }

 private:
  // With the socket I/O gone nothing can complete later: the failure is told at once.
  static void ended(Done done) {
    if (done) done(plainFailure("the socket I/O has ended"));
  }

  // One queued write. A send uses data and kind, a close uses code and reason, and both may carry
  // a done callback.
  struct Op {
    std::vector<std::uint8_t> data;
    Kind kind = Kind::Binary;
    bool isClose = false;
    std::uint16_t code = 1000;
    std::string reason;
    Done done;
  };

  static std::shared_ptr<asio::ssl::context> makeContext(const std::string& trustedRoots) {
    // A plain session has no context; makeStream does not touch ssl_ in that case.
    if constexpr (!Secure) {
      return nullptr;
    } else {
      auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
      context->set_default_verify_paths();
      // The given file adds its roots to those of the default paths; it does not replace them.
      if (!trustedRoots.empty()) {
        beast::error_code ignored;
        context->load_verify_file(trustedRoots, ignored);
      }
      context->set_verify_mode(asio::ssl::verify_peer);
      return context;
    }
  }

  std::unique_ptr<websocket::stream<Next>> makeStream(NetIo& io) {
    if constexpr (Secure)
      return std::make_unique<websocket::stream<Next>>(io.context(), *ssl_);
    else
      return std::make_unique<websocket::stream<Next>>(io.context());
  }

  // The HTTP CONNECT exchange with the proxy, then the connection is the server's.
  void tunnel(Done done) {
    auto self = this->shared_from_this();
    std::string authority = address_.host + ":" + address_.port;
    // The request target of a CONNECT is host and port, such as "example.com:443", with the port
    // present even when it is the default. The 11 stands for HTTP/1.1. The request is shared with
    // the handler because async_write refers to it until it is done.
    auto request = std::make_shared<http::request<http::empty_body>>(http::verb::connect, authority, 11);
    request->set(http::field::host, authority);
    if (!options_.proxy->user.empty())
      request->set(http::field::proxy_authorization,
                   "Basic " + basicCredentials(options_.proxy->user, options_.proxy->password));
    auto& lowest = beast::get_lowest_layer(*ws_);
    http::async_write(lowest, *request, [self, request, done](beast::error_code error, std::size_t) {
      if (error) return done(failureOf(error, "proxy"));
      auto parser = std::make_shared<http::response_parser<http::empty_body>>();
      // A successful CONNECT answer has no body whatever its headers say; what follows them
      // belongs to the tunnelled connection.
      parser->skip(true);
      auto& lowest = beast::get_lowest_layer(*self->ws_);
      http::async_read_header(lowest, self->proxyBuffer_, *parser,
                              [self, parser, done](beast::error_code error, std::size_t) {
                                if (error) return done(failureOf(error, "proxy"));
                                unsigned status = parser->get().result_int();
                                // The status is reported in the message, so a proxy asking for
                                // credentials shows up as 407.
                                if (status != 200)
                                  return done(plainFailure("the proxy refused the tunnel: " + std::to_string(status)));
                                self->secure(done);
                              });
    });
  }

  void secure(Done done) {
    if constexpr (!Secure) {
      upgrade(std::move(done));
    } else {
      auto self = this->shared_from_this();
      auto& tls = ws_->next_layer();
      // Sends the server's name in the TLS hello, so a host serving several names can choose the
      // matching certificate. It has to be set before the handshake.
      if (!SSL_set_tlsext_host_name(tls.native_handle(), address_.host.c_str()))
        return done(plainFailure("the server name cannot be set"));
      // With a verifier, the handshake must complete whatever the standard check would say, since
      // the chain is handed over only afterwards. Without one, the context's verify_peer applies
      // and the certificate must also match the host name.
      if (options_.verifier)
        tls.set_verify_mode(asio::ssl::verify_none);  // the owner's verifier checks after the handshake
      else
        tls.set_verify_callback(asio::ssl::host_name_verification(address_.host));
      tls.async_handshake(asio::ssl::stream_base::client, [self, done](beast::error_code error) {
        if (error) return done(failureOf(error, "TLS handshake"));
        // The verifier's answer is awaited before upgrade, so no WebSocket request is sent to a
        // server it rejects.
        if (self->options_.verifier && !self->options_.verifier(self->address_, self->peerChain()))
          return done(plainFailure("The remote certificate is invalid according to the validation procedure."));
        self->upgrade(done);
      });
    }
  }

  std::vector<std::string> peerChain() {
    std::vector<std::string> chain;
    if constexpr (Secure) {
      // OpenSSL keeps ownership of this chain, so it is not freed here. On the client side it
      // includes the server's own certificate, and it may be null.
      STACK_OF(X509)* peer = SSL_get_peer_cert_chain(ws_->next_layer().native_handle());
      for (int i = 0; peer && i < sk_X509_num(peer); ++i) {
        unsigned char* der = nullptr;
        // Given a null pointer, i2d_X509 allocates the output itself, which is why it is freed on
        // each turn after the copy.
        int length = i2d_X509(sk_X509_value(peer, i), &der);
        if (length > 0) chain.emplace_back(reinterpret_cast<char*>(der), std::size_t(length));
        OPENSSL_free(der);
      }
    }
    return chain;
  }

  void upgrade(Done done) {
    auto self = this->shared_from_this();
    // The TCP stream's deadline must go before the WebSocket stream's own timeouts take over; left
    // in place, it would cut off an established connection when it expired.
    beast::get_lowest_layer(*ws_).expires_never();
    auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
    ws_->set_option(timeouts);
    std::string origin = options_.origin;
    std::string protocol = options_.protocol;
    // The strings are captured by value because the stream keeps the decorator and calls it when
    // it builds the request.
    ws_->set_option(websocket::stream_base::decorator([origin, protocol](websocket::request_type& request) {
      if (!origin.empty()) request.set(http::field::origin, origin);
      if (!protocol.empty()) request.set(http::field::sec_websocket_protocol, protocol);
    }));
    // The Host header leaves out the scheme's usual port: wss on 443 gives "example.com", ws on
    // 8080 gives "example.com:8080".
    bool defaultPort = address_.port == (address_.secure ? "443" : "80");
    std::string host = address_.host + (defaultPort ? "" : ":" + address_.port);
    ws_->async_handshake(host, address_.target, [self, done](beast::error_code error) {
      if (error) return done(failureOf(error, "handshake"));
      done(std::nullopt);
    });
  }

  void nextWrite() {
    // The stream allows one write at a time, so a new entry waits while writing_ is set; the
    // running write's handler picks it up.
    if (writing_ || ops_.empty()) return;
    writing_ = true;
    auto self = this->shared_from_this();
    // The entry stays at the front of the queue while it is written, since the stream reads
    // op.data in place. Appending to a deque leaves references to its elements valid.
    Op& op = ops_.front();
    auto finished = [self](beast::error_code error, std::size_t = 0) {
      // The entry is taken out and writing_ cleared before done is called, so done may itself send
      // or close. If that starts a write, the nextWrite below finds writing_ set and returns.
      Op op = std::move(self->ops_.front());
      self->ops_.pop_front();
      self->writing_ = false;
      // A close that finds the connection already closed by the handshake has reached its goal and
      // counts as success.
      if (error && op.isClose && error == websocket::error::closed) error = {};
      if (op.done)
        op.done(error ? std::optional<WsFailure>(failureOf(error, op.isClose ? "close" : "send")) : std::nullopt);
      self->nextWrite();
    };
    if (op.isClose) {
      ws_->async_close(websocket::close_reason(websocket::close_code(op.code), op.reason),
                       [finished](beast::error_code error) { finished(error); });
    } else {
      // The text or binary flag belongs to the stream, so it is set again for each message just
      // before its write.
      ws_->text(op.kind == Kind::Text);
      ws_->async_write(asio::buffer(op.data), finished);
    }
  }

  Options options_;
  std::string trustedRoots_;
  std::unique_ptr<tcp::resolver> resolver_;
  std::shared_ptr<asio::ssl::context> ssl_;
  std::unique_ptr<websocket::stream<Next>> ws_;
  // A member, so that it lives until the asynchronous read of the proxy's answer completes.
  beast::flat_buffer proxyBuffer_;
  std::deque<Op> ops_;
  bool writing_ = false;
  // Empty until a read fails because the peer closed.
  std::optional<std::pair<std::uint16_t, std::string>> peerClose_;
};

}  // namespace

WsAddress parseWsUri(const std::string& uri) {
  auto invalid = [&] { return engine::FormatException("Invalid URI: The format of the URI could not be determined."); };
  std::size_t scheme = uri.find("://");
  if (scheme == std::string::npos) throw invalid();
  WsAddress address;
  std::string kind = lower(uri.substr(0, scheme));
  if (kind == "wss")
    address.secure = true;
  else if (kind != "ws")
    throw engine::ArgumentException("Only Uris starting with 'ws://' or 'wss://' are supported.");
  std::string rest = uri.substr(scheme + 3);
  std::size_t slash = rest.find_first_of("/?#");
  std::string authority = rest.substr(0, slash);
  address.target = slash == std::string::npos ? "/" : rest.substr(slash);
  if (std::size_t hash = address.target.find('#'); hash != std::string::npos) address.target.resize(hash);
  if (address.target.empty() || address.target[0] != '/') address.target = "/" + address.target;
  if (authority.find('@') != std::string::npos) authority = authority.substr(authority.rfind('@') + 1);
  // An IPv6 address has colons of its own, so brackets mark its end: "[::1]:8080" gives host "::1"
  // and port "8080". Only a colon may follow the bracket.
  if (!authority.empty() && authority[0] == '[') {
    std::size_t close = authority.find(']');
    if (close == std::string::npos) throw invalid();
    address.host = authority.substr(1, close - 1);
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') throw invalid();
      address.port = authority.substr(close + 2);
    }
  } else {
    std::size_t colon = authority.rfind(':');
    address.host = authority.substr(0, colon);
    if (colon != std::string::npos) address.port = authority.substr(colon + 1);
  }
  if (address.host.empty()) throw invalid();
  if (address.port.empty()) address.port = address.secure ? "443" : "80";
  for (char c : address.port)
    if (c < '0' || c > '9') throw invalid();
  // The length is tested first, so stoi sees at most five digits and cannot overflow.
  if (address.port.size() > 5 || std::stoi(address.port) > 65535) throw invalid();
  return address;
}

// The session must be owned by a shared_ptr before connect is called, because its operations use
// shared_from_this.
std::shared_ptr<WsSession> WsSession::create(NetIo& io, WsAddress address, Options options) {
  std::shared_ptr<WsSession> session;
  if (address.secure)
    session = std::make_shared<Session<true>>(io, std::move(address), std::move(options));
  else
    session = std::make_shared<Session<false>>(io, std::move(address), std::move(options));
  io.adopt(session);
  return session;
}

}  // namespace engine
