// WebSocketClient against a WebSocket server on loopback, plain and TLS: connecting, the
// receive loop's 1024-byte buffers, refused sends, closing, reconnecting and clearing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "module/net/web_socket_client.h"
#include "tests/module/net/ws_fixture.h"
#include "tests/support/net/ws_test_server.h"

namespace {

using Buffer = std::vector<std::uint8_t>;

// Drives the static WebSocketClient calls frame by frame against loopback servers. connect()
// starts a connection and steps frames through until() until the callback has answered. receive()
// then starts the loop that appends to buffers_, and texts such as "send:3000" or "close:4000:bye"
// make the server answer in a chosen way. The connection is held behind static functions and so
// outlives a test body, which is why each test ends by clearing it while the fixture still exists.
class WebSocketClientTest : public net_testing::WsTest {
 protected:
  // Clear comes first and five frames follow, so callbacks that the close still delivers find the
  // fixture's members alive. The base tear-down has to come last because settle() needs its
  // frames.
  void TearDown() override {
    WebSocketClient::Clear();
    settle(5);
    WsTest::TearDown();
  }

  // Connects and waits for the answer.
  std::optional<bool> connect(const std::string& uri) {
    // Stays empty when until() gives up after its 5000 rounds. An empty optional equals neither
    // true nor false, so a comparison with false passes only on a real refusal.
    std::optional<bool> answer;
    WebSocketClient::Connect(uri, [&answer](bool open) { answer = open; });
    EXPECT_FALSE(answer) << "never inside the call";
    until([&] { return answer.has_value(); });
    return answer;
  }
  // Starts the receive loop into `buffers`.
  void receive() {
    WebSocketClient::ReceviceMsg([this](const Buffer& buffer) { buffers_.push_back(buffer); });
  }
  // The buffer must hold at least n bytes, since the end iterator is not checked against its size.
  static std::string prefix(const Buffer& b, std::size_t n) { return std::string(b.begin(), b.begin() + long(n)); }
  // With n = 0 the whole buffer has to be zero; with n at or past the size the answer is true.
  static bool zerosFrom(const Buffer& b, std::size_t n) {
    for (std::size_t i = n; i < b.size(); ++i)
      if (b[i] != 0) return false;
    return true;
  }
  std::vector<std::string> errors() { return log().messages(engine::LogType::Error); }

  net_testing::WsTestServer server_;
  std::vector<Buffer> buffers_;
  std::vector<std::string> first_, second_;
};

TEST_F(WebSocketClientTest, WithoutAConnectionNothingHappens) {
  EXPECT_EQ(WebSocketClient::State(), 0);
  EXPECT_FALSE(WebSocketClient::IsRecevice());
  bool closed = false;
  // Without a connection the close callback is dropped, not called at once, so a caller must not
  // wait for it.
  WebSocketClient::Close(1000, "", [&] { closed = true; });
  WebSocketClient::SendMsgText("lost");
  receive();
  // The checks below are about things that must not happen, so a few frames pass first to let a
  // late effect show.
  settle(5);
  EXPECT_FALSE(closed);
  EXPECT_FALSE(WebSocketClient::IsRecevice());
  EXPECT_TRUE(errors().empty());
}

TEST_F(WebSocketClientTest, AnUnreachableServerIsLoggedAndAnsweredFalse) {
  // The address is read while the server still runs, so the connect goes to a port that was just
  // in use and now has no listener.
  std::string uri = server_.url();
  server_.stop();
  EXPECT_EQ(connect(uri), false);
  auto lines = errors();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("WebSocketClent._Connect:", 0), 0u) << lines[0];
  // Text that is no address is also answered through the callback, in a later frame.
  EXPECT_EQ(connect("not a uri"), false);
}

TEST_F(WebSocketClientTest, ReceivedMessagesArriveAsWhole1024ByteBuffers) {
  ASSERT_EQ(connect(server_.url("/game")), true);
  // State is 0 without a connection, 1 while the handshake runs and 2 once the socket is open.
  EXPECT_EQ(WebSocketClient::State(), 2);
  receive();
  EXPECT_TRUE(WebSocketClient::IsRecevice());
  WebSocketClient::SendMsgText("hello");
  ASSERT_TRUE(until([&] { return buffers_.size() == 1; }));
  ASSERT_EQ(buffers_[0].size(), 1024u);
  EXPECT_EQ(prefix(buffers_[0], 5), "hello");
  EXPECT_TRUE(zerosFrom(buffers_[0], 5));

  // A message longer than the buffer comes in pieces of at most 1024 bytes, each padded.
  buffers_.clear();
  WebSocketClient::SendMsgText("send:3000");
  // Strips the padding by dropping every zero byte, which works only because this payload is
  // letters alone. The binary message further down holds a zero of its own and is compared by
  // position instead.
  auto joined = [&] {
    std::string all;
    for (const Buffer& b : buffers_)
      for (std::uint8_t c : b)
        if (c) all += char(c);
    return all;
  };
  ASSERT_TRUE(until([&] { return joined().size() == 3000; }));
  // A lower bound, as a read may return less than a full buffer: 2 * 1024 = 2048 is too little for
  // 3000 bytes, and full pieces would be 1024, 1024 and 952, the last with 72 zeros of padding.
  EXPECT_GE(buffers_.size(), 3u);
  std::string expected;
  for (int i = 0; i < 3000; ++i) expected += char('a' + i % 26);
  EXPECT_EQ(joined(), expected);
  for (const Buffer& b : buffers_) EXPECT_EQ(b.size(), 1024u);

  buffers_.clear();
  WebSocketClient::SendMsgBytes({0, 1, 2, 255});
  ASSERT_TRUE(until([&] { return buffers_.size() == 1; }));
  EXPECT_EQ(Buffer(buffers_[0].begin(), buffers_[0].begin() + 4), (Buffer{0, 1, 2, 255}));
  // The length 4 is given because the text starts with a zero byte; without it the string would be
  // empty.
  EXPECT_EQ(server_.received().back(), std::string("\0\1\2\xff", 4));
  EXPECT_TRUE(errors().empty());
}

TEST_F(WebSocketClientTest, TheServersCloseArrivesAsZerosAndEndsTheLoop) {
  ASSERT_EQ(connect(server_.url()), true);
  receive();
  // The close gives the callback one last buffer with nothing in it, so a receiver has to cope
  // with 1024 zeros that are no message.
  WebSocketClient::SendMsgText("close:4000:bye");
  ASSERT_TRUE(until([&] { return !WebSocketClient::IsRecevice(); }));
  ASSERT_EQ(buffers_.size(), 1u);
  EXPECT_TRUE(zerosFrom(buffers_[0], 0));
  auto lines = errors();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("WebSocketClient._ReceviceMsg:", 0), 0u) << lines[0];
}

TEST_F(WebSocketClientTest, ASecondReceiveOnlyReplacesTheCallback) {
  ASSERT_EQ(connect(server_.url()), true);
  // The loop outlives the test body (the tear-down's close still delivers), so the callbacks
  // write into the fixture.
  auto& first = first_;
  auto& second = second_;
  WebSocketClient::ReceviceMsg([&](const Buffer& b) { first.push_back(prefix(b, 2)); });
  WebSocketClient::ReceviceMsg([&](const Buffer& b) { second.push_back(prefix(b, 2)); });
  WebSocketClient::SendMsgText("hi");
  ASSERT_TRUE(until([&] { return second.size() == 1; }));
  // Ten more frames give the replaced callback time to show a stray call before it is checked to
  // be empty.
  settle(10);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (std::vector<std::string>{"hi"}));
}

TEST_F(WebSocketClientTest, ASendBeforeTheSocketIsOpenIsRefusedWithItsState) {
  // The delay holds the socket in its connecting state long enough for the send and the state
  // check right after the connect.
  server_.setHandshakeDelay(std::chrono::milliseconds(300));
  std::optional<bool> answer;
  WebSocketClient::Connect(server_.url(), [&](bool open) { answer = open; });
  WebSocketClient::SendMsgText("early");
  EXPECT_EQ(WebSocketClient::State(), 1);
  ASSERT_TRUE(until([&] { return answer.has_value(); }));
  EXPECT_EQ(errors(), (std::vector<std::string>{"WebSocketClient.SendMsg State:Connecting"}));
  settle(10);
  // The refused text is not queued either: nothing reaches the server after the socket has opened.
  EXPECT_TRUE(server_.received().empty());
}

TEST_F(WebSocketClientTest, AReconnectClosesTheOldConnectionAndItsLateCloseLeavesTheNewOneAlone) {
  net_testing::WsTestServer slowToClose;
  // The old server's late answer makes its close overlap with the life of the second connection,
  // the only time in which it could disturb the new socket.
  slowToClose.setCloseDelay(std::chrono::milliseconds(300));
  ASSERT_EQ(connect(slowToClose.url("/one")), true);
  ASSERT_EQ(connect(server_.url("/two")), true);
  // The loop runs on the new socket while the old close is still waiting for its answer.
  receive();
  ASSERT_TRUE(until([&] { return slowToClose.closeCodes().size() == 1; }));
  EXPECT_EQ(slowToClose.closeCodes(), (std::vector<int>{1000}));
  settle(10);
  EXPECT_EQ(WebSocketClient::State(), 2) << "the old close left the new socket alone";
  EXPECT_TRUE(WebSocketClient::IsRecevice());
  WebSocketClient::SendMsgText("on two");
  ASSERT_TRUE(until([&] { return !buffers_.empty() && prefix(buffers_.back(), 6) == "on two"; }));
}

TEST_F(WebSocketClientTest, CloseAndClearEndTheConnectionWithCode1000) {
  ASSERT_EQ(connect(server_.url()), true);
  receive();
  bool closed = false;
  WebSocketClient::Close(1000, "done", [&] { closed = true; });
  ASSERT_TRUE(until([&] { return closed; }));
  EXPECT_EQ(WebSocketClient::State(), 0);
  EXPECT_FALSE(WebSocketClient::IsRecevice());

  ASSERT_EQ(connect(server_.url()), true);
  WebSocketClient::Clear();
  // Clear resets the state within the call, with no frame stepped, while the close above was
  // waited for through its callback.
  EXPECT_EQ(WebSocketClient::State(), 0);
  // One code comes from Close and one from Clear. The server notes them on its own thread, so the
  // second has to be waited for.
  ASSERT_TRUE(until([&] { return server_.closeCodes().size() == 2; }));
  EXPECT_EQ(server_.closeCodes(), (std::vector<int>{1000, 1000}));
  EXPECT_FALSE(WebSocketClient::IsRecevice()) << "a connect after a clear starts with its loop stopped";
}

TEST_F(WebSocketClientTest, SecureConnectionsCheckTheServersCertificate) {
  net_testing::TestCertificates certificates;
  // Set before any connect. The last server is accepted under the same roots, so the two refusals
  // come from the certificates and not from a setting that refuses everything.
  engine::NetIo::current().setTrustedRoots(certificates.caFile());
  net_testing::WsTestServer good(certificates.leaf());
  net_testing::WsTestServer wrongHost(certificates.wrongHost());
  net_testing::WsTestServer expired(certificates.expired());
  EXPECT_EQ(connect(wrongHost.url()), false);
  EXPECT_EQ(connect(expired.url()), false);
  EXPECT_EQ(connect(good.url()), true);
  receive();
  WebSocketClient::SendMsgText("tls");
  ASSERT_TRUE(until([&] { return buffers_.size() == 1; }));
  EXPECT_EQ(prefix(buffers_[0], 3), "tls");
  EXPECT_TRUE(wrongHost.received().empty());
  EXPECT_TRUE(expired.received().empty());
}

}  // namespace
