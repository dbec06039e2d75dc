/*
 * Replaces a text by writing a neighbour ending in ".new" and renaming it over the target, and
 * checks a text against a ".sig" file beside a path. The two writing steps return false with a
 * reason in error, while the signature check returns only its answer.
 */
#include "module/content/content_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Manager {

bool ReplaceFileText(const std::string& path, const std::string& text, std::string& error) {
  const std::string next = path + ".new";
  const int fd = ::open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write " + next + ": " + std::strerror(errno);
    return false;
  }
  std::size_t written = 0;
  // write may take only part of the data, so the loop goes on from the count so far; an
  // interrupted call is repeated.
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += std::size_t(n);
  }
  const bool ok = written == text.size();
  // Kept because close and remove may overwrite errno before the message is built.
  const int savedErrno = errno;
  ::close(fd);
  if (!ok) {
    error = "cannot write " + next + ": " + std::strerror(savedErrno);
    std::remove(next.c_str());
    return false;
  }
  return MoveIntoPlace(next, path, error);
}

bool MoveIntoPlace(const std::string& from, const std::string& to, std::string& error) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    error = "cannot move " + from + " to " + to + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool SignatureMatches(const engine::SignatureKey& key, const std::string& text, const std::string& path) {
  std::ifstream in(path + ".sig", std::ios::binary);
  if (!in) return false;
  std::string signature;
  // Reads up to the first zero byte, or the whole file without one.
  std::getline(in, signature, '\0');
  if (signature.size() > 1024) return false;
  return key.Verify(text, signature);
}

}  // namespace Manager
