#include "module/net/worker_clock.h"

#include <thread>

namespace kyFramework {

void RealWorkerClock::sleep(std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); }

}  // namespace kyFramework
