#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/net/curl_transfer.h"

namespace engine {
namespace {

// What kind of failure ended a transfer, by libcurl's code. The transport kind is what the
// exchange with a server can go through: everything not named below, in particular
//   CURLE_COULDNT_RESOLVE_HOST, CURLE_COULDNT_RESOLVE_PROXY  name resolution
//   CURLE_COULDNT_CONNECT                                    no connection
//   CURLE_SSL_CONNECT_ERROR, CURLE_PEER_FAILED_VERIFICATION,
//   CURLE_SSL_CERTPROBLEM, CURLE_SSL_CACERT_BADFILE, ...     TLS
//   CURLE_SEND_ERROR, CURLE_RECV_ERROR, CURLE_PARTIAL_FILE,
//   CURLE_GOT_NOTHING, CURLE_WEIRD_SERVER_REPLY, CURLE_HTTP2,
//   CURLE_HTTP2_STREAM, CURLE_BAD_CONTENT_ENCODING           a broken transfer
//   CURLE_WRITE_ERROR                                        the body past its bound
//   CURLE_TOO_MANY_REDIRECTS                                 the redirect limit
//   CURLE_UNSUPPORTED_PROTOCOL                               a refused redirect (https down
//                                                            to http, or out of http(s)):
//                                                            send() refuses a URL of another
//                                                            scheme before any transfer
// The other kind is a request that was never made, or that the client itself gave up on.
HttpFailure failureOf(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return HttpFailure::None;
    case CURLE_URL_MALFORMAT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FAILED_INIT:
    case CURLE_OUT_OF_MEMORY:
    case CURLE_BAD_FUNCTION_ARGUMENT:
    case CURLE_NOT_BUILT_IN:
    case CURLE_UNKNOWN_OPTION:
      return HttpFailure::Other;
    default:
      return HttpFailure::Transport;
  }
}

// Why the URL cannot start a transfer, or empty when it can: it must be absolute, well
// formed and http or https (libcurl would otherwise guess a scheme for "host/path").
std::string refusedUrl(const std::string& url) {
  CURLU* parsed = curl_url();
  if (!parsed) return "the URL could not be parsed";
  std::string refusal;
  if (CURLUcode rc = curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME); rc != CURLUE_OK) {
    refusal = std::string("Invalid URL: ") + curl_url_strerror(rc);
  } else {
    char* scheme = nullptr;
    curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
    std::string name = scheme ? scheme : "";
    curl_free(scheme);
    if (name != "http" && name != "https") refusal = "Invalid URL: only http and https URLs are allowed";
  }
  curl_url_cleanup(parsed);
  return refusal;
}

}  // namespace

struct HttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequest request;
  Done done;
  std::vector<std::uint8_t> body;
  std::size_t limit = 0;
  bool overLimit = false;
  std::string startError;

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }

  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (self->body.size() + bytes > self->limit) {
      self->overLimit = true;
      return 0;  // ends the transfer with a write error
    }
    self->body.insert(self->body.end(), data, data + bytes);
    return bytes;
  }
};

HttpClient::HttpClient(Player& player) : player_(player) {
  InitCurl();
  multi_ = curl_multi_init();
  pumpId_ = player_.addFramePump([this] { pump(); });
}

HttpClient::~HttpClient() {
  player_.removeFramePump(pumpId_);
  for (auto& transfer : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
  transfers_.clear();
  failedAtStart_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient& HttpClient::current() { return Player::current().service<HttpClient>(); }

void HttpClient::send(HttpRequest request, Done done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->done = std::move(done);
  transfer->limit = bodyLimit_;
  if (std::string refusal = refusedUrl(transfer->request.url); !refusal.empty())
    return failAtStart(std::move(transfer), std::move(refusal));
  CURL* easy = transfer->easy = curl_easy_init();
  if (!easy) return failAtStart(std::move(transfer), "the transfer could not start");
  const HttpRequest& r = transfer->request;
  ConfigureCurlTransfer(easy, r.url, trustedRoots_, {.maxRedirects = 50, .acceptEncoding = "gzip"});
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(timeout_.count()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (r.method == HttpRequest::Method::Post) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(r.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.empty() ? "" : reinterpret_cast<const char*>(r.body.data()));
    // A body without a type of its own goes out untyped, not as a form.
    transfer->headers = curl_slist_append(transfer->headers, "Content-Type:");
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  }
  for (auto& [name, value] : r.headers)
    transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
  if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  transfers_.push_back(std::move(transfer));
}

// Answered in the next pump, as every other completion: never inside send().
void HttpClient::failAtStart(std::unique_ptr<Transfer> transfer, std::string error) {
  transfer->startError = std::move(error);
  failedAtStart_.push_back(std::move(transfer));
}

void HttpClient::pump() {
  for (auto& transfer : std::exchange(failedAtStart_, {})) {
    HttpResponse response;
    response.error = std::move(transfer->startError);
    response.failure = HttpFailure::Other;
    transfer->done(std::move(response));
  }
  if (transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* raw = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
    int code = int(message->data.result);
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& t) { return t.get() == raw; });
    if (it == transfers_.end()) continue;
    std::unique_ptr<Transfer> transfer = std::move(*it);
    transfers_.erase(it);
    curl_multi_remove_handle(multi, transfer->easy);
    finish(*transfer, code);
  }
}

void HttpClient::finish(Transfer& transfer, int curlCode) {
  HttpResponse response;
  if (transfer.overLimit) {
    response.error = "the response is longer than " + std::to_string(transfer.limit) + " bytes";
    response.failure = HttpFailure::Transport;
  } else if (curlCode != CURLE_OK) {
    response.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    response.failure = failureOf(static_cast<CURLcode>(curlCode));
  } else {
    response.answered = true;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer.body);
  }
  transfer.done(std::move(response));
}

}  // namespace engine
