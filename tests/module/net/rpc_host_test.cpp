// RPC requests through the host: the request map, the server address, the region and time
// zone asked of the host, and the pairing of the host's replies with the waiting callbacks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/exception.h"
#include "engine/platform/device_info.h"
#include "engine/platform/player_prefs.h"
#include "module/net/grpc_client_java.h"
#include "module/shell/game_manager.h"
#include "tests/module/net/net_fixture.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Each test starts from known request settings, sends through GrpcClientJava, steps frames so the
// bridge passes the request on, then plays the host's answer with reply(). Requests are read back
// from what the bridge recorded, and callback results collect in got_. The settings are statics
// shared by the whole binary, so SetUp saves them and TearDown puts them back.
class RpcThroughTheHost : public net_testing::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    // The order must match the std::tie in TearDown, because tuples assign by position. Swapping
    // two of the string fields would still compile and would restore them into each other.
    saved_ = {GrpcClient::IP,       GrpcClient::Port,       GrpcClient::head_region,   GrpcClient::head_tz,
              GrpcClient::head_uid, GrpcClient::head_token, Manager::GameManager::TEST};
    GrpcClient::IP.clear();
    GrpcClient::Port = 0;
    GrpcClient::head_region.clear();
    GrpcClient::head_tz = "8";
    GrpcClient::head_uid = 0;
    // The stored choice is deleted here and again in TearDown, so an address saved by one test
    // can't steer the next.
    engine::PlayerPrefs::DeleteKey("SelectIP");
    Manager::GameManager::TEST = false;
    GrpcClientJava::Init();
  }
  void TearDown() override {
    // The callbacks made by into() hold a pointer to this fixture, so they are dropped before it
    // goes away.
    GrpcClientJava::forget([](const GrpcClientJava::Callback&) { return true; });
    std::tie(GrpcClient::IP, GrpcClient::Port, GrpcClient::head_region, GrpcClient::head_tz, GrpcClient::head_uid,
             GrpcClient::head_token, Manager::GameManager::TEST) = saved_;
    engine::PlayerPrefs::DeleteKey("SelectIP");
    engine::Device::resetInfo();
    NetTest::TearDown();
  }

  // The host answers on "grpc"; the bridge hands the reply over in a later frame.
  void reply(const std::string& json) {
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after the
    // call still run.
    ASSERT_TRUE(bridge_->SendToGame(json));
    steps(2);
  }
  // A callback that writes what it got, tagged.
  GrpcClientJava::Callback into(std::string tag) {
    // The tag is captured by value because the callback runs long after into() has returned.
    return [this, tag](const std::string& text) { got_.push_back(tag + "=" + text); };
  }
  // Gives the entries of the newest request for the method, or an empty list when none was sent,
  // which lets a test show that nothing has gone out yet. Indexing the result needs a request that
  // was sent.
  Entries lastRequest(const std::string& method) {
    auto sent = this->sent("grpc", method);
    return sent.empty() ? Entries{} : sent.back().entries;
  }

  std::tuple<std::string, int, std::string, std::string, std::int64_t, std::string, bool> saved_;
  std::vector<std::string> got_;
};

TEST_F(RpcThroughTheHost, ARequestCarriesTheHeaderFieldsTheAddressAndTheMessageInOrder) {
  // Starting from the current info and changing three fields leaves the rest of the device as it
  // was. TearDown's resetInfo undoes the change.
  engine::DeviceInfo device = engine::Device::info();
  device.deviceName = "Pixel Test";
  device.deviceUniqueIdentifier = "did-1";
  device.systemLanguage = engine::SystemLanguage::ChineseSimplified;
  engine::Device::setInfo(device);
  GrpcClient::Init();
  GrpcClient::head_token = "token-1";
  GrpcClientJava::GrpcToNative("Login", "{\"a\":1}", into("login"));
  EXPECT_TRUE(lastRequest("Login").empty()) << "sent in a later frame";
  steps(2);
  // The whole list is compared, so an added, lost or moved entry fails here. Other tests rely on
  // these positions: 0 is region, 3 is tz, 11 is ip and 12 is port, out of 14 entries. With no
  // address set, the default address and port 443 are sent.
  EXPECT_EQ(lastRequest("Login"), (Entries{{"region", ""},
                                           {"os", "Pixel Test"},
                                           {"Uid", "0"},
                                           {"tz", "8"},
                                           {"did", "did-1"},
                                           {"lang", "ChineseSimplified"},
                                           {"x-auth-token", "token-1"},
                                           {"appsflyer-id", ""},
                                           {"version", ""},
                                           {"pkg", "com.brellwick.tessaplume"},
                                           {"idfa", ""},
                                           {"ip", GrpcClient::def_IP},
                                           {"port", "443"},
                                           {"msg", "{\"a\":1}"}}));
  // The token travels in the request but must not show up in the log.
  EXPECT_FALSE(log().contains("token-1"));
}

TEST_F(RpcThroughTheHost, TheHostsRegionAndTimeZoneGoIntoLaterRequests) {
  // The two log lines checked below come from the module's own log, which this switch turns on.
  Loger::isDebug = true;
  GrpcClient::Init();
  steps(2);
  auto asked = sent("sysInfo", "");
  // Init asks the host once. The ASSERT also guards the index on the next line.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].entries.empty());
  ASSERT_TRUE(bridge_->SendToGame(R"({"key":"sysInfo","local":"BR","timeZone":"-3"})"));
  steps(2);
  EXPECT_TRUE(log().contains("head_region:BR"));
  EXPECT_TRUE(log().contains("head_tz:-3"));
  GrpcClientJava::GrpcToNative("Ping", "", into("ping"));
  steps(2);
  Entries request = lastRequest("Ping");
  // Positions 0 and 3 are region and tz in the request order fixed by the test above.
  EXPECT_EQ(request[0], (std::pair<std::string, std::string>{"region", "BR"}));
  EXPECT_EQ(request[3], (std::pair<std::string, std::string>{"tz", "-3"}));

  // An answer without its time zone keeps the region it set and reports the failure.
  ASSERT_TRUE(bridge_->SendToGame(R"({"key":"sysInfo","local":"PT"})"));
  steps(2);
  // The fields of an answer are taken one after the other, region first: PT has already replaced
  // BR when the missing time zone stops the work, so the old -3 stays.
  EXPECT_EQ(GrpcClient::head_region, "PT");
  EXPECT_EQ(GrpcClient::head_tz, "-3");
}

// An address set by the scripts wins even in test mode. Without one, test mode takes the stored
// choice, and otherwise the default is used.
TEST_F(RpcThroughTheHost, TheServerAddressComesFromTheScriptsTheTestChoiceOrTheDefault) {
  struct Case {
    std::string ip;
    int port;
    bool test;
    const char* selectIP;
    std::string wantIp, wantPort;
  };
  // The stored choice is split at its colons and the first two parts count: "h:1:2" gives host h
  // and port 1, and the 2 is dropped. "h:" is accepted with an empty port, unlike a choice with no
  // colon at all, which a later test shows being refused.
  const std::vector<Case> cases = {
      {"", 0, false, nullptr, GrpcClient::def_IP, "443"},
      {"", 0, false, "h:1", GrpcClient::def_IP, "443"},  // the stored choice counts in test mode only
      {"", 0, true, "h:1", "h", "1"},
      {"", 0, true, "h:1:2", "h", "1"},
      {"", 0, true, "h:", "h", ""},
      {"10.0.0.2", 8443, true, "h:1", "10.0.0.2", "8443"},
  };
  for (const Case& c : cases) {
    GrpcClient::IP = c.ip;
    GrpcClient::Port = c.port;
    Manager::GameManager::TEST = c.test;
    // A null selectIP means no stored choice, so the key is deleted rather than left over from the
    // row before.
    if (c.selectIP)
      engine::PlayerPrefs::SetString("SelectIP", c.selectIP);
    else
      engine::PlayerPrefs::DeleteKey("SelectIP");
    // Without this, lastRequest could return the request of an earlier row when the current one
    // sent nothing.
    host().clear();
    GrpcClientJava::GrpcToNative("Addr", "", nullptr);
    steps(2);
    Entries request = lastRequest("Addr");
    // Guards the fixed indexes 11 and 12 below.
    ASSERT_EQ(request.size(), 14u);
    EXPECT_EQ(request[11].second, c.wantIp) << c.ip << " " << (c.selectIP ? c.selectIP : "");
    EXPECT_EQ(request[12].second, c.wantPort) << c.ip << " " << (c.selectIP ? c.selectIP : "");
  }
}

TEST_F(RpcThroughTheHost, AnAddressWithoutAPortIsRefusedBeforeACallbackWaits) {
  Manager::GameManager::TEST = true;
  engine::PlayerPrefs::SetString("SelectIP", "no-port");
  // "no-port" has no colon and therefore no port part, so the call throws to its caller at once
  // instead of failing in a later frame.
  EXPECT_THROW(GrpcClientJava::GrpcToNative("NoPort", "", into("lost")), engine::FormatException);
  steps(2);
  EXPECT_TRUE(sent("grpc", "NoPort").empty());
  // Replies are paired by order, so a callback left behind here would swallow the "ok" meant for
  // "second" below.
  EXPECT_EQ(GrpcClientJava::waiting("NoPort"), 0u);

  // A later request of the method still gets its own reply.
  engine::PlayerPrefs::SetString("SelectIP", "h:1");
  GrpcClientJava::GrpcToNative("NoPort", "", into("second"));
  steps(2);
  reply(R"({"key":"grpc","method":"NoPort","msg":"ok"})");
  EXPECT_EQ(got_, (std::vector<std::string>{"second=ok"}));
}

TEST_F(RpcThroughTheHost, RepliesGoToTheOldestWaitingCallbackOfTheirMethod) {
  Loger::isDebug = true;
  GrpcClientJava::GrpcToNative("Bag", "", into("bag1"));
  GrpcClientJava::GrpcToNative("Bag", "", into("bag2"));
  GrpcClientJava::GrpcToNative("Shop", "", into("shop"));
  steps(2);
  // Two requests for one method both go out; they aren't merged.
  EXPECT_EQ(sent("grpc", "Bag").size(), 2u);

  reply(R"({"key":"grpc","method":"Bag","msg":"first"})");
  EXPECT_EQ(got_, (std::vector<std::string>{"bag1=first"}));
  EXPECT_EQ(GrpcClientJava::waiting("Bag"), 1u);

  // An error, even beside a message, gives the text "null" and is logged.
  reply(R"({"key":"grpc","method":"Shop","error":"unavailable","msg":"ignored"})");
  // Neither an error nor a message gives "null" and logs nothing.
  reply(R"({"key":"grpc","method":"Bag"})");
  // The order follows the replies, not the requests: Shop was answered before the second Bag
  // request, although it was asked after it.
  EXPECT_EQ(got_, (std::vector<std::string>{"bag1=first", "shop=null", "bag2=null"}));
  EXPECT_EQ(log().messages(engine::LogType::Error), (std::vector<std::string>{"Shop:unavailable"}));

  // A served-out method does nothing; a method never asked for is logged.
  log().clear();
  // Bag has no callback left but was asked for earlier, so a late reply is dropped without an
  // error. That differs from "Never", which has no entry at all.
  reply(R"({"key":"grpc","method":"Bag","msg":"late"})");
  EXPECT_TRUE(log().messages(engine::LogType::Error).empty());
  reply(R"({"key":"grpc","method":"Never","msg":"x"})");
  EXPECT_EQ(log().messages(engine::LogType::Error), (std::vector<std::string>{"No Grpc Listener :Never"}));
  // Still the three results from above, so neither of the last two replies reached a callback.
  EXPECT_EQ(got_.size(), 3u);
}

TEST_F(RpcThroughTheHost, AFailingCallbackIsReportedAndTheNextReplyGoesToTheNextCallback) {
  GrpcClientJava::GrpcToNative("M", "",
                               [](const std::string&) { throw engine::InvalidOperationException("cb broke"); });
  GrpcClientJava::GrpcToNative("M", "", into("second"));
  steps(2);
  // The throwing callback uses up its place all the same. If it stayed at the front, reply "b"
  // would go to it again and "second" would never run.
  reply(R"({"key":"grpc","method":"M","msg":"a"})");
  EXPECT_TRUE(log().contains("cb broke"));
  reply(R"({"key":"grpc","method":"M","msg":"b"})");
  EXPECT_EQ(got_, (std::vector<std::string>{"second=b"}));
}

TEST_F(RpcThroughTheHost, ACallbackOfAnEndedGameSilentlyTakesTheReplyMeantForIt) {
  // A named type rather than a lambda from into(), so that target<OldGame>() can pick out this
  // callback among those waiting.
  struct OldGame {
    std::vector<std::string>* got;
    void operator()(const std::string& text) const { got->push_back("old=" + text); }
  };
  GrpcClientJava::GrpcToNative("M", "", OldGame{&got_});
  // Forgetting silences the callback but keeps its place in the queue, since the host will still
  // answer the old request. Were the place removed, "for old" would be handed to the new callback.
  GrpcClientJava::forget([](const GrpcClientJava::Callback& c) { return c.target<OldGame>() != nullptr; });
  GrpcClientJava::GrpcToNative("M", "", into("new"));
  steps(2);
  reply(R"({"key":"grpc","method":"M","msg":"for old"})");
  reply(R"({"key":"grpc","method":"M","msg":"for new"})");
  EXPECT_EQ(got_, (std::vector<std::string>{"new=for new"}));
  // Both places are used up, the forgotten one included.
  EXPECT_EQ(GrpcClientJava::waiting("M"), 0u);
}

}  // namespace
