/*
 * Downloads from a local HTTP server into a temporary folder, and checks the file, its digest, the
 * progress reports and the final error against what the server was told to send. A download
 * advances while the test steps engine frames, so the tests start one, attach handlers, and then
 * call finish or untilBytes to run frames up to the point of interest. Resuming, certificate
 * checks, redirects and aborting are covered as well as plain success and failure.
 */
#include "engine/net/file_download.h"

#include <unistd.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/net/web_service.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/net/http_test_server.h"

using namespace engine;
using net_testing::Answer;

namespace {

// Each byte is written as two separate hex digits, which keeps leading zeros: 0x0a gives "0a". MD5
// yields 16 bytes, hence 32 characters.
std::string md5Of(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_Digest(data.data(), data.size(), digest, &size, EVP_md5(), nullptr);
  std::ostringstream text;
  for (unsigned i = 0; i < size; ++i) text << std::hex << (digest[i] >> 4) << (digest[i] & 15);
  return text.str();
}

// The i / 251 term breaks the 256-byte period the product alone would have: byte 0 is 0 but byte
// 256 is 1. Blocks that are repeated, lost or written at the wrong offset therefore change the
// content.
std::string patterned(std::size_t size) {
  std::string data(size, '\0');
  for (std::size_t i = 0; i < size; ++i) data[i] = char((i * 7919 + i / 251) & 0xff);
  return data;
}

// The folder name carries the process id, so test processes running side by side do not share
// files. Within a process the same name is used again, which works because the destructor removes
// the folder with all its contents.
class FileDownloads : public testing_support::EngineTest {
 protected:
  FileDownloads() {
    folder_ = std::filesystem::temp_directory_path() / ("downloads-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  ~FileDownloads() override { std::filesystem::remove_all(folder_); }

  std::string file(const std::string& name) const { return (folder_ / name).string(); }
  // A file that cannot be opened reads as an empty string, so tests that care about the difference
  // also ask whether the file exists.
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The temporary stream is closed at the end of the statement, so the bytes are written out
  // before a download opens the file. Existing content is replaced.
  static void write(const std::string& path, const std::string& data) { std::ofstream(path, std::ios::binary) << data; }
  // Frames (with a short pause each, for the server thread) until the download is done.
  void finish(FileDownload& download) {
    // The round limit turns a download that never ends into a failed test instead of a hang.
    for (int i = 0; i < 5000 && !download.isDone(); ++i) {
      step();
      if (!download.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A fatal assertion in a helper leaves only the helper; the calling test carries on.
    ASSERT_TRUE(download.isDone());
  }

  // Frames until the first bytes are in the file.
  void untilBytes(FileDownload& download) {
    // A download that fails before its first byte runs out the loop and is caught by the check
    // below.
    for (int i = 0; i < 5000 && download.fileBytes() == 0; ++i) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GT(download.fileBytes(), 0u);
  }

  net_testing::HttpTestServer server;
  std::filesystem::path folder_;
};

TEST_F(FileDownloads, TheBodyGoesToTheFileWithItsDigestAndProgressOnTheMainThread) {
  const std::string data = patterned(200 * 1024);
  // 200 KiB in pieces of 16 KiB makes 13 pieces, with pauses between them, so progress can be seen
  // more than once.
  server.answer("/big.ab", Answer(200, data).drip(16 * 1024, std::chrono::milliseconds(2)));
  server.answer("/packed.txt", Answer(200, std::string(50000, 'z')).withGzip());
  server.answer("/empty", Answer(200, ""));

  auto download = FileDownload::Start(server.url("/big.ab"), file("big.ab"));
  std::vector<std::uint64_t> progress;
  const auto mainThread = std::this_thread::get_id();
  bool onMain = true;
  int completions = 0;
  download->onProgress = [&](std::uint64_t bytes, std::uint64_t total) {
    progress.push_back(bytes);
    // One call on another thread makes this false for good.
    onMain = onMain && std::this_thread::get_id() == mainThread;
    EXPECT_EQ(total, data.size());
  };
  download->onComplete = [&](const std::string& error) {
    ++completions;
    EXPECT_EQ(error, "");
  };
  // Handlers can still be attached after Start, because completion waits for a frame and none has
  // run yet.
  EXPECT_FALSE(download->isDone());
  finish(*download);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(download->error(), "") << download->error();
  EXPECT_EQ(download->responseCode(), 200);
  EXPECT_EQ(read(file("big.ab")), data);
  EXPECT_EQ(download->md5(), md5Of(data));
  EXPECT_EQ(download->fileBytes(), data.size());
  EXPECT_TRUE(onMain);
  ASSERT_GE(progress.size(), 2u);
  // Equal neighbours are allowed: progress may repeat a value but not go back.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), data.size());

  // A compressed answer is stored as what it decodes to; an empty body makes an empty file.
  auto packed = FileDownload::Start(server.url("/packed.txt"), file("packed.txt"));
  auto empty = FileDownload::Start(server.url("/empty"), file("empty"));
  finish(*packed);
  finish(*empty);
  EXPECT_EQ(packed->error(), "");
  EXPECT_EQ(read(file("packed.txt")), std::string(50000, 'z'));
  EXPECT_EQ(packed->md5(), md5Of(std::string(50000, 'z')));
  EXPECT_EQ(empty->error(), "");
  EXPECT_TRUE(std::filesystem::exists(file("empty")));
  // An empty body still has a real digest, unlike a failed download, whose md5() is the empty
  // string.
  EXPECT_EQ(empty->md5(), md5Of(""));
}

TEST_F(FileDownloads, FailuresReachTheCallerAndNeverPassForAWholeFile) {
  const std::string data = patterned(64 * 1024);
  server.answer("/missing", Answer(404, "no such file", "text/plain"));
  server.answer("/cut", Answer(200, data).cutAt(1000));
  server.answer("/hangup", Answer(200, data).closing());
  server.answer("/large", Answer(200, data));

  struct Case {
    std::string path;
    FileDownload::Options options;
    // An empty part is found in any string, so for those cases the wording is left open and only a
    // non-empty error is required.
    std::string errorPart;
    // Zero stands for a connection that ended before any status arrived.
    long status;
  } cases[] = {
      {"/missing", {}, "404 Not Found", 404},
      {"/cut", {}, "", 200},
      {"/hangup", {}, "", 0},
      {"/large", {.maxBytes = 4096}, "larger than 4096 bytes", 200},
  };
  for (auto& c : cases) {
    const std::string target = file("out" + c.path.substr(1));
    auto download = FileDownload::Start(server.url(c.path), target, c.options);
    // The starting text tells a handler that never ran from one that ran with an empty error.
    std::string reported = "not called";
    download->onComplete = [&](const std::string& error) { reported = error; };
    finish(*download);
    EXPECT_FALSE(download->error().empty()) << c.path;
    EXPECT_EQ(reported, download->error()) << c.path;
    EXPECT_NE(download->error().find(c.errorPart), std::string::npos) << c.path << ": " << download->error();
    EXPECT_EQ(download->responseCode(), c.status) << c.path;
    EXPECT_EQ(download->md5(), "") << c.path;
    // What is left on disk may be partial but is bounded: 4096 bytes under the size limit, 1000
    // for the answer cut there. A missing file reads as empty and passes too.
    EXPECT_LE(read(target).size(), c.path == "/large" ? 4096u : 1000u) << c.path;
  }

  // A folder that does not exist, and a server that goes away mid-transfer.
  auto nowhere = FileDownload::Start(server.url("/large"), file("no/such/folder/x"));
  finish(*nowhere);
  EXPECT_NE(nowhere->error().find("cannot write"), std::string::npos) << nowhere->error();

  // 64 pieces with 20 ms between them take over a second, so the server is stopped well before the
  // body is complete.
  server.answer("/slow", Answer(200, data).drip(1024, std::chrono::milliseconds(20)));
  auto slow = FileDownload::Start(server.url("/slow"), file("slow"));
  untilBytes(*slow);
  server.stop();
  finish(*slow);
  EXPECT_FALSE(slow->error().empty());
  EXPECT_LT(read(file("slow")).size(), data.size());
}

TEST_F(FileDownloads, APartialFileIsContinuedWhereTheServerAllowsAndRewrittenWhereNot) {
  const std::string data = patterned(100 * 1024);
  server.answer("/ranged", Answer(200, data).withRanges());
  server.answer("/plain", Answer(200, data));
  struct Case {
    std::string path;
    std::string kept;  // what the file holds before
    bool resumed;
    std::string range;  // the Range the server saw
  } cases[] = {
      {"/ranged", data.substr(0, 30000), true, "bytes=30000-"},
      {"/plain", data.substr(0, 30000), false, "bytes=30000-"},
      // Longer than the server's file: the range cannot be met, the file is fetched whole.
      {"/ranged", data + "tail", false, ""},
  };
  for (auto& c : cases) {
    const std::string target = file("resume");
    write(target, c.kept);
    // The server's log grows over the cases; its length now is the index of this case's first
    // request.
    const std::size_t before = server.requests().size();
    auto download = FileDownload::Start(server.url(c.path), target, {.resume = true});
    finish(*download);
    ASSERT_EQ(download->error(), "") << c.path;
    EXPECT_EQ(download->resumed(), c.resumed) << c.path;
    EXPECT_EQ(read(target), data) << c.path;
    // The digest covers the whole file, including the bytes kept from before and not fetched this
    // time.
    EXPECT_EQ(download->md5(), md5Of(data)) << c.path;
    EXPECT_EQ(download->fileBytes(), data.size()) << c.path;
    auto requests = server.requests();
    // The first request asks for what follows the kept bytes. In the last case that is 102400 + 4,
    // so "bytes=102404-" lies past the end and a second request without a Range follows; in the
    // others the first request is also the last.
    EXPECT_EQ(requests[before].header("range"), "bytes=" + std::to_string(c.kept.size()) + "-") << c.path;
    EXPECT_EQ(requests.back().header("range"), c.range) << c.path;
  }
  // Without resume a kept file is replaced from its first byte.
  write(file("fresh"), "old bytes");
  auto fresh = FileDownload::Start(server.url("/ranged"), file("fresh"));
  finish(*fresh);
  EXPECT_EQ(read(file("fresh")), data);
  EXPECT_EQ(server.requests().back().header("range"), "");
}

TEST_F(FileDownloads, HttpsVerifiesTheServer) {
  net_testing::TestCertificates certificates;
  // The roots are set before either download starts, so both servers are judged by the same
  // authority.
  WebService::current().setTrustedRoots(certificates.caFile());
  net_testing::HttpTestServer good(certificates.leaf());
  net_testing::HttpTestServer wrong(certificates.wrongHost());
  good.answer("/a", Answer(200, "fine"));
  wrong.answer("/a", Answer(200, "forged"));
  auto ok = FileDownload::Start(good.url("/a"), file("good"));
  auto refused = FileDownload::Start(wrong.url("/a"), file("wrong"));
  finish(*ok);
  finish(*refused);
  EXPECT_EQ(ok->error(), "");
  EXPECT_EQ(read(file("good")), "fine");
  EXPECT_FALSE(refused->error().empty());
  // A refused server must not even leave an empty file behind.
  EXPECT_FALSE(std::filesystem::exists(file("wrong")));
}

TEST_F(FileDownloads, RedirectsAreFollowedButNeverFromHttpsDownToHttp) {
  net_testing::TestCertificates certificates;
  WebService::current().setTrustedRoots(certificates.caFile());
  net_testing::HttpTestServer secure(certificates.leaf());
  server.answer("/file", Answer(200, "plain bytes"));
  secure.answer("/file", Answer(200, "secure bytes"));
  server.answer("/to-plain", Answer(302, "").header("Location", server.url("/file")));
  server.answer("/to-secure", Answer(302, "").header("Location", secure.url("/file")));
  secure.answer("/to-secure", Answer(302, "").header("Location", secure.url("/file")));
  secure.answer("/to-plain", Answer(302, "").header("Location", server.url("/file")));
  struct Case {
    const char* name;
    // A reference, so that each row names one of the two running servers instead of holding a
    // copy.
    net_testing::HttpTestServer& from;
    const char* path;
    const char* expected;  // nullptr: the download fails
  };
  const Case cases[] = {
      {"plain-to-plain", server, "/to-plain", "plain bytes"},
      {"plain-to-secure", server, "/to-secure", "secure bytes"},
      {"secure-to-secure", secure, "/to-secure", "secure bytes"},
      {"secure-to-plain", secure, "/to-plain", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counted before the download so that the refused downgrade can be shown to stop before the
    // plain server is contacted, not merely after its answer is thrown away.
    const std::size_t plainRequests = server.requests().size();
    auto download = FileDownload::Start(c.from.url(c.path), file(c.name));
    finish(*download);
    if (c.expected) {
      EXPECT_EQ(download->error(), "") << download->error();
      EXPECT_EQ(read(file(c.name)), c.expected);
    } else {
      EXPECT_FALSE(download->error().empty()) << download->error();
      EXPECT_FALSE(std::filesystem::exists(file(c.name)));
      EXPECT_EQ(server.requests().size(), plainRequests) << "the plain server was asked";
    }
  }
}

TEST_F(FileDownloads, AnAbortedDownloadCompletesAtOnceAndKeepsItsBytes) {
  // 50 pieces at 20 ms last about a second, which leaves the transfer under way when it is
  // aborted.
  server.answer("/slow", Answer(200, patterned(50000)).drip(1000, std::chrono::milliseconds(20)));
  auto download = FileDownload::Start(server.url("/slow"), file("slow"));
  std::string reported = "not called";
  download->onComplete = [&](const std::string& error) { reported = error; };
  untilBytes(*download);
  download->Abort();
  // No frame is stepped between Abort and these checks: the handler has to run inside the call.
  EXPECT_TRUE(download->isDone());
  EXPECT_EQ(reported, "Download aborted");
  EXPECT_EQ(read(file("slow")).size(), download->fileBytes());
  // One more frame gives anything left over from the transfer a chance to show up.
  step();
}

}  // namespace
