/*
 * Gives canned replies to code under test that makes real HTTP requests. The constructor opens the
 * listener and starts a thread on serve(), which accepts one client at a time and passes it to
 * handle(); that reads the request, looks its path up in answers_ and writes the reply. Tests fill
 * answers_ from their own thread, so mutex_ guards the map, while stop_ and requests_ are atomics.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: fixed answers by path, one request per
// connection. It listens on a port of its own choosing and stops when destroyed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace net_testing {

class LoopbackHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
  };

  LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    // Port 0 made the system pick a free port; getsockname tells which.
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  ~LoopbackHttpServer() {
    stop_ = true;
    // An idle thread sees stop_ within about 50 ms. Joining before the close keeps serve() from
    // polling a closed descriptor.
    thread_.join();
    ::close(listener_);
  }

  void answer(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int requests() const { return requests_; }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      handle(client);
      ::close(client);
    }
  }

  void handle(int client) {
    std::string request;
    char buffer[4096];
    // Reads up to the blank line that ends the headers; a body is not waited for. The size cap
    // bounds a request that lacks that line.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      pollfd p{client, POLLIN, 0};
      if (::poll(&p, 1, 2000) <= 0) return;
      ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, std::size_t(n));
    }
    ++requests_;
    // From "GET /hello HTTP/1.1" the two cuts leave "/hello"; a query string would stay part of
    // the key.
    std::string path = request.substr(request.find(' ') + 1);
    path = path.substr(0, path.find(' '));
    Answer a{404, "not here", "text/plain"};
    {
      std::lock_guard lock(mutex_);
      // Copied under the lock, so the sending below can do without it.
      if (auto it = answers_.find(path); it != answers_.end()) a = it->second;
    }
    std::string reply = "HTTP/1.1 " + std::to_string(a.status) + " Whatever\r\nContent-Type: " +
                        a.contentType + "\r\nContent-Length: " + std::to_string(a.body.size()) +
                        "\r\nConnection: close\r\n\r\n" + a.body;
    std::size_t sent = 0;
    while (sent < reply.size()) {
      // send may take only part of the reply, hence the loop; MSG_NOSIGNAL turns a client that
      // hung up into an error return instead of SIGPIPE.
      ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += std::size_t(n);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::thread thread_;
};

}  // namespace net_testing
