// Native buffers: made zero-filled or as a copy, checked on every index, shared by copies of
// the handle, freed once, refusing any use once disposed, and never freed under a lease that
// another thread is writing through.

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

#include "engine/core/exception.h"
#include "engine/jobs/native_array.h"
#include "engine/jobs/object_disposed_exception.h"

namespace {

using engine::Allocator;
using engine::NativeArray;

// Two fields of different types, so zero-filling is checked on a whole struct.
struct Record {
  double time;
  int index;
};

TEST(NativeArray, MadeZeroFilledOrAsACopy) {
  const NativeArray<Record> zeroed(3, Allocator::TempJob);
  ASSERT_EQ(zeroed.Length(), 3);
  EXPECT_EQ(zeroed.allocator(), Allocator::TempJob);
  for (const Record& r : zeroed.AsSpan()) {
    EXPECT_EQ(r.time, 0.0);
    EXPECT_EQ(r.index, 0);
  }
  const std::vector<int> items{4, 5, 6};
  const NativeArray<int> copied(std::span<const int>(items), Allocator::Persistent);
  EXPECT_EQ(copied.ToArray(), items);
  zeroed.Dispose();
  copied.Dispose();
}

TEST(NativeArray, EveryIndexIsChecked) {
  const NativeArray<int> buffer(2, Allocator::Temp);
  // Writing through a const handle works because const covers the handle, not the buffer it refers
  // to.
  buffer[1] = 9;
  EXPECT_EQ(buffer[1], 9);
  // -1 and 2 lie just outside. With 4-byte ints, 1 << 30 has a byte offset of 2^32, which would
  // wrap to 0 in 32 bits.
  for (int index : {-1, 2, 1 << 30}) EXPECT_THROW(buffer[index], engine::IndexOutOfRangeException);
  const std::vector<int> three{1, 2, 3};
  // Three items for two places are refused, not cut short.
  EXPECT_THROW(buffer.CopyFrom(three), engine::ArgumentException);
  EXPECT_THROW(NativeArray<int>(-1, Allocator::Temp), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(NativeArray<int>(1, Allocator::None), engine::ArgumentException);
  EXPECT_THROW(NativeArray<int>(1, Allocator::Invalid), engine::ArgumentException);
  buffer.Dispose();
}

TEST(NativeArray, CopiesShareOneBufferThatIsFreedOnce) {
  const NativeArray<int> original(2, Allocator::Persistent);
  const NativeArray<int> copy = original;
  copy[0] = 5;
  EXPECT_EQ(original[0], 5);

  copy.Dispose();
  // The other handle must notice the disposal, so the freed state cannot be kept in one handle
  // alone.
  EXPECT_FALSE(original.IsCreated());
  original.Dispose();  // nothing left to free
  copy.Dispose();
  EXPECT_THROW(original[0], engine::ObjectDisposedException);
  // Even Length throws now, so code that is unsure of a handle has to ask IsCreated first.
  EXPECT_THROW(original.Length(), engine::ObjectDisposedException);
  EXPECT_THROW(original.AsSpan(), engine::ObjectDisposedException);
  // The source has the right length of two, so disposal is what gets reported.
  EXPECT_THROW(copy.CopyFrom(std::vector<int>{1, 2}), engine::ObjectDisposedException);

  // A default-made handle acts like a freed one: Length throws and Dispose does nothing.
  const NativeArray<int> never;
  EXPECT_FALSE(never.IsCreated());
  EXPECT_THROW(never.Length(), engine::ObjectDisposedException);
  never.Dispose();
}

// An entry that counts how many entries were freed.
struct Counted {
  static inline std::atomic<int> freed{0};
  int value = 0;
  ~Counted() { freed.fetch_add(1); }
};

TEST(NativeArray, ALeaseKeepsTheMemoryThroughADisposeAndTheLastLeaseFreesIt) {
  Counted::freed = 0;
  const NativeArray<Counted> buffer(3, Allocator::Persistent);
  {
    const auto first = buffer.Hold();
    {
      const auto second = buffer.Hold();
      buffer.Dispose();
      // Disposed for every use from now on, but not freed under the running leases.
      EXPECT_FALSE(buffer.IsCreated());
      EXPECT_THROW(buffer.Hold(), engine::ObjectDisposedException);
      EXPECT_THROW(buffer[0], engine::ObjectDisposedException);
      EXPECT_THROW(buffer.ToArray(), engine::ObjectDisposedException);
      second[2].value = 7;
      EXPECT_EQ(first[2].value, 7);
      EXPECT_THROW(first[3], engine::IndexOutOfRangeException);
    }
    EXPECT_EQ(Counted::freed, 0);
    buffer.Dispose();
    EXPECT_EQ(Counted::freed, 0);
  }
  EXPECT_EQ(Counted::freed, 3);

  // With no lease running, Dispose frees at once, and a refused lease frees nothing twice.
  Counted::freed = 0;
  const NativeArray<Counted> idle(2, Allocator::Persistent);
  idle.Dispose();
  EXPECT_EQ(Counted::freed, 2);
  EXPECT_THROW(idle.Hold(), engine::ObjectDisposedException);
  EXPECT_EQ(Counted::freed, 2);
  const NativeArray<Counted> never;
  EXPECT_THROW(never.Hold(), engine::ObjectDisposedException);
}

// A record's buffer field replaced while a lease on its old buffer runs: the lease keeps that
// buffer, disposed or not, until it ends, and the field already names the new one.
TEST(NativeArray, ALeaseKeepsItsBufferWhenTheHandleItCameFromIsReplaced) {
  for (const bool disposedFirst : {false, true}) {
    SCOPED_TRACE(disposedFirst ? "disposed, then replaced" : "replaced, never disposed");
    Counted::freed = 0;
    NativeArray<Counted> field(4, Allocator::Persistent);
    {
      const auto lease = field.Hold();
      if (disposedFirst) field.Dispose();
      field = NativeArray<Counted>(2, Allocator::Persistent);  // the old buffer's last handle goes
      lease[3].value = 7;
      EXPECT_EQ(lease[3].value, 7);
      EXPECT_EQ(lease.AsSpan().size(), 4u);
      EXPECT_EQ(Counted::freed, 0);
      EXPECT_EQ(field.Length(), 2);
      EXPECT_EQ(field[1].value, 0);
    }
    EXPECT_EQ(Counted::freed, 4);
    field.Dispose();
    EXPECT_EQ(Counted::freed, 6);
  }
}

// The last lease and the last handle of a buffer ending at once on two threads, round after
// round, disposed first or never: the memory and the buffer's own record go once, whichever
// thread ends last.
TEST(NativeArray, TheLastLeaseAndTheLastHandleEndingAtOnceFreeTheBufferOnce) {
  Counted::freed = 0;
  constexpr int kRounds = 4000;
  std::vector<NativeArray<Counted>> leasers, droppers;
  for (int round = 0; round < kRounds; ++round) {
    NativeArray<Counted> buffer(1, Allocator::Persistent);
    leasers.push_back(buffer);
    droppers.push_back(std::move(buffer));
  }
  std::barrier both(2);
  std::thread leaser([&] {
    for (NativeArray<Counted>& handle : leasers) {
      const auto lease = handle.Hold();
      handle = {};
      both.arrive_and_wait();  // leased
      both.arrive_and_wait();  // disposed or not
      lease[0].value = 1;
    }
  });
  for (int round = 0; round < kRounds; ++round) {
    NativeArray<Counted>& handle = droppers[std::size_t(round)];
    both.arrive_and_wait();
    if (round % 2 == 0) handle.Dispose();
    both.arrive_and_wait();
    handle = {};
  }
  leaser.join();
  EXPECT_EQ(Counted::freed, kRounds);
}

TEST(NativeArray, WritersOnOtherThreadsStopWithObjectDisposedAndTheMemoryIsFreedOnce) {
  Counted::freed = 0;
  constexpr int kLength = 64;
  const NativeArray<Counted> buffer(kLength, Allocator::Persistent);
  std::atomic<int> writes{0};
  std::vector<int> stoppedByDispose(4, 0);
  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w) {
    writers.emplace_back([&, w] {
      try {
        for (int i = 0;; ++i) {
          const auto lease = buffer.Hold();
          for (int k = w; k < kLength; k += 4) lease[k].value = i;  // each writer its own entries
          writes.fetch_add(1);
        }
      } catch (const engine::ObjectDisposedException&) {
        stoppedByDispose[std::size_t(w)] = 1;
      }
    });
  }
  while (writes.load() < 200) std::this_thread::yield();
  buffer.Dispose();
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(stoppedByDispose, std::vector<int>(4, 1));
  EXPECT_EQ(Counted::freed, kLength);
}

}  // namespace
