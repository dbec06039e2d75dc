// Util_Http on the script side: the request and response records are script classes of the
// facade; the calls cross with the URL, the body, the body headers and one answer callback.
#include <optional>
#include <string>
#include <vector>

#include "module/net/util_http.h"
#include "scripting/binding/binding_unit.h"

namespace {

using scripting::MemberOptions;
// Whether a response came, its status and its body (null unless 200).
using Answer = std::function<void(bool, int, std::optional<std::vector<std::uint8_t>>)>;

// Wraps the script's answer in the callback type that Util_Http calls, so all three calls report
// alike. The record is unpacked here into plain values: a null record becomes (false, 0, null),
// and a 404 becomes (true, 404, null).
Util_Http::Callback answering(Answer answer) {
  return [answer = std::move(answer)](std::shared_ptr<Util_Http::HttpRsp> rsp) {
    // Tested when the response is due, not when the request is made: a request given an empty
    // answer is still sent, and the exception rises out of the callback.
    if (!answer) throw engine::NullReferenceException("Object reference not set to an instance of an object");
    if (!rsp) return answer(false, 0, std::nullopt);
    answer(true, rsp->code, rsp->data);
  };
}

// Pairs the two parallel arrays by index and stops at the shorter one: three keys with two values
// give two headers, and the third key is dropped. Null keys give an empty map, whatever values
// holds.
kyFramework::StringMap mapOf(const std::optional<std::vector<std::string>>& keys,
                             const std::vector<std::string>& values) {
  kyFramework::StringMap map;
  if (keys)
    for (std::size_t i = 0; i < keys->size() && i < values.size(); ++i) map.Set((*keys)[i], values[i]);
  return map;
}

// Fills the native request record from the loose arguments. A GET carries no body or headers here,
// so only the URL and the callback are set.
void get(const std::string& url, Answer answer) {
  Util_Http::HttpReq req;
  req.url = url;
  req.callback = answering(std::move(answer));
  Util_Http::GetCall(req);
}

void post(const std::string& url, std::optional<std::vector<std::uint8_t>> data,
          std::optional<std::vector<std::string>> keys, std::vector<std::string> values, Answer answer) {
  // Null is refused before a request is built, so this failure reaches the calling script directly
  // instead of the answer. An empty array is not null and is posted as an empty body.
  if (!data) throw engine::ArgumentNullException("content");
  Util_Http::HttpReq req;
  req.url = url;
  req.data = std::move(*data);
  req.head = mapOf(keys, values);
  req.callback = answering(std::move(answer));
  Util_Http::PostCall(req);
}

void postText(const std::string& url, std::optional<std::string> text, std::optional<std::vector<std::string>> keys,
              std::vector<std::string> values, Answer answer) {
  // Same rule as in post: null throws at the call, while an empty text goes on as an empty body.
  if (!text) throw engine::ArgumentNullException("content");
  Util_Http::HttpTextReq req;
  req.url = url;
  req.text = std::move(*text);
  req.head = mapOf(keys, values);
  req.callback = answering(std::move(answer));
  Util_Http::PostCall2(req);
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindManagedClass("", "Util_Http")
      .doc(
          "HTTP GET and POST over the module's one shared client (gzip decompression, server certificates "
          "verified). Each call returns at once; its callback runs on the main thread in a later frame, with "
          "null after a transport failure (no connection, name resolution, TLS, a broken transfer). Any other "
          "failure (a malformed URL, the timeout, a header that is no body header) never calls back: it is "
          "logged as an unhandled error.")
      .staticMethod<&get>("Get", MemberOptions{"url", "answer"}.asInternal())
      .staticMethod<&post>("Post", MemberOptions{"url", "data", "keys", "values", "answer"}.asInternal())
      .staticMethod<&postText>("PostText", MemberOptions{"url", "text", "keys", "values", "answer"}.asInternal());
}
