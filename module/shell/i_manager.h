#pragma once
// The interface of the module's singleton managers: Init, then Clear, in that slot order.

namespace Manager {

class IManager {
 public:
  virtual ~IManager() = default;
  virtual void Init() = 0;
  virtual void Clear() = 0;
};

}  // namespace Manager
