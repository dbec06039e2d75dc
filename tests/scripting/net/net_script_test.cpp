// The RPC client, the host channel and the worker thread driven by a C# script through the
// facade (NetScripts.dll), and what they do when the script's game ends with work in flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "module/net/grpc_client_java.h"
#include "scripting/adaptors/adapt_imessage.h"
#include "scripting/manager/net_script_work.h"
#include "scripting/runtime/domain.h"
#include "tests/module/net/net_fixture.h"
#include "tests/scripting/support/script_statics.h"
#include "tests/support/net/http_test_server.h"
#include "tests/support/net/ws_test_server.h"

namespace {

// Runs a C# script against the RPC client, the HTTP and socket calls and the worker, with a fresh
// script domain for each game. The tests start work through script, let the worker run with
// runPass and advance main-thread frames with steps or step. The script's callbacks write to its
// log, often with the thread they ran on, as in "tick@worker". Reading the log also empties it, so
// an expectation covers just what came since the last read. Several games can run in one test,
// with endGame and startGame called in pairs.
std::vector<char> scriptAssembly() {
  std::ifstream in(NET_SCRIPT_ASSEMBLY, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("missing ") + NET_SCRIPT_ASSEMBLY);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NetScriptTest : public net_testing::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    Loger::isDebug = true;
    // These are static members that outlive a test. They are saved before the script starts and
    // put back in TearDown, so values written by one test don't reach the next.
    saved_ = {GrpcClient::IP, GrpcClient::Port, GrpcClient::head_region, GrpcClient::head_uid};
    startGame();
  }
  void TearDown() override {
    endGame();
    std::tie(GrpcClient::IP, GrpcClient::Port, GrpcClient::head_region, GrpcClient::head_uid) = saved_;
    NetTest::TearDown();
  }

  void startGame() {
    // The assembly is read from disk once per process; later games load the same bytes into their
    // new domains.
    static const std::vector<char> bytes = scriptAssembly();
    domain_ = scripting::Domain::create("net script test");
    domain_->registerAdaptor(Adapt_IMessage::kBaseTypeName);
    domain_->loadAssembly(bytes, "NetScripts.dll");
    script<void>("Start");
  }
  // What the script host does when a game ends.
  void endGame() {
    // Makes a second call harmless, since the domain pointer is empty once a game has ended.
    if (!domain_) return;
    // Must come before the unload: work that still refers to the domain is dropped while the
    // domain exists, so a later worker pass or frame finds nothing of it to run.
    Manager::forgetNetworkWorkOf(*domain_);
    domain_->unload();
    domain_.reset();
  }

  template <class R, class... A>
  R script(const char* name, A... args) {
    return testing_support::callScriptStatic<R>(*domain_, "NetTests.NetScript", name, args...);
  }
  std::string scriptLog() { return script<std::string>("Log"); }
  void reply(const std::string& json) {
    ASSERT_TRUE(bridge_->SendToGame(json));
    // The reply is not handled inside SendToGame; the script's callback has run once these frames
    // are over.
    steps(2);
  }

  std::tuple<std::string, int, std::string, std::int64_t> saved_;
  std::shared_ptr<scripting::Domain> domain_;
};

TEST_F(NetScriptTest, ScriptsReachTheClientsMembersAndTheWorkerIsOneObject) {
  EXPECT_EQ(script<std::string>("Members"), "10.1.1.1:9000 11 BR 77 com.brellwick.tessaplume 443 True");
}

TEST_F(NetScriptTest, RepliesReachTheScriptsCallbacksOnTheMainThread) {
  script<void>("Request", std::string("Login"), std::string("{\"u\":1}"));
  steps(2);
  auto sent = this->sent("grpc", "Login");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(*sent[0].find("msg"), "{\"u\":1}");
  reply(R"({"key":"grpc","method":"Login","msg":"welcome"})");
  EXPECT_EQ(scriptLog(), "Login=welcome@main");
}

TEST_F(NetScriptTest, ScriptWorkRunsOnTheWorkerAndItsResultOnTheMainThread) {
  runPass();  // picks up GrpcClient's pass
  script<void>("Work", std::string("a"));
  script<void>("Once", std::string("once"));
  script<void>("Repeat", std::string("tick"));
  runPass();
  // The repeating action runs ahead of the one-shot work although it was added last. The result of
  // "a" is absent here, because it is reported only when the main thread steps.
  EXPECT_EQ(scriptLog(), "tick@worker|once@worker");
  steps(2);
  EXPECT_EQ(scriptLog(), "a made@worker got@main");
  script<void>("StopRepeat");
  runPass();
  EXPECT_EQ(scriptLog(), "");
}

TEST_F(NetScriptTest, HttpAnswersReachTheScriptsCallbackInALaterFrame) {
  net_testing::HttpTestServer server;
  server.answer("/ok", {200, "fine"});
  script<void>("Get", server.url("/ok"));
  script<void>("Get", server.url("/missing"));
  script<void>("Post", server.url("/ok"), std::string("{}"), std::string("application/json"));
  std::string got;
  // The three answers may come in different frames and in any order, so the reads are joined and
  // searched for fragments. Each answer's line holds one '@', which makes the count of '@' the
  // number of answers.
  testing_support::stepUntil(
      [&] {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        got += scriptLog();
      },
      [&] { return std::count(got.begin(), got.end(), '@') == 3; }, 5000);
  EXPECT_NE(got.find("200 OK fine@main"), std::string::npos) << got;
  EXPECT_NE(got.find("404 NotFound no data@main"), std::string::npos) << got;
  auto requests = server.requests();
  auto post = std::find_if(requests.begin(), requests.end(), [](auto& r) { return r.method == "POST"; });
  ASSERT_NE(post, requests.end());
  EXPECT_EQ(post->header("content-type"), "application/json");
  // With the server stopped the request still calls back, but its line "no answer" has no '@', so
  // the second wait looks for any text instead of counting.
  server.stop();
  script<void>("Get", server.url("/ok"));
  got.clear();
  testing_support::stepUntil(
      [&] {
        step();
        got += scriptLog();
      },
      [&] { return !got.empty(); }, 5000);
  EXPECT_EQ(got, "no answer");
}

TEST_F(NetScriptTest, WebSocketEventsReachTheScriptsOnTheMainThread) {
  net_testing::WsTestServer server;
  auto waitLog = [&](const std::string& fragment) {
    std::string got;
    testing_support::stepUntil(
        [&] {
          step();
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          // The added bar ends the last entry of a read, as the script's own bars end the earlier
          // ones. A fragment such as "binary 2|" therefore matches a whole ending and not the
          // start of a longer number.
          got += scriptLog() + "|";
        },
        [&] { return got.find(fragment) != std::string::npos; }, 5000);
    return got;
  };
  script<void>("SocketConnect", server.url());
  std::string got = waitLog("got 1024 ping@main");
  EXPECT_NE(got.find("connected True state 2@main"), std::string::npos) << got;
  script<void>("SocketClear");

  script<void>("Client2Connect", server.url());
  // The close is the last event awaited, so the collected text already holds the open and both
  // messages.
  got = waitLog("close 4001 done");
  for (const char* event : {"open True True|", "message hello@main|", "binary 2|"})
    EXPECT_NE(got.find(event), std::string::npos) << event << " in " << got;
  EXPECT_EQ(script<std::string>("Client2BeforeConnect"), "NullReferenceException");
}

// A game ends with a repeating action, one-shot work, a queued and a finished request and a
// callback waiting for a reply. Nothing of it calls into the ended domain: no error line,
// and the next game gets its own reply.
TEST_F(NetScriptTest, WorkInFlightWhenAGameEndsNeverCallsIntoItAcross200Games) {
  runPass();
  for (int game = 0; game < 200; ++game) {
    script<void>("Repeat", std::string("tick"));
    script<void>("Work", std::string("finished"));
    runPass();  // runs the first request: it waits in the finished list
    script<void>("Work", std::string("queued"));
    script<void>("Once", std::string("once"));
    script<void>("Request", std::string("Slow"), std::string(""));
    // Nothing answers "Slow" during the loop, so each of the 200 games leaves one request waiting
    // for its reply.
    steps(2);  // the request goes out... and the finished result is delivered
    scriptLog();
    script<void>("Work", std::string("finished late"));
    // No frame is stepped between this pass and endGame, so a result finished here is still
    // undelivered when its domain goes.
    runPass();
    endGame();
    // The worker and the main thread both run while no game is loaded, which is when leftover work
    // would call into the ended domain.
    runPass();
    steps(2);
    startGame();
    runPass();
  }
  reply(R"({"key":"grpc","method":"Slow","msg":"for an ended game"})");
  // Replies with the same method name are handed out in the order of the requests. The reply above
  // used up the first of the 200 old requests, the loop below uses up the other 199, and the next
  // one, number 201, belongs to this request.
  script<void>("Request", std::string("Slow"), std::string(""));
  steps(2);
  for (int i = 0; i < 199; ++i) reply(R"({"key":"grpc","method":"Slow","msg":"old"})");
  reply(R"({"key":"grpc","method":"Slow","msg":"mine"})");
  EXPECT_EQ(scriptLog(), "Slow=mine@main");
  // The text after << is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log().messages(engine::LogType::Error).empty()) << log().messages(engine::LogType::Error).front();
  EXPECT_EQ(GrpcClient::queuedCount(), 0u);
  EXPECT_EQ(GrpcClient::finishedCount(), 0u);
}

}  // namespace
