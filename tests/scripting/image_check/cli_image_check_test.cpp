// The image check on real compiled assemblies, which must pass, and on hand-made damage to a
// small one, which must be refused with a reason.
#include "scripting/runtime/cli_image_check.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<char>;

Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing test assembly " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t get(const Bytes& b, uint64_t at, int width) {
  uint32_t v = 0;
  for (int i = width; i-- > 0;) v = v << 8 | static_cast<unsigned char>(b.at(at + i));
  return v;
}
void put(Bytes& b, uint64_t at, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) b.at(at + i) = static_cast<char>(value >> (8 * i));
}

// Where things are in a sound image: enough of its layout to damage it on purpose. The test
// assembly is small, so every heap and table index is two bytes wide.
struct Layout {
  uint64_t peHeader = 0;
  uint64_t cliDirectory = 0;  // file offset of the CLI header's RVA in the data directories
  uint64_t firstSection = 0;  // file offset of the first section header
  uint32_t sectionRva = 0, sectionRaw = 0, sectionSize = 0;
  uint64_t metadata = 0;
  uint32_t metadataSize = 0;
  struct Stream {
    uint64_t header;  // file offset of the stream header
    uint32_t offset, size;
  };
  std::map<std::string, Stream> streams;
  uint64_t tables = 0;     // file offset of the table stream
  uint64_t rowCounts = 0;  // file offset of the first row count
  std::map<int, uint32_t> rows;
  std::map<int, uint64_t> tableAt;  // file offset of each present table's first row

  uint64_t fileOffset(uint32_t rva) const { return rva - sectionRva + sectionRaw; }
  // The code of the second method, Game.Bump (a tiny body starting "ldsfld Counter").
  uint64_t bumpCode() const { return fileOffset(get(*bytes, tableAt.at(6) + 14, 4)) + 1; }
  // The first byte of the first field's signature (Game.Counter, "06 08": a field of int32).
  uint64_t fieldSignature() const {
    return metadata + streams.at("#Blob").offset + get(*bytes, tableAt.at(4) + 4, 2) + 1;
  }
  const Bytes* bytes;

  explicit Layout(const Bytes& b) : bytes(&b) {
    peHeader = get(b, 0x3C, 4);
    uint64_t optional = peHeader + 24;
    cliDirectory = optional + 96 + 14 * 8;
    firstSection = optional + get(b, peHeader + 20, 2);
    sectionSize = get(b, firstSection + 16, 4);
    sectionRva = get(b, firstSection + 12, 4);
    sectionRaw = get(b, firstSection + 20, 4);
    uint64_t cli = fileOffset(get(b, cliDirectory, 4));
    metadata = fileOffset(get(b, cli + 8, 4));
    metadataSize = get(b, cli + 12, 4);
    uint64_t at = metadata + 16 + ((get(b, metadata + 12, 4) + 3) & ~3u);
    int count = get(b, at + 2, 2);
    at += 4;
    for (int i = 0; i < count; ++i) {
      std::string name(&b.at(at + 8));
      streams[name] = {at, get(b, at, 4), get(b, at + 4, 4)};
      at += (8 + name.size() + 1 + 3) & ~uint64_t(3);
    }
    tables = metadata + streams.at("#~").offset;
    rowCounts = tables + 24;
    uint64_t valid = get(b, tables + 8, 4) | uint64_t(get(b, tables + 12, 4)) << 32;
    uint64_t counts = rowCounts;
    for (int t = 0; t < 64; ++t)
      if (valid >> t & 1) {
        rows[t] = get(b, counts, 4);
        counts += 4;
      }
    // Row sizes of the first tables with two-byte indexes: Module, TypeRef, TypeDef, Field,
    // MethodDef.
    const std::map<int, int> rowSize{{0, 10}, {1, 6}, {2, 14}, {4, 6}, {6, 14}};
    uint64_t next = counts;
    for (auto [table, size] : rowSize) {
      tableAt[table] = next;
      next += uint64_t(rows[table]) * size;
    }
  }
};

const Bytes& cycleScripts() {
  static const Bytes bytes = readFile(IMAGE_CHECK_CYCLE_SCRIPTS);
  return bytes;
}

std::string problemOf(const Bytes& b) { return scripting::cliImageProblem(b.data(), b.size()); }

TEST(CliImageCheck, EveryCompiledAssemblyPasses) {
  std::vector<std::filesystem::path> images;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(IMAGE_CHECK_ASSEMBLY_ROOT))
    if (entry.path().extension() == ".dll") images.push_back(entry.path());
  // The runtime's own class library: a large image from another compiler, with every kind of
  // table and body the scripts' compiler may not write.
  for (const char* platform :
       {"/usr/lib/mono/4.5/mscorlib.dll", "/usr/lib/mono/4.5/System.dll", "/usr/lib/mono/4.5/System.Core.dll"})
    if (std::filesystem::exists(platform)) images.emplace_back(platform);
  ASSERT_GE(images.size(), 4u);
  for (const auto& path : images) EXPECT_EQ(problemOf(readFile(path)), "") << path;
}

TEST(CliImageCheck, CallsIntoNativeLibrariesAreCounted) {
  const auto root = std::filesystem::path(IMAGE_CHECK_ASSEMBLY_ROOT);
  const Bytes scripts = readFile(root / "tests" / "ScriptTests.dll");
  EXPECT_EQ(scripting::cliNativeImportCount(scripts.data(), scripts.size()), 1u);
  for (const Bytes& plain : {readFile(root / "Facade.dll"), cycleScripts()})
    EXPECT_EQ(scripting::cliNativeImportCount(plain.data(), plain.size()), 0u);
  // A damaged image counts nothing (it is refused for its damage).
  const Bytes cut(scripts.begin(), scripts.begin() + std::ptrdiff_t(scripts.size() / 2));
  EXPECT_EQ(scripting::cliNativeImportCount(cut.data(), cut.size()), 0u);
}

TEST(CliImageCheck, TheTestAssemblyHasTheExpectedShape) {
  // The damage below relies on two-byte heap indexes and on these tables being present.
  const Bytes& b = cycleScripts();
  Layout layout(b);
  EXPECT_EQ(b.at(layout.tables + 6), 0);
  for (int table : {0, 1, 2, 4, 6}) EXPECT_GE(layout.rows[table], 1u) << "table " << table;
  EXPECT_EQ(layout.rows.count(3) + layout.rows.count(5), 0u);
  EXPECT_EQ(static_cast<unsigned char>(b.at(layout.bumpCode())), 0x7E);
  EXPECT_EQ(b.at(layout.fieldSignature()), 0x06);
}

TEST(CliImageCheck, EveryTruncationIsRefused) {
  // The last section's data runs to the end of the file.
  const Bytes& whole = cycleScripts();
  for (std::size_t size = 0; size < whole.size(); ++size)
    ASSERT_NE(scripting::cliImageProblem(whole.data(), size), "") << size << " bytes";
}

TEST(CliImageCheck, RandomDamageIsReadWithinTheBytes) {
  // Whatever the damage, the check reads inside the buffer (the sanitizer pass watches) and
  // comes to an answer; some of it leaves a sound image. The facade has the kinds of rows and
  // bodies (properties, events, generics, exception clauses) the small assembly lacks.
  const Bytes facade = readFile(std::filesystem::path(IMAGE_CHECK_ASSEMBLY_ROOT) / "Facade.dll");
  std::mt19937 random(7);
  for (auto [original, rounds] : {std::pair{&cycleScripts(), 3000}, std::pair{&facade, 200}}) {
    int refused = 0;
    for (int round = 0; round < rounds; ++round) {
      Bytes b = *original;
      for (int changes = 1 + static_cast<int>(random() % 8); changes > 0; --changes)
        b[random() % b.size()] = static_cast<char>(random());
      refused += problemOf(b).empty() ? 0 : 1;
    }
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, rounds);
  }
}

struct Damage {
  const char* name;
  std::function<void(Bytes&, const Layout&)> apply;
  const char* expected;  // part of the reason given
};

const Damage kDamage[] = {
    {"empty", [](Bytes& b, const Layout&) { b.resize(0); }, "MZ"},
    {"truncated in the PE header", [](Bytes& b, const Layout& l) { b.resize(l.peHeader + 30); },
     "past the end of the file"},
    {"truncated in the section table", [](Bytes& b, const Layout& l) { b.resize(l.firstSection + 20); },
     "section table"},
    {"truncated by one byte", [](Bytes& b, const Layout&) { b.pop_back(); }, "raw data of section"},
    {"truncated to half", [](Bytes& b, const Layout&) { b.resize(b.size() / 2); }, "raw data of section"},
    {"no DOS signature", [](Bytes& b, const Layout&) { b[0] = 'X'; }, "MZ"},
    {"PE header offset past the file", [](Bytes& b, const Layout&) { put(b, 0x3C, 0x7FFFFFF0, 4); }, "PE signature"},
    {"unknown optional header", [](Bytes& b, const Layout& l) { put(b, l.peHeader + 24, 0x777, 2); }, "magic"},
    {"section data past the file", [](Bytes& b, const Layout& l) { put(b, l.firstSection + 16, 0x7FFFFFF0, 4); },
     "raw data of section 1"},
    {"CLI header outside every section", [](Bytes& b, const Layout& l) { put(b, l.cliDirectory, 0x7FFFFFF0, 4); },
     "CLI header has an address outside"},
    {"no CLI header", [](Bytes& b, const Layout& l) { put(b, l.cliDirectory, 0, 4); }, "no CLI header"},
    {"metadata signature", [](Bytes& b, const Layout& l) { b[l.metadata] ^= 1; }, "BSJB"},
    {"stream offset past the metadata",
     [](Bytes& b, const Layout& l) { put(b, l.streams.at("#Strings").header, l.metadataSize, 4); },
     "#Strings stream lies outside the metadata"},
    {"stream size past the metadata",
     [](Bytes& b, const Layout& l) { put(b, l.streams.at("#Blob").header + 4, l.metadataSize, 4); },
     "#Blob stream lies outside the metadata"},
    {"unknown stream name", [](Bytes& b, const Layout& l) { b[l.streams.at("#GUID").header + 9] = 'X'; },
     "unknown stream"},
    {"unknown table present", [](Bytes& b, const Layout& l) { b[l.tables + 15] |= 0x40; }, "unknown tables"},
    {"unknown heap-size flag", [](Bytes& b, const Layout& l) { b[l.tables + 6] = 0x10; }, "heap-size"},
    {"row count past the stream", [](Bytes& b, const Layout& l) { put(b, l.rowCounts + 4, 0x8000, 4); },
     "run past the table stream"},
    {"row count past any token", [](Bytes& b, const Layout& l) { put(b, l.rowCounts + 4, 0x1000000, 4); },
     "too many rows"},
    {"two modules", [](Bytes& b, const Layout& l) { put(b, l.rowCounts, 2, 4); }, ""},
    {"string index past the heap",
     [](Bytes& b, const Layout& l) { put(b, l.tableAt.at(0) + 2, l.streams.at("#Strings").size, 2); },
     "row 1 of the Module table: the Name string lies outside"},
    {"GUID index past the heap",
     [](Bytes& b, const Layout& l) { put(b, l.tableAt.at(0) + 4, l.streams.at("#GUID").size / 16 + 1, 2); },
     "Mvid GUID index"},
    {"blob index past the heap",
     [](Bytes& b, const Layout& l) { put(b, l.tableAt.at(4) + 4, l.streams.at("#Blob").size, 2); },
     "row 1 of the Field table: the Signature blob lies past the end of the #Blob heap"},
    {"coded index tag out of range", [](Bytes& b, const Layout& l) { put(b, l.tableAt.at(2) + 14 + 8, 1 << 2 | 3, 2); },
     "row 2 of the TypeDef table: the Extends index has an invalid tag"},
    {"coded index row out of range",
     [](Bytes& b, const Layout& l) { put(b, l.tableAt.at(1), (l.rows.at(0x23) + 1) << 2 | 2, 2); },
     "row 1 of the TypeRef table: the ResolutionScope index points outside"},
    {"list past its table", [](Bytes& b, const Layout& l) { put(b, l.tableAt.at(2) + 14 + 12, l.rows.at(6) + 2, 2); },
     "row 2 of the TypeDef table: the MethodList list starts outside"},
    {"list going backwards", [](Bytes& b, const Layout& l) { put(b, l.tableAt.at(2) + 10, l.rows.at(4) + 1, 2); },
     "FieldList list starts before"},
    {"method body outside every section", [](Bytes& b, const Layout& l) { put(b, l.tableAt.at(6), 0x7FFFFFF0, 4); },
     "body of method 1 has an address outside"},
    {"method code past its section",
     [](Bytes& b, const Layout& l) {
       // A tiny header of 63 code bytes two bytes before the section ends.
       uint32_t rva = l.sectionRva + l.sectionSize - 2;
       b.at(l.fileOffset(rva)) = static_cast<char>(63 << 2 | 2);
       put(b, l.tableAt.at(6), rva, 4);
     },
     "body of method 1 code lies past the end of its section"},
    {"instruction token of the wrong kind",
     [](Bytes& b, const Layout& l) { b.at(l.bumpCode() + 4) = 0x02; },  // ldsfld naming a type
     "body of method 2 instruction at IL_0000 has an invalid token"},
    {"instruction token past its table", [](Bytes& b, const Layout& l) { b.at(l.bumpCode() + 1) = 0x7F; },
     "body of method 2 instruction at IL_0000 has an invalid token"},
    {"unknown instruction", [](Bytes& b, const Layout& l) { b.at(l.bumpCode()) = 0x24; }, "is not a known instruction"},
    {"branch outside the code",
     [](Bytes& b, const Layout& l) {
       b.at(l.bumpCode()) = 0x2B;  // br.s +127
       b.at(l.bumpCode() + 1) = 0x7F;
     },
     "body of method 2 instruction at IL_0000 branches outside its instructions"},
    {"field signature of another kind", [](Bytes& b, const Layout& l) { b.at(l.fieldSignature()) = 0x07; },
     "is not a field signature"},
    {"invalid element type in a signature", [](Bytes& b, const Layout& l) { b.at(l.fieldSignature() + 1) = 0x50; },
     "row 1 of the Field table: the Signature signature has an invalid element type"},
    {"field claiming a default value", [](Bytes& b, const Layout& l) { b.at(l.tableAt.at(4) + 1) |= 0x80; },
     "row 1 of the Field table claims a default value"},
    {"field claiming initial data and a default value",
     [](Bytes& b, const Layout& l) { b.at(l.tableAt.at(4) + 1) |= 0x81; }, "row 1 of the Field table claims both"},
    {"method header of unknown format",
     [](Bytes& b, const Layout& l) { b.at(l.fileOffset(get(b, l.tableAt.at(6), 4))) &= ~3; }, "unknown header format"},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class CliImageDamage : public testing::TestWithParam<Damage> {};

TEST_P(CliImageDamage, IsRefusedWithAReason) {
  Bytes b = cycleScripts();
  Layout layout(b);
  GetParam().apply(b, layout);
  std::string problem = problemOf(b);
  EXPECT_NE(problem, "");
  EXPECT_NE(problem.find(GetParam().expected), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(Cases, CliImageDamage, testing::ValuesIn(kDamage), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

}  // namespace
