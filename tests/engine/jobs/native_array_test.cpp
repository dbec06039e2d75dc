// Native buffers: made zero-filled or as a copy, checked on every index, shared by copies of
// the handle, freed once, and refusing any use once freed.

#include <gtest/gtest.h>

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

}  // namespace
