// docs/first-game.md as a new game author follows it, in an empty folder outside the tree,
// with the module installed there: every file it shows is written, every command it shows
// runs in order, with the exit status it states, and the output it shows is among what the
// command printed.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

// A fenced block of the page: its info string ("sh status=1", "csharp file=a/b.cs") and text.
struct Block {
  std::string info;
  std::string text;
  std::string word(const std::string& key) const {
    const auto at = info.find(key + "=");
    if (at == std::string::npos) return "";
    const auto start = at + key.size() + 1;
    return info.substr(start, info.find(' ', start) - start);
  }
  std::string language() const { return info.substr(0, info.find(' ')); }
};

std::vector<Block> blocks(const std::string& page) {
  std::vector<Block> found;
  std::istringstream in(page);
  std::string line;
  Block* open = nullptr;
  while (std::getline(in, line)) {
    if (line.rfind("```", 0) == 0) {
      if (open) {
        open = nullptr;
      } else {
        found.push_back({line.substr(3), ""});
        open = &found.back();
      }
    } else if (open) {
      open->text += line + "\n";
    }
  }
  return found;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

TEST(FirstGameGuide, EveryCommandRunsAsThePageSaysInAFolderOutsideTheTree) {
  std::ifstream file(fs::path(SOURCE_ROOT) / "docs/first-game.md");
  const std::string page{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const fs::path folder = fs::temp_directory_path() / ("first-game-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The installed module, as an author has it (the page's variables say where); a sanitizer
  // tree, which builds no package, gives its own copies.
#ifdef INSTALL_FROM
  const fs::path prefix = folder / "prefix";
  const auto install = testing_support::runProgram(std::string(CMAKE_COMMAND) + " --install " + INSTALL_FROM +
                                                   " --prefix '" + prefix.string() + "'");
  ASSERT_EQ(install.status, 0) << install.output << install.errors;
  fs::path facade;
  for (const auto& entry : fs::recursive_directory_iterator(prefix))
    if (entry.path().filename() == "Facade.dll") facade = entry.path();
  ASSERT_FALSE(facade.empty()) << "no Facade.dll installed under " << prefix;
  ::setenv("GAMEMODULE_FACADE", facade.c_str(), 1);
  ::setenv("GAMEMODULE_TOOLS", (prefix / "bin").c_str(), 1);
  ::setenv("GAMEHOST", (prefix / "bin/gamehost").c_str(), 1);
#else
  ::setenv("GAMEMODULE_FACADE", FACADE_DLL, 1);
  ::setenv("GAMEMODULE_TOOLS", TOOLS_DIR, 1);
  ::setenv("GAMEHOST", GAMEHOST, 1);
#endif

  int commands = 0, files = 0, outputs = 0;
  testing_support::ProgramRun last;
  std::string lastCommand;
  for (const Block& block : blocks(page)) {
    if (const std::string path = block.word("file"); !path.empty()) {
      fs::create_directories((folder / path).parent_path());
      std::ofstream(folder / path) << block.text;
      ++files;
    } else if (block.language() == "sh") {
      lastCommand = block.text;
      last = testing_support::runProgram("set -e\n" + block.text, folder.string());
      const std::string status = block.word("status");
      EXPECT_EQ(last.status, status.empty() ? 0 : std::atoi(status.c_str())) << block.text << "\n"
                                                                             << last.output << last.errors;
      ++commands;
    } else if (block.language() == "text") {
      // What the command before printed: every line shown is a line it printed.
      const bool onErrors = block.info.find("stderr") != std::string::npos;
      const std::string printed = "\n" + (onErrors ? last.errors : last.output);
      for (const std::string& line : lines(block.text))
        EXPECT_NE(printed.find("\n" + line + "\n"), std::string::npos) << "not printed by:\n"
                                                                       << lastCommand << line << "\nit printed:\n"
                                                                       << printed;
      ++outputs;
    }
  }
  EXPECT_GE(files, 2);
  EXPECT_GE(commands, 7);
  EXPECT_GE(outputs, 3);
  // The game was packed where the page says.
  EXPECT_TRUE(fs::exists(folder / "mygame/ab/ab"));
  EXPECT_TRUE(fs::exists(folder / "mygame/ab/code.ab"));
  EXPECT_TRUE(fs::exists(folder / "mygame/ab/sound.ab"));
  if (!HasFailure()) fs::remove_all(folder);
}

}  // namespace
