/*
 * Reads gamehost's argument list in one pass from left to right and turns it into an Options
 * value, an error text or a request for help. Each option's branch takes its value from the next
 * argument, checks it on the spot and stores it; rules that concern two options wait until the
 * pass is over, since options may come in any order. The result carries options only when
 * everything passed, and main relies on that: without them it prints the error and the usage text
 * and exits with 2. A repeated option overwrites its earlier value, while --send, --permission and
 * game names add up.
 */
#include "host/gamehost/gamehost_options.h"

#include <charconv>
#include <cmath>

namespace gamehost {
namespace {

// Succeeds only when the whole text is one number: from_chars stops at the first character it
// can't use, so "60fps" leaves ptr before the end and is refused, as are an empty text, a leading
// space or a leading "+". It reads the same way under every locale. "nan" and "inf" do count as
// numbers here, so range checks are left to the caller.
bool toNumber(const std::string& text, float& value) {
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end;
}

// Integers, and the numbers kept in double precision.
template <class Integer>
bool toNumber(const std::string& text, Integer& value) {
  // The type of the target decides what is accepted: "10.5" fits a double, but for an int the
  // reading stops at the point and the text is refused. A number too large for the type comes back
  // as an error rather than wrapped. A minus sign is accepted for signed types, hence the lower
  // bounds the callers check.
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end;
}

}  // namespace

// The text is one literal with no formatting, so the defaults it names, such as 60 frames per
// second or 3 seconds, are written out by hand and must be changed together with those in Options.
// main prints it to stdout for --help and to stderr below an error.
const char* usage() {
  return "usage: gamehost [options] GAME...\n"
         "  GAME                a game folder (holding ab/), sent as \"path\"\n"
         "  --game-name         GAME names a game below the shipped content, sent as \"game\"\n"
         "  --content DIR       the shipped content root (streaming assets)\n"
         "  --fixed-step        run frames as fast as possible, each 1/fps long\n"
         "  --fps N             frames per second (60)\n"
         "  --seconds S         game time each game runs before \"unload\" (3)\n"
         "  --until TEXT        a game ends once a host message or log line holds TEXT; not\n"
         "                      seen within --seconds, gamehost fails\n"
         "  --settle N          frames run after \"unload\" (10)\n"
         "  --script-time-limit S  the longest one call into the game's scripts may run, in\n"
         "                      seconds (10; 0: no limit): a longer one is stopped and ends the game\n"
         "  --send JSON         a message sent right after each gameinit (repeatable)\n"
         "  --user ID           \"userid\" (desktop-user)\n"
         "  --game-type T       \"gameType\"\n"
         "  --game-version V    \"gameVersion\"\n"
         "  --screen-height H   \"bscreen_height\"\n"
         "  --log-level L       the least level of log lines shown: info (the default), warning,\n"
         "                      error or none\n"
         "  --engine-log        show the engine's and the module's own log lines too (by default\n"
         "                      only the game's own: what its scripts log)\n"
         "  --log-stacks        show the stack text under each log line\n"
         "  --audio OUT         the sound output: null (the default: nothing is heard) or device\n"
         "  --data DIR          the persistent data root (downloaded content)\n"
         "  --resources DIR     the module's built-in text resources, one NAME.txt each (the\n"
         "                      emoji table \"emoji.txt\"); by default \"resources\" beside the facade\n"
         "  --content-server URL  the content server's base URL (ending in \"Hot/\")\n"
         "  --content-key KEY   the public key content version files are signed with (Base64)\n"
         "  --trusted-roots PEM the roots https servers are checked against\n"
         "  --update-content    update the downloaded content before the games (GAME optional)\n"
         "  --grpc-server H:P   answers the module's \"grpc\" requests by calling this gRPC server\n"
         "  --grpc-descriptors FILE  the server's services (a protobuf descriptor set), needed with\n"
         "                      --grpc-server: request texts become messages through their JSON form\n"
         "  --grpc-plaintext    talks to the gRPC server without TLS\n"
         "  --permission NAME=granted|denied|denied-forever\n"
         "                      how the user answers a request of a runtime permission\n"
         "                      (repeatable; others are denied)\n"
         "  --screenshot FILE   draw the game view and write it as a PNG file\n"
         "  --at-frame N        take the screenshot after the first game's frame N (its last)\n"
         "  --window            show the game view in a window (needs a display)\n"
         "  --screen-size WxH   the screen size in pixels the game draws for\n"
         "  --allow-native-imports  run games whose scripts declare calls into native\n"
         "                      libraries (P/Invoke; refused by default: docs/trust_model.md)\n"
         "  --max-image-bytes N the most bytes one image's decoded frames may take (268435456)\n"
         "  --max-texture-bytes N  the most bytes the loaded bundles' decoded textures may\n"
         "                      take together (1073741824)\n";
}

Parsed parse(const std::vector<std::string>& arguments) {
  Parsed parsed;
  // Filled apart from the result, so that a failure halfway through can't hand out half-read
  // options.
  Options options;
  // Returns a copy of the result with the error set and options still empty, which lets a branch
  // stop parsing in one statement.
  auto fail = [&](std::string error) {
    parsed.error = std::move(error);
    return parsed;
  };
  // Counted by index because value() below moves i on past the argument it takes.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Takes the next argument as it stands, even one that starts with "--": in "--user --window"
    // the id is "--window" and no window is asked for. At the end of the list it returns false and
    // leaves out and i unchanged. The reference named argument still points at the option itself
    // after i has moved, so messages can name it.
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size()) return false;
      out = arguments[++i];
      return true;
    };
    std::string text;
    if (argument == "-h" || argument == "--help") {
      // Ends the pass at once, so later arguments are not looked at; a mistake before this one has
      // already been returned as an error. options stays empty here too, which is why main tests
      // help first.
      parsed.help = true;
      return parsed;
    } else if (argument == "--game-name") {
      options.gameNames = true;
    } else if (argument == "--fixed-step") {
      options.fixedStep = true;
    } else if (argument == "--engine-log") {
      options.log.engineLines = true;
    } else if (argument == "--log-stacks") {
      options.log.stacks = true;
    } else if (argument == "--log-level") {
      // Stays empty both when the value is missing and when the word is unknown, so one test
      // covers both.
      std::optional<LogLevel> level;
      if (value(text)) level = parseLogLevel(text);
      if (!level) return fail("--log-level needs info, warning, error or none");
      options.log.least = *level;
    } else if (argument == "--until") {
      // An empty text is refused because it would be found in every line, and each game would end
      // at its first message.
      if (!value(text) || text.empty()) return fail("--until needs a text");
      options.until = text;
    } else if (argument == "--audio") {
      if (!value(text) || (text != "null" && text != "device")) return fail("--audio needs null or device");
      options.deviceAudio = text == "device";
    } else if (argument == "--fps") {
      // Written as a negated comparison so that NaN, which compares false with everything, is
      // refused as well. Zero must be kept out because frame times are computed as 1 /
      // framesPerSecond: 60 gives about 0.0167 s.
      if (!value(text) || !toNumber(text, options.framesPerSecond) || !(options.framesPerSecond > 0))
        return fail("--fps needs a number above 0");
    } else if (argument == "--seconds") {
      // Zero is allowed here, and the negated comparison again turns NaN away.
      if (!value(text) || !toNumber(text, options.seconds) || !(options.seconds >= 0))
        return fail("--seconds needs a number of 0 or more");
    } else if (argument == "--script-time-limit") {
      // Infinity would pass the comparison, so it is refused separately; a run without a limit is
      // asked for with 0.
      if (!value(text) || !toNumber(text, options.scriptTimeLimit) || !(options.scriptTimeLimit >= 0) ||
          !std::isfinite(options.scriptTimeLimit))
        return fail("--script-time-limit needs a number of seconds, 0 or more");
    } else if (argument == "--settle") {
      if (!value(text) || !toNumber(text, options.settleFrames) || options.settleFrames < 0)
        return fail("--settle needs a count of 0 or more");
    } else if (argument == "--send") {
      if (!value(text)) return fail("--send needs a JSON text");
      // Kept in the order given, which is the order main sends them in after each gameinit. The
      // text is not checked as JSON here.
      options.sends.push_back(text);
    } else if (argument == "--user") {
      // Written straight into the option; only a missing value is an error, so an empty id is
      // accepted.
      if (!value(options.userId)) return fail("--user needs an id");
    } else if (argument == "--game-type") {
      // An empty value has the same effect as leaving the option out, since gameinit adds the type
      // and the version only when they are not empty.
      if (!value(options.gameType)) return fail("--game-type needs a value");
    } else if (argument == "--game-version") {
      if (!value(options.gameVersion)) return fail("--game-version needs a value");
    } else if (argument == "--screen-height") {
      if (!value(text)) return fail("--screen-height needs a value");
      // Stays a text and is sent as one, without a check that it is a number. Being optional, it
      // is sent even when the given value is empty.
      options.screenHeight = text;
    } else if (argument == "--content") {
      if (!value(text)) return fail("--content needs a folder");
      options.streamingAssets = text;
    } else if (argument == "--data") {
      if (!value(text)) return fail("--data needs a folder");
      options.persistentData = text;
    } else if (argument == "--resources") {
      if (!value(text)) return fail("--resources needs a folder");
      options.builtinResources = text;
    } else if (argument == "--content-server") {
      // Empty is refused because an empty string already means "not given" for this option, the
      // key and the roots: main passes them to the module only when they hold something.
      if (!value(options.contentServer) || options.contentServer.empty()) return fail("--content-server needs a URL");
    } else if (argument == "--content-key") {
      if (!value(options.contentKey) || options.contentKey.empty()) return fail("--content-key needs a key");
    } else if (argument == "--trusted-roots") {
      if (!value(options.trustedRoots) || options.trustedRoots.empty()) return fail("--trusted-roots needs a file");
    } else if (argument == "--update-content") {
      options.updateContent = true;
    } else if (argument == "--grpc-server") {
      if (!value(text) || text.find(':') == std::string::npos) return fail("--grpc-server needs HOST:PORT");
      options.grpcServer = text;
    } else if (argument == "--grpc-descriptors") {
      if (!value(text)) return fail("--grpc-descriptors needs a file");
      options.grpcDescriptors = text;
    } else if (argument == "--grpc-plaintext") {
      options.grpcPlaintext = true;
    } else if (argument == "--permission") {
      engine::PermissionAnswer answer;
      // Stays npos when the value is missing, so the test below covers a missing value and a
      // missing "=" alike; 0 would mean an empty name. For "CAMERA=denied" equals is 6, the name
      // is "CAMERA" and "denied" goes to the answer's parser.
      std::size_t equals = std::string::npos;
      if (value(text)) equals = text.find('=');
      if (equals == std::string::npos || equals == 0 || !engine::parsePermissionAnswer(text.substr(equals + 1), answer))
        return fail("--permission needs NAME=granted, NAME=denied or NAME=denied-forever");
      options.permissions.emplace_back(text.substr(0, equals), answer);
    } else if (argument == "--allow-native-imports") {
      options.allowNativeImports = true;
    } else if (argument == "--max-image-bytes" || argument == "--max-texture-bytes") {
      // Both limits share the parsing and the error text, and the option's name picks the field.
      // They stay unset when not given, and main then keeps the module's default.
      long long bytes = 0;
      if (!value(text) || !toNumber(text, bytes) || bytes < 1) return fail(argument + " needs a count of bytes above 0");
      (argument == "--max-image-bytes" ? options.maxImageDecodedBytes : options.maxTextureBytes) = bytes;
    } else if (argument == "--screenshot") {
      if (!value(text) || text.empty()) return fail("--screenshot needs a file");
      options.screenshot = text;
    } else if (argument == "--at-frame") {
      // Frames count from 1. The default of -1 marks the option as not given, which the check
      // after the loop depends on.
      if (!value(text) || !toNumber(text, options.screenshotFrame) || options.screenshotFrame < 1)
        return fail("--at-frame needs a frame number of 1 or more");
    } else if (argument == "--window") {
      options.window = true;
    } else if (argument == "--screen-size") {
      // Splits at the first "x": "1080x1920" gives x = 4, then 1080 and 1920. In "1080x1920x2" the
      // second part is "1920x2", which is not a whole number, so it is refused.
      const auto x = value(text) ? text.find('x') : std::string::npos;
      if (x == std::string::npos || !toNumber(text.substr(0, x), options.screenWidthPixels) ||
          !toNumber(text.substr(x + 1), options.screenHeightPixels) || options.screenWidthPixels < 1 ||
          options.screenHeightPixels < 1)
        return fail("--screen-size needs WIDTHxHEIGHT in pixels");
    } else if (argument.rfind("--", 0) == 0) {
      // Reached when no branch above knew the name, so a mistyped option is reported instead of
      // being run as a game folder.
      return fail("unknown option " + argument);
    } else {
      // Anything without a leading "--" is a game, and the games run in this order.
      options.games.push_back(argument);
    }
  }
  // An update may run alone, so a missing game is an error only without it.
  if (options.games.empty() && !options.updateContent) return fail("no game given");
  if (options.updateContent && options.contentServer.empty()) return fail("--update-content needs --content-server");
  // main reads the descriptor file's name as soon as a server is given, so one without the other
  // must not get through.
  if (options.grpcServer.has_value() != options.grpcDescriptors.has_value())
    return fail("--grpc-server and --grpc-descriptors go together");
  if (options.screenshotFrame > 0 && !options.screenshot) return fail("--at-frame needs --screenshot");
  // Set last, once every check has passed: filled options are the sign of success.
  parsed.options = std::move(options);
  return parsed;
}

}  // namespace gamehost
