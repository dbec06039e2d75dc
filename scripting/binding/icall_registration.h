#pragma once
// Registers the internal call of every member of the binding table with Mono. Internal calls
// are process-wide: registered once, they serve every domain.

namespace scripting {

// Once per process; the runtime does it as it starts.
void registerInternalCalls();

}  // namespace scripting
