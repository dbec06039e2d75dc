// WebSocketClient2 against a WebSocket server on loopback, directly and through an HTTP
// CONNECT proxy, plain and TLS: its events and their arguments, errors with and without a
// failure, the certificate check, and a reconnect that leaves the old socket unheard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/exception.h"
#include "engine/net/proxy_web_socket.h"
#include "module/net/m_verifyer.h"
#include "module/net/web_socket_client2.h"
#include "tests/module/net/ws_fixture.h"
#include "tests/support/net/ws_test_server.h"

namespace {

// The client's callbacks write plain strings into three lists, which the tests wait on and
// compare. Close events carry their code and, if there is one, the reason, as in "close 1000" or
// "close 4000 bye".
class WebSocketClient2Test : public net_testing::WsTest {
 protected:
  void SetUp() override {
    WsTest::SetUp();
    client_ = std::make_unique<WebSocketClient2>();
    client_->OnOnOpen = [this] { events_.push_back("open"); };
    client_->OnOnMessage = [this](const std::string& t) { events_.push_back("message " + t); };
    client_->OnOnBinary = [this](const std::vector<std::uint8_t>& b) {
      events_.push_back("binary " + std::to_string(b.size()));
    };
    client_->OnOnClose = [this](int code, const std::string& why) {
      events_.push_back("close " + std::to_string(code) + (why.empty() ? "" : " " + why));
    };
    // One error reaches both callbacks: this one gets the text alone, while the next also gets the
    // code, stored as "0 null" for example.
    client_->OnOnError = [this](const std::string& m) { errors_.push_back(m); };
    client_->OnNewOnError = [this](int code, const std::string& m) {
      newErrors_.push_back(std::to_string(code) + " " + m);
    };
  }
  void TearDown() override {
    // The proxy setting belongs to the whole process, so a test that leaves it set would send the
    // next test's connections through a dead proxy.
    engine::ProxyWebSocket::globalProxy().reset();
    // The callbacks point into this fixture, so the client goes before the lists and the base
    // fixture do.
    client_.reset();
    WsTest::TearDown();
  }
  // Searches the whole history for an exact match. An "open" from an earlier connection would
  // satisfy it at once, so tests clear events_ before waiting for a second one.
  bool sawEvent(const std::string& e) {
    return until([&] { return std::find(events_.begin(), events_.end(), e) != events_.end(); });
  }

  net_testing::WsTestServer server_;
  std::unique_ptr<WebSocketClient2> client_;
  std::vector<std::string> events_, errors_, newErrors_;
};

TEST_F(WebSocketClient2Test, EventsCarryMessagesBinariesAndTheServersClose) {
  client_->connect(server_.url("/room?id=3"), "https://game.example", "chat");
  ASSERT_TRUE(sawEvent("open"));
  EXPECT_TRUE(client_->IsOpen());
  client_->Send(std::string("hi"));
  client_->Send(std::vector<std::uint8_t>{1, 2, 3});
  // The test server takes this text as an order to close with code 4000 and reason "bye", so it
  // doesn't come back as a message.
  client_->Send(std::string("close:4000:bye"));
  ASSERT_TRUE(sawEvent("close 4000 bye"));
  // The exact list also proves the order, and that the close was reported once.
  EXPECT_EQ(events_, (std::vector<std::string>{"open", "message hi", "binary 3", "close 4000 bye"}));
  EXPECT_FALSE(client_->IsOpen());
  auto upgrade = server_.upgrades().at(0);
  EXPECT_EQ(upgrade.target, "/room?id=3");
  EXPECT_EQ(upgrade.origin, "https://game.example");
  EXPECT_EQ(upgrade.protocol, "chat");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(WebSocketClient2Test, OurCloseEndsWithANormalClosure) {
  client_->connect(server_.url());
  ASSERT_TRUE(sawEvent("open"));
  client_->close();
  ASSERT_TRUE(sawEvent("close 1000"));
  // The client's close event can arrive before the server has noted the code, so the server's side
  // is waited for separately.
  ASSERT_TRUE(until([&] { return !server_.closeCodes().empty(); }));
  EXPECT_EQ(server_.closeCodes(), (std::vector<int>{1000}));
}

TEST_F(WebSocketClient2Test, ErrorsComeWithTheirSocketCodeOrWithoutAFailure) {
  // A send on a socket that is not open yet is an error without a failure.
  server_.setHandshakeDelay(std::chrono::milliseconds(200));
  // The delayed handshake keeps the socket unopened while the next line sends.
  client_->connect(server_.url());
  client_->Send(std::string("early"));
  // Checked without stepping a frame: the error is raised inside Send itself. Having no failure
  // behind it, it carries the text "null" and code 0.
  EXPECT_EQ(errors_, (std::vector<std::string>{"null"}));
  EXPECT_EQ(newErrors_, (std::vector<std::string>{"0 null"}));
  // The early send doesn't harm the connection, which still opens.
  ASSERT_TRUE(sawEvent("open"));

  // A refused connection is a socket failure with the platform's code for it.
  errors_.clear();
  newErrors_.clear();
  events_.clear();
  // The address is taken while the server is still up, then used once nothing listens there.
  std::string closed = server_.url();
  server_.stop();
  client_->connect(closed);
  ASSERT_TRUE(until([&] { return !newErrors_.empty(); }));
  // rfind with position 0 tests for a prefix, so the wording after the code is left open.
  EXPECT_EQ(newErrors_[0].rfind("10061 ", 0), 0u) << newErrors_[0];
  EXPECT_EQ(errors_.size(), 1u);
  ASSERT_TRUE(until([&] { return !events_.empty(); }));
  // A failed connection still ends with a close event. 1006 is the WebSocket code for an end
  // without a close frame.
  EXPECT_EQ(events_[0].rfind("close 1006", 0), 0u) << events_[0];
}

TEST_F(WebSocketClient2Test, SendAndIsOpenNeedASocket) {
  // No connect has been made yet, so there is no socket. Both calls throw, while clear() accepts
  // that state.
  EXPECT_THROW(client_->Send(std::string("x")), engine::NullReferenceException);
  EXPECT_THROW(client_->IsOpen(), engine::NullReferenceException);
  client_->clear();  // nothing to close
}

TEST_F(WebSocketClient2Test, AReconnectLeavesTheOldSocketUnheard) {
  client_->connect(server_.url("/one"));
  ASSERT_TRUE(sawEvent("open"));
  client_->connect(server_.url("/two"));
  ASSERT_TRUE(until([&] { return events_.size() == 2; }));
  // Extra time for the old socket's close to arrive, if it were still heard. Without it the next
  // check could pass too early.
  settle(30);
  EXPECT_EQ(events_, (std::vector<std::string>{"open", "open"}));
  // The old socket is really closed and not just ignored: the server sees its close although the
  // client reports none.
  ASSERT_TRUE(until([&] { return server_.closeCodes().size() == 1; }));
  client_->clear();
  settle(10);
  EXPECT_EQ(events_.size(), 2u) << "cleared callbacks hear nothing";
}

TEST_F(WebSocketClient2Test, TheProcessWideProxyCarriesTheUpgradeWithItsCredentials) {
  net_testing::ConnectProxy proxy;
  proxy.requireCredentials("player", "pa55");
  engine::ProxyWebSocket::globalProxy() =
      engine::ProxyWebSocket::ProxySetting{"http://127.0.0.1:" + std::to_string(proxy.port()), "player", "pa55"};
  client_->connect(server_.url("/via"));
  ASSERT_TRUE(sawEvent("open"));
  client_->Send(std::string("through"));
  ASSERT_TRUE(sawEvent("message through"));
  // The proxy is asked for host and port alone; the path "/via" stays inside the tunnel.
  EXPECT_EQ(proxy.targets(), (std::vector<std::string>{"127.0.0.1:" + std::to_string(server_.port())}));
  // Basic authorization sends the user and password joined by a colon in Base64.
  EXPECT_EQ(proxy.authorizations(), (std::vector<std::string>{"Basic cGxheWVyOnBhNTU="}));
  EXPECT_FALSE(log().contains("pa55"));

  // Wrong credentials: the proxy refuses the tunnel and the server never hears of it.
  engine::ProxyWebSocket::globalProxy()->password = "wrong";
  events_.clear();
  client_->connect(server_.url("/refused"));
  ASSERT_TRUE(until([&] { return !newErrors_.empty(); }));
  // The refusal is the proxy's answer rather than a socket failure, hence code 0 with the HTTP
  // status 407 in the text.
  EXPECT_EQ(newErrors_[0], "0 the proxy refused the tunnel: 407");
  // The one upgrade is the earlier "/via".
  EXPECT_EQ(server_.upgrades().size(), 1u);
}

TEST_F(WebSocketClient2Test, TheVerifierAcceptsOnlyAChainValidForTheHost) {
  net_testing::TestCertificates certificates;
  engine::NetIo::current().setTrustedRoots(certificates.caFile());
  net_testing::WsTestServer good(certificates.leaf());
  net_testing::WsTestServer wrongHost(certificates.wrongHost());
  net_testing::WsTestServer expired(certificates.expired());
  net_testing::WsTestServer untrusted(net_testing::TestCertificates::selfSigned());
  for (auto* refused : {&wrongHost, &expired, &untrusted}) {
    // Cleared for each server; otherwise the wait below would end at once on the previous server's
    // error.
    errors_.clear();
    client_->connect(refused->url());
    ASSERT_TRUE(until([&] { return !errors_.empty(); }));
    EXPECT_NE(errors_[0].find("remote certificate is invalid"), std::string::npos) << errors_[0];
    // The certificate is judged before the upgrade request is sent, so a refused server learns
    // neither path nor origin.
    EXPECT_TRUE(refused->upgrades().empty());
  }
  client_->connect(good.url());
  ASSERT_TRUE(sawEvent("open"));

  // Through the proxy, the check is made against the target, not the proxy.
  net_testing::ConnectProxy proxy;
  // Here the proxy address has no scheme and no credentials, and the tunnel must work all the
  // same.
  engine::ProxyWebSocket::globalProxy() =
      engine::ProxyWebSocket::ProxySetting{"127.0.0.1:" + std::to_string(proxy.port()), "", ""};
  // The "open" of the direct connection would otherwise satisfy the wait below.
  events_.clear();
  client_->connect(good.url("/tunnelled"));
  ASSERT_TRUE(sawEvent("open"));
  EXPECT_EQ(good.upgrades().back().target, "/tunnelled");
  EXPECT_FALSE(mVerifyer().IsValid(good.url(), {})) << "no chain is no valid chain";
}

}  // namespace
