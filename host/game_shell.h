#pragma once
// The game shell as a host brings it up: the start scene's component types and scenes, the
// UI toolkit's and the UI module's component types for the game's templates, and the script
// host the shell drives (AppDomainManager on Mono). Done once per process.

namespace host {

void WireGameShell();

}  // namespace host
