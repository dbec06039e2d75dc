// The desktop host's answers on "sysInfo" and "grpc": the machine's region and time zone, and
// RPC requests carried out against a gRPC server on loopback through protobuf's JSON form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "host/gamehost/host_channels.h"
#include "tests/host/gamehost/grpc_test_server.h"

namespace {

using gamehost::HostChannels;
using Json = nlohmann::json;

// The entries mix call metadata with fields that must not be sent as such: msg holds the request
// body as JSON text.
HostChannels::Entries request(const std::string& msg) {
  return {{"region", "BR"}, {"Uid", "42"}, {"x-auth-token", "t0k3n"}, {"ip", "ignored"}, {"port", "1"}, {"msg", msg}};
}

// Waits for one answer and takes it off the queue, so each request in a test must be followed by
// one call here. An empty queue gives a null Json, on which contains() is false, so the test fails
// without a crash.
Json answerOf(HostChannels& channels) {
  EXPECT_TRUE(channels.waitForAnswer(std::chrono::seconds(20)));
  auto answers = channels.takeAnswers();
  EXPECT_EQ(answers.size(), 1u);
  return answers.empty() ? Json() : Json::parse(answers[0]);
}

HostChannels::GrpcServer serverAt(const std::string& address) { return {address, GREETER_DESCRIPTORS, true}; }

TEST(HostChannels, SysInfoAnswersTheMachinesRegionAndTimeZone) {
  setenv("LC_ALL", "pt_BR.UTF-8", 1);
  setenv("TZ", "America/Sao_Paulo", 1);
  // The C library caches the time zone; tzset makes it read the changed TZ.
  tzset();
  HostChannels channels(std::nullopt);
  channels.onMessage("sysInfo", "", {});
  Json answer = answerOf(channels);
  EXPECT_EQ(answer["key"], "sysInfo");
  EXPECT_EQ(answer["local"], "BR");
  // Sao Paulo is three hours behind UTC, and the answer gives the offset as text in whole hours.
  EXPECT_EQ(answer["timeZone"], "-3");
  // The "C" locale names no region, so the fallback "US" is what comes back.
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(HostChannels::machineRegion(), "US");
  unsetenv("LC_ALL");
  unsetenv("TZ");
  // Called again after the variables are gone, so the zone set here does not leak into later tests
  // of this process.
  tzset();
}

TEST(HostChannels, AGrpcRequestBecomesACallAndTheReplyComesBackAsText) {
  gamehost_testing::GrpcTestServer server;
  HostChannels channels(serverAt(server.address()));
  channels.onMessage("grpc", "Hello", request(R"({"name":"Ann","times":2})"));
  Json answer = answerOf(channels);
  EXPECT_EQ(answer["key"], "grpc");
  EXPECT_EQ(answer["method"], "Hello");
  ASSERT_TRUE(answer.contains("msg")) << answer.dump();
  // The reply travels as JSON text inside the JSON answer, so it is parsed a second time.
  // Comparing whole objects also rules out extra fields.
  EXPECT_EQ(Json::parse(answer["msg"].get<std::string>()), Json({{"message", "hello Ann"}}));

  // The full name serves as well; the header fields travel as call metadata.
  channels.onMessage("grpc", "test.Greeter/Hello", request(R"({"name":"Bo"})"));
  EXPECT_EQ(Json::parse(answerOf(channels)["msg"].get<std::string>())["message"], "hello Bo");
  auto calls = server.calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].find("x-auth-token")->second, "t0k3n");
  // The entry was given as "Uid"; gRPC metadata keys are lower case, so it arrives as "uid".
  EXPECT_EQ(calls[0].find("uid")->second, "42");
  EXPECT_EQ(calls[0].count("msg"), 0u);
}

TEST(HostChannels, WhatCannotBeCalledAnswersAnError) {
  gamehost_testing::GrpcTestServer server;
  HostChannels channels(serverAt(server.address()));
  channels.onMessage("grpc", "Goodbye", request("{}"));
  EXPECT_TRUE(answerOf(channels).contains("error"));
  channels.onMessage("grpc", "Hello", request("not json"));
  EXPECT_TRUE(answerOf(channels).contains("error"));
  // An unknown method and a body that is not JSON are both turned down before a call reaches the
  // server.
  EXPECT_TRUE(server.calls().empty());

  // The address is taken while the server runs and used after it has stopped, so the call is well
  // formed and fails only at the connection.
  std::string address = server.address();
  server.stop();
  HostChannels unreachable(serverAt(address));
  unreachable.onMessage("grpc", "Hello", request(R"({"name":"x"})"));
  Json answer = answerOf(unreachable);
  EXPECT_EQ(answer["method"], "Hello");
  EXPECT_TRUE(answer.contains("error")) << answer.dump();

  // Without a configured server a request still gets an error answer, so a waiting game is not
  // left without a reply.
  HostChannels none(std::nullopt);
  none.onMessage("grpc", "Hello", request("{}"));
  EXPECT_TRUE(answerOf(none).contains("error"));
  // A descriptor file that cannot be read is reported at construction and not at the first
  // request.
  EXPECT_THROW(HostChannels(HostChannels::GrpcServer{address, "/no/such/file", true}), std::runtime_error);
}

}  // namespace
