/*
 * Keeps the shared direction and the list of components that follow it. Awake enters a component
 * and brings it to the current direction, SetLR passes a change on to the list, and OnDestroy
 * takes the component out. A subclass that overrides Awake has to call the base one, or it is
 * never registered.
 */
#include "module/ui/ky_left_to_right.h"

#include <algorithm>

namespace {

bool listed(const ky_leftToRight* lr) {
  for (auto& entry : ky_leftToRight::LRList)
    if (entry.alive() && entry.unsafeGet() == lr) return true;
  return false;
}

}  // namespace

void ky_leftToRight::SetLR(bool lr) {
  if (isLR == lr) return;
  isLR = lr;
  // By index: a component may register or destroy others while it mirrors.
  for (std::size_t i = LRList.size(); i-- > 0;) {
    // A callback may have shrunk the list below i, so the index is checked again on each pass.
    if (i >= LRList.size()) continue;
    engine::Ref<ky_leftToRight> entry = LRList[i];
    if (!entry.alive()) {
      LRList.erase(LRList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    entry->changeLR(lr);
  }
}

void ky_leftToRight::Register(ky_leftToRight* lr) {
  if (!lr || !lr->alive()) return;
  if (!listed(lr)) LRList.emplace_back(lr);
  lr->changeLR(isLR);
}

void ky_leftToRight::unregister(ky_leftToRight* lr) {
  // Compares the raw pointer without asking alive(), so the match does not depend on the component
  // still being alive.
  std::erase_if(LRList, [&](const engine::Ref<ky_leftToRight>& entry) { return entry.unsafeGet() == lr; });
}

void ky_leftToRight::clear() { LRList.clear(); }

void ky_leftToRight::changeLR(bool lr) {
  // _isLR starts true, so registering while the UI is left to right does not reach onChangeLR.
  if (lr == _isLR) return;
  _isLR = lr;
  onChangeLR(lr);
}

void ky_leftToRight::ResetLR() { onChangeLR(isLR); }

void ky_leftToRight::Awake() { Register(this); }

void ky_leftToRight::OnDestroy() { unregister(this); }
