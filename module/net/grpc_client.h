#pragma once
// GrpcClient: the server address and the request header values of the RPC calls that the
// host app carries (GrpcClientJava sends them), the device's region and time zone asked of
// the host once per Init (channel "sysInfo"), and the hand-off of message-producing work to
// the worker thread: Add queues a request, the worker runs one per pass, and a per-frame
// pass on the main thread hands each finished message to its result callback.
//
// Nothing starts by itself: the scripts call Init. Everything but Add runs on the main
// thread; Add shares the request queue with the worker under the module's one lock.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "module/framework/host_message.h"
#include "module/framework/key.h"
#include "module/net/grpc_req.h"

class GrpcClient {
 public:
  // The server address chosen by the scripts.
  static inline std::string IP;
  static inline int Port = 0;
  // The default RPC gateway (a setting).
  static inline std::string def_IP = "grpc.brellwick.com";
  static inline int def_Port = 443;
  // Kept for the scripts; the module never reads it.
  static inline std::string pay_host;

  // The request header values.
  static inline std::string head_os;
  static inline std::string head_did;
  static inline std::string head_lang;
  static inline std::int64_t head_uid = 0;
  static inline std::string head_token;
  static inline std::string head_region;
  static inline std::string head_tz = "8";
  static inline std::string head_appsflyerid;
  static inline std::string head_version;
  static inline std::string head_pkg = "com.brellwick.tessaplume";
  static inline std::string head_idfa;

  // Fills the device header fields, asks the host for region and time zone, and (again)
  // registers the worker pass and the per-frame finish pass under the key of the single
  // client object.
  static void Init();
  // The server address as host ":" port.
  static std::string URL();
  // A new map of the eleven header fields, in their order.
  static kyFramework::StringMap grpcHeadJava();
  // Queues work for the worker thread; its message goes to _result on the main thread.
  static void Add(kyFramework::ky_delegate_IMessage _action,
                  std::function<void(std::shared_ptr<engine::IMessage>)> _result);

  // The key of the single client object, under which its two passes are registered.
  static const kyFramework::Key& key();
  // Drops the queued and finished requests for which `owned` answers true (the work of a
  // game whose domain ends).
  static void forget(const std::function<bool(const grpc_req&)>& owned);
  // Requests queued and finished, for tests and diagnostics.
  static std::size_t queuedCount();
  static std::size_t finishedCount();

 private:
  GrpcClient() = default;
  static GrpcClient& ins();
  // The worker's repeating action: runs at most one queued request.
  void thread_update();
  // The main thread's update entry: delivers the finished requests in order.
  void check_finish(float dt);

  std::deque<std::shared_ptr<grpc_req>> grpc_queue;
  std::vector<std::shared_ptr<grpc_req>> grpc_finish;
};
