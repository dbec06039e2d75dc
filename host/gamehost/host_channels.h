#pragma once
// The host side of the channels a device host answers for the module: "sysInfo" (the
// machine's region and time zone) and "grpc" (an RPC request, carried out against a real gRPC
// server). A "grpc" request names a method of the server's services (its short name, or
// "package.Service/Method"); its "msg" text is the request message in protobuf's JSON form,
// and the answer's "msg" is the reply in the same form. The header fields of the request go
// along as call metadata. An unknown method, text that is not the request message, an
// unreachable server or a failing call answer "error".
//
// Calls run on gRPC's own threads; answers wait here until the host's frame loop takes them,
// so that the module hears them on its main thread.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grpc {
class ByteBuffer;
}
namespace google::protobuf {
class Descriptor;
}

namespace gamehost {

class HostChannels {
 public:
  struct GrpcServer {
    std::string address;          // host:port
    std::string descriptorsFile;  // a serialized FileDescriptorSet
    bool plaintext = false;
  };
  using Entries = std::vector<std::pair<std::string, std::string>>;

  // Throws std::runtime_error when the descriptor set cannot be read.
  explicit HostChannels(std::optional<GrpcServer> grpc);
  // Waits for the calls still running.
  ~HostChannels();
  HostChannels(const HostChannels&) = delete;
  HostChannels& operator=(const HostChannels&) = delete;

  // A message the module sent; the channels served here start their answer.
  void onMessage(const std::string& key, const std::string& method, const Entries& entries);
  // The answers ready for the module (JSON texts for SendToGame), oldest first.
  std::vector<std::string> takeAnswers();
  // Waits until at least one answer is ready or the time is up; true when one is.
  bool waitForAnswer(std::chrono::milliseconds patience);

  // The machine's region ("BR" from LANG=pt_BR.UTF-8; "US" when the locale names none) and
  // its time zone as hours from UTC ("8", "-3", "5.5").
  static std::string machineRegion();
  static std::string machineTimeZone();

 private:
  struct Grpc;
  void answer(std::string json);
  // The answer to a call that came back.
  std::string replyText(const grpc::ByteBuffer& response, const google::protobuf::Descriptor* type,
                        const std::string& method);

  std::unique_ptr<Grpc> grpc_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<std::string> answers_;
  int calls_ = 0;  // running
};

}  // namespace gamehost
