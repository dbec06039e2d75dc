#include "engine/input/clipboard.h"

#include "engine/core/player.h"

namespace engine {
namespace {

// One clipboard per player, so that every test starts with an empty one.
struct ClipboardState : PlayerService {
  explicit ClipboardState(Player&) {}
  std::string text;
};

ClipboardState& state() { return Player::current().service<ClipboardState>(); }

}  // namespace

std::string Clipboard::text() { return state().text; }
void Clipboard::setText(std::string text) { state().text = std::move(text); }

}  // namespace engine
