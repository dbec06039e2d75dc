#pragma once
// An engine buffer as a script holds it: the facade's NativeArray<T> reads and writes its
// entries in place, so what a script writes is what a job reads, and what a job wrote is
// what the script reads, without a copy of the buffer. The handle shares the buffer with the
// native record it came from; indexing, length and disposal keep the buffer's own checks.

#include <memory>
#include <string>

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
  // The address of one entry, for a script element of elementSize bytes. An index outside
  // the buffer, a disposed buffer, or an element that is not the entry's size throws.
  virtual void* Address(int index, int elementSize) const = 0;
  virtual void Dispose() const = 0;
};

template <class T>
class NativeBufferOf final : public NativeBuffer {
 public:
  explicit NativeBufferOf(engine::NativeArray<T> array) : array_(std::move(array)) {}

  const engine::NativeArray<T>& array() const { return array_; }

  bool IsCreated() const override { return array_.IsCreated(); }
  int Length() const override { return array_.Length(); }
  void* Address(int index, int elementSize) const override {
    if (elementSize != static_cast<int>(sizeof(T))) {
      throw engine::InvalidCastException("The element type is not the buffer's: " + std::to_string(elementSize) +
                                         " bytes against " + std::to_string(sizeof(T)) + ".");
    }
    return &array_[index];
  }
  void Dispose() const override { array_.Dispose(); }

 private:
  engine::NativeArray<T> array_;
};

template <class T>
std::shared_ptr<NativeBuffer> bufferOf(const engine::NativeArray<T>& array) {
  return std::make_shared<NativeBufferOf<T>>(array);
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

}  // namespace engine_bindings

SCRIPTING_NATIVE_VALUE(std::shared_ptr<engine_bindings::NativeBuffer>, "Engine", "NativeBuffer")
