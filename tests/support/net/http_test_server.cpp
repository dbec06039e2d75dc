/*
 * Runs a scripted HTTP/1.1 server: one thread accepts, and each connection gets a thread that
 * loops over reading a request, recording it, finding its handler and writing the answer. Test
 * threads change the handlers and read the records under the mutex the serving threads use.
 * Stopping sets a flag under that mutex, shuts the sockets down to wake blocked calls, then joins
 * the threads with the lock released. TLS has to be set up before the accept thread starts, since
 * connection threads read the context without a lock.
 */
#include "tests/support/net/http_test_server.h"

#include <zlib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace net_testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

// `mutex` guards the fields declared after it, apart from the atomic byte count. The threads use
// this object through a raw pointer, so stop() has to join them before it is destroyed.
struct HttpTestServer::State {
  asio::io_context io;
  std::optional<asio::ssl::context> ssl;
  tcp::acceptor acceptor{io};
  std::thread acceptThread;

  mutable std::mutex mutex;
  std::map<std::string, Handler> handlers;
  std::vector<RecordedRequest> requests;
  struct Connection {
    int fd = -1;
    std::thread thread;
  };
  std::list<Connection> connections;
  bool stopped = false;
  int accepted = 0;
  std::atomic<std::uint64_t> bytesSent{0};

  void acceptLoop();
  template <class Stream>
  void serve(Stream& stream);
  Answer answerFor(const RecordedRequest& request);
};

namespace {

std::string lower(std::string text) {
  // std::tolower is undefined for negative values, so each character passes through unsigned char
  // first.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

std::string gzipped(const std::string& data) {
  z_stream z{};
  // 15 + 16 asks zlib for its largest window and a gzip wrapper instead of a zlib one.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2");
  // Sized for the worst case, so a single deflate call with Z_FINISH can end the stream; total_out
  // then trims the string.
  std::string out(deflateBound(&z, uLong(data.size())) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = uInt(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

const char* reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 206:
      return "Partial Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 304:
      return "Not Modified";
    case 400:
      return "Bad Request";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 416:
      return "Range Not Satisfiable";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    // An unlisted code still gets a phrase, so a test may script a status that is not in the
    // table.
    default:
      return "Status";
  }
}

// "bytes=N-" or "bytes=N-M" within `size`: the first and last byte; false when it does not
// parse (the header is then ignored), `satisfiable` false when it starts past the end.
bool parseRange(const std::string& header, std::size_t size, std::size_t& first, std::size_t& last, bool& satisfiable) {
  const std::string prefix = "bytes=";
  // Searching backwards from position 0 can only match at the start, which makes this a
  // starts-with test.
  if (header.rfind(prefix, 0) != 0) return false;
  const std::string spec = header.substr(prefix.size());
  const auto dash = spec.find('-');
  // A suffix range such as "bytes=-5" and a list such as "bytes=0-1,4-5" count as unparsed, so the
  // whole body is sent.
  if (dash == std::string::npos || dash == 0 || spec.find(',') != std::string::npos) return false;
  try {
    first = std::stoull(spec.substr(0, dash));
    // An open end means the last byte. `size` must not be zero, or size - 1 wraps; serve() checks
    // for an empty body before calling.
    last = dash + 1 < spec.size() ? std::stoull(spec.substr(dash + 1)) : size - 1;
  } catch (const std::exception&) {
    return false;
  }
  // With size 10, "bytes=4-99" is satisfiable and its end is clamped to 9, while "bytes=12-"
  // starts past the end and is not.
  satisfiable = first < size && first <= last;
  if (last >= size) last = size - 1;
  return true;
}

}  // namespace

Answer HttpTestServer::State::answerFor(const RecordedRequest& request) {
  Handler handler;
  {
    std::lock_guard lock(mutex);
    // Recorded before the answer is made and for unknown paths too, so a client that has its
    // answer can rely on finding the request in requests().
    requests.push_back(request);
    auto it = handlers.find(request.path);
    if (it != handlers.end()) handler = it->second;
  }
  if (!handler) return Answer(404, "not found", "text/plain");
  // Runs on a copy and without the lock, so a slow handler does not hold up other connections, and
  // a handler may itself call the server's methods.
  return handler(request);
}

// Serves one connection, plain or TLS, until a return ends it; the caller then shuts the socket
// down.
template <class Stream>
void HttpTestServer::State::serve(Stream& stream) {
  // Kept across requests, because one read may also take in the start of the next request.
  beast::flat_buffer buffer;
  for (;;) {
    // A parser handles a single message, so each pass needs a new one. A body over 16 MiB fails
    // the read and ends the connection.
    http::request_parser<http::string_body> parser;
    parser.body_limit(16 * 1024 * 1024);
    beast::error_code error;
    http::read(stream, buffer, parser, error);
    // This is also the ordinary way out: a client that closes between requests shows up as a read
    // error.
    if (error) return;
    const auto& message = parser.get();
    RecordedRequest request;
    request.method = std::string(message.method_string());
    request.target = std::string(message.target());
    request.path = request.target.substr(0, request.target.find('?'));
    // A repeated field overwrites the earlier one, so the last value is the one recorded.
    for (const auto& field : message)
      request.headers[lower(std::string(field.name_string()))] = std::string(field.value());
    request.body = message.body();
    const bool keepAlive = message.keep_alive();

    Answer answer = answerFor(request);
    if (answer.closeWithoutAnswer) return;

    // Compression comes first, so ranges, cuts and drips count gzip bytes, not the original ones.
    std::string body = answer.gzip ? gzipped(answer.body) : answer.body;
    int status = answer.status;
    std::string extra;
    if (answer.ranges) {
      extra += "Accept-Ranges: bytes\r\n";
      std::size_t first = 0, last = 0;
      bool satisfiable = false;
      const std::string range = request.header("range");
      if (!range.empty() && status == 200 && !body.empty() &&
          parseRange(range, body.size(), first, last, satisfiable)) {
        if (satisfiable) {
          // Written before the body is trimmed, as it needs the full size: "bytes=2-5" of 10 bytes
          // gives "2-5/10" and then a 4-byte body.
          extra += "Content-Range: bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" +
                   std::to_string(body.size()) + "\r\n";
          body = body.substr(first, last - first + 1);
          status = 206;
        } else {
          extra += "Content-Range: bytes */" + std::to_string(body.size()) + "\r\n";
          body.clear();
          status = 416;
        }
      }
    }
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    if (answer.gzip) head += "Content-Encoding: gzip\r\n";
    for (const auto& [name, value] : answer.headers) head += name + ": " + value + "\r\n";
    head += extra;
    head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    // A cut at or past the end is no cut: cutAt(10) on a 10-byte body sends it all and leaves the
    // connection open. The size compared is that of the range, if one was applied.
    const bool cut = answer.cutAfter && *answer.cutAfter < body.size();
    if (!keepAlive || cut) head += "Connection: close\r\n";
    head += "\r\n";
    asio::write(stream, asio::buffer(head), error);
    if (error) return;

    const std::size_t toSend = cut ? *answer.cutAfter : body.size();
    // Without a drip one piece covers the body. With drip(4, pause) and 10 bytes, the writes are
    // 4, 4 and 2, with a pause before the second and the third.
    const std::size_t piece = answer.dripBytes ? answer.dripBytes : std::max<std::size_t>(toSend, 1);
    for (std::size_t sent = 0; sent < toSend;) {
      if (sent > 0 && answer.dripPause.count() > 0) std::this_thread::sleep_for(answer.dripPause);
      const std::size_t n = std::min(piece, toSend - sent);
      asio::write(stream, asio::buffer(body.data() + sent, n), error);
      if (error) return;
      sent += n;
      // Added after each piece, so a test can watch the count grow during a drip. The head is not
      // counted.
      bytesSent += n;
    }
    if (cut || !keepAlive) return;
  }
}

void HttpTestServer::State::acceptLoop() {
  for (;;) {
    tcp::socket socket(io);
    beast::error_code error;
    acceptor.accept(socket, error);
    // Taken only after accept() returns, or stop() could not get the lock while this thread waits.
    // Checking `stopped` and listing the connection under one lock means stop() either finds the
    // connection in the list or it is dropped here.
    std::lock_guard lock(mutex);
    if (stopped) return;
    if (error) continue;
    ++accepted;
    Connection& connection = connections.emplace_back();
    connection.fd = socket.native_handle();
    connection.thread = std::thread([this, socket = std::move(socket)]() mutable {
      // An exception leaving a thread function would terminate the process. A std::exception
      // thrown by a handler also ends up here and costs only its own connection.
      try {
        if (ssl) {
          asio::ssl::stream<tcp::socket> stream(std::move(socket), *ssl);
          stream.handshake(asio::ssl::stream_base::server);
          serve(stream);
          ::shutdown(stream.next_layer().native_handle(), SHUT_RDWR);
        } else {
          serve(socket);
          ::shutdown(socket.native_handle(), SHUT_RDWR);
        }
      } catch (const std::exception&) {
        // A failed handshake (the client refused the certificate) or a cut connection.
      }
    });
  }
}

HttpTestServer::HttpTestServer(std::uint16_t port) : state_(std::make_shared<State>()) { start(port); }

HttpTestServer::HttpTestServer(const CertifiedKey& identity, std::uint16_t port)
    : state_(std::make_shared<State>()), tls_(true) {
  auto& context = state_->ssl.emplace(asio::ssl::context::tls_server);
  context.use_certificate_chain(asio::buffer(identity.certificatePem));
  context.use_private_key(asio::buffer(identity.keyPem), asio::ssl::context::pem);
  start(port);
}

void HttpTestServer::start(std::uint16_t port) {
  auto& acceptor = state_->acceptor;
  const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
  acceptor.open(endpoint.protocol());
  // Lets a new server bind a port whose old connections still linger in TIME_WAIT, as a restart on
  // the same port needs.
  acceptor.set_option(tcp::acceptor::reuse_address(true));
  acceptor.bind(endpoint);
  acceptor.listen(64);
  // Port 0 leaves the choice to the system, so the real number is read back once bound.
  port_ = acceptor.local_endpoint().port();
  state_->acceptThread = std::thread([state = state_.get()] { state->acceptLoop(); });
}

HttpTestServer::~HttpTestServer() { stop(); }

void HttpTestServer::stop() {
  std::list<State::Connection> connections;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->stopped) return;
    state_->stopped = true;
    ::shutdown(state_->acceptor.native_handle(), SHUT_RDWR);
    for (auto& connection : state_->connections) ::shutdown(connection.fd, SHUT_RDWR);
    // Moved out so the joins run unlocked: a connection's thread may need the lock in answerFor()
    // before it can end.
    connections.swap(state_->connections);
  }
  state_->acceptThread.join();
  // A thread inside a drip pause or a slow handler finishes that first, so stop() can take as
  // long.
  for (auto& connection : connections) connection.thread.join();
  beast::error_code ignored;
  // Closed only after the join, because the accept thread uses the acceptor until then.
  state_->acceptor.close(ignored);
}

void HttpTestServer::answer(const std::string& path, Answer answer) {
  handle(path, [answer = std::move(answer)](const RecordedRequest&) { return answer; });
}

void HttpTestServer::handle(const std::string& path, Handler handler) {
  std::lock_guard lock(state_->mutex);
  // Replaces an earlier handler; a request already being answered goes on with its own copy.
  state_->handlers[path] = std::move(handler);
}

void HttpTestServer::forget(const std::string& path) {
  std::lock_guard lock(state_->mutex);
  state_->handlers.erase(path);
}

std::string HttpTestServer::url(const std::string& path) const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<RecordedRequest> HttpTestServer::requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}

int HttpTestServer::count(const std::string& path) const {
  std::lock_guard lock(state_->mutex);
  return int(std::count_if(state_->requests.begin(), state_->requests.end(),
                           [&](const RecordedRequest& r) { return r.path == path; }));
}

int HttpTestServer::connections() const {
  std::lock_guard lock(state_->mutex);
  return state_->accepted;
}

std::uint64_t HttpTestServer::bytesSent() const { return state_->bytesSent; }

}  // namespace net_testing
