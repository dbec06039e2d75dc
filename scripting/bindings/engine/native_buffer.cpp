// The buffer behind the facade's NativeArray<T>: its length, and an entry copied to or from
// the script's struct as the facade lays it out.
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
void readEntry(const std::shared_ptr<NativeBuffer>& buffer, int index, int elementSize, scripting::NativeAddress to) {
  live(buffer).Read(index, elementSize, to.pointer);
}
void writeEntry(const std::shared_ptr<NativeBuffer>& buffer, int index, int elementSize,
                scripting::NativeAddress from) {
  live(buffer).Write(index, elementSize, from.pointer);
}
void dispose(const std::shared_ptr<NativeBuffer>& buffer) {
  if (buffer) buffer->Dispose();
}

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<NativeBuffer>("Engine", "NativeBuffer")
      .staticMethod<&isCreated>("IsCreatedBuffer", MemberOptions{"buffer"}.asInternal())
      .staticMethod<&length>("LengthOf", MemberOptions{"buffer"}.asInternal())
      .staticMethod<&readEntry>("ReadEntry", MemberOptions{"buffer", "index", "elementSize", "to"}.asInternal())
      .staticMethod<&writeEntry>("WriteEntry", MemberOptions{"buffer", "index", "elementSize", "from"}.asInternal())
      .staticMethod<&dispose>("DisposeBuffer", MemberOptions{"buffer"}.asInternal());
}
