// docs/host-protocol.md against the code: every example of the host's messages is sent to a
// running game and taken without a dispatch failure; every message the module sends while a
// game makes it send each of its own is a row of the page, with the page's fields; every row
// was seen; and every channel and method the module's sources name is on the page.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gamemodule/gamemodule.h"
#include "tests/support/log_capture.h"

namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty string, not an error. The source scan relies on this
// for a .cpp with no header beside it.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The texts in backticks of a table cell, in order.
std::vector<std::string> backticked(const std::string& cell) {
  // Ticks are taken in pairs, so "`a`, `b`" gives a and b. An unpaired last tick is dropped, a
  // cell without ticks gives an empty list, and two ticks side by side give one empty name.
  std::vector<std::string> names;
  for (std::size_t at = cell.find('`'); at != std::string::npos;) {
    const std::size_t end = cell.find('`', at + 1);
    if (end == std::string::npos) break;
    names.push_back(cell.substr(at + 1, end - at - 1));
    at = cell.find('`', end + 1);
  }
  return names;
}

std::vector<std::string> cells(const std::string& row) {
  std::vector<std::string> out;
  // Starts past the first bar and keeps only text that a later bar closes: "| a | b |" gives " a "
  // and " b ", spaces included. A bar inside backticks splits the cell too, so the page's cells
  // can't contain one.
  std::size_t start = row.find('|') + 1;
  for (std::size_t end = row.find('|', start); end != std::string::npos; end = row.find('|', start)) {
    out.push_back(row.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

struct Row {
  std::string channel;
  std::string method;               // "<...>" stands for any method; "" is the empty method
  std::vector<std::string> fields;  // a "<...>" part stands for any text
  std::string example;              // host-to-module rows only
};

bool wildcard(const std::string& pattern) { return pattern.find('<') != std::string::npos; }

// Only the first "<...>" is a wildcard; the text before and after it must match exactly. The size
// test keeps the two from sharing characters: "ab<x>bc" needs at least four, so "abc" doesn't
// match.
bool matches(const std::string& pattern, const std::string& text) {
  const std::size_t open = pattern.find('<');
  if (open == std::string::npos) return pattern == text;
  const std::size_t close = pattern.find('>', open);
  const std::string before = pattern.substr(0, open), after = pattern.substr(close + 1);
  return text.size() >= before.size() + after.size() && text.compare(0, before.size(), before) == 0 &&
         text.compare(text.size() - after.size(), after.size(), after) == 0;
}

// The rows of the table under `heading`.
std::vector<Row> table(const std::string& page, const std::string& heading) {
  std::vector<Row> rows;
  // The + 1 steps over the newline before the heading, so the next getline takes the heading
  // itself. Otherwise the loop would meet the heading as a "## " line and stop at once.
  std::istringstream in(page.substr(page.find("\n## " + heading + "\n") + 1));
  std::string line;
  std::getline(in, line);
  bool inTable = false;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) break;
    // Prose between the heading and the table is skipped, and the first line without a bar after
    // the table ends it. Only the first table of a section is read.
    if (line.rfind("|", 0) != 0) {
      if (inTable) break;
      continue;
    }
    if (!inTable) {  // the header, then the rule
      inTable = true;
      std::getline(in, line);
      continue;
    }
    // The at() calls throw on a missing cell or a channel without backticks, so a malformed row
    // fails the test instead of being passed over.
    auto c = cells(line);
    Row row;
    row.channel = backticked(c.at(0)).at(0);
    auto method = backticked(c.at(1));
    // A cell without backticks becomes "<any>", which matches() treats as a wildcard. An empty
    // pair of backticks stays "", which matches only the empty method.
    row.method = method.empty() ? "<any>" : method.at(0);
    row.fields = backticked(c.at(2));
    if (c.size() > 4) row.example = backticked(c.at(4)).at(0);
    rows.push_back(row);
  }
  return rows;
}

struct Sent {
  std::string channel, method;
  std::vector<std::string> fields;
  std::map<std::string, std::string> values;
};

void record(void* user, const char* key, const char* method, const char* const* names, const char* const* values,
            size_t count) {
  // Everything is copied into strings, so nothing kept depends on the callback's pointers. If a
  // name repeats, the list keeps both entries and the map the last value.
  Sent sent{key, method, {}, {}};
  for (size_t i = 0; i < count; ++i) {
    sent.fields.push_back(names[i]);
    sent.values[names[i]] = values[i];
  }
  static_cast<std::vector<Sent>*>(user)->push_back(std::move(sent));
}

// Read once, before any test runs. If the file is missing the page is empty, and the row minimums
// in the first test fail.
const std::string page = readFile(fs::path(SOURCE_ROOT) / "docs/host-protocol.md");

class HostProtocol : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = gamemodule_create();
    ASSERT_NE(module_, nullptr);
    // Set before the first frames, so what the module sends during them is recorded as well.
    gamemodule_set_message_callback(module_, &record, &sent_);
    frames(2);
  }
  void TearDown() override { gamemodule_destroy(module_); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) gamemodule_step(module_, 1.0f / 60);
  }

  testing_support::LogCapture log_;
  std::vector<Sent> sent_;
  gamemodule* module_ = nullptr;
};

TEST_F(HostProtocol, ThePageListsTheMessagesOfBothDirections) {
  EXPECT_GE(table(page, "Host to module").size(), 10u);
  EXPECT_GE(table(page, "Module to host").size(), 16u);
}

TEST_F(HostProtocol, EveryExampleIsTakenAndEveryMessageSentIsARowWithItsFields) {
  const auto in = table(page, "Host to module");
  const auto out = table(page, "Module to host");
  // The examples run in page order on one module, so each meets the state left by those before it,
  // and moving rows on the page changes what is tested.
  for (const Row& row : in) {
    std::string json = row.example;
    if (const auto at = json.find("$GAME"); at != std::string::npos) json.replace(at, 5, PROTOCOL_GAME);
    ASSERT_EQ(gamemodule_send_to_game(module_, json.c_str()), 1) << json;
    // The game runs before the next message: "gameinit" has it start.
    for (int i = 0; i < 600 && row.method == "gameinit"; ++i) {
      const int state = gamemodule_game_state(module_, nullptr);
      // Any state but none or starting ends the wait, so a failed start is reported with its
      // reason below without using up the 600 frames.
      if (state != GAMEMODULE_GAME_NONE && state != GAMEMODULE_GAME_STARTING) break;
      frames(1);
    }
    if (row.method == "gameinit") {
      const char* reason = nullptr;
      ASSERT_EQ(gamemodule_game_state(module_, &reason), GAMEMODULE_GAME_RUNNING) << (reason ? reason : "");
    }
    frames(5);
  }
  frames(10);

  // No example missed its listener or failed in it; the one caught failure is the game's own.
  EXPECT_FALSE(log_.contains("no found key")) << "a channel of the page has no listener";
  for (const Sent& message : sent_) {
    for (const auto& [name, value] : message.values) {
      if (name.rfind("uError", 0) == 0 && name.find(".logic_later") != std::string::npos) {
        EXPECT_NE(value.find("a caught failure"), std::string::npos) << name << ": " << value;
      }
    }
  }

  std::set<std::size_t> seen;
  for (const Sent& message : sent_) {
    bool listed = false;
    // The first matching row takes the message. A row with an exact method must therefore stand
    // above a wildcard row of the same channel, or it is never marked seen and fails the last
    // loop.
    for (std::size_t r = 0; r < out.size() && !listed; ++r) {
      const Row& row = out[r];
      if (row.channel != message.channel || !matches(row.method, message.method)) continue;
      listed = true;
      seen.insert(r);
      if (row.fields == std::vector<std::string>{"none"} || row.fields.empty()) {
        EXPECT_TRUE(message.fields.empty()) << message.channel << " " << message.method;
      } else if (std::none_of(row.fields.begin(), row.fields.end(), wildcard)) {
        // Without wildcards the fields must agree in number and order, not just as a set.
        EXPECT_EQ(message.fields, row.fields) << message.channel << " " << message.method;
      } else {
        // With a wildcard in the row, each field sent must fit some pattern, but order isn't
        // checked and a listed field may be absent.
        for (const auto& field : message.fields)
          EXPECT_TRUE(std::any_of(row.fields.begin(), row.fields.end(),
                                  [&](const std::string& pattern) { return matches(pattern, field); }))
              << message.channel << " " << message.method << " has the field " << field;
      }
    }
    EXPECT_TRUE(listed) << "not on the page: " << message.channel << " " << message.method;
  }
  for (std::size_t r = 0; r < out.size(); ++r)
    EXPECT_TRUE(seen.count(r)) << "never sent: " << out[r].channel << " " << out[r].method;
}

TEST_F(HostProtocol, EveryChannelAndMethodTheSourcesNameIsOnThePage) {
  const auto in = table(page, "Host to module");
  const auto out = table(page, "Module to host");
  // A null method asks only whether the channel has a row.
  auto inPage = [](const std::vector<Row>& rows, const std::string& channel, const std::string* method) {
    for (const Row& row : rows)
      if (row.channel == channel && (!method || matches(row.method, *method))) return true;
    return false;
  };
  const std::regex constant(R"re(constexpr const char\* (\w+) = "([^"]*)";)re");
  // Matches only calls whose first two arguments are each a plain word or a literal. A call built
  // from any other expression isn't seen or counted.
  const std::regex send(R"re(SendToNative\(\s*(\w+|"[^"]*")\s*,\s*(\w+|"[^"]*")\s*[,)])re");
  const std::regex listen(R"re((?:kyNative::)?AddListener\(\s*(\w+|"[^"]*")\s*,)re");
  int sends = 0, listeners = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_ROOT) / "module")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string source = readFile(entry.path());
    // The file's constants and its header's.
    std::map<std::string, std::string> constants;
    // Constants are looked up in both files, but calls are searched for in the .cpp alone.
    const std::string declared = source + readFile(fs::path(entry.path()).replace_extension(".h"));
    for (std::sregex_iterator it(declared.begin(), declared.end(), constant), end; it != end; ++it)
      constants[(*it)[1]] = (*it)[2];
    // A literal, a constant of the file, or (for a method) a variable: any method.
    auto text = [&](const std::string& token) -> std::optional<std::string> {
      // Strips the quotes: the five characters of "pel" with its quotes become substr(1, 3).
      if (token.front() == '"') return token.substr(1, token.size() - 2);
      if (auto found = constants.find(token); found != constants.end()) return found->second;
      return std::nullopt;
    };
    for (std::sregex_iterator it(source.begin(), source.end(), send), end; it != end; ++it) {
      auto channel = text((*it)[1]);
      if (!channel) continue;  // the bridge's own forwarding of a caller's key
      auto method = text((*it)[2]);
      ++sends;
      // A method that can't be resolved is passed as null, so only its channel is checked.
      EXPECT_TRUE(inPage(out, *channel, method ? &*method : nullptr))
          << entry.path().filename() << " sends " << *channel << " " << method.value_or("(a variable)");
    }
    for (std::sregex_iterator it(source.begin(), source.end(), listen), end; it != end; ++it) {
      auto channel = text((*it)[1]);
      if (!channel) continue;  // the game-control channels, registered in a loop
      ++listeners;
      EXPECT_TRUE(inPage(in, *channel, nullptr)) << entry.path().filename() << " listens on " << *channel;
    }
  }
  // If a pattern stopped matching the sources, the loops above would check nothing and still pass;
  // these minimums catch that.
  EXPECT_GE(sends, 12);
  EXPECT_GE(listeners, 5);
  // Checked by name, because the scan skips listeners whose channel is a loop variable.
  for (const char* channel : {"gamemgr", "pel", "pelMain"}) EXPECT_TRUE(inPage(in, channel, nullptr)) << channel;
}

}  // namespace
