// The networking clients against servers on loopback, each as a ratio to a bare client doing
// the same in the same run:
// - WebSocket echo round trips (one message out, its echo back) through WebSocketClient, its
//   receive loop and the frame loop, against a bare Beast client on the same server;
// - WebSocket messages per second (100 messages out, their 100 echoes back);
// - 1,000 HTTP GETs through Util_Http (started at once, answered through the scheduler's
//   delayed calls), against curl's multi interface alone doing the same 1,000.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "bench/ratio_reporter.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/player.h"
#include "module/framework/ky_update.h"
#include "module/net/util_http.h"
#include "module/net/web_socket_client.h"
#include "tests/support/net/http_test_server.h"
#include "tests/support/net/ws_test_server.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

// The burst size sets both how many messages go out and how many echoes are awaited, and it also
// scales the item counts. Both burst benchmarks must use it for their rates to compare.
constexpr int kBurst = 100;
constexpr int kGets = 1000;

// Made on the first call and shared by the WebSocket benchmarks. The pointer is never deleted, so
// no server destructor runs at program exit.
net_testing::WsTestServer& wsServer() {
  static auto* server = new net_testing::WsTestServer();
  return *server;
}

net_testing::HttpTestServer& httpServer() {
  static auto* server = [] {
    auto* made = new net_testing::HttpTestServer();
    // The answer is registered inside the initializer, so it is in place before any caller can ask
    // for a URL.
    made->answer("/item", {200, std::string(256, 'x'), "application/json"});
    return made;
  }();
  return *server;
}

// A player with the scheduler, as the module's start scene has it.
struct Frames {
  // The player member is constructed before this body runs, so the scheduler object is created
  // with a player already present.
  Frames() {
    engine::Debug::SetEcho(false);
    engine::GameObject::Create("scheduler")->AddComponent<kyFramework::ky_update>();
    player.step(0.0f);
  }
  // Tests the condition before each step, so a condition already met costs no frame. There is no
  // timeout: a condition that never comes true keeps this spinning. The steps pass a zero delta
  // and do not sleep between frames.
  template <class Done>
  void until(Done done) {
    while (!done()) player.step(0.0f);
  }
  engine::Player player;
};

// The module's client: connected once, its receive loop counting what comes back.
struct ModuleSocket {
  ModuleSocket() {
    bool open = false, answered = false;
    // The callback writes to locals by reference, so the constructor must not go on until it has
    // run. A refusal also sets answered, which turns a failed connection into an exception instead
    // of an endless wait.
    WebSocketClient::Connect(wsServer().url(), [&](bool ok) {
      open = ok;
      answered = true;
    });
    frames.until([&] { return answered; });
    if (!open) throw std::runtime_error("no connection");
    WebSocketClient::ReceviceMsg([this](const std::vector<std::uint8_t>&) { ++received; });
  }
  // The destructor body runs before the members are destroyed, so the player is still there to
  // step through what follows Clear.
  ~ModuleSocket() {
    WebSocketClient::Clear();
    for (int i = 0; i < 20; ++i) frames.player.step(0.0f);
  }
  Frames frames;
  // Runs on for the life of the socket and is never reset. Waiters therefore aim at a value
  // relative to the current count.
  long received = 0;
};

struct BeastSocket {
  BeastSocket() : ws(io) {
    asio::ip::tcp::resolver resolver(io);
    asio::connect(ws.next_layer(), resolver.resolve("127.0.0.1", std::to_string(wsServer().port())));
    // Turns off Nagle's algorithm, so a small message leaves at once instead of waiting for
    // earlier data to be acknowledged.
    ws.next_layer().set_option(asio::ip::tcp::no_delay(true));
    ws.handshake("127.0.0.1", "/");
  }
  ~BeastSocket() {
    // The overload taking an error code keeps a failed close from throwing out of the destructor.
    beast::error_code ignored;
    ws.close(websocket::close_code::normal, ignored);
  }
  // Must stay declared before ws: members are built in this order and destroyed in reverse, and
  // the stream needs its context throughout.
  asio::io_context io;
  websocket::stream<asio::ip::tcp::socket> ws;
};

void WsEchoModule(benchmark::State& state) {
  ModuleSocket socket;
  for (auto _ : state) {
    // With 7 messages received so far, the wait ends at 8, so each iteration covers one full round
    // trip.
    long want = socket.received + 1;
    WebSocketClient::SendMsgText("ping");
    socket.frames.until([&] { return socket.received >= want; });
  }
  state.SetItemsProcessed(state.iterations());
}
// Judged by wall clock, since time spent waiting for the network is not CPU time of this thread.
BENCHMARK(WsEchoModule)->UseRealTime();

void WsEchoBeast(benchmark::State& state) {
  BeastSocket socket;
  beast::flat_buffer buffer;
  for (auto _ : state) {
    socket.ws.text(true);
    // The temporary string lives until the end of the statement, which is enough because write is
    // synchronous.
    socket.ws.write(asio::buffer(std::string("ping")));
    socket.ws.read(buffer);
    // Each read appends to the buffer, so without this it would grow with every message.
    buffer.consume(buffer.size());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WsEchoBeast)->UseRealTime();

void WsBurstModule(benchmark::State& state) {
  ModuleSocket socket;
  for (auto _ : state) {
    long want = socket.received + kBurst;
    for (int i = 0; i < kBurst; ++i) WebSocketClient::SendMsgText("message");
    socket.frames.until([&] { return socket.received >= want; });
  }
  state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(WsBurstModule)->UseRealTime();

void WsBurstBeast(benchmark::State& state) {
  BeastSocket socket;
  beast::flat_buffer buffer;
  for (auto _ : state) {
    socket.ws.text(true);
    // All messages are written before the first echo is read. At 7 bytes each that is 700 bytes of
    // payload, little enough to wait in the socket buffers.
    for (int i = 0; i < kBurst; ++i) socket.ws.write(asio::buffer(std::string("message")));
    for (int i = 0; i < kBurst; ++i) {
      socket.ws.read(buffer);
      buffer.consume(buffer.size());
    }
  }
  state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(WsBurstBeast)->UseRealTime();

void HttpGetsModule(benchmark::State& state) {
  Frames frames;
  std::string url = httpServer().url("/item");
  for (auto _ : state) {
    int answered = 0;
    Util_Http::HttpReq req;
    req.url = url;
    // Holds a reference to this iteration's counter, so the wait below must see all the answers
    // before the scope ends.
    req.callback = [&](std::shared_ptr<Util_Http::HttpRsp> rsp) {
      if (!rsp || rsp->code != 200) throw std::runtime_error("a GET failed");
      ++answered;
    };
    for (int i = 0; i < kGets; ++i) Util_Http::GetCall(req);
    frames.until([&] { return answered == kGets; });
  }
  state.SetItemsProcessed(state.iterations() * kGets);
}
BENCHMARK(HttpGetsModule)->UseRealTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The libcurl write callback. Returning anything other than the number of bytes offered would make
// curl abort the transfer.
std::size_t keep(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

void HttpGetsCurl(benchmark::State& state) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  std::string url = httpServer().url("/item");
  // Kept across iterations, so its connection cache can serve later batches too.
  CURLM* multi = curl_multi_init();
  for (auto _ : state) {
    std::vector<CURL*> handles;
    // Sized up front because curl keeps a pointer to each string, and growing the vector would
    // move them.
    std::vector<std::string> bodies(kGets);
    for (int i = 0; i < kGets; ++i) {
      CURL* easy = curl_easy_init();
      curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
      curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip");
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keep);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bodies[std::size_t(i)]);
      curl_multi_add_handle(multi, easy);
      handles.push_back(easy);
    }
    // Pumped in a loop, as the frame loop pumps the module's client.
    int running = 0;
    do {
      curl_multi_perform(multi, &running);
    } while (running);
    // A handle has to leave the multi handle before it is cleaned up.
    for (CURL* easy : handles) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
  }
  curl_multi_cleanup(multi);
  state.SetItemsProcessed(state.iterations() * kGets);
}
BENCHMARK(HttpGetsCurl)->UseRealTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The names are bare function names: the reporter builds its keys from function name and
  // arguments, so suffixes such as real_time do not matter here.
  return bench_support::runWithRatios(
      argc, argv,
      {{"WsEchoModule", "WsEchoBeast"}, {"WsBurstModule", "WsBurstBeast"}, {"HttpGetsModule", "HttpGetsCurl"}});
}
