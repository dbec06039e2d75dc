/*
 * Sends requests to a local server, to files and to addresses that cannot answer, and checks the
 * result kind, status code, error text and decoded body or texture. SendWebRequest only starts the
 * work; finish steps frames until the request is done, and a test that skips it is checking when
 * completion happens. Textures are also tested against a decoded-size limit, and HTTPS against
 * several server certificates.
 */
#include "engine/net/web_request.h"

#include <unistd.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/image/texture2d.h"
#include "engine/net/web_service.h"
#include "tests/engine/media/image_fixtures.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/net/http_test_server.h"

using namespace engine;

namespace {

class WebRequests : public testing_support::EngineTest {
 protected:
  // Frames (with a short pause each, for the server thread) until the request is done.
  void finish(WebRequest& request) {
    // Bounded, so a request that never completes fails the test instead of hanging it.
    for (int i = 0; i < 2000 && !request.isDone(); ++i) {
      step();
      if (!request.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request.isDone());
  }
  // Only pixel (1, 2) is given a colour, so it is the one pixel a test can compare after decoding.
  // The texture is destroyed once its bytes are copied out.
  std::string pngBytes() {
    Texture2D* t = Texture2D::Create(2, 3);
    t->SetPixel(1, 2, Color(1, 0, 0, 1));
    auto png = t->EncodeToPNG();
    Object::DestroyImmediate(t);
    return std::string(png.begin(), png.end());
  }
  net_testing::HttpTestServer server;
};

TEST_F(WebRequests, AGetReadsTheBodyIntoMemoryAfterTheCallReturns) {
  server.answer("/hello", {200, "hi there", "text/plain"});
  auto request = WebRequest::Get(server.url("/hello"));
  auto operation = request->SendWebRequest();
  // Nothing completes inside the send call, even for a quick answer; the operation and the request
  // later turn done together.
  EXPECT_FALSE(operation->isDone());
  finish(*request);
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->text(), "hi there");
  EXPECT_TRUE(operation->isDone());
}

TEST_F(WebRequests, FailuresCarryTheirKindCodeAndText) {
  server.answer("/gone", {404, "missing", "text/plain"});
  server.answer("/notimage", {200, "plain words", "text/plain"});
  // A port nothing listens on: bind one, note it, close it.
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  // The port was left zero by the initialiser, so the system picks a free one at bind and
  // getsockname reads it back.
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  std::string closedUrl = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/";
  ::close(s);

  struct Case {
    // Requests are built with the table but sent one at a time in the loop.
    std::shared_ptr<WebRequest> request;
    WebRequestResult result;
    // Zero where no HTTP status was received, which includes a file that cannot be read.
    long code;
    // A fragment to look for: "onnect" fits either capitalisation, and an empty one matches any
    // text, leaving only the check that an error is present.
    std::string errorPart;
  } cases[] = {
      {WebRequest::Get(server.url("/gone")), WebRequestResult::ProtocolError, 404, "404 Not Found"},
      {WebRequest::Get(closedUrl), WebRequestResult::ConnectionError, 0, "onnect"},
      {WebRequest::GetTexture(server.url("/notimage")), WebRequestResult::DataProcessingError, 200, "decode"},
      {WebRequest::Get("file:///no/such/file.txt"), WebRequestResult::ConnectionError, 0, "/no/such/file.txt"},
      {WebRequest::Get("ftp://127.0.0.1/x"), WebRequestResult::ConnectionError, 0, ""},
  };
  for (auto& c : cases) {
    c.request->SendWebRequest();
    finish(*c.request);
    EXPECT_EQ(c.request->result(), c.result) << c.request->url();
    EXPECT_EQ(c.request->responseCode(), c.code) << c.request->url();
    EXPECT_FALSE(c.request->error().empty()) << c.request->url();
    EXPECT_NE(c.request->error().find(c.errorPart), std::string::npos) << c.request->error();
    EXPECT_EQ(c.request->texture(), nullptr);
  }
}

TEST_F(WebRequests, TexturesComeFromHttpAndFromFiles) {
  const std::string png = pngBytes();
  server.answer("/red.png", {200, png, "image/png"});
  const auto path = std::filesystem::temp_directory_path() / ("web-" + std::to_string(::getpid()) + ".png");
  std::ofstream(path, std::ios::binary) << png;

  // An http URL, a file URL and a bare path must all lead to the same texture.
  for (const std::string& url : {server.url("/red.png"), "file://" + path.string(), path.string()}) {
    auto request = WebRequest::GetTexture(url);
    request->SendWebRequest();
    finish(*request);
    ASSERT_EQ(request->result(), WebRequestResult::Success) << url << ": " << request->error();
    ASSERT_NE(request->texture(), nullptr);
    EXPECT_EQ(request->texture()->width(), 2);
    EXPECT_EQ(request->texture()->height(), 3);
    // Read at the coordinates pngBytes wrote, so a row flip between encoding and decoding would
    // fail here.
    EXPECT_EQ(request->texture()->GetPixel32(1, 2), Color32(255, 0, 0, 255));
  }
  std::filesystem::remove(path);
}

TEST_F(WebRequests, ATextureWhoseHeaderDecodesPastTheImageLimitFailsToDecode) {
  // The header claims 1024 × 1024 pixels, which at four bytes each is 4194304 bytes, four times
  // the limit of 1 << 20 set below.
  const auto file = media_fixtures::ClaimingSize(ImageFormat::Jpeg, 1024, 1024);
  server.answer("/huge.jpg", {200, std::string(file.begin(), file.end()), "image/jpeg"});
  // Stays in force until the end of the test, so it covers the decode that happens during finish.
  media_fixtures::ScopedDecodedImageLimit limit(1 << 20);
  auto request = WebRequest::GetTexture(server.url("/huge.jpg"));
  request->SendWebRequest();
  finish(*request);
  // The transfer itself succeeded, hence a processing error and not a connection or protocol one.
  EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
  EXPECT_NE(request->error().find("Failed to decode the texture: JPEG: image would decode to 4194304 bytes"),
            std::string::npos)
      << request->error();
  EXPECT_EQ(request->texture(), nullptr);
}

TEST_F(WebRequests, AFileRequestCompletesAtTheNextFrameStart) {
  const auto path = std::filesystem::temp_directory_path() / ("web-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(path) << "local";
  auto request = WebRequest::Get("file://" + path.string());
  request->SendWebRequest();
  // Local files keep the same contract as the network: the result is never ready when the send
  // call returns.
  EXPECT_FALSE(request->isDone());
  step();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->text(), "local");
  // A file that was read reports 200 although no HTTP took place.
  EXPECT_EQ(request->responseCode(), 200);
  std::filesystem::remove(path);
}

TEST_F(WebRequests, AnAbortedRequestCompletesAtOnceAsAConnectionError) {
  server.answer("/slow", {200, "x", "text/plain"});
  auto request = WebRequest::Get(server.url("/slow"));
  auto operation = request->SendWebRequest();
  request->Abort();
  // Checked without stepping a frame, so Abort itself has to complete the operation.
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  step();  // nothing left in flight touches the request
}

TEST_F(WebRequests, HttpsChecksTheServerCertificateAndItsName) {
  net_testing::TestCertificates certificates;
  WebService::current().setTrustedRoots(certificates.caFile());
  struct Case {
    const char* what;
    // What the server presents; each row changes only this, so the outcome depends on the
    // certificate alone.
    net_testing::CertifiedKey identity;
    bool accepted;
  } cases[] = {
      {"signed by the trusted root", certificates.leaf(), true},
      {"for another host", certificates.wrongHost(), false},
      {"expired", certificates.expired(), false},
      {"self-signed", net_testing::TestCertificates::selfSigned(), false},
  };
  for (auto& c : cases) {
    // A fresh server for each identity, gone again at the end of the iteration.
    net_testing::HttpTestServer secure(c.identity);
    secure.answer("/x", net_testing::Answer(200, "secret").withGzip());
    auto request = WebRequest::Get(secure.url("/x"));
    request->SendWebRequest();
    finish(*request);
    if (c.accepted) {
      EXPECT_EQ(request->result(), WebRequestResult::Success) << c.what << ": " << request->error();
      EXPECT_EQ(request->text(), "secret") << c.what;
    } else {
      EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << c.what;
      // A refused server must leave no part of its body readable, not just an error.
      EXPECT_EQ(request->text(), "") << c.what;
    }
  }
}

}  // namespace
