#pragma once
// An engine buffer as a script holds it: the facade's NativeArray<T> reads and writes its
// entries in place, so what a script writes is what a job reads, and what a job wrote is
// what the script reads, without a copy of the buffer. The handle shares the buffer with the
// native record it came from; indexing, length and disposal keep the buffer's own checks.
// An entry is copied to or from the script under a lease on the buffer, so that another
// script thread disposing it meanwhile never frees memory a copy is using.

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/exception.h"
#include "engine/jobs/native_array.h"
#include "engine/jobs/object_disposed_exception.h"
#include "scripting/binding/native_value.h"

namespace engine_bindings {

class NativeBuffer {
 public:
  virtual ~NativeBuffer() = default;
  virtual bool IsCreated() const = 0;
  virtual int Length() const = 0;
  // Copies entry index to or from the script's element of elementSize bytes. An index
  // outside the buffer, a disposed buffer, or an element that is not the entry's size throws.
  virtual void Read(int index, int elementSize, void* to) const = 0;
  virtual void Write(int index, int elementSize, const void* from) const = 0;
  virtual void Dispose() const = 0;
};

template <class T>
class NativeBufferOf final : public NativeBuffer {
 public:
  explicit NativeBufferOf(engine::NativeArray<T> array) : array_(std::move(array)) {}

  const engine::NativeArray<T>& array() const { return array_; }

  bool IsCreated() const override { return array_.IsCreated(); }
  int Length() const override { return array_.Length(); }
  void Read(int index, int elementSize, void* to) const override {
    checkSize(elementSize);
    const auto lease = array_.Hold();
    std::memcpy(to, static_cast<const void*>(&lease[index]), sizeof(T));
  }
  void Write(int index, int elementSize, const void* from) const override {
    checkSize(elementSize);
    const auto lease = array_.Hold();
    std::memcpy(static_cast<void*>(&lease[index]), from, sizeof(T));
  }
  void Dispose() const override { array_.Dispose(); }

 private:
  static void checkSize(int elementSize) {
    if (elementSize != static_cast<int>(sizeof(T))) {
      throw engine::InvalidCastException("The element type is not the buffer's: " + std::to_string(elementSize) +
                                         " bytes against " + std::to_string(sizeof(T)) + ".");
    }
  }

  engine::NativeArray<T> array_;
};

template <class T>
std::shared_ptr<NativeBuffer> bufferOf(const engine::NativeArray<T>& array) {
  return std::make_shared<NativeBufferOf<T>>(array);
}

// Runs step while leases hold the buffers it uses: a call from a script that another script
// thread disposes a buffer under ends in ObjectDisposedException, never in freed memory.
template <class Step>
auto whileHeld(Step&& step) {
  return step();
}
template <class Step, class T, class... Rest>
auto whileHeld(Step&& step, const engine::NativeArray<T>& first, const Rest&... rest) {
  const auto lease = first.Hold();
  return whileHeld(std::forward<Step>(step), rest...);
}

// The engine buffer behind a script's NativeArray<T>; a default (never created) one for a
// script array that was never given a buffer.
template <class T>
engine::NativeArray<T> arrayOf(const std::shared_ptr<NativeBuffer>& buffer) {
  if (!buffer) return {};
  auto* typed = dynamic_cast<const NativeBufferOf<T>*>(buffer.get());
  if (!typed) throw engine::InvalidCastException("Specified cast is not valid.");
  return typed->array();
}

// A record's buffer field as a script reads and writes it: another script thread may copy
// the record or replace the field meanwhile, so both go through the record's field lock.
template <class Record, class T>
std::shared_ptr<NativeBuffer> bufferOfField(const Record& record, const engine::NativeArray<T>& field) {
  return bufferOf(record.fieldLock().read(field));
}
template <class Record, class T>
void replaceField(Record& record, engine::NativeArray<T>& field, const std::shared_ptr<NativeBuffer>& buffer) {
  record.fieldLock().replace(field, arrayOf<T>(buffer));
}

}  // namespace engine_bindings

SCRIPTING_NATIVE_VALUE(std::shared_ptr<engine_bindings::NativeBuffer>, "Engine", "NativeBuffer")
