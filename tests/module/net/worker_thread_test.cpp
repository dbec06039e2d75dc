// The RPC worker and the hand-off of message-producing work between the main thread and the
// worker, one worker pass at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/exception.h"
#include "module/net/native_identity_key.h"
#include "tests/module/net/net_fixture.h"

namespace {

using kyFramework::Key;

// A message that only carries a number.
class NumberMessage : public engine::IMessage {
 public:
  explicit NumberMessage(int n) : number(n) {}
  void MergeFrom(google::protobuf::io::CodedInputStream&) override {}
  void WriteTo(google::protobuf::io::CodedOutputStream&) override {}
  int CalculateSize() override { return 0; }
  int number;
};

int numberOf(const std::shared_ptr<engine::IMessage>& message) {
  return message ? static_cast<NumberMessage&>(*message).number : -1;
}

// What the worker ran, written from the worker and read by the test.
class Trace {
 public:
  void add(std::string what) {
    std::lock_guard<std::mutex> hold(mutex_);
    items_.push_back(std::move(what));
  }
  std::vector<std::string> take() {
    std::lock_guard<std::mutex> hold(mutex_);
    return std::exchange(items_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> items_;
};

class WorkerThread : public net_testing::NetTest {
 protected:
  // Queues request n: its work records the pass's number of produced messages and returns n;
  // its result records n on the main thread.
  void add(int n) {
    GrpcClient::Add(
        [this, n] {
          trace_.add("work " + std::to_string(n));
          return std::make_shared<NumberMessage>(n);
        },
        [this](std::shared_ptr<engine::IMessage> m) { delivered_.push_back(numberOf(m)); });
  }

  Trace trace_;
  std::vector<int> delivered_;
};

TEST_F(WorkerThread, RunsOneRequestPerPassAndDeliversResultsInOrderOnTheMainThread) {
  GrpcClient::Init();
  runPass();  // the pass that picks up GrpcClient's repeating action
  add(1);
  add(2);
  add(3);
  std::vector<std::vector<std::string>> perPass;
  for (int i = 0; i < 4; ++i) {
    runPass();
    perPass.push_back(trace_.take());
  }
  EXPECT_EQ(perPass, (std::vector<std::vector<std::string>>{{"work 1"}, {"work 2"}, {"work 3"}, {}}));
  EXPECT_TRUE(delivered_.empty()) << "results wait for the main thread's frame";
  steps(2);
  EXPECT_EQ(delivered_, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(clock().lastPause(), GrpcClientThread::kPause);
}

TEST_F(WorkerThread, ActionsQueuedOrChangedDuringAPassTakeEffectInTheNextPass) {
  // The table's order depends on the slots earlier tests freed; what is checked here is what
  // runs in which pass, and that a replaced key keeps its place.
  auto sorted = [](std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  Key a("a"), b("b"), c("c");
  worker_->doThread(a, [&] { trace_.add("a"); });
  worker_->doThread(b, [&] {
    trace_.add("b");
    // Removes c while the copy of this pass holds it: c may still run in this pass.
    worker_->removeThread(c);
  });
  worker_->doThread(c, [&] { trace_.add("c"); });
  worker_->doOnce([&] {
    trace_.add("once");
    worker_->doOnce([&] { trace_.add("queued inside once"); });
  });
  runPass();
  std::vector<std::string> first = trace_.take();
  EXPECT_EQ(sorted(first), (std::vector<std::string>{"a", "b", "c", "once"}));
  EXPECT_EQ(first.back(), "once") << "one-shot actions run after the repeating ones";

  worker_->doThread(a, [&] { trace_.add("new a"); });
  runPass();
  std::vector<std::string> second = trace_.take();
  EXPECT_EQ(sorted(second), (std::vector<std::string>{"b", "new a", "queued inside once"}));
  bool aBeforeB = std::find(first.begin(), first.end(), "a") < std::find(first.begin(), first.end(), "b");
  bool newABeforeB = std::find(second.begin(), second.end(), "new a") < std::find(second.begin(), second.end(), "b");
  EXPECT_EQ(aBeforeB, newABeforeB) << "a replaced key keeps its place";

  // A key is compared by identity: another text of the same value is another key.
  worker_->doThread(Key("a"), [&] { trace_.add("other a"); });
  worker_->removeThread(b);
  worker_->removeThread(Key("never added"));
  runPass();
  EXPECT_EQ(sorted(trace_.take()), (std::vector<std::string>{"new a", "other a"}));
  EXPECT_THROW(worker_->doThread(Key(), [] {}), engine::ArgumentNullException);
}

TEST_F(WorkerThread, AFailingActionIsLoggedWithItsStackAndTheOthersRunOnInEveryPass) {
  Loger::isDebug = true;
  worker_->doThread(Key("fails"), [] { throw engine::InvalidOperationException("worker broke", "at Work()"); });
  worker_->doThread(Key("works"), [&] { trace_.add("works"); });
  worker_->doOnce([] { throw std::runtime_error("once broke"); });
  worker_->doOnce([&] { trace_.add("once after"); });
  runPass();
  runPass();
  EXPECT_EQ(trace_.take(), (std::vector<std::string>{"works", "once after", "works"}));
  EXPECT_EQ(log().messages(engine::LogType::Error),
            (std::vector<std::string>{"worker broke", "at Work()", "once broke", "", "worker broke", "at Work()"}));
}

TEST_F(WorkerThread, FailingWorkNeverCallsItsResultAndTheRequestsBehindItStillRun) {
  Loger::isDebug = true;
  GrpcClient::Init();
  runPass();
  add(1);
  GrpcClient::Add([]() -> std::shared_ptr<engine::IMessage> { throw engine::FormatException("bad message"); },
                  [this](std::shared_ptr<engine::IMessage>) { delivered_.push_back(99); });
  add(3);
  for (int i = 0; i < 3; ++i) runPass();
  steps(2);
  EXPECT_EQ(delivered_, (std::vector<int>{1, 3}));
  EXPECT_TRUE(log().contains("bad message"));
}

TEST_F(WorkerThread, AFailingResultEndsThatFramesPassAndTheRestArriveInTheNextFrame) {
  GrpcClient::Init();
  runPass();
  add(1);
  GrpcClient::Add([] { return std::make_shared<NumberMessage>(2); },
                  [](std::shared_ptr<engine::IMessage>) { throw engine::InvalidOperationException("result broke"); });
  add(3);
  for (int i = 0; i < 3; ++i) runPass();
  steps(2);
  EXPECT_EQ(delivered_, (std::vector<int>{1}));
  EXPECT_TRUE(log().contains("result broke")) << "the scheduler reports the failure";
  step();
  EXPECT_EQ(delivered_, (std::vector<int>{1, 3})) << "the entry stays and the request behind it is not lost";
}

TEST_F(WorkerThread, FinishedRequestsWaitForTheNextGamesInitAfterATearDown) {
  GrpcClient::Init();
  runPass();
  add(1);
  scheduler_->CleanUp();  // what a game's tear-down does to the scheduler
  runPass();
  steps(2);
  EXPECT_TRUE(delivered_.empty());
  EXPECT_EQ(GrpcClient::finishedCount(), 1u);
  GrpcClient::Init();
  steps(2);
  EXPECT_EQ(delivered_, (std::vector<int>{1}));
}

TEST_F(WorkerThread, ForgottenWorkNeverRunsNorDelivers) {
  GrpcClient::Init();
  runPass();
  // Work is told apart by what its functions hold; here, a marker type.
  struct Doomed {
    Trace* trace;
    void operator()() const { trace->add("doomed"); }
  };
  worker_->doThread(Key("doomed"), Doomed{&trace_});
  worker_->doOnce(Doomed{&trace_});
  worker_->doOnce([&] { trace_.add("kept"); });
  add(1);
  runPass();  // request 1 runs and waits in the finished list
  add(2);
  worker_->forget([](const GrpcClientThread::Action& a) { return a.target<Doomed>() != nullptr; });
  GrpcClient::forget([](const grpc_req&) { return true; });
  runPass();
  steps(2);
  std::vector<std::string> ran = trace_.take();
  std::sort(ran.begin(), ran.end());
  EXPECT_EQ(ran, (std::vector<std::string>{"doomed", "doomed", "kept", "work 1"}));
  EXPECT_TRUE(delivered_.empty());
  EXPECT_EQ(GrpcClient::queuedCount(), 0u);
}

}  // namespace
