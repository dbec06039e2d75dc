// The natives the call-cost benchmark's scripts call, bound like any engine member.
#include "bench/scripts/bench_natives.h"

#include "scripting/binding/binding_extension.h"

namespace bench_natives {

// Gives each native below a side effect, so its call can't be optimised away. Relaxed order is
// enough, as the counter orders no other data.
std::atomic<long> sink{0};

void empty() { sink.fetch_add(1, std::memory_order_relaxed); }
void takeText(const std::string& text) { sink.fetch_add(static_cast<long>(text.size()), std::memory_order_relaxed); }
// Reads one component of each vector, so both arguments are used: (1, 2, 3) and (4, 5, 6) add 1 +
// 6 = 7.
void takeVectors(const engine::Vector3& a, const engine::Vector3& b) {
  sink.fetch_add(static_cast<long>(a.x + b.z), std::memory_order_relaxed);
}

}  // namespace bench_natives

SCRIPT_BINDING_EXTENSION(table) {
  table.bindStaticClass("Bench", "Native")
      .staticMethod<&bench_natives::empty>("Empty")
      .staticMethod<&bench_natives::takeText>("TakeText")
      .staticMethod<&bench_natives::takeVectors>("TakeVectors");
}
