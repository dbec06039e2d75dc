/*
 * Forwards the comparison through entry 0 of a one-entry method table and unboxes the int result.
 */
#include "scripting/adaptors/adapt_icomparable.h"

int Adapt_IComparable::Adaptor::CompareTo(MonoObject* other) {
  void* args[] = {other};
  return unboxInt(InvokeRaw(0, args));
}

std::vector<AdaptHelper::AdaptMethod> Adapt_IComparable::Adaptor::GetAdaptMethods() const {
  return {{"CompareTo", 1, nullptr}};
}
