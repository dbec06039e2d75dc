/* A small host in C over the installed library: it makes the module with settings, prints
 * every message ("<- key method name: value") and every log line ("log LEVEL message"), runs
 * the game folder given for two seconds of frames, unloads it and ends the module. Exit 0 when
 * everything went through; the test reads the lines. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <gamemodule/gamemodule.h>

static void on_message(void* user, const char* key, const char* method, const char* const* names,
                       const char* const* values, size_t count) {
  (void)user;
  printf("<- %s %s", key, method);
  for (size_t i = 0; i < count; ++i) printf("%s%s: %s", i == 0 ? "  " : ", ", names[i], values[i]);
  printf("\n");
  fflush(stdout);
}

static void on_log(void* user, int level, const char* message, const char* stack) {
  (void)stack;
  ++*(int*)user;
  printf("log %d %s\n", level, message);
  fflush(stdout);
}

static void frames(gamemodule* module, int count) {
  for (int i = 0; i < count; ++i) gamemodule_step(module, 1.0f / 60.0f);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: c_host GAME_FOLDER DATA_FOLDER\n");
    return 2;
  }
  if (gamemodule_version() / 10000 != GAMEMODULE_VERSION_MAJOR) {
    fprintf(stderr, "c_host: library %s, headers %s\n", gamemodule_version_text(), GAMEMODULE_VERSION_TEXT);
    return 1;
  }
  printf("== library %s\n", gamemodule_version_text());
  int lines = 0;
  gamemodule_settings settings = gamemodule_default_settings();
  settings.persistent_data_path = argv[2];
  settings.log_callback = &on_log;
  settings.log_user = &lines;
  gamemodule* module = gamemodule_create_with(&settings);
  if (!module) return 1;
  gamemodule_set_message_callback(module, &on_message, NULL);
  frames(module, 2);

  char message[4096];
  snprintf(message, sizeof message,
           "{\"key\":\"gamemgr\",\"method\":\"gameinit\",\"userid\":\"c-host\",\"gameType\":\"hello\","
           "\"gameVersion\":\"1\",\"path\":\"%s\"}",
           argv[1]);
  int accepted = gamemodule_send_to_game(module, message);
  frames(module, 120);
  accepted &= gamemodule_send_to_game(module, "{\"key\":\"gamemgr\",\"method\":\"unload\"}");
  frames(module, 30);
  gamemodule_destroy(module);
  printf("== done, %d log lines\n", lines);
  return accepted ? 0 : 1;
}
