/*
 * Stores native boxes in script objects by writing a raw pointer into the m_native field at a
 * cached offset. Creating or attaching hands the box from its unique_ptr to the object; releasing
 * takes it back and deletes it, at once on the main thread or through a mutex-guarded list that
 * the main thread empties later.
 */
#include "scripting/binding/native_value.h"

#include <mono/metadata/appdomain.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "scripting/runtime/mono_runtime.h"

namespace scripting {
namespace {

// The offset of Engine.NativeValue.m_native, the same in every domain (each checks).
std::atomic<int> boxOffset{-1};

// The first successful lookup serves every later call; -1 means none has succeeded yet.
int offsetIn(Domain& domain) {
  int known = boxOffset.load(std::memory_order_relaxed);
  if (known >= 0) return known;
  MonoClassField* field = mono_class_get_field_from_name(domain.facadeClass("Engine", "NativeValue"), "m_native");
  if (!field) throw engine::Exception("the facade's Engine.NativeValue has no field m_native");
  int offset = static_cast<int>(mono_field_get_offset(field));
  boxOffset.store(offset);
  return offset;
}

std::mutex& pendingMutex() {
  static std::mutex mutex;
  return mutex;
}
std::vector<NativeValueBox*>& pendingBoxes() {
  static std::vector<NativeValueBox*> boxes;
  return boxes;
}
void deletePendingBoxes() {
  std::vector<NativeValueBox*> boxes;
  {
    // The list is swapped out under the lock and deleted after it, so destructors do not run while
    // a finalizer waits for the mutex.
    std::lock_guard lock(pendingMutex());
    boxes.swap(pendingBoxes());
  }
  for (NativeValueBox* box : boxes) delete box;
}

NativeValueBox*& slot(MonoObject* object, int offset) {
  return *reinterpret_cast<NativeValueBox**>(reinterpret_cast<char*>(object) + offset);
}

}  // namespace

// The object must be of a class derived from Engine.NativeValue, since the slot is read at that
// field's offset. An unknown offset means no box was stored yet, because both storing functions
// look it up first.
NativeValueBox* nativeValueOf(MonoObject* scriptObject) {
  int offset = boxOffset.load(std::memory_order_relaxed);
  if (!scriptObject || offset < 0) return nullptr;
  return slot(scriptObject, offset);
}

MonoObject* newNativeValueObject(MonoClass* klass, std::unique_ptr<NativeValueBox> box) {
  int offset = offsetIn(currentDomainOrThrow());
  MonoObject* object = mono_object_new(currentMonoDomain(), klass);
  if (!object) throw engine::Exception("could not allocate a script object");
  // Ownership moves only once the object exists; if allocation fails, the unique_ptr still frees
  // the box.
  slot(object, offset) = box.release();
  return object;
}

void attachNativeValueBox(MonoObject* scriptObject, std::unique_ptr<NativeValueBox> box) {
  if (!scriptObject) throw engine::ArgumentNullException(engine::ParamName("scriptObject"));
  NativeValueBox*& held = slot(scriptObject, offsetIn(currentDomainOrThrow()));
  // On this throw the box already held stays in place and the new one is freed.
  if (held) throw engine::InvalidOperationException("the script object has its native value already");
  held = box.release();
}

void releaseNativeValue(MonoObject* scriptObject) {
  int offset = boxOffset.load(std::memory_order_relaxed);
  if (!scriptObject || offset < 0) return;
  // Clearing the slot first makes a second release do nothing and leaves no pointer to a deleted
  // box.
  NativeValueBox* box = std::exchange(slot(scriptObject, offset), nullptr);
  if (!box) return;
  // Finalizers run on Mono's own thread, where freeing a value could run code meant for
  // the main thread (a manager disposing of a domain, say): those wait for the main thread.
  if (MonoRuntime::onMainThread()) {
    delete box;
    return;
  }
  std::lock_guard lock(pendingMutex());
  pendingBoxes().push_back(box);
  // Requested for each queued box; one run takes all that are waiting, and a run that finds the
  // list empty does nothing.
  MonoRuntime::requestMainThreadCleanup(&deletePendingBoxes);
}

MonoClass* nativeValueClass(Domain& domain, const char* fullName) {
  MonoClass* klass = domain.findClass(fullName);
  if (!klass) throw engine::Exception(std::string("no script class ") + fullName);
  return klass;
}

}  // namespace scripting
