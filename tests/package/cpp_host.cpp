// A small host in C++ over the installed library: the module held by a unique_ptr, messages
// kept in a vector and printed as the C host prints them; the game folder given runs for two
// seconds of frames, is unloaded, and the module ends.
#include <gamemodule/gamemodule.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Destroy {
  void operator()(gamemodule* module) const { gamemodule_destroy(module); }
};
using Module = std::unique_ptr<gamemodule, Destroy>;

void keep(void* user, const char* key, const char* method, const char* const* names, const char* const* values,
          size_t count) {
  std::string line = std::string("<- ") + key + " " + method;
  for (size_t i = 0; i < count; ++i) line += std::string(i == 0 ? "  " : ", ") + names[i] + ": " + values[i];
  static_cast<std::vector<std::string>*>(user)->push_back(line);
}

void frames(const Module& module, int count) {
  for (int i = 0; i < count; ++i) gamemodule_step(module.get(), 1.0f / 60.0f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cpp_host GAME_FOLDER DATA_FOLDER\n");
    return 2;
  }
  std::printf("== library %s\n", gamemodule_version_text());
  gamemodule_settings settings = gamemodule_default_settings();
  settings.persistent_data_path = argv[2];
  Module module(gamemodule_create_with(&settings));
  if (!module) return 1;
  std::vector<std::string> received;
  gamemodule_set_message_callback(module.get(), &keep, &received);
  frames(module, 2);
  const std::string gameinit = std::string(R"({"key":"gamemgr","method":"gameinit","userid":"cpp-host",)") +
                               R"("gameType":"hello","gameVersion":"1","path":")" + argv[1] + "\"}";
  bool accepted = gamemodule_send_to_game(module.get(), gameinit.c_str()) == 1;
  frames(module, 120);
  accepted &= gamemodule_send_to_game(module.get(), R"({"key":"gamemgr","method":"unload"})") == 1;
  frames(module, 30);
  module.reset();
  for (const auto& line : received) std::printf("%s\n", line.c_str());
  std::printf("== done\n");
  return accepted ? 0 : 1;
}
