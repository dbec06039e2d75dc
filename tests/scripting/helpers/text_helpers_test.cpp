// Util_Json, Util_Hex and the file helpers from a game script, and the facade's JSON texts
// through the module's one writer.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/device_info.h"
#include "tests/scripting/helpers/helpers_fixture.h"

namespace helpers_testing {
namespace {

// Compares whole multi-line texts returned by scripts with the expected ones, for JSON, hex and
// file helpers in turn. Failures arrive as lines naming the exception, because the script catches
// them and goes on to its next case.
TEST_F(HelperScriptTest, JsonTextsEscapeEveryNonAsciiCharacterInUpperCase) {
  EXPECT_EQ(script<std::string>("TextHelpers", "JsonTexts"), R"({"b":"q\"","d":"\t","a":"\u00E9","n":null})"
                                                             "\n{}\n"
                                                             "True True\n"
                                                             R"({"name":"caf\u00E9\u0001"})"
                                                             "\n"
                                                             R"({"k":"\u00E9\u007F"})"
                                                             "\nArgumentNullException data\n");
}

TEST_F(HelperScriptTest, HexTextsAndTheirErrorsReachScripts) {
  EXPECT_EQ(script<std::string>("TextHelpers", "HexTexts"),
            "61626320\n"
            "61,00,62,00\n"
            "61-62\n"
            "FF-FF\n"
            "000fa0|\n"
            "ArgumentException hex is not a valid number! hex\n"
            "ArgumentException hex is not a valid hex number! hex\n"
            "ArgumentNullException hex\n"
            "ArgumentException name\n"
            "ArgumentNullException path\n");
}

TEST_F(HelperScriptTest, FileHelpersWorkInsideTheGameRootsOnly) {
  namespace fs = std::filesystem;
  // The process id keeps test runs that overlap from sharing or deleting each other's folder.
  fs::path base = fs::temp_directory_path() / ("helper_files_" + std::to_string(::getpid()));
  fs::create_directories(base / "data");
  fs::create_directories(base / "outside");
  // Starts from the current device info and changes only the data path. The outside folder is its
  // sibling under the same base, so it exists and is refused for its place alone.
  engine::DeviceInfo info = engine::Device::info();
  info.persistentDataPath = (base / "data").string();
  engine::Device::setInfo(info);
  const std::string data = (base / "data").string(), outside = (base / "outside").string();
  std::string lines = script<std::string>("TextHelpers", "Files", data, outside);
  // The result is already held in a string, so the device info and the folder are put back before
  // the comparison.
  engine::Device::resetInfo();
  fs::remove_all(base);
  EXPECT_EQ(lines, "True\n" + data + "/saves/one.txt," + data +
                       "/saves/two.bin\nTrue True\nIOException\n"
                       "FileNotFoundException\nUnauthorizedAccessException Access to the path \"" +
                       outside + "/x.txt\" is denied.\nUnauthorizedAccessException\nFalse\n");
}

}  // namespace
}  // namespace helpers_testing
