#pragma once
// The settings every libcurl transfer of the engine starts from: http and https only (also
// across redirects), the server certificate and its host name always verified, compressed
// answers accepted, no signals.

#include <string>

namespace engine {

// Initialises libcurl once per process; every user of a curl handle calls it first.
void InitCurl();

// Applies the common settings to an easy handle. `trustedRoots` is a PEM file of the roots
// to check servers against; empty uses the system store.
void ConfigureCurlTransfer(void* easy, const std::string& url, const std::string& trustedRoots);

// "HTTP/1.1 404 Not Found": the error text of an HTTP status.
std::string HttpStatusError(long status);

}  // namespace engine
