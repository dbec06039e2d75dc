#pragma once
// Util_Http: HTTP GET and POST for the game scripts over one shared client with gzip
// decompression. A call returns at once; its callback gets the response record (the status
// code and, for 200, the body) in a later frame, through the scheduler's delayed calls, so it
// always runs on the main thread in the scheduler's pass, never inside the call. A request
// that fails in transport (no connection, name resolution, TLS, a broken transfer) is logged
// ("[HTTPError]", the URL with its credentials masked, and the cause) and answered with no
// record. Any other failure (a malformed URL, the timeout, a header that is no body header)
// ends the call without an answer; it goes to the engine's log of unhandled errors.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "module/framework/host_message.h"

class Util_Http {
 public:
  class HttpRsp {
   public:
    // The HTTP status (200 for OK).
    int code = 0;
    // The body, only for status 200.
    std::optional<std::vector<std::uint8_t>> data;
  };
  using Callback = std::function<void(std::shared_ptr<HttpRsp>)>;

  class HttpReq {
   public:
    std::string url;
    // Body headers of a POST ("Content-Type", ...).
    kyFramework::StringMap head;
    std::vector<std::uint8_t> data;
    Callback callback;
  };
  class HttpTextReq {
   public:
    std::string url;
    kyFramework::StringMap head;
    std::string text;
    Callback callback;
  };

  static constexpr const char* kGetKey = "Util_Http.GetCall";
  static constexpr const char* kPostKey = "Util_Http.PostCall";

  // The shared client (the current player's).
  static engine::HttpClient& Client();

  // A GET of req.url; req.head and req.data are not used.
  static void GetCall(const HttpReq& req);
  // A POST of req.data with req.head as its body headers.
  static void PostCall(const HttpReq& req);
  // A POST of req.text as "text/plain; charset=utf-8" with req.head as its body headers.
  static void PostCall2(const HttpTextReq& req);

  // The headers a body may carry; a POST naming any other sends nothing.
  static bool isBodyHeader(const std::string& name);

 private:
  static void start(engine::HttpRequest request, const kyFramework::StringMap& head, Callback callback,
                    const char* key);
};
