// The buffer behind the facade's NativeArray<T>: its length and the address of an entry,
// which the facade reads and writes as the script's struct.
#include <memory>

#include "scripting/binding/binding_unit.h"
#include "scripting/bindings/engine/native_buffer.h"

namespace {

using engine_bindings::NativeBuffer;
using scripting::MemberOptions;

// A script array that was never given a buffer fails as the engine's never-created one.
const NativeBuffer& live(const std::shared_ptr<NativeBuffer>& buffer) {
  if (!buffer) throw engine::ObjectDisposedException("The native buffer was never created.");
  return *buffer;
}

bool isCreated(const std::shared_ptr<NativeBuffer>& buffer) { return buffer && buffer->IsCreated(); }
int length(const std::shared_ptr<NativeBuffer>& buffer) { return live(buffer).Length(); }
scripting::NativeAddress address(const std::shared_ptr<NativeBuffer>& buffer, int index, int elementSize) {
  return {live(buffer).Address(index, elementSize)};
}
void dispose(const std::shared_ptr<NativeBuffer>& buffer) {
  if (buffer) buffer->Dispose();
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<NativeBuffer>("Engine", "NativeBuffer")
      .staticMethod<&isCreated>("IsCreatedBuffer", MemberOptions{"buffer"}.asInternal())
      .staticMethod<&length>("LengthOf", MemberOptions{"buffer"}.asInternal())
      .staticMethod<&address>("AddressOf", MemberOptions{"buffer", "index", "elementSize"}.asInternal())
      .staticMethod<&dispose>("DisposeBuffer", MemberOptions{"buffer"}.asInternal());
}
