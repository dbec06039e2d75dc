// Util_Http against an HTTP and TLS server on loopback: status codes, empty and gzip bodies,
// POST bodies with their body headers, transport failures (a closed port, refused
// certificates, the limits), which answer with nothing, and every other failure, which
// never answers.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "module/net/util_http.h"
#include "tests/module/framework/bridge_fixture.h"
#include "tests/support/net/http_test_server.h"

namespace {

using net_testing::Answer;

// What a callback received. An answer of nothing is called == true with a null rsp, while a call
// that never answered leaves called false and frame at -1.
struct Outcome {
  bool called = false;
  std::shared_ptr<Util_Http::HttpRsp> rsp;
  int frame = -1;
};

// Requests run against a loopback server while the test steps the frames that deliver the
// callbacks. get() and post() block until the answer has arrived; tests of calls that never answer
// drive Util_Http themselves.
class UtilHttp : public testing_support::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Loger::isDebug = true;
  }

  // The callback writes through a reference, so the Outcome must stay alive until the callback has
  // run or can no longer come.
  Util_Http::Callback into(Outcome& outcome) {
    return [this, &outcome](std::shared_ptr<Util_Http::HttpRsp> rsp) {
      outcome.called = true;
      outcome.rsp = std::move(rsp);
      outcome.frame = player().frameCount();
    };
  }
  // Steps frames, with a short real pause between them, until the callback ran.
  void waitFor(const Outcome& outcome) {
    // Stepping frames takes almost no real time, while the transfer needs some, hence the pause.
    // The loop ends after 5000 rounds, at least five seconds of pauses, so a lost callback fails
    // the test instead of hanging it.
    for (int i = 0; i < 5000 && !outcome.called; ++i) {
      step();
      if (!outcome.called) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(outcome.called);
  }
  Outcome get(const std::string& url) {
    Outcome outcome;
    Util_Http::HttpReq req;
    req.url = url;
    req.callback = into(outcome);
    Util_Http::GetCall(req);
    // Checked before the first step: the callback must wait for a later frame, so callers can
    // finish their own work first.
    EXPECT_FALSE(outcome.called) << "never inside the call";
    waitFor(outcome);
    return outcome;
  }
  Outcome post(const std::string& url, std::string body, kyFramework::StringMap head = {}) {
    Outcome outcome;
    Util_Http::HttpReq req;
    req.url = url;
    // Copied by iterators, so zero bytes in the body survive.
    req.data.assign(body.begin(), body.end());
    req.head = std::move(head);
    req.callback = into(outcome);
    Util_Http::PostCall(req);
    waitFor(outcome);
    return outcome;
  }
  static std::string text(const Outcome& o) {
    return o.rsp && o.rsp->data ? std::string(o.rsp->data->begin(), o.rsp->data->end()) : "<none>";
  }

  net_testing::HttpTestServer server_;
};

TEST_F(UtilHttp, AnswersCarryTheStatusAndOnlyAnOkAnswerCarriesItsBody) {
  server_.answer("/hello", {200, "hello"});
  server_.answer("/empty", {200, ""});
  // 5000 equal characters sent compressed. Getting them back unchanged shows that the client
  // unpacks the body itself.
  server_.answer("/zipped", Answer(200, std::string(5000, 'z')).withGzip());
  server_.answer("/teapot", {418, "short and stout"});
  struct Case {
    const char* path;
    int code;
    const char* body;
  };
  // "/missing" has no answer registered and gets the server's 404. For both 404 and 418 the
  // response object exists with its code but without data, whereas a transport failure gives no
  // response at all.
  for (const Case& c : std::vector<Case>{
           {"/hello", 200, "hello"}, {"/empty", 200, ""}, {"/missing", 404, "<none>"}, {"/teapot", 418, "<none>"}}) {
    Outcome o = get(server_.url(c.path));
    ASSERT_TRUE(o.rsp) << c.path;
    EXPECT_EQ(o.rsp->code, c.code) << c.path;
    EXPECT_EQ(text(o), c.body) << c.path;
  }
  Outcome zipped = get(server_.url("/zipped"));
  EXPECT_EQ(text(zipped), std::string(5000, 'z'));
  // The client asks for gzip on its own; the test set no such header.
  EXPECT_EQ(server_.requests().back().header("accept-encoding"), "gzip");
  // A status such as 404 is an answer, not a failure, so it isn't logged as an error.
  EXPECT_TRUE(log().messages(engine::LogType::Error).empty());
}

TEST_F(UtilHttp, APostSendsItsBodyWithTheBodyHeadersOfItsMap) {
  server_.answer("/post", {200, "done"});
  kyFramework::StringMap head;
  head.Set("Content-Type", "application/x-protobuf");
  head.Set("Content-Language", "pt");
  // The explicit length of 8 is needed because the text starts with a zero byte; built from the
  // bare literal, the string would be empty.
  Outcome o = post(server_.url("/post"), std::string("\0\1binary", 8), head);
  EXPECT_EQ(text(o), "done");
  auto request = server_.requests().back();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.body, std::string("\0\1binary", 8));
  EXPECT_EQ(request.header("content-type"), "application/x-protobuf");
  EXPECT_EQ(request.header("content-language"), "pt");

  // The text form sends UTF-8 text/plain unless the map names another type.
  Outcome text2;
  Util_Http::HttpTextReq req;
  req.url = server_.url("/post");
  // The last letter is written as its two UTF-8 bytes, so the check doesn't depend on the source
  // file's encoding.
  req.text = "ol\xC3\xA1";
  req.callback = into(text2);
  Util_Http::PostCall2(req);
  waitFor(text2);
  EXPECT_EQ(server_.requests().back().body, "ol\xC3\xA1");
  EXPECT_EQ(server_.requests().back().header("content-type"), "text/plain; charset=utf-8");
}

TEST_F(UtilHttp, NoAnswerIsLoggedWithTheUrlAndCalledBackWithNothingInALaterFrame) {
  // The port is read before the server stops. Afterwards nothing listens there, so the connection
  // fails.
  std::uint16_t closed = server_.port();
  server_.stop();
  std::string url = "http://127.0.0.1:" + std::to_string(closed) + "/x?user=7&access_token=s3cret";
  int asked = player().frameCount();
  Outcome got = get(url);
  Outcome posted = post(url, "body");
  for (const Outcome* o : {&got, &posted}) {
    EXPECT_FALSE(o->rsp);
    // Strictly greater: the callback may not run in the frame that asked.
    EXPECT_GT(o->frame, asked);
  }
  auto errors = log().messages(engine::LogType::Error);
  // Each failed call logs two errors, first the URL and then the cause. Two calls give four, with
  // the URLs at 0 and 2 and the GET's cause at 1.
  ASSERT_EQ(errors.size(), 4u);
  // The token's value is masked, while the harmless user=7 stays readable.
  std::string logged = "[HTTPError]http://127.0.0.1:" + std::to_string(closed) + "/x?user=7&access_token=***";
  EXPECT_EQ(errors[0], logged);
  EXPECT_EQ(errors[2], logged);
  EXPECT_FALSE(errors[1].empty()) << "the cause";
  EXPECT_FALSE(log().contains("s3cret"));
}

TEST_F(UtilHttp, EveryTransportFailureIsLoggedAndAnsweredWithNothing) {
  // An answer past the body limit, a connection closed without an answer, and a redirect
  // from https down to plain http, which is refused (whatever the case of the scheme).
  Util_Http::Client().setBodyLimit(1024);
  server_.answer("/big", {200, std::string(4096, 'b')});
  server_.answer("/closing", Answer(200, "never").closing());
  net_testing::TestCertificates certificates;
  // The test's own authority is trusted so that the TLS handshake succeeds and the redirect itself
  // is what fails.
  Util_Http::Client().setTrustedRoots(certificates.caFile());
  net_testing::HttpTestServer secure(certificates.leaf());
  secure.answer("/down", Answer(302, "").header("Location", server_.url("/hello")));
  // Registered so that a followed redirect would find a page, and the zero count at the end means
  // it was never asked for.
  server_.answer("/hello", {200, "hello"});
  struct Case {
    std::string url;
    const char* cause;
  };
  // The last row swaps the five letters of "https" for capitals and keeps the rest of the URL. A
  // check that compares the scheme letter by letter would let this downgrade through.
  for (const Case& c : std::vector<Case>{{server_.url("/big"), "longer than 1024 bytes"},
                                         {server_.url("/closing"), ""},
                                         {secure.url("/down"), ""},
                                         {"HTTPS" + secure.url("/down").substr(5), ""}}) {
    // Cleared for each row, so the count of two below belongs to one call.
    log().clear();
    Outcome o = get(c.url);
    EXPECT_FALSE(o.rsp) << c.url;
    auto errors = log().messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u) << c.url;
    EXPECT_EQ(errors[0], "[HTTPError]" + c.url);
    EXPECT_NE(errors[1].find(c.cause), std::string::npos) << errors[1];
  }
  EXPECT_EQ(server_.count("/hello"), 0) << "the redirect is not followed";
}

// The released flag of a server that holds its answer until the test ends.
struct Held {
  // Lets a handler that is still waiting return when the test ends, whether it passed or not.
  ~Held() { release.set_value(); }
  // Must stay declared before released, whose initializer takes the future from it; members are
  // initialized in declaration order.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
};

TEST_F(UtilHttp, AnyOtherFailureEndsTheCallWithoutAnAnswerAsAnUnhandledError) {
  net_testing::HttpTestServer silent;
  // Declared after the server, so it is destroyed first and the handler is freed before the server
  // shuts down.
  Held held;
  silent.handle("/silent", [released = held.released](const net_testing::RecordedRequest&) {
    // The limit keeps the handler from waiting forever, yet is far longer than the client's
    // timeout of 200 ms, so the client gives up first.
    released.wait_for(std::chrono::seconds(30));
    return Answer(200, "late");
  });
  Util_Http::Client().setTimeout(std::chrono::milliseconds(200));
  // The engine's unhandled errors are written whether or not the module's log is on.
  Loger::isDebug = false;

  kyFramework::StringMap misused;
  // Authorization isn't a body header, so the POST that carries it is refused before anything is
  // sent.
  misused.Set("Authorization", "Bearer abc");
  std::string noScheme = "127.0.0.1:" + std::to_string(server_.port()) + "/x";
  struct Case {
    std::string url;
    kyFramework::StringMap head;
    bool post;
    std::string logged;
  };
  // The first four rows fail on the header or the URL before a request leaves, and the last one
  // fails on the timeout. Where the URL is logged, its token value is masked, even in a URL that
  // can't be parsed.
  for (const Case& c : std::vector<Case>{
           {server_.url("/post?access_token=s3cret"), misused, true,
            "Util_Http.PostCall " + server_.url("/post?access_token=***") + ": Misused header name: Authorization"},
           {"http://[::1/x?token=s3cret", {}, false, "Util_Http.GetCall http://[::1/x?token=***: Invalid URL"},
           {"ftp://127.0.0.1/x", {}, true, "only http and https"},
           {noScheme, {}, false, "Invalid URL"},
           {silent.url("/silent"), {}, false, "Timeout was reached"},
       }) {
    log().clear();
    Outcome o;
    Util_Http::HttpReq req;
    req.url = c.url;
    req.head = c.head;
    req.callback = into(o);
    c.post ? Util_Http::PostCall(req) : Util_Http::GetCall(req);
    // Waits for the error rather than the callback, since the callback isn't expected to come.
    for (int i = 0; i < 5000 && log().messages(engine::LogType::Error).empty(); ++i) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A few more frames give a stray callback or a second error the chance to show up before the
    // checks.
    for (int i = 0; i < 5; ++i) step();
    EXPECT_FALSE(o.called) << c.url;
    auto errors = log().messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u) << c.url;
    EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
    // That prefix marks transport failures, which do answer; these failures take the other path.
    EXPECT_EQ(errors[0].find("[HTTPError]"), std::string::npos);
    EXPECT_FALSE(log().contains("s3cret"));
    EXPECT_FALSE(log().contains("Bearer abc"));
  }
  EXPECT_EQ(server_.requests().size(), 0u) << "nothing was sent";
  // One request in total: a timed-out call isn't sent again.
  EXPECT_EQ(silent.count("/silent"), 1);
}

TEST_F(UtilHttp, HttpsChecksTheServersCertificate) {
  net_testing::TestCertificates certificates;
  Util_Http::Client().setTrustedRoots(certificates.caFile());
  net_testing::HttpTestServer good(certificates.leaf());
  net_testing::HttpTestServer wrongHost(certificates.wrongHost());
  net_testing::HttpTestServer expired(certificates.expired());
  for (auto* s : {&good, &wrongHost, &expired}) s->answer("/a", {200, "secret"});
  // The good server shows that the authority is accepted, so the two refusals below are due to the
  // certificates themselves.
  EXPECT_EQ(text(get(good.url("/a"))), "secret");
  EXPECT_FALSE(get(wrongHost.url("/a")).rsp);
  EXPECT_FALSE(get(expired.url("/a")).rsp);
  // The check happens in the handshake, before the request is written, so the refused servers
  // never see the path.
  EXPECT_EQ(wrongHost.count("/a") + expired.count("/a"), 0);
}

}  // namespace
