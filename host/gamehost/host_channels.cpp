/*
 * Answers two kinds of module messages on the host's behalf: the machine's region and time zone at
 * once, and gRPC requests by a call whose types are known only at run time from a descriptor file.
 * onMessage turns the request's JSON into protobuf bytes and starts the call; a gRPC thread later
 * turns the reply back into JSON. Every answer, errors included, ends in one queue that the frame
 * loop empties with takeAnswers. One mutex guards the queue and the count of running calls, and
 * one condition variable reports changes to both.
 */
#include "host/gamehost/host_channels.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/json_util.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/support/byte_buffer.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace gamehost {
namespace {

using Json = nlohmann::ordered_json;
namespace pb = google::protobuf;

// Counted from the start of each call. It also bounds how long the destructor can wait for a
// server that doesn't reply.
constexpr std::chrono::seconds kCallDeadline{15};

// Request fields that are the address and the message, not call metadata.
bool isMetadata(const std::string& name) { return name != "ip" && name != "port" && name != "msg"; }

// gRPC requires lower-case metadata keys, so a field "UserId" travels as "userid". Only A to Z
// change, whatever the locale.
std::string lowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

// field is "msg" for a reply or "error" for a failure. text goes in as a JSON string, so a reply's
// own JSON arrives escaped inside "msg", not as a nested object.
std::string grpcAnswer(const std::string& method, const char* field, const std::string& text) {
  Json answer = {{"key", "grpc"}, {"method", method}, {field, text}};
  return answer.dump();
}

}  // namespace

// The pool comes before the factory because the factory holds its address; members are destroyed
// in reverse order, so the factory goes first. Descriptors found here belong to the pool and stay
// valid as long as this struct does.
struct HostChannels::Grpc {
  pb::DescriptorPool pool;
  pb::DynamicMessageFactory factory{&pool};
  std::shared_ptr<grpc::Channel> channel;
  std::unique_ptr<grpc::GenericStub> stub;

  // The method the request names, or null.
  const pb::MethodDescriptor* find(const std::string& name) const {
    // For "shop.Cart/Add" the slash is at 9, which gives the service "shop.Cart" and the method
    // "Add".
    if (std::size_t slash = name.find('/'); slash != std::string::npos) {
      std::string service = name.substr(name[0] == '/' ? 1 : 0, slash - (name[0] == '/' ? 1 : 0));
      if (name[0] == '/') slash = name.find('/', 1);
      const pb::ServiceDescriptor* s = pool.FindServiceByName(service);
      return s ? s->FindMethodByName(name.substr(slash + 1)) : nullptr;
    }
    // A full dotted name such as "shop.Cart.Add" is tried first. A short name is then looked for
    // service by service in the descriptor set's order, and the first match wins when two services
    // share it.
    if (const pb::MethodDescriptor* full = pool.FindMethodByName(name)) return full;
    for (const auto& file : files)
      for (int i = 0; i < file->service_count(); ++i)
        if (const pb::MethodDescriptor* m = file->service(i)->FindMethodByName(name)) return m;
    return nullptr;
  }
  std::vector<const pb::FileDescriptor*> files;
};

HostChannels::HostChannels(std::optional<GrpcServer> grpc) {
  // Without a server grpc_ stays null: sysInfo is still answered, and grpc requests get an error.
  if (!grpc) return;
  grpc_ = std::make_unique<Grpc>();
  std::ifstream in(grpc->descriptorsFile, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + grpc->descriptorsFile);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  pb::FileDescriptorSet set;
  if (!set.ParseFromString(bytes)) throw std::runtime_error(grpc->descriptorsFile + " is not a descriptor set");
  for (const auto& file : set.file()) {
    // BuildFile needs a file's imports to be in the pool already, so the set must contain them and
    // list them before the files that use them.
    const pb::FileDescriptor* built = grpc_->pool.BuildFile(file);
    if (!built) throw std::runtime_error(grpc->descriptorsFile + ": " + file.name() + " does not build");
    grpc_->files.push_back(built);
  }
  auto credentials = grpc->plaintext ? grpc::InsecureChannelCredentials() : grpc::SslCredentials({});
  // Creating the channel doesn't wait for a connection, so an unreachable server shows up later,
  // as the error of a call.
  grpc_->channel = grpc::CreateChannel(grpc->address, credentials);
  grpc_->stub = std::make_unique<grpc::GenericStub>(grpc_->channel);
}

HostChannels::~HostChannels() {
  std::unique_lock<std::mutex> hold(mutex_);
  // The callbacks use this object's queue, mutex and descriptors, so it must outlive the last of
  // them.
  ready_.wait(hold, [&] { return calls_ == 0; });
}

// Locks mutex_ itself, so it must not be called with the mutex held.
void HostChannels::answer(std::string json) {
  std::lock_guard<std::mutex> hold(mutex_);
  answers_.push_back(std::move(json));
  ready_.notify_all();
}

std::vector<std::string> HostChannels::takeAnswers() {
  std::lock_guard<std::mutex> hold(mutex_);
  // Empties the queue under the lock and hands the texts out, so the caller sends them without
  // holding the mutex, and a message that arrives meanwhile can queue its own answer.
  return std::exchange(answers_, {});
}

bool HostChannels::waitForAnswer(std::chrono::milliseconds patience) {
  std::unique_lock<std::mutex> hold(mutex_);
  // The condition is checked before waiting and after each wake-up, so an answer already queued
  // returns at once and a call's end without one doesn't count.
  return ready_.wait_for(hold, patience, [&] { return !answers_.empty(); });
}

void HostChannels::onMessage(const std::string& key, const std::string& method, const Entries& entries) {
  if (key == "sysInfo") {
    Json answer = {{"key", "sysInfo"}, {"local", machineRegion()}, {"timeZone", machineTimeZone()}};
    return this->answer(answer.dump());
  }
  if (key != "grpc") return;
  if (!grpc_) return this->answer(grpcAnswer(method, "error", "this host has no gRPC server"));
  const pb::MethodDescriptor* target = grpc_->find(method);
  if (!target) return this->answer(grpcAnswer(method, "error", "unknown method " + method));

  std::string msg;
  // If "msg" occurs more than once, the last one counts.
  for (const auto& [name, value] : entries)
    if (name == "msg") msg = value;
  std::unique_ptr<pb::Message> request(grpc_->factory.GetPrototype(target->input_type())->New());
  // An empty text is not valid JSON, so it is read as "{}", a message with its fields at their
  // defaults.
  if (!pb::util::JsonStringToMessage(msg.empty() ? "{}" : msg, request.get()).ok())
    return this->answer(grpcAnswer(method, "error", "the message is not a " + target->input_type()->full_name()));
  std::string wire;
  request->SerializeToString(&wire);

  struct Call {
    grpc::ClientContext context;
    grpc::ByteBuffer request;
    grpc::ByteBuffer response;
  };
  // The context and both buffers must live until the call ends, well after this method has
  // returned; the callback's copy of the pointer keeps them alive.
  auto call = std::make_shared<Call>();
  grpc::Slice slice(wire);
  call->request = grpc::ByteBuffer(&slice, 1);
  call->context.set_deadline(std::chrono::system_clock::now() + kCallDeadline);
  for (const auto& [name, value] : entries)
    if (isMetadata(name)) call->context.AddMetadata(lowerAscii(name), value);
  std::string path = "/" + target->service()->full_name() + "/" + target->name();
  const pb::Descriptor* outputType = target->output_type();
  {
    // Counted before the call starts, because its callback may run on another thread before
    // UnaryCall returns. The lock is released first, as the callback takes it too.
    std::lock_guard<std::mutex> hold(mutex_);
    ++calls_;
  }
  grpc_->stub->UnaryCall(&call->context, path, grpc::StubOptions(), &call->request, &call->response,
                         [this, call, method, outputType](grpc::Status status) {
                           // The reply is converted before the lock is taken, so a large one
                           // doesn't hold up the frame loop.
                           std::string json = status.ok() ? replyText(call->response, outputType, method)
                                                          : grpcAnswer(method, "error", status.error_message());
                           std::lock_guard<std::mutex> hold(mutex_);
                           // The queue is filled directly because answer() would lock the mutex a
                           // second time. Answer and count change under one lock, so the
                           // destructor can't see zero before the answer is stored.
                           answers_.push_back(std::move(json));
                           --calls_;
                           ready_.notify_all();
                         });
}

std::string HostChannels::replyText(const grpc::ByteBuffer& response, const google::protobuf::Descriptor* type,
                                    const std::string& method) {
  std::vector<grpc::Slice> slices;
  response.Dump(&slices);
  std::string bytes;
  // A reply may arrive in several slices, and parsing needs them as one run of bytes.
  for (const auto& s : slices) bytes.append(reinterpret_cast<const char*>(s.begin()), s.size());
  std::unique_ptr<pb::Message> reply(grpc_->factory.GetPrototype(type)->New());
  std::string text;
  if (!reply->ParseFromString(bytes) || !pb::util::MessageToJsonString(*reply, &text).ok())
    return grpcAnswer(method, "error", "the reply is not a " + type->full_name());
  return grpcAnswer(method, "msg", text);
}

std::string HostChannels::machineRegion() {
  // A variable that is empty or names no region is passed over, not taken as final: with LC_ALL=C
  // and LANG=pt_BR.UTF-8 the answer is still "BR".
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string locale = value;
    std::size_t underscore = locale.find('_');
    if (underscore == std::string::npos) continue;
    // The two characters after the underscore must both be capitals; "es_419" gives "41", so the
    // search goes on.
    std::string region = locale.substr(underscore + 1, 2);
    if (region.size() == 2 && std::isupper(static_cast<unsigned char>(region[0])) &&
        std::isupper(static_cast<unsigned char>(region[1])))
      return region;
  }
  return "US";
}

std::string HostChannels::machineTimeZone() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset in force now, in seconds east of UTC, with daylight saving time included.
  long seconds = local.tm_gmtoff;
  // Whole hours print as an integer: -10800 gives "-3". Others go through %g, which drops trailing
  // zeros: 20700 gives "5.75".
  if (seconds % 3600 == 0) return std::to_string(seconds / 3600);
  char text[16];
  std::snprintf(text, sizeof text, "%g", double(seconds) / 3600.0);
  return text;
}

}  // namespace gamehost
