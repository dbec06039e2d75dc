#pragma once
// A gRPC server on 127.0.0.1 for the desktop host's tests, serving "/test.Greeter/Hello"
// (greeter.proto) without generated code: it reads the request's wire bytes itself and
// answers "hello " + name. It records the metadata of every call.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace grpc {
class Server;
class CallbackGenericService;
}  // namespace grpc

namespace gamehost_testing {

class GrpcTestServer {
 public:
  GrpcTestServer();
  ~GrpcTestServer();
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
  // The metadata of every call served, in order.
  std::vector<std::multimap<std::string, std::string>> calls() const;
  void stop();

  struct Service;

 private:
  std::unique_ptr<Service> service_;
  std::unique_ptr<grpc::Server> server_;
  int port_ = 0;
};

}  // namespace gamehost_testing
