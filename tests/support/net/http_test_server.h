#pragma once
// An HTTP/1.1 server on 127.0.0.1 for tests, plain or TLS (Boost.Beast over Asio with
// OpenSSL). Answers are scripted per path: status, headers, body, gzip, a body cut off
// part-way, a slow drip, byte ranges, a connection closed without an answer. Every request is
// recorded. Connections are kept alive as HTTP/1.1 clients expect; each one gets a thread.
//
//   net_testing::HttpTestServer server;                      // plain, a free port
//   server.answer("/a.txt", {200, "hello", "text/plain"});
//   curl(server.url("/a.txt"));
//
//   net_testing::TestCertificates certificates;
//   net_testing::HttpTestServer secure(certificates.leaf()); // TLS; trust caFile()
//
// Paths with no answer get 404 "not found". stop() closes the listener and cuts every open
// connection at once: a server that disappears mid-transfer.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/net/test_certificates.h"

namespace net_testing {

// One request as the server read it. Header names are lower-cased.
struct RecordedRequest {
  std::string method;
  std::string target;  // path with its query, as sent
  std::string path;    // target without the query
  std::map<std::string, std::string> headers;
  std::string body;

  std::string header(const std::string& lowerName) const {
    auto it = headers.find(lowerName);
    return it == headers.end() ? std::string() : it->second;
  }
};

// How the server answers one request: Answer(200, "body", "text/plain"), then any of the
// modifiers, e.g. Answer(200, bytes).withRanges().drip(4096, 5ms).
struct Answer {
  Answer() = default;
  Answer(int status, std::string body, std::string contentType = "application/octet-stream")
      : status(status), body(std::move(body)), contentType(std::move(contentType)) {}

  // An extra header line, written as given (after Content-Type, before Content-Length).
  Answer& header(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  // Sends the body gzip-compressed with "Content-Encoding: gzip".
  Answer& withGzip() {
    gzip = true;
    return *this;
  }
  // Honours "Range: bytes=N-" and "bytes=N-M" with 206 and Content-Range (416 past the end)
  // and says "Accept-Ranges: bytes". Without it a Range header is ignored.
  Answer& withRanges() {
    ranges = true;
    return *this;
  }
  // Announces the full Content-Length, sends only `bytes` of the body, then closes.
  Answer& cutAt(std::size_t bytes) {
    cutAfter = bytes;
    return *this;
  }
  // Sends the body `bytes` at a time with `pause` between pieces.
  Answer& drip(std::size_t bytes, std::chrono::milliseconds pause) {
    dripBytes = bytes;
    dripPause = pause;
    return *this;
  }
  // Reads the request, then closes the connection without a byte of answer.
  Answer& closing() {
    closeWithoutAnswer = true;
    return *this;
  }

  int status = 200;
  std::string body;
  std::string contentType = "application/octet-stream";
  std::vector<std::pair<std::string, std::string>> headers;
  bool gzip = false;
  bool ranges = false;
  std::optional<std::size_t> cutAfter;
  std::size_t dripBytes = 0;
  std::chrono::milliseconds dripPause{0};
  bool closeWithoutAnswer = false;
};

class HttpTestServer {
 public:
  using Handler = std::function<Answer(const RecordedRequest&)>;

  // Plain HTTP on a free port (or on `port`, to come back where a stopped server was).
  explicit HttpTestServer(std::uint16_t port = 0);
  // TLS with the given certificate and key.
  explicit HttpTestServer(const CertifiedKey& identity, std::uint16_t port = 0);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  // The fixed answer for a path (the target without its query).
  void answer(const std::string& path, Answer answer);
  // An answer made per request (called on the connection's thread).
  void handle(const std::string& path, Handler handler);
  // Forgets the answer for a path: it gets 404 again.
  void forget(const std::string& path);

  // "http://127.0.0.1:<port><path>" or "https://...".
  std::string url(const std::string& path = "/") const;
  std::uint16_t port() const { return port_; }
  bool tls() const { return tls_; }

  // Every request so far, in the order they were read.
  std::vector<RecordedRequest> requests() const;
  // How many requests asked for `path`.
  int count(const std::string& path) const;
  // Connections accepted so far (a kept-alive connection counts once).
  int connections() const;
  // Body bytes written so far, over all answers.
  std::uint64_t bytesSent() const;

  // Closes the listener and every open connection; later connections are refused. Safe to
  // call more than once; the destructor calls it.
  void stop();

  struct State;

 private:
  void start(std::uint16_t port);

  std::shared_ptr<State> state_;
  std::uint16_t port_ = 0;
  bool tls_ = false;
};

}  // namespace net_testing
