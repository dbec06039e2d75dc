#pragma once
// The settings every libcurl transfer of the engine starts from: http and https only (also
// across redirects, and never from https down to http), the server certificate and its host
// name always verified, compressed answers accepted, no signals.

#include <string>

namespace engine {

// Initialises libcurl once per process; every user of a curl handle calls it first.
void InitCurl();

// What differs between the engine's transfers.
struct CurlTransferLimits {
  long maxRedirects = 10;
  // The codings offered in Accept-Encoding: empty offers every one libcurl decodes.
  const char* acceptEncoding = "";
};

// Applies the common settings to an easy handle. `trustedRoots` is a PEM file of the roots
// to check servers against; empty uses the system store.
void ConfigureCurlTransfer(void* easy, const std::string& url, const std::string& trustedRoots,
                           const CurlTransferLimits& limits = {});

// "HTTP/1.1 404 Not Found": the error text of an HTTP status.
std::string HttpStatusError(long status);

}  // namespace engine
