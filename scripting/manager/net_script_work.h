#pragma once
// What the networking clients hold of a game's scripts when its domain ends: the worker's
// actions, the queued and finished message work and its result callbacks, and the RPC
// callbacks still waiting for a reply, and the WebSocket connections the game made. Forgetting
// them before the unload means nothing the worker or a later reply runs calls into the ended
// domain, and no connection of it stays open.

namespace scripting {
class Domain;
}

namespace Manager {

void forgetNetworkWorkOf(const scripting::Domain& domain);

}  // namespace Manager
