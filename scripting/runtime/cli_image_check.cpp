/*
 * Walks the bytes of a managed image in the order the runtime would need them and stops at the
 * first thing that does not hold together. ImageCheck goes from the PE headers to the CLI header,
 * the metadata streams and the table layouts, and each step fills the members the next one reads.
 * Only then are the rows, the signatures and the method bodies checked, so later steps use row
 * numbers and heap indexes the earlier ones have bounded. A failure anywhere is thrown as a Fault,
 * which the two functions at the end turn into a message or a zero count.
 */
#include "scripting/runtime/cli_image_check.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "scripting/runtime/cli_bytes.h"
#include "scripting/runtime/cli_il_operands.h"
#include "scripting/runtime/cli_tables.h"

namespace scripting {
namespace {

using namespace cli;

// ---- The image ----

struct Section {
  // An address inside the section maps to the file by its distance from virtualAddress, added to
  // rawOffset. Only rawSize counts, so memory a section has beyond its bytes in the file is never
  // mapped.
  uint32_t virtualAddress;
  uint32_t rawSize;
  uint32_t rawOffset;
};

// A stream may be present and still hold zero bytes, so presence is kept apart from the size.
// readStreams uses it to refuse duplicates and to require the streams it needs.
struct Heap {
  Bytes bytes;
  bool present = false;
};

constexpr uint32_t kCliHeaderSize = 72;
constexpr uint32_t kMetadataSignature = 0x424A5342;  // "BSJB"

// Serves one run over one image: sections_ and the column layouts are appended to, and a heap
// already present is refused, so a second run() on the same object would fail.
class ImageCheck {
 public:
  explicit ImageCheck(Bytes file) : file_(file) {}

  // The order is a dependency chain. mapRva needs the sections, cell() needs the layouts, and
  // checkSpecialRows indexes a vector with values that checkRows has already bounded.
  void run() {
    readPeHeaders();
    readCliHeader();
    readStreams();
    readTableStream();
    checkRows();
    checkSpecialRows();
    checkSignatures();
    checkMethodBodies();
  }

  // Meaningful once run() has returned; before the table stream is read the count is 0.
  uint32_t rowsOf(cli::Table table) const { return layouts_[table].rows; }

 private:
  // -- PE/COFF --

  void readPeHeaders() {
    // The size comes first because the two letters are read straight from the data. 0x40 bytes
    // also cover the four-byte offset read at 0x3C.
    if (file_.size() < 0x40 || file_.data()[0] != 'M' || file_.data()[1] != 'Z')
      fail("no DOS header (the file does not start with \"MZ\")");
    uint32_t pe = file_.u32(0x3C, "the PE header offset");
    if (file_.u32(pe, "the PE signature") != 0x00004550) fail("no PE signature at the PE header offset");
    // 64-bit from here on, so that a PE offset close to 4 GiB cannot wrap when header sizes are
    // added to it; the bounded reads then refuse it.
    uint64_t coff = uint64_t(pe) + 4;
    uint16_t sectionCount = file_.u16(coff + 2, "the COFF header");
    uint16_t optionalSize = file_.u16(coff + 16, "the COFF header");
    uint64_t optional = coff + 20;
    uint16_t magic = file_.u16(optional, "the optional header");
    uint64_t directories = 0;
    uint16_t expectedSize = 0;
    // The two magics are PE32 and PE32+, which differ in where the data directories start. Sixteen
    // directories of 8 bytes follow: 96 + 128 = 224 and 112 + 128 = 240, the sizes expected below.
    if (magic == 0x10B) {
      directories = optional + 96;
      expectedSize = 224;
    } else if (magic == 0x20B) {
      directories = optional + 112;
      expectedSize = 240;
    } else {
      fail("the optional header has an unknown magic number");
    }
    // The runtime reads a fixed-size optional header and finds the sections right after it.
    if (optionalSize != expectedSize) fail("the optional header has an unexpected size");
    file_.need(optional, optionalSize, "the optional header");
    // The directory count is the four bytes just before the directories. Sixteen are required
    // because entry 14, at 14 * 8 = 112 bytes in, is the CLI header.
    if (file_.u32(directories - 4, "the optional header") < 16) fail("the optional header lacks data directories");
    cliRva_ = file_.u32(directories + 14 * 8, "the CLI header directory");
    cliSize_ = file_.u32(directories + 14 * 8 + 4, "the CLI header directory");
    if (sectionCount == 0) fail("the image has no sections");
    uint64_t table = optional + optionalSize;
    // Bounds the whole table at once, 40 bytes for each header, before the loop reads from it.
    file_.need(table, uint64_t(sectionCount) * 40, "the section table");
    for (uint16_t i = 0; i < sectionCount; ++i) {
      uint64_t at = table + uint64_t(i) * 40;
      Section s{file_.u32(at + 12, "the section table"), file_.u32(at + 16, "the section table"),
                file_.u32(at + 20, "the section table")};
      // Proven here for the whole section, so an offset that mapRva returns lies in the file
      // together with the length it was asked for.
      file_.need(s.rawOffset, s.rawSize, "the raw data of section " + std::to_string(i + 1));
      // Keeps the end of a section within 32 bits, the width of the addresses that are compared
      // with it.
      if (uint64_t(s.virtualAddress) + s.rawSize > 0xFFFFFFFFull)
        fail("section " + std::to_string(i + 1) + " ends past the address space");
      sections_.push_back(s);
    }
  }

  // The file offset of `length` bytes at `rva`, all inside one section's raw data. The first
  // section holding the address wins, as in the runtime's own mapping.
  template <class D>
  uint64_t mapRva(uint32_t rva, uint64_t length, const D& what) const {
    for (const Section& s : sections_) {
      // The first comparison must stay first: the subtraction is unsigned and would wrap for an
      // address below the section. With a section at 0x2000, raw size 0x600 and raw offset 0x200,
      // address 0x2050 maps to 0x250, and 0x2600 is already outside.
      if (rva < s.virtualAddress || rva - s.virtualAddress >= s.rawSize) continue;
      uint64_t inSection = rva - s.virtualAddress;
      // Data that starts in a section must also end in it; a range crossing into the next section
      // is refused rather than continued there.
      if (length > s.rawSize - inSection) fail(describe(what) + " runs past the end of its section");
      return s.rawOffset + inSection;
    }
    fail(describe(what) + " has an address outside every section");
  }

  // The rest of the section holding `rva`, as a range.
  template <class D>
  Bytes sectionFrom(uint32_t rva, const D& what) const {
    for (const Section& s : sections_) {
      if (rva < s.virtualAddress || rva - s.virtualAddress >= s.rawSize) continue;
      uint64_t inSection = rva - s.virtualAddress;
      // For data whose length is not known until it is read, such as a method body. The end of the
      // section becomes the bound of the later reads.
      return file_.part(s.rawOffset + inSection, s.rawSize - inSection, what, "its section");
    }
    fail(describe(what) + " has an address outside every section");
  }

  // -- CLI header and metadata root --

  void readCliHeader() {
    if (cliRva_ == 0) fail("the image has no CLI header (not a managed image)");
    if (cliSize_ < kCliHeaderSize) fail("the CLI header is too small");
    Bytes cli =
        file_.part(mapRva(cliRva_, kCliHeaderSize, "the CLI header"), kCliHeaderSize, "the CLI header", "the file");
    // The size is given twice, in the data directory and in the header's first field, and both
    // must cover the 72 bytes read here.
    if (cli.u32(0, "the CLI header") < kCliHeaderSize) fail("the CLI header gives a size too small for itself");
    uint32_t metadataRva = cli.u32(8, "the CLI header");
    uint32_t metadataSize = cli.u32(12, "the CLI header");
    // 20 bytes are the smallest root: 16 up to the version string, then two each for the flags and
    // the stream count.
    if (metadataRva == 0 || metadataSize < 20) fail("the CLI header has no metadata");
    metadata_ = file_.part(mapRva(metadataRva, metadataSize, "the metadata"), metadataSize, "the metadata", "the file");
    // The other directories the runtime may follow: resources, strong name, vtable fixups.
    const std::pair<uint32_t, const char*> directories[] = {
        {24, "the resources"}, {32, "the strong name signature"}, {48, "the vtable fixups"}};
    for (auto [at, what] : directories) {
      uint32_t rva = cli.u32(at, "the CLI header");
      uint32_t size = cli.u32(at + 4, "the CLI header");
      // Address and size both zero mean the directory is absent. With just one of them zero it
      // still has to map to a section.
      if (rva == 0 && size == 0) continue;
      uint64_t offset = mapRva(rva, size, what);
      // The resources range is kept because checkSpecialRows reads the embedded resources through
      // it; for the other two directories it is enough that they map.
      if (at == 24) resources_ = file_.part(offset, size, what, "the resources");
    }
  }

  void readStreams() {
    const Bytes& md = metadata_;
    if (md.u32(0, "the metadata signature") != kMetadataSignature) fail("the metadata has no \"BSJB\" signature");
    uint32_t versionLength = md.u32(12, "the metadata root");
    if (versionLength > 255) fail("the metadata version string is too long");
    // The version string is padded to four bytes. With a length of 10, 16 + 10 = 26 rounds up to
    // 28, the stream count is at 30 and the first stream header at 32.
    uint64_t at = 16 + uint64_t(versionLength);
    at = (at + 3) & ~uint64_t(3);
    uint16_t streamCount = md.u16(at + 2, "the metadata root");
    at += 4;
    for (uint16_t i = 0; i < streamCount; ++i) {
      uint32_t offset = md.u32(at, "a stream header");
      uint32_t size = md.u32(at + 4, "a stream header");
      // The name: NUL-terminated, at most 32 bytes with its NUL.
      uint64_t nameAt = at + 8;
      std::string name;
      for (;; ++nameAt) {
        char c = static_cast<char>(md.u8(nameAt, "a stream name"));
        if (c == 0) break;
        // 31 characters and the NUL make 32 bytes, so a further character that is not NUL is one
        // too many. The limit also keeps an unterminated name from growing to the end of the
        // metadata.
        if (name.size() == 31) fail("a stream name is longer than 32 bytes");
        name += c;
      }
      // Headers start on four-byte boundaries of the metadata. For "#~" in a header at 32 the name
      // is at 40 and its NUL at 42, so the next header is at (42 + 4) rounded down, 44.
      at = (nameAt + 1 + 3) & ~uint64_t(3);
      Heap* heap = nullptr;
      if (name == "#~" || name == "#-") {
        // Both spellings share one heap, so an image with one of each is refused as having two
        // table streams.
        heap = &tableStream_;
        uncompressed_ = name == "#-";
      } else if (name == "#Strings") {
        heap = &strings_;
      } else if (name == "#US") {
        heap = &userStrings_;
      } else if (name == "#Blob") {
        heap = &blobs_;
      } else if (name == "#GUID") {
        heap = &guids_;
      } else {
        fail("the metadata has an unknown stream \"" + name + "\"");
      }
      if (heap->present) fail("the metadata has two " + name + " streams");
      if (!md.holds(offset, size)) fail("the " + name + " stream lies outside the metadata");
      // The heap's own name is handed on, so the range that replaces the empty one still carries
      // it for messages.
      heap->bytes = md.part(offset, size, "the " + name + " stream", heap->bytes.name());
      heap->present = true;
    }
    // #US is not in this list: without it the range stays empty, and prefixedItem refuses the
    // first ldstr that needs it.
    if (!tableStream_.present) fail("the metadata has no table stream");
    if (!strings_.present) fail("the metadata has no #Strings heap");
    if (!blobs_.present) fail("the metadata has no #Blob heap");
    if (!guids_.present) fail("the metadata has no #GUID heap");
    // GUID indexes count whole 16-byte entries, which is how checkCell turns the heap size into
    // the highest index.
    if (guids_.bytes.size() % 16 != 0) fail("the #GUID heap is not a whole number of GUIDs");
    if (strings_.bytes.size() == 0 || blobs_.bytes.size() == 0)
      fail("an empty #Strings or #Blob heap (index 0 must exist)");
    // A string at index i ends inside the heap when a NUL lies at or after i.
    const unsigned char* s = strings_.bytes.data();
    // One scan back from the end replaces a search for the NUL of each string. Without a NUL,
    // lastStringNul_ stays -1 and stringFits refuses every index.
    for (uint64_t i = strings_.bytes.size(); i-- > 0;)
      if (s[i] == 0) {
        lastStringNul_ = static_cast<int64_t>(i);
        break;
      }
  }

  // -- Table stream --

  void readTableStream() {
    const Bytes& ts = tableStream_.bytes;
    // Each of the three low bits widens the indexes into one heap from two bytes to four. A flag
    // the code does not know could change the row sizes, so it is refused.
    uint8_t heapSizes = ts.u8(6, "the table stream header");
    if (heapSizes & ~0x07) fail("the table stream sets unknown heap-size flags");
    stringSize_ = heapSizes & 0x01 ? 4 : 2;
    guidSize_ = heapSizes & 0x02 ? 4 : 2;
    blobSize_ = heapSizes & 0x04 ? 4 : 2;
    // Bit n says that table n is present. Shifting out the known tables must leave nothing, or row
    // counts the loop below does not expect would follow.
    uint64_t valid = ts.u64(8, "the table stream header");
    // The sorted mask names tables the image need not have; only a present table's rows are read.
    if (valid >> kTableCount) fail("the table stream marks unknown tables present");
    // The row counts follow the 24-byte header in order of table number, and only for present
    // tables: an absent one takes no space and keeps 0 rows.
    uint64_t at = 24;
    for (int t = 0; t < kTableCount; ++t) {
      if (!(valid >> t & 1)) continue;
      uint32_t rows = ts.u32(at, "the table row counts");
      at += 4;
      // Tokens hold 24 bits of row number.
      if (rows > 0xFFFFFF) fail(std::string("the ") + schemas()[t].name + " table has too many rows");
      layouts_[t].rows = rows;
    }
    if (!uncompressed_)
      for (Table t : {FieldPtr, MethodPtr, ParamPtr, EventPtr, PropertyPtr})
        if (layouts_[t].rows) fail(std::string("an optimised table stream has a ") + schemas()[t].name + " table");
    // A second pass, because the width of an index column depends on the row count of the table it
    // points to, which may come later in the numbering. The rows of the tables lie one after
    // another from `at`.
    for (int t = 0; t < kTableCount; ++t) {
      TableLayout& layout = layouts_[t];
      uint32_t offset = 0;
      for (const Column& c : schemas()[t].columns) {
        uint8_t size = columnSize(c);
        // The offset is the sum of the widths before it: columns of 4, 2 and 2 bytes get offsets
        // 0, 4 and 6 and make a row of 8.
        layout.offsets.push_back(static_cast<uint8_t>(offset));
        layout.sizes.push_back(size);
        offset += size;
      }
      layout.rowSize = offset;
      layout.base = at;
      uint64_t bytes = uint64_t(layout.rows) * layout.rowSize;
      // This is the check cell() relies on, as it reads the rows without bounds of its own.
      if (!ts.holds(at, bytes))
        fail(std::string("the rows of the ") + schemas()[t].name + " table run past the table stream");
      at += bytes;
    }
  }

  // Has to agree with the format exactly: one wrong width would shift the later columns of the row
  // and the tables after it. The row counts of all tables must be known before the call.
  uint8_t columnSize(const Column& c) const {
    switch (c.kind) {
      case Kind::U8:
        return 1;
      case Kind::U16:
        return 2;
      case Kind::U32:
        return 4;
      case Kind::String:
        return stringSize_;
      case Kind::Guid:
        return guidSize_;
      case Kind::Blob:
        return blobSize_;
      case Kind::Index:
        // 65535 rows still fit two bytes; from 65536 on the index takes four.
        return layouts_[c.target].rows < 0x10000 ? 2 : 4;
      case Kind::List:  // sized by the listed table even when an indirection table exists
        return layouts_[c.target].rows < 0x10000 ? 2 : 4;
      case Kind::CodedIdx: {
        // The tag takes its bits from the same 16, and the largest possible target decides. With
        // two tag bits, 16383 rows still give two bytes and 16384 give four.
        const CodedIndex& ci = kCoded[c.target];
        uint32_t most = 0;
        for (uint8_t i = 0; i < ci.count; ++i)
          if (ci.targets[i] != kUnused) most = std::max(most, layouts_[ci.targets[i]].rows);
        return most < (1u << (16 - ci.tagBits)) ? 2 : 4;
      }
    }
    return 0;
  }

  // `row` counts from 0 here, while indexes and tokens in the metadata count from 1. Callers must
  // keep it below rows(t), as nothing is checked on this path.
  uint32_t cell(Table t, uint32_t row, size_t column) const {
    const TableLayout& layout = layouts_[t];
    const unsigned char* p =
        tableStream_.bytes.data() + layout.base + uint64_t(row) * layout.rowSize + layout.offsets[column];
    uint32_t value = 0;
    // Starts from the highest byte because the value is little-endian: 34 12 gives 0x12 and then
    // 0x1234.
    for (int i = layout.sizes[column]; i-- > 0;) value = value << 8 | p[i];
    return value;
  }

  uint32_t rows(Table t) const { return layouts_[t].rows; }

  // Prints the row counted from 1, as tokens and indexes name it.
  static std::string where(Table t, uint32_t row, const Column& c) {
    return "row " + std::to_string(row + 1) + " of the " + schemas()[t].name + " table: the " + c.name;
  }

  // -- Rows --

  void checkRows() {
    for (int ti = 0; ti < kTableCount; ++ti) {
      Table t = static_cast<Table>(ti);
      const auto& columns = schemas()[t].columns;
      // Goes down one column at a time, so that `previous` is the same column's value in the row
      // above, which the order of list starts is checked against. It starts again at 0 for each
      // column.
      for (size_t ci = 0; ci < columns.size(); ++ci) {
        const Column& c = columns[ci];
        uint32_t previous = 0;
        for (uint32_t row = 0; row < rows(t); ++row) {
          uint32_t value = cell(t, row, ci);
          checkCell(t, row, c, value, previous);
          previous = value;
        }
      }
    }
  }

  void checkCell(Table t, uint32_t row, const Column& c, uint32_t value, uint32_t previous) const {
    switch (c.kind) {
      case Kind::U8:
      case Kind::U16:
      case Kind::U32:
        return;
      case Kind::String:
        if (!stringFits(value)) fail(where(t, row, c) + " string lies outside the #Strings heap");
        return;
      case Kind::Guid:
        // Index 0 means no GUID and the first entry is 1, so a heap of 16 bytes allows 0 and 1.
        if (value > guids_.bytes.size() / 16) fail(where(t, row, c) + " GUID index points past the #GUID heap");
        return;
      case Kind::Blob:
        // Called for its failure only; the content is decoded later, where a signature is
        // expected.
        blobAt(value, [&] { return where(t, row, c) + " blob"; });
        return;
      case Kind::Index:
        if (value == 0 && c.nullable) return;
        if (value == 0 || value > rows(static_cast<Table>(c.target)))
          fail(where(t, row, c) + " index points outside its table");
        return;
      case Kind::List: {
        // List starts count rows of the table listTable gives; when that one is empty, the listed
        // table itself is the bound.
        Table target = listTable(static_cast<Table>(c.target));
        if (rows(target) == 0) target = static_cast<Table>(c.target);
        // A list runs up to the start in the next row, so one past the last row is valid and means
        // an empty list. With five target rows, starts of 1, 4 and 6 give rows 1 to 3, rows 4 to 5
        // and none.
        if (value == 0 || value > uint64_t(rows(target)) + 1) fail(where(t, row, c) + " list starts outside its table");
        // Equal starts are fine and make the earlier list empty; a smaller one would give it a
        // negative length.
        if (value < previous) fail(where(t, row, c) + " list starts before the previous row's");
        return;
      }
      case Kind::CodedIdx: {
        if (value == 0 && c.nullable) return;
        const CodedIndex& ci = kCoded[c.target];
        // The low bits choose the table and the rest is the row. With two tag bits, 13 (binary
        // 1101) is tag 1, row 3. The tag is compared with the count before it is used to index the
        // targets.
        uint32_t tag = value & ((1u << ci.tagBits) - 1);
        uint32_t target = value >> ci.tagBits;
        if (tag >= ci.count || ci.targets[tag] == kUnused) fail(where(t, row, c) + " index has an invalid tag");
        if (target == 0 || target > rows(static_cast<Table>(ci.targets[tag])))
          fail(where(t, row, c) + " index points outside its table");
        return;
      }
    }
  }

  // With a heap of 10 bytes whose last NUL is at 7, index 7 is a valid empty string, while 8 would
  // run off the end.
  bool stringFits(uint32_t index) const { return index < strings_.bytes.size() && int64_t(index) <= lastStringNul_; }

  // The content of the item at `index` of a heap of length-prefixed items (#Blob, #US): its
  // compressed length and its bytes inside the heap.
  template <class D>
  static Bytes prefixedItem(const Bytes& heap, uint32_t index, const D& what) {
    auto fault = [&](const char* problem) { fail(describe(what) + problem + std::string(heap.name())); };
    if (index >= heap.size()) fault(" lies past the end of ");
    uint64_t header = 0, length = 0;
    // The prefix gives its own width. A byte 0x03 at index 5 puts the content at 6 to 8; the
    // prefix 81 00 is two bytes wide and means a length of 256.
    if (!compressedLength(heap, index, header, length)) fault(" has an invalid length in ");
    if (!heap.holds(uint64_t(index) + header, length)) fault(" runs past the end of ");
    return Bytes(heap.data() + index + header, length, "its item");
  }

  template <class D>
  Bytes blobAt(uint32_t index, const D& describeBlob) const {
    return prefixedItem(blobs_.bytes, index, describeBlob);
  }

  // -- Signatures --
  //
  // The runtime decodes the signatures the rows point to as it meets them, trusting every
  // element type and every type token inside, so each one is decoded here, bounded by its blob.

  enum Element : uint8_t {
    // The numeric order matters: type() accepts Boolean to String as one range, which also takes
    // in the values between them that have no name here.
    Void = 0x01,
    Boolean = 0x02,
    R8 = 0x0D,
    String = 0x0E,
    Pointer = 0x0F,
    ByRef = 0x10,
    ValueType = 0x11,
    Class = 0x12,
    Var = 0x13,
    Array = 0x14,
    GenericInst = 0x15,
    TypedByRef = 0x16,
    IntPtr = 0x18,
    UIntPtr = 0x19,
    FunctionPointer = 0x1B,
    Object = 0x1C,
    SzArray = 0x1D,
    MethodVar = 0x1E,
    RequiredModifier = 0x1F,
    OptionalModifier = 0x20,
    // This and Pinned are markers, not types: method() and locals() consume them, and type()
    // refuses them.
    Sentinel = 0x41,
    Pinned = 0x45
  };

  // A cursor that moves once through one blob. Each item read takes at least one byte or fails, so
  // a huge count inside a short signature ends at the end of the blob and not after that many
  // rounds.
  class Signature {
   public:
    Signature(const ImageCheck& image, Bytes blob, Table table, uint32_t row, size_t column)
        : image_(image), blob_(blob), table_(table), row_(row), column_(column) {}

    uint8_t peek() const {
      if (at_ >= blob_.size()) fail(what() + " signature ends early");
      return blob_.data()[at_];
    }
    uint8_t byte() {
      uint8_t value = peek();
      ++at_;
      return value;
    }
    uint32_t number() {
      uint64_t width = 0, value = 0;
      if (!compressedLength(blob_, at_, width, value)) fail(what() + " signature has an invalid number");
      at_ += width;
      // A compressed number has at most 29 bits, so the cast loses nothing.
      return static_cast<uint32_t>(value);
    }
    // A TypeDefOrRefOrSpecEncoded item.
    void typeToken() {
      uint32_t value = number();
      static constexpr Table kTables[] = {TypeDef, TypeRef, TypeSpec};
      // The low two bits choose the table and the others are the row: 0x49 is 73, tag 1 and row
      // 18, so TypeRef 18. Tag 3 is tested first because kTables has no entry for it.
      uint32_t tag = value & 3, row = value >> 2;
      if (tag == 3 || row == 0 || row > image_.rows(kTables[tag]))
        fail(what() + " signature names an invalid type token");
    }
    void modifiers() {
      // peek() fails at the end of the blob, so modifiers with no type after them are refused too.
      while (peek() == RequiredModifier || peek() == OptionalModifier) {
        ++at_;
        typeToken();
      }
    }
    // RetType and Param: modifiers, then by-reference, typed-reference, void (results only) or a type.
    void parameter(bool result) {
      modifiers();
      uint8_t e = peek();
      // These two stand alone, with no type after them. Void is accepted for a result but not for
      // a parameter or local.
      if (e == TypedByRef || (result && e == Void)) {
        ++at_;
        return;
      }
      if (e == ByRef) ++at_;
      type();
    }
    void type() {
      // Bounds the recursion, which also comes back here through function pointers and generic
      // arguments. A long run of array prefixes ends in a message instead of using up the stack;
      // 64 levels pass and the 65th fails.
      if (++depth_ > kMaxDepth) fail(what() + " signature nests too deeply");
      uint8_t e = byte();
      // Simple types are complete in their one byte, so the branch is empty on purpose.
      if ((e >= Boolean && e <= String) || e == TypedByRef || e == IntPtr || e == UIntPtr || e == Object) {
      } else if (e == Pointer) {
        modifiers();
        // void is valid behind a pointer, but type() refuses it by itself, so it is consumed here.
        if (peek() == Void)
          ++at_;
        else
          type();
      } else if (e == ByRef) {
        type();
      } else if (e == ValueType || e == Class) {
        typeToken();
      } else if (e == Var || e == MethodVar) {
        number();
      } else if (e == Array) {
        // Element type, rank, sizes and lower bounds, the last two each led by a count. A
        // two-dimensional int array is 14 08 02 00 00. Lower bounds are signed, but they use the
        // same widths, so number() steps over them correctly.
        type();
        number();  // rank
        for (uint32_t sizes = number(); sizes > 0; --sizes) number();
        for (uint32_t bounds = number(); bounds > 0; --bounds) number();
      } else if (e == GenericInst) {
        // A generic type over one int is 15 12, the type token, 01 and 08: the kind, the generic
        // type, the argument count and the arguments.
        uint8_t kind = byte();
        if (kind != Class && kind != ValueType)
          fail(what() + " signature instantiates neither a class nor a value type");
        typeToken();
        uint32_t count = number();
        if (count == 0) fail(what() + " signature instantiates with no arguments");
        for (; count > 0; --count) type();
      } else if (e == FunctionPointer) {
        method();
      } else if (e == SzArray) {
        modifiers();
        type();
      } else {
        fail(what() + " signature has an invalid element type " + hex(e));
      }
      // Reached only on success. A failure leaves the depth raised, which does not matter, as the
      // exception ends the whole check.
      --depth_;
    }
    // MethodDefSig, MethodRefSig and StandAloneMethodSig.
    void method() {
      // The low four bits are the convention and 0x10 marks a generic method, whose parameter
      // count comes first. A static method taking an int and returning nothing is 00 01 01 08:
      // convention, one parameter, void result, int.
      uint8_t convention = byte();
      if ((convention & 0x0F) > 5 || (convention & 0x80)) fail(what() + " signature has an invalid calling convention");
      if (convention & 0x10) number();  // generic parameter count
      uint32_t count = number();
      parameter(true);
      for (uint32_t i = 0; i < count; ++i) {
        // The marker separates the fixed from the variable arguments and is not part of the count,
        // so it is skipped without using up a round.
        if (peek() == Sentinel) ++at_;
        parameter(false);
      }
    }
    void field() {
      if (byte() != 0x06) fail(what() + " is not a field signature");
      modifiers();
      type();
    }
    void property() {
      // 0x20 only says that the property belongs to an instance, so it is masked off. The count is
      // of index parameters, which follow the property's type.
      if ((byte() & ~0x20) != 0x08) fail(what() + " is not a property signature");
      uint32_t count = number();
      modifiers();
      type();
      for (uint32_t i = 0; i < count; ++i) parameter(false);
    }
    void locals() {
      // standAlone() has already peeked at this byte, so it exists and is the right one; locals()
      // must not be entered another way.
      ++at_;  // 0x07
      for (uint32_t count = number(); count > 0; --count) {
        // Modifiers and the pinned marker may be mixed in any order before a local, and only the
        // modifiers carry a type token.
        while (peek() == RequiredModifier || peek() == OptionalModifier || peek() == Pinned) {
          if (byte() != Pinned) typeToken();
        }
        parameter(false);
      }
    }
    void methodOrField() {
      // A member reference names either a field or a method, and only the first byte of its
      // signature tells which.
      if (peek() == 0x06)
        field();
      else
        method();
    }
    void standAlone() {
      if (peek() == 0x07)
        locals();
      else
        methodOrField();
    }
    void instantiation() {
      if (byte() != 0x0A) fail(what() + " is not a generic method instantiation");
      uint32_t count = number();
      if (count == 0) fail(what() + " instantiates with no arguments");
      for (; count > 0; --count) type();
    }

   private:
    // Called while a failure is being reported, so valid signatures cost no string building.
    std::string what() const { return where(table_, row_, schemas()[table_].columns[column_]); }

    static constexpr int kMaxDepth = 64;
    const ImageCheck& image_;
    Bytes blob_;
    Table table_;
    uint32_t row_;
    size_t column_;
    uint64_t at_ = 0;
    int depth_ = 0;
  };

  void checkSignatures() const {
    // Ties a signature column, by its position in the table's schema, to the decoder for what it
    // may hold. A column moved in the schema needs the same change here, or other cells would be
    // read as blobs.
    struct Use {
      Table table;
      size_t column;
      void (Signature::*decode)();
    };
    static constexpr Use kUses[] = {
        {Field, 2, &Signature::field},
        {MethodDef, 4, &Signature::method},
        {MemberRef, 2, &Signature::methodOrField},
        {StandAloneSig, 0, &Signature::standAlone},
        {Property, 2, &Signature::property},
        {TypeSpec, 0, &Signature::type},
        {MethodSpec, 1, &Signature::instantiation},
    };
    for (const Use& use : kUses)
      for (uint32_t row = 0; row < rows(use.table); ++row) {
        auto what = [&] { return where(use.table, row, schemas()[use.table].columns[use.column]); };
        // A fresh cursor for each row, so position and depth start from 0.
        Signature signature(*this, blobAt(cell(use.table, row, use.column), what), use.table, row, use.column);
        (signature.*use.decode)();
      }
  }

  void checkSpecialRows() {
    // Must come before the Mvid is read, because cell() does not check that row 0 exists.
    if (rows(Module) != 1) fail("the Module table must have exactly one row");
    if (cell(Module, 0, 2) == 0) fail("the module has no Mvid");
    if (rows(Assembly) > 1) fail("the Assembly table has more than one row");
    // A field flagged as having initial data or a default value owns the row that gives it:
    // the runtime looks the row up when it lays out the class, and gives up on the process
    // when it is missing or when a field claims both.
    std::vector<uint8_t> fieldData(rows(Field) + 1);
    constexpr uint8_t kHasRva = 1, kHasConstant = 2;
    for (uint32_t row = 0; row < rows(FieldRva); ++row) {
      // The row gives an address but no length, so what is checked is that the data starts inside
      // a section.
      mapRva(cell(FieldRva, row, 0), 1,
             [row] { return "the data of row " + std::to_string(row + 1) + " of the FieldRVA table"; });
      fieldData[cell(FieldRva, row, 1)] |= kHasRva;
    }
    for (uint32_t row = 0; row < rows(Constant); ++row) {
      uint32_t parent = cell(Constant, row, 2);
      // Tag 0 means that the parent is a field; constants of other parents are passed over. A
      // parent of 20 is tag 0 and row 5, so slot 5 is marked.
      if ((parent & 3) == 0) fieldData[parent >> 2] |= kHasConstant;
    }
    for (uint32_t row = 0; row < rows(Field); ++row) {
      uint16_t flags = static_cast<uint16_t>(cell(Field, row, 0));
      bool hasRva = flags & 0x0100, hasDefault = flags & 0x8000;
      auto what = [row] { return "row " + std::to_string(row + 1) + " of the Field table"; };
      if (hasRva && hasDefault) fail(what() + " claims both initial data and a default value");
      // `row` counts from 0 and the slots from 1, hence the + 1.
      if (hasRva && !(fieldData[row + 1] & kHasRva)) fail(what() + " claims initial data it does not have");
      if (hasDefault && !(fieldData[row + 1] & kHasConstant)) fail(what() + " claims a default value it does not have");
    }
    for (uint32_t row = 0; row < rows(ManifestResource); ++row) {
      // A resource with an implementation lives in another file or assembly, so there is nothing
      // in this image to check.
      if (cell(ManifestResource, row, 3) != 0) continue;
      std::string what = "the data of row " + std::to_string(row + 1) + " of the ManifestResource table";
      uint32_t offset = cell(ManifestResource, row, 0);
      // Each embedded resource starts with its length in four bytes. At offset 16 with length 100,
      // bytes 16 to 19 are the length and 20 to 119 the data. Without a resources directory the
      // range is empty and this read fails.
      uint32_t length = resources_.u32(offset, what);
      resources_.need(uint64_t(offset) + 4, length, what);
    }
  }

  // -- Method bodies --

  void checkMethodBodies() {
    for (uint32_t row = 0; row < rows(MethodDef); ++row) {
      uint32_t rva = cell(MethodDef, row, 0);
      // Address 0 means the method has no IL body, as with abstract methods and native imports.
      if (rva != 0) checkBody(row, rva);
    }
  }

  static std::string bodyOf(uint32_t row) { return "the body of method " + std::to_string(row + 1); }

  void checkBody(uint32_t row, uint32_t rva) {
    auto what = [row] { return bodyOf(row); };
    auto header = [&] { return what() + " header"; };
    auto extra = [&] { return what() + " extra section"; };
    Bytes body = sectionFrom(rva, what);
    uint8_t first = body.u8(0, what);
    uint64_t codeAt = 0;
    uint32_t codeSize = 0;
    bool moreSections = false;
    // The tiny form packs everything into one byte, format below and size above: 0x2A is format 2
    // with 10 bytes of code. It has neither locals nor extra sections.
    if ((first & 3) == 2) {
      codeAt = 1;
      codeSize = first >> 2;
    } else if ((first & 3) == 3) {
      uint16_t flags = body.u16(0, header);
      // The top four bits give the header size in four-byte units, so 3 means the 12 bytes that
      // codeAt skips. In 0x301B the size is 3 and bit 0x08 announces extra sections.
      if ((flags >> 12) != 3) fail(what() + " has a fat header of the wrong size");
      moreSections = flags & 0x08;
      codeSize = body.u32(4, header);
      uint32_t localsToken = body.u32(8, header);
      // Token 0 means that the method has no locals.
      if (localsToken != 0 && !tokenFits(Operand::Signature, localsToken))
        fail(what() + " has an invalid local variable signature token");
      codeAt = 12;
    } else {
      fail(what() + " has an unknown header format");
    }
    // Has to come before the range for the code is made below, since building a Bytes directly
    // checks nothing.
    body.need(codeAt, codeSize, [&] { return what() + " code"; });
    checkInstructions(Bytes(body.data() + codeAt, codeSize, "its code"), row);
    uint64_t at = codeAt + codeSize;
    while (moreSections) {
      // Extra sections start on a 4-byte boundary of the file (the runtime aligns its copy's
      // addresses, which start aligned).
      uint64_t absolute = uint64_t(body.data() - file_.data()) + at;
      // At 0x253 the remainder is 3 and one byte is skipped; the outer remainder makes the step 0,
      // not 4, when already aligned.
      at += (4 - absolute % 4) % 4;
      uint8_t kind = body.u8(at, extra);
      bool fat = kind & 0x40;
      // The length includes the four-byte section header. A fat one keeps it in the three bytes
      // after the kind: 41 1C 00 00 reads as 0x1C41, shifted to 0x1C, 28 bytes, which is the
      // header and one clause of 24.
      uint32_t length = fat ? (body.u32(at, extra) >> 8) : body.u8(at + 1, extra);
      // Also guarantees that the loop moves forward, so a chain of sections ends at the latest
      // where the range does.
      if (length < 4) fail(what() + " has an extra section too small for its header");
      body.need(at, length, extra);
      // Only sections with this bit hold exception clauses; others are stepped over by their
      // length.
      if (kind & 0x01) checkClauses(body, at, length, fat, codeSize, row);
      moreSections = kind & 0x80;
      at += length;
    }
  }

  // The instructions, decoded in order, with every token an instruction carries naming a row
  // of a table the instruction may use (the runtime's compiler resolves them trusting their
  // rows), and every branch landing on an instruction (the compiler follows a branch before
  // it checks where it lands). Local and argument numbers are the compiler's own checks.
  void checkInstructions(const Bytes& code, uint32_t row) const {
    auto what = [row] { return bodyOf(row); };
    // One flag for each byte of code, set where an instruction starts. Branches are collected and
    // compared after the loop, as a forward branch points at code not decoded yet.
    std::vector<bool> starts(code.size());
    std::vector<std::pair<uint64_t, int64_t>> branches;  // instruction, target
    uint64_t at = 0;
    while (at < code.size()) {
      uint64_t start = at;
      starts[start] = true;
      uint8_t op = code.data()[at++];
      Operand operand = oneByteOperand(op);
      // The prefix may be the last byte of the code, so the second byte is read with a bound,
      // unlike the first.
      if (op == 0xFE) operand = twoByteOperand(code.u8(at++, [&] { return what() + " code"; }));
      auto instruction = [&] { return what() + " instruction at IL_" + hex(start); };
      switch (operand) {
        case Operand::Invalid:
          fail(instruction() + " is not a known instruction");
        case Operand::None:
          break;
        case Operand::U8:
        case Operand::U16:
        case Operand::U32:
        case Operand::U64: {
          uint64_t width = operand == Operand::U8 ? 1 : operand == Operand::U16 ? 2 : operand == Operand::U32 ? 4 : 8;
          code.need(at, width, instruction);
          at += width;
          break;
        }
        case Operand::ShortBranch:
          // The distance counts from the end of the instruction, so `at` moves first. 2B 03 at
          // offset 5 ends at 7 and goes to 10; 2B FE goes back to 5, the branch itself. The read
          // still checks that the operand exists.
          at += 1;
          branches.emplace_back(start, int64_t(at) + static_cast<int8_t>(code.u8(at - 1, instruction)));
          break;
        case Operand::Branch:
          at += 4;
          branches.emplace_back(start, int64_t(at) + static_cast<int32_t>(code.u32(at - 4, instruction)));
          break;
        case Operand::Switch: {
          uint32_t targets = code.u32(at, instruction);
          // Checked before the loop, so that an absurd count fails before a branch is stored for
          // each target.
          code.need(at + 4, uint64_t(targets) * 4, instruction);
          // The targets count from the end of the whole table. A switch at 0 with two targets has
          // its count at 1, its table at 5 and `next` at 13.
          uint64_t next = at + 4 + uint64_t(targets) * 4;
          for (uint32_t i = 0; i < targets; ++i)
            branches.emplace_back(
                start, int64_t(next) + static_cast<int32_t>(code.u32(at + 4 + uint64_t(i) * 4, instruction)));
          at = next;
          break;
        }
        case Operand::String: {
          uint32_t token = code.u32(at, instruction);
          at += 4;
          // String tokens use 0x70 in place of a table number, and the low 24 bits are an offset
          // into the #US heap, not a row.
          if (token >> 24 != 0x70) fail(instruction() + " loads a string by a token of another kind");
          prefixedItem(userStrings_.bytes, token & 0xFFFFFF, [&] { return instruction() + "'s string"; });
          break;
        }
        // The remaining operands are four-byte metadata tokens; tokenFits decides by operand which
        // tables they may name.
        default: {
          uint32_t token = code.u32(at, instruction);
          at += 4;
          if (!tokenFits(operand, token)) fail(instruction() + " has an invalid token " + hex(token));
          break;
        }
      }
    }
    // The tests run in this order so that starts is indexed only by a target inside the code. A
    // target equal to the code size is refused as well.
    for (auto [from, target] : branches)
      if (target < 0 || uint64_t(target) >= code.size() || !starts[target])
        fail(what() + " instruction at IL_" + hex(from) + " branches outside its instructions");
  }

  bool tokenFits(Operand operand, uint32_t token) const {
    // The top byte is the table and the rest the row counted from 1: 0x06000003 is row 3 of
    // MethodDef.
    uint32_t table = token >> 24, row = token & 0xFFFFFF;
    bool kind = false;
    switch (operand) {
      case Operand::Method:
        kind = table == MethodDef || table == MemberRef || table == MethodSpec;
        break;
      case Operand::Field:
        kind = table == Field || table == MemberRef;
        break;
      case Operand::Type:
        kind = table == TypeDef || table == TypeRef || table == TypeSpec;
        break;
      case Operand::Signature:
        kind = table == StandAloneSig;
        break;
      case Operand::AnyMember:
        kind = table == TypeDef || table == TypeRef || table == TypeSpec || table == MethodDef || table == MemberRef ||
               table == MethodSpec || table == Field;
        break;
      default:
        break;
    }
    // `kind` is tested first, as only then is the top byte known to be a table number that rows()
    // can index.
    return kind && row != 0 && row <= rows(static_cast<Table>(table));
  }

  void checkClauses(const Bytes& body, uint64_t at, uint32_t length, bool fat, uint32_t codeSize, uint32_t row) const {
    auto what = [row] { return bodyOf(row); };
    uint32_t clauseSize = fat ? 24 : 12;
    // The clauses follow the four-byte section header, and a remainder shorter than a clause is
    // not read. checkBody has already shown that the section fits in the body.
    for (uint64_t c = at + 4; c + clauseSize <= at + length; c += clauseSize) {
      // Flags, try offset and length, handler offset and length, class token or filter offset.
      struct Item {
        uint8_t at, width;
      };
      // Both forms hold the same six items in the same order. The small one squeezes offsets into
      // two bytes and lengths into one, for 12 bytes in all; only its last item keeps four.
      static constexpr Item kFat[6] = {{0, 4}, {4, 4}, {8, 4}, {12, 4}, {16, 4}, {20, 4}};
      static constexpr Item kSmall[6] = {{0, 2}, {2, 2}, {4, 1}, {5, 2}, {7, 1}, {8, 4}};
      uint32_t items[6];
      for (int i = 0; i < 6; ++i) {
        Item item = fat ? kFat[i] : kSmall[i];
        items[i] = item.width == 4   ? body.u32(c + item.at, what)
                   : item.width == 2 ? body.u16(c + item.at, what)
                                     : body.u8(c + item.at, what);
      }
      auto [flags, tryOffset, tryLength, handlerOffset, handlerLength, token] = items;
      // Added in 64 bits, since two large 32-bit values could wrap to a small sum that seems to
      // fit.
      if (uint64_t(tryOffset) + tryLength > codeSize || uint64_t(handlerOffset) + handlerLength > codeSize)
        fail(what() + " has an exception clause outside its code");
      if (flags == 0) {  // a typed catch: the token names the caught type
        if (!tokenFits(Operand::Type, token)) fail(what() + " catches an invalid type token");
      } else if (flags == 1) {  // a filter: the token is where the filter starts
        // For the remaining accepted kinds, 2 (finally) and 4 (fault), the last item has no
        // meaning and is not looked at.
        if (token >= codeSize) fail(what() + " has a filter outside its code");
      } else if (flags != 2 && flags != 4) {
        fail(what() + " has an exception clause of unknown kind");
      }
    }
  }

  Bytes file_;
  // In the order of the section table, which decides the result where sections overlap.
  std::vector<Section> sections_;
  uint32_t cliRva_ = 0;
  uint32_t cliSize_ = 0;
  Bytes metadata_;
  // Absent until the image gives them, named for the messages either way.
  Bytes resources_{nullptr, 0, "the resources"};
  // The names are set here once and kept by readStreams, so that a message about an absent heap
  // can still name it.
  Heap tableStream_{Bytes(nullptr, 0, "the table stream")};
  Heap strings_{Bytes(nullptr, 0, "the #Strings heap")};
  Heap userStrings_{Bytes(nullptr, 0, "the #US heap")};
  Heap blobs_{Bytes(nullptr, 0, "the #Blob heap")};
  Heap guids_{Bytes(nullptr, 0, "the #GUID heap")};
  bool uncompressed_ = false;
  // The position of the last NUL in #Strings, or -1 while none is known.
  int64_t lastStringNul_ = -1;
  uint8_t stringSize_ = 2, guidSize_ = 2, blobSize_ = 2;
  // Indexed by table number. The row counts are filled for the present tables first, then the
  // widths and offsets for every table.
  std::array<TableLayout, kTableCount> layouts_{};
};

}  // namespace

// An empty result means that no problem was found. The bytes are read in place and not copied, so
// they must stay valid during the call. Only Fault is caught; other exceptions, such as running
// out of memory, pass to the caller.
std::string cliImageProblem(const char* data, std::size_t size) {
  try {
    ImageCheck(Bytes(reinterpret_cast<const unsigned char*>(data), size, "the file")).run();
    return {};
  } catch (const Fault& fault) {
    return fault.what;
  }
}

// Runs the whole check before it reports the number of ImplMap rows. An image that fails gives 0,
// the same as one without native imports, so a caller that must tell them apart needs
// cliImageProblem.
std::uint32_t cliNativeImportCount(const char* data, std::size_t size) {
  try {
    ImageCheck check(Bytes(reinterpret_cast<const unsigned char*>(data), size, "the file"));
    check.run();
    return check.rowsOf(cli::ImplMap);
  } catch (const Fault&) {
    return 0;
  }
}

}  // namespace scripting
