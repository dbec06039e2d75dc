#pragma once
// The interface of the module's singleton managers: Init, then Clear, in that slot order.
// The game manager, the resource manager, the version manager, the UI layer manager and
// the script host implement it.

class IManager {
 public:
  virtual ~IManager() = default;
  virtual void Init() = 0;
  virtual void Clear() = 0;
};

namespace Manager {
// The managers of the namespace Manager name it without qualification.
using ::IManager;
}  // namespace Manager
