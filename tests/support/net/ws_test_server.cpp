/*
 * Runs two loopback servers on one shared listener: a WebSocket server steered by the messages a
 * client sends, and an HTTP CONNECT proxy that tunnels to a real target. The listener accepts on
 * one thread and passes each socket to a serve callback on a thread of its own. Each server
 * records what it sees in a State with its own mutex, separate from the listener's, and its
 * getters return copies. The callbacks hold a raw State pointer, so stop() must have joined the
 * threads before the State is destroyed.
 */
#include "tests/support/net/ws_test_server.h"

#include <sys/socket.h>

#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace net_testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// A listener on 127.0.0.1 that gives every accepted connection a thread of its own, and cuts
// them all when stopped.
class Listener {
 public:
  using Serve = std::function<void(tcp::socket)>;

  explicit Listener(Serve serve) : serve_(std::move(serve)) {
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), 0);
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(64);
    port_ = acceptor_.local_endpoint().port();
    // Started in the constructor's body, when the members it uses, including those declared after
    // thread_, are already built.
    thread_ = std::thread([this] { acceptLoop(); });
  }
  ~Listener() { stop(); }

  std::uint16_t port() const { return port_; }
  int accepted() const {
    std::lock_guard lock(mutex_);
    return accepted_;
  }
  // Lets a connection's thread register another socket (a tunnel's far end) to be cut on stop.
  void track(int fd) {
    std::lock_guard lock(mutex_);
    extraFds_.push_back(fd);
    // stop() has already gone through its list by then, so a socket registered late is cut here;
    // otherwise its thread could block and hold up the join.
    if (stopped_) ::shutdown(fd, SHUT_RDWR);
  }

  void stop() {
    std::list<std::thread> threads;
    {
      std::lock_guard lock(mutex_);
      if (stopped_) return;
      stopped_ = true;
      ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
      for (int fd : fds_) ::shutdown(fd, SHUT_RDWR);
      for (int fd : extraFds_) ::shutdown(fd, SHUT_RDWR);
      // The joins happen without the lock, since a connection's thread may be waiting for it in
      // track().
      threads.swap(threads_);
    }
    thread_.join();
    for (auto& t : threads) t.join();
    beast::error_code ignored;
    acceptor_.close(ignored);
  }

  asio::io_context& io() { return io_; }

 private:
  void acceptLoop() {
    for (;;) {
      tcp::socket socket(io_);
      beast::error_code error;
      acceptor_.accept(socket, error);
      // Not held while accept() waits, or stop() could never take it. A connection that arrives
      // during a stop is dropped here, and the local socket closes on return.
      std::lock_guard lock(mutex_);
      if (stopped_) return;
      if (error) continue;
      ++accepted_;
      fds_.push_back(socket.native_handle());
      threads_.emplace_back([this, socket = std::move(socket)]() mutable {
        // Serving throws in the normal run of tests, for instance when a client refuses the
        // certificate or breaks off its upgrade. That ends this connection only, where an escaped
        // exception would terminate the process.
        try {
          serve_(std::move(socket));
        } catch (const std::exception&) {
        }
      });
    }
  }

  Serve serve_;
  asio::io_context io_;
  tcp::acceptor acceptor_{io_};
  std::uint16_t port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::list<std::thread> threads_;
  std::vector<int> fds_;
  std::vector<int> extraFds_;
  bool stopped_ = false;
  int accepted_ = 0;
};

std::string pattern(std::size_t n) {
  std::string out(n, 'a');
  // pattern(28) is the alphabet followed by "ab", so a client can work out the byte expected at
  // each index.
  for (std::size_t i = 0; i < n; ++i) out[i] = char('a' + i % 26);
  return out;
}

}  // namespace

// `mutex` guards the delays, the records and the open count. `ssl` is set before the listener
// exists and only read afterwards, so it needs no lock.
struct WsTestServer::State {
  std::optional<asio::ssl::context> ssl;
  std::unique_ptr<Listener> listener;
  mutable std::mutex mutex;
  std::chrono::milliseconds handshakeDelay{0};
  std::chrono::milliseconds closeDelay{0};
  std::vector<RecordedUpgrade> upgrades;
  std::vector<std::string> received;
  std::vector<int> closeCodes;
  int open = 0;

  // Counts the connection open for as long as it is served.
  struct Open {
    State& state;
    explicit Open(State& s) : state(s) {
      std::lock_guard lock(state.mutex);
      ++state.open;
    }
    // Also runs when serving throws, so a failed handshake does not leave the count too high.
    ~Open() {
      std::lock_guard lock(state.mutex);
      --state.open;
    }
  };

  // `lowest` is the TCP stream beneath `ws`. It is passed in because the socket option and the
  // "drop" command act on the socket itself, with or without TLS in between.
  template <class Next>
  void serve(websocket::stream<Next>& ws, beast::tcp_stream& lowest) {
    beast::error_code ignored;
    // Sends small frames at once instead of holding them back to be joined with later data.
    lowest.socket().set_option(tcp::no_delay(true), ignored);
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    // Read by hand instead of inside ws.accept(), so the upgrade can be recorded and delayed
    // before it is answered.
    http::read(ws.next_layer(), buffer, request);
    std::chrono::milliseconds delay;
    {
      std::lock_guard lock(mutex);
      upgrades.push_back({std::string(request.target()), std::string(request[http::field::origin]),
                          std::string(request[http::field::sec_websocket_protocol])});
      delay = handshakeDelay;
    }
    // Sleeps on a copy with the lock released, so one delayed handshake does not block other
    // connections or the getters.
    if (delay.count() > 0) std::this_thread::sleep_for(delay);
    std::string protocol(request[http::field::sec_websocket_protocol]);
    // Picks the first protocol offered: "a, b" gives "a". With no comma, find() returns npos and
    // the whole value is kept.
    protocol = protocol.substr(0, protocol.find(','));
    // Has to be set before accept(), which builds and sends the response.
    ws.set_option(websocket::stream_base::decorator([protocol](websocket::response_type& response) {
      if (!protocol.empty()) response.set(http::field::sec_websocket_protocol, protocol);
    }));
    // 64 << 20 is 64 MiB, above Beast's default limit. A larger message fails the read and ends
    // the connection.
    ws.read_message_max(64 << 20);
    // Beast calls this from within read(), and for a close frame it does so before replying, so
    // the sleep holds back the server's half of the closing handshake. The delay is looked up per
    // frame, so setCloseDelay() also affects connections already open.
    ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
      std::chrono::milliseconds wait;
      {
        std::lock_guard lock(mutex);
        wait = closeDelay;
      }
      if (kind == websocket::frame_type::close && wait.count() > 0) std::this_thread::sleep_for(wait);
    });
    ws.accept(request);
    for (;;) {
      beast::flat_buffer message;
      beast::error_code error;
      ws.read(message, error);
      // The client closed properly and its code is available. A connection that just breaks takes
      // the next check and records no code.
      if (error == websocket::error::closed) {
        std::lock_guard lock(mutex);
        closeCodes.push_back(int(ws.reason().code));
        return;
      }
      if (error) return;
      std::string text = beast::buffers_to_string(message.data());
      bool isText = ws.got_text();
      {
        std::lock_guard lock(mutex);
        received.push_back(text);
      }
      // Text messages can be commands: "send:3" is answered with binary "abc" and "text:3" with
      // the same as text. Anything that is not a command is echoed in its own kind, and a binary
      // message is never read as a command. A count that is not a number makes std::stoul throw,
      // which ends the connection.
      if (isText && text.rfind("send:", 0) == 0) {
        ws.binary(true);
        ws.write(asio::buffer(pattern(std::stoul(text.substr(5)))));
      } else if (isText && text.rfind("text:", 0) == 0) {
        ws.text(true);
        ws.write(asio::buffer(pattern(std::stoul(text.substr(5)))));
      } else if (isText && text.rfind("close:", 0) == 0) {
        // In "close:4000:bye" the second colon is at 10, so the code is the 4 characters from 6
        // and the reason is "bye". In "close:1000" there is no second colon, so the rest is the
        // code and the reason stays empty.
        std::size_t colon = text.find(':', 6);
        auto code = std::uint16_t(std::stoi(text.substr(6, colon - 6)));
        ws.close(websocket::close_reason(websocket::close_code(code),
                                         colon == std::string::npos ? "" : text.substr(colon + 1)));
        // Returns without another read, so a close the server started adds nothing to closeCodes.
        return;
      } else if (isText && text == "drop") {
        ::shutdown(lowest.socket().native_handle(), SHUT_RDWR);
        // No close frame went out, so the client sees the connection break instead of close.
        return;
      } else {
        ws.text(isText);
        ws.write(message.data());
      }
    }
  }
};

WsTestServer::WsTestServer() : state_(std::make_shared<State>()) { start(); }

WsTestServer::WsTestServer(const CertifiedKey& identity) : state_(std::make_shared<State>()), tls_(true) {
  auto& context = state_->ssl.emplace(asio::ssl::context::tls_server);
  context.use_certificate_chain(asio::buffer(identity.certificatePem));
  context.use_private_key(asio::buffer(identity.keyPem), asio::ssl::context::pem);
  start();
}

void WsTestServer::start() {
  // A raw pointer, because State owns the listener: a shared_ptr held by the callback would form a
  // cycle and keep both alive.
  State* state = state_.get();
  state_->listener = std::make_unique<Listener>([state](tcp::socket socket) {
    // Placed before the handshakes, so a connection still in its TLS or delayed WebSocket
    // handshake already counts as open.
    State::Open counted(*state);
    if (state->ssl) {
      websocket::stream<beast::ssl_stream<beast::tcp_stream>> ws(beast::tcp_stream(std::move(socket)), *state->ssl);
      ws.next_layer().handshake(asio::ssl::stream_base::server);
      state->serve(ws, beast::get_lowest_layer(ws));
    } else {
      websocket::stream<beast::tcp_stream> ws(beast::tcp_stream(std::move(socket)));
      state->serve(ws, beast::get_lowest_layer(ws));
    }
  });
  port_ = state_->listener->port();
}

WsTestServer::~WsTestServer() { stop(); }

void WsTestServer::stop() { state_->listener->stop(); }

std::string WsTestServer::url(const std::string& path) const {
  return std::string(tls_ ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(port_) + path;
}

void WsTestServer::setHandshakeDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(state_->mutex);
  state_->handshakeDelay = delay;
}

void WsTestServer::setCloseDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(state_->mutex);
  state_->closeDelay = delay;
}

std::vector<RecordedUpgrade> WsTestServer::upgrades() const {
  std::lock_guard lock(state_->mutex);
  return state_->upgrades;
}

std::vector<std::string> WsTestServer::received() const {
  std::lock_guard lock(state_->mutex);
  return state_->received;
}

std::vector<int> WsTestServer::closeCodes() const {
  std::lock_guard lock(state_->mutex);
  return state_->closeCodes;
}

// Counts accepted TCP connections, including those whose handshake later fails.
int WsTestServer::connections() const { return state_->listener->accepted(); }

int WsTestServer::openConnections() const {
  std::lock_guard lock(state_->mutex);
  return state_->open;
}

struct ConnectProxy::State {
  std::unique_ptr<Listener> listener;
  mutable std::mutex mutex;
  std::optional<std::string> expected;  // the Proxy-Authorization value required
  std::vector<std::string> targets;
  std::vector<std::string> authorizations;

  // Handles one CONNECT request per connection, then either refuses it and returns or relays bytes
  // until the tunnel ends.
  void serve(tcp::socket client) {
    beast::flat_buffer buffer;
    http::request<http::empty_body> request;
    http::read(client, buffer, request);
    std::string target(request.target());
    std::string authorization(request[http::field::proxy_authorization]);
    bool allowed;
    {
      std::lock_guard lock(mutex);
      // Recorded before the decision, so refused attempts show up too. A request without
      // credentials adds a target but no authorization, so the two lists can differ in length.
      targets.push_back(target);
      if (!authorization.empty()) authorizations.push_back(authorization);
      allowed = !expected || authorization == *expected;
    }
    auto answer = [&](const std::string& status) {
      asio::write(client, asio::buffer("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n"));
    };
    if (request.method() != http::verb::connect) return answer("405 Method Not Allowed");
    if (!allowed) return answer("407 Proxy Authentication Required");
    std::size_t colon = target.rfind(':');
    tcp::socket server(client.get_executor());
    tcp::resolver resolver(client.get_executor());
    beast::error_code error;
    asio::connect(server, resolver.resolve(target.substr(0, colon), target.substr(colon + 1)), error);
    if (error) return answer("502 Bad Gateway");
    // Lets stop() cut the far side as well; a silent server could otherwise keep the read below,
    // and with it the join, waiting.
    listener->track(server.native_handle());
    answer("200 Connection Established");
    // What the client sent after its request, then both ways until either side ends.
    if (buffer.size()) asio::write(server, buffer.data());
    // Each direction blocks in its own read, so the upward one gets a thread. It captures locals
    // by reference and must be joined before this function returns.
    std::thread up([&] {
      char chunk[16384];
      beast::error_code e;
      for (;;) {
        std::size_t n = client.read_some(asio::buffer(chunk), e);
        // When the client has no more to send, the loop ends in a half-close towards the server,
        // so the rest of the reply can still come back.
        if (e) break;
        asio::write(server, asio::buffer(chunk, n), e);
        if (e) break;
      }
      ::shutdown(server.native_handle(), SHUT_WR);
    });
    char chunk[16384];
    for (;;) {
      std::size_t n = server.read_some(asio::buffer(chunk), error);
      if (error) break;
      asio::write(client, asio::buffer(chunk, n), error);
      if (error) break;
    }
    ::shutdown(client.native_handle(), SHUT_RDWR);
    // The full shutdown of the client just above wakes the upward thread from its read; without it
    // a silent client would block this join.
    up.join();
  }
};

ConnectProxy::ConnectProxy() : state_(std::make_shared<State>()) {
  State* state = state_.get();
  state_->listener = std::make_unique<Listener>([state](tcp::socket socket) { state->serve(std::move(socket)); });
  port_ = state_->listener->port();
}

ConnectProxy::~ConnectProxy() { stop(); }

void ConnectProxy::stop() { state_->listener->stop(); }

void ConnectProxy::requireCredentials(std::string user, std::string password) {
  std::string plain = user + ":" + password;
  // Base64 turns each started group of 3 bytes into 4 characters: "user:pass" has 9 and needs 12.
  // The string is then resized to the length encode() reports.
  std::string encoded(beast::detail::base64::encoded_size(plain.size()), '\0');
  encoded.resize(beast::detail::base64::encode(encoded.data(), plain.data(), plain.size()));
  std::lock_guard lock(state_->mutex);
  // Applies to requests read from now on; a tunnel already open is not checked again.
  state_->expected = "Basic " + encoded;
}

std::vector<std::string> ConnectProxy::targets() const {
  std::lock_guard lock(state_->mutex);
  return state_->targets;
}

std::vector<std::string> ConnectProxy::authorizations() const {
  std::lock_guard lock(state_->mutex);
  return state_->authorizations;
}

}  // namespace net_testing
