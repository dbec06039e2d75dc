/*
 * Prepares libcurl and an easy handle for one transfer, and words HTTP failures for callers.
 * InitCurl has to run before a handle is created; ConfigureCurlTransfer then sets the common
 * options, to which the caller adds its own.
 */
#include "engine/net/curl_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine {

void InitCurl() {
  static std::once_flag once;
  // Threads that arrive during the first call wait until it has finished, so none goes on with a
  // half-initialised library.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void ConfigureCurlTransfer(void* handle, const std::string& url, const std::string& trustedRoots,
                           const CurlTransferLimits& limits) {
  CURL* easy = static_cast<CURL*>(handle);
  // Schemes are case-blind: "HTTPS://" is as encrypted as "https://".
  const bool secure = url.size() >= 8 && std::equal(url.begin(), url.begin() + 8, "https://", [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) == b;
                      });
  // libcurl copies the strings set here, so the arguments need not outlive this call.
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A transfer that started encrypted stays encrypted: a redirect cannot hand its request,
  // or the answer the caller trusts, to a plain-text peer.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!trustedRoots.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, trustedRoots.c_str());
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, limits.acceptEncoding);
  // Without signals, timeouts can be used in a program with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
}

// The prefix is fixed, whatever protocol version the server spoke. A status outside the table gets
// the general word: 418 gives "HTTP/1.1 418 Error".
std::string HttpStatusError(long status) {
  const char* reason = "Error";
  switch (status) {
    case 400:
      reason = "Bad Request";
      break;
    case 401:
      reason = "Unauthorized";
      break;
    case 403:
      reason = "Forbidden";
      break;
    case 404:
      reason = "Not Found";
      break;
    case 405:
      reason = "Method Not Allowed";
      break;
    case 408:
      reason = "Request Timeout";
      break;
    case 410:
      reason = "Gone";
      break;
    case 416:
      reason = "Range Not Satisfiable";
      break;
    case 429:
      reason = "Too Many Requests";
      break;
    case 500:
      reason = "Internal Server Error";
      break;
    case 501:
      reason = "Not Implemented";
      break;
    case 502:
      reason = "Bad Gateway";
      break;
    case 503:
      reason = "Service Unavailable";
      break;
    case 504:
      reason = "Gateway Timeout";
      break;
    default:
      break;
  }
  return "HTTP/1.1 " + std::to_string(status) + " " + reason;
}

}  // namespace engine
