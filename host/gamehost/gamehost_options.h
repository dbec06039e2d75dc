#pragma once
// The command line of gamehost, the desktop host program:
//
//   gamehost [options] GAME...
//
// Each GAME is a game folder (the one holding "ab/"), sent as "path"; with --game-name it is
// a game name below the shipped content instead, sent as "game". The games run one after
// another in the same process: "gameinit", the game's frames, "unload", the frames of the
// tear-down, then the next game. With --update-content the downloaded content is first
// brought to the content server's version (and GAME may then be left out).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/permissions.h"
#include "host/gamehost/log_view.h"

namespace gamehost {

struct Options {
  std::vector<std::string> games;
  bool gameNames = false;          // --game-name: GAME names a game below the shipped content
  bool fixedStep = false;          // --fixed-step: frames as fast as possible, each 1/fps long
  float framesPerSecond = 60.0f;   // --fps N
  float seconds = 3.0f;            // --seconds S: game time each game runs before "unload" (with
                                   // --until, the most it runs)
  int settleFrames = 10;           // --settle N: frames after "unload"
  double scriptTimeLimit = 10.0;   // --script-time-limit S: the longest one script call may run (0: none)
  std::vector<std::string> sends;  // --send JSON: messages sent right after each "gameinit"
  std::string userId = "desktop-user";
  std::string gameType;
  std::string gameVersion;
  std::optional<std::string> screenHeight;     // --screen-height: "bscreen_height"
  std::optional<std::string> streamingAssets;  // --content DIR: the shipped content root
  LogView log;                                 // --log-level, --engine-log, --log-stacks: the log lines shown
  std::optional<std::string> until;            // --until TEXT: a game ends once a message or log line holds it
  bool deviceAudio = false;                    // --audio device: sound to the machine's device (else null)
  std::optional<std::string> persistentData;   // --data DIR: the persistent data root
  std::optional<std::string> builtinResources;  // --resources DIR: the built-in text resources
  std::string contentServer;                   // --content-server URL: the content server's base ("…/Hot/")
  std::string contentKey;                      // --content-key KEY: the version files' public key (Base64)
  std::string trustedRoots;                    // --trusted-roots PEM: the roots https servers are checked against
  bool updateContent = false;                  // --update-content: update the content before the games
  std::optional<std::string> grpcServer;       // --grpc-server HOST:PORT: where "grpc" requests go
  std::optional<std::string> grpcDescriptors;  // --grpc-descriptors FILE: the services' descriptor set
  bool grpcPlaintext = false;                  // --grpc-plaintext: no TLS to the gRPC server (loopback tests)
  // --permission NAME=granted|denied|denied-forever: how the user answers a request of the
  // permission; others are denied.
  std::vector<std::pair<std::string, engine::PermissionAnswer>> permissions;
  std::optional<std::string> screenshot;  // --screenshot FILE: a PNG of the game view
  int screenshotFrame = -1;               // --at-frame N: after the first game's frame N (else its last)
  bool window = false;                    // --window: show every frame in a window (SDL2, needs a display)
  int screenWidthPixels = 0;              // --screen-size WxH: the screen the game draws for
  int screenHeightPixels = 0;
  bool allowNativeImports = false;                // --allow-native-imports: games may declare P/Invoke calls
  std::optional<long long> maxImageDecodedBytes;  // --max-image-bytes N: one image's decoded frames
  std::optional<long long> maxTextureBytes;       // --max-texture-bytes N: the loaded bundles' textures
};

// The options, or an error text for a command line that is not understood.
struct Parsed {
  std::optional<Options> options;
  std::string error;
  bool help = false;
};

Parsed parse(const std::vector<std::string>& arguments);
const char* usage();

}  // namespace gamehost
