/*
 * Answers one gRPC method through the generic callback service, working on raw protobuf bytes. For
 * each call the service stores the client's metadata under a lock and then makes a reactor, which
 * either refuses the method or reads one request, takes the name out of it and writes one reply.
 * gRPC calls in on its own threads, so the stored metadata is shared with the test's thread and is
 * touched only under the mutex. The service has to outlive the server it is registered with, and
 * stop() ends the server first.
 */
#include "tests/host/gamehost/grpc_test_server.h"

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>

namespace gamehost_testing {
namespace {

// The string field 1 of a message's wire bytes (the request's name).
std::string nameOf(const std::string& wire) {
  std::size_t at = 0;
  while (at < wire.size()) {
    unsigned tag = static_cast<unsigned char>(wire[at++]);
    // The low three bits of a tag are the wire type and the rest is the field number: 0x0a is
    // field 1 with type 2, a length and then that many bytes.
    if ((tag & 7) == 2) {
      std::size_t length = 0;
      int shift = 0;
      while (at < wire.size()) {
        unsigned char b = static_cast<unsigned char>(wire[at++]);
        // Varints carry seven bits a byte, lowest first, and the high bit means more follow: 0xac
        // 0x02 gives 44 + (2 << 7) = 300.
        length |= std::size_t(b & 0x7f) << shift;
        shift += 7;
        if (!(b & 0x80)) break;
      }
      if (tag >> 3 == 1) return wire.substr(at, length);
      at += length;
    } else if ((tag & 7) == 0) {
      // A varint field is stepped over byte by byte until one without the high bit has been
      // consumed.
      while (at < wire.size() && (static_cast<unsigned char>(wire[at++]) & 0x80)) {
      }
    } else {
      // Other wire types are not skipped: the name counts as empty.
      return {};
    }
  }
  return {};
}

// Builds a message with text as its string field 1. The do loop writes a length byte even for an
// empty text, where the length is the single byte 0.
std::string replyWire(const std::string& text) {
  std::string wire(1, char(0x0a));
  std::size_t n = text.size();
  do {
    unsigned char b = n & 0x7f;
    n >>= 7;
    wire += char(n ? b | 0x80 : b);
  } while (n);
  return wire + text;
}

}  // namespace

struct GrpcTestServer::Service : grpc::CallbackGenericService {
  mutable std::mutex mutex;
  std::vector<std::multimap<std::string, std::string>> calls;

  grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override {
    class Reactor : public grpc::ServerGenericBidiReactor {
     public:
      explicit Reactor(bool known) : known_(known) {
        if (!known_) {
          Finish(grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "no such method"));
          return;
        }
        StartRead(&request_);
      }
      void OnReadDone(bool ok) override {
        if (!ok) return Finish(grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "no request"));
        std::vector<grpc::Slice> slices;
        request_.Dump(&slices);
        std::string wire;
        for (const auto& s : slices) wire.append(reinterpret_cast<const char*>(s.begin()), s.size());
        grpc::Slice slice(replyWire("hello " + nameOf(wire)));
        reply_ = grpc::ByteBuffer(&slice, 1);
        StartWriteAndFinish(&reply_, grpc::WriteOptions(), grpc::Status::OK);
      }
      // gRPC calls OnDone last, after all other reactions, so the reactor made with new can free
      // itself here. The request and reply buffers are members because they must live until their
      // operations finish.
      void OnDone() override { delete this; }

     private:
      bool known_;
      grpc::ByteBuffer request_, reply_;
    };
    // Copied into strings of its own, since the context's views do not outlive the call. Storing
    // it before the reactor exists means a client that has its reply will find the call recorded.
    std::multimap<std::string, std::string> metadata;
    for (const auto& [k, v] : context->client_metadata())
      metadata.emplace(std::string(k.data(), k.size()), std::string(v.data(), v.size()));
    {
      std::lock_guard<std::mutex> hold(mutex);
      calls.push_back(std::move(metadata));
    }
    return new Reactor(context->method() == "/test.Greeter/Hello");
  }
};

GrpcTestServer::GrpcTestServer() : service_(std::make_unique<Service>()) {
  grpc::ServerBuilder builder;
  // Port 0 lets the system choose a free port, which is written to port_ once the server starts.
  builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port_);
  builder.RegisterCallbackGenericService(service_.get());
  server_ = builder.BuildAndStart();
}

GrpcTestServer::~GrpcTestServer() { stop(); }

void GrpcTestServer::stop() {
  // The null check makes a second stop harmless, as when a test stops the server and the
  // destructor does so again. port_ keeps its value, so address() then names a port this server no
  // longer serves.
  if (server_) {
    server_->Shutdown();
    server_->Wait();
    server_.reset();
  }
}

std::vector<std::multimap<std::string, std::string>> GrpcTestServer::calls() const {
  std::lock_guard<std::mutex> hold(service_->mutex);
  return service_->calls;
}

}  // namespace gamehost_testing
