// Google.Protobuf.CodedInputStream and CodedOutputStream over libprotobuf's coded streams:
// what script messages read and write their fields with.
#include <google/protobuf/wire_format_lite.h>

#include "scripting/binding/binding_unit.h"
#include "scripting/protobuf/coded_streams.h"

namespace {

using google::protobuf::internal::WireFormatLite;
using scripting::CodedInput;
using scripting::CodedOutput;
using scripting::InvalidProtocolBufferException;
using scripting::MemberOptions;

// The one exit for reads that libprotobuf reports as failed. Being noreturn, it lets the readers
// go straight on to their return, since the value there is reached only after a successful read.
// Some malformed input ends here with the same message, for example a varint that runs on past ten
// bytes.
[[noreturn]] void truncated() {
  throw InvalidProtocolBufferException(
      "While parsing a protocol message, the input ended unexpectedly in the middle of a field.");
}

// Reads 64 bits even for the 32-bit field types, which then keep the low half. This is needed
// because a negative int32 is sent sign-extended: -1 takes ten bytes and arrives as
// 0xFFFFFFFFFFFFFFFF. A 32-bit check at this point would refuse valid messages.
uint64_t varint(CodedInput& in) {
  uint64_t value = 0;
  if (!in.stream().ReadVarint64(&value)) truncated();
  return value;
}
// The stream puts the four bytes together in little-endian order whatever the byte order of the
// machine. The unsigned result holds the raw bits, which the sfixed32 and float readers
// reinterpret.
uint32_t fixed32(CodedInput& in) {
  uint32_t value = 0;
  if (!in.stream().ReadLittleEndian32(&value)) truncated();
  return value;
}
// The eight-byte counterpart of fixed32, which supplies the raw bits for fixed64, sfixed64 and
// double.
uint64_t fixed64(CodedInput& in) {
  uint64_t value = 0;
  if (!in.stream().ReadLittleEndian64(&value)) truncated();
  return value;
}
// The range is tested on the full 64-bit value, before narrowing. 2147483647 passes; 2147483648
// throws, where a plain cast to int would have turned it into a negative length.
int length(CodedInput& in) {
  uint64_t value = varint(in);
  if (value > 0x7fffffff) throw InvalidProtocolBufferException("A length was out of range.");
  return static_cast<int>(value);
}

// Moves the bytes into a new CodedInput that the script object holds from then on, so later
// changes to the script's own array do not reach the reader.
void open(MonoObject* self, std::vector<uint8_t> bytes) {
  scripting::attachNativeValue(self, std::make_shared<CodedInput>(std::move(bytes)));
}
void openOutput(MonoObject* self) { scripting::attachNativeValue(self, std::make_shared<CodedOutput>()); }

uint32_t readTag(CodedInput& in) {
  // The tag is remembered because skipLastField needs its wire type to know how much to skip. 0 is
  // the stream's sign that the input or the current message has ended.
  in.lastTag = in.stream().ReadTag();
  // The field number is the tag without its lowest three bits. Tag 10 is field 1 with wire type 2
  // and is accepted; tags 1 to 7 have field number 0 and throw. Tag 0 is let through first,
  // because it marks the end.
  if (in.lastTag != 0 && WireFormatLite::GetTagFieldNumber(in.lastTag) == 0)
    throw InvalidProtocolBufferException("Protocol message contained an invalid tag (zero).");
  return in.lastTag;
}
// Keeps the low 32 bits, which turns the ten-byte form of a negative number back into that number:
// 0xFFFFFFFFFFFFFFFF gives -1. ReadEnum is bound to this function too.
int32_t readInt32(CodedInput& in) { return static_cast<int32_t>(varint(in)); }
int64_t readInt64(CodedInput& in) { return static_cast<int64_t>(varint(in)); }
uint32_t readUInt32(CodedInput& in) { return static_cast<uint32_t>(varint(in)); }
uint64_t readUInt64(CodedInput& in) { return varint(in); }
// Zigzag maps small numbers of either sign to small varints: 0, 1, 2, 3 stand for 0, -1, 1, -2.
// The value is narrowed before decoding, because the encoding was made over 32 bits.
int32_t readSInt32(CodedInput& in) { return WireFormatLite::ZigZagDecode32(static_cast<uint32_t>(varint(in))); }
int64_t readSInt64(CodedInput& in) { return WireFormatLite::ZigZagDecode64(varint(in)); }
uint32_t readFixed32(CodedInput& in) { return fixed32(in); }
uint64_t readFixed64(CodedInput& in) { return fixed64(in); }
// The same four bytes as fixed32, read as two's complement: 0xFFFFFFFF becomes -1. No zigzag is
// involved, unlike in readSInt32.
int32_t readSFixed32(CodedInput& in) { return static_cast<int32_t>(fixed32(in)); }
int64_t readSFixed64(CodedInput& in) { return static_cast<int64_t>(fixed64(in)); }
// Compares all 64 bits. Narrowing first would make a varint such as 0x100000000 read as false.
bool readBool(CodedInput& in) { return varint(in) != 0; }
// Reinterprets the bits and does not convert the number: 0x3F800000 becomes 1.0.
float readFloat(CodedInput& in) { return WireFormatLite::DecodeFloat(fixed32(in)); }
double readDouble(CodedInput& in) { return WireFormatLite::DecodeDouble(fixed64(in)); }
// The length is checked and consumed first, then exactly that many bytes are taken. Length 0 gives
// an empty string; fewer bytes than promised count as truncated. The bytes are not checked for
// being UTF-8 here.
std::string readString(CodedInput& in) {
  std::string text;
  if (!in.stream().ReadString(&text, length(in))) truncated();
  return text;
}
// Uses the string only as a byte container. A bytes field has the same layout as a string field,
// and no text conversion happens in between, so zero bytes and values above 127 come through
// unchanged.
std::vector<uint8_t> readBytes(CodedInput& in) {
  std::string bytes = readString(in);
  return {bytes.begin(), bytes.end()};
}
// Gives scripts the checked length prefix. The result is never negative, so it can serve as the
// byteLimit of enterMessage.
int readLength(CodedInput& in) { return length(in); }
// Must directly follow the readTag whose field is unknown, while the stream still stands at the
// value. For tag 10 it reads a length and passes over that many bytes. lastTag is not changed, so
// a second call would treat the next field's bytes as another value of the same wire type.
void skipLastField(CodedInput& in) {
  if (in.lastTag == 0) throw engine::InvalidOperationException("SkipLastField cannot be called at the end of a stream");
  if (!WireFormatLite::SkipField(&in.stream(), in.lastTag)) truncated();
}
bool isAtEnd(CodedInput& in) {
  // BytesUntilLimit gives 0 at the end of the current message and -1 when no limit is set. In the
  // second case the question is whether the stream can still supply bytes, which the peek below
  // answers without consuming any.
  if (in.stream().BytesUntilLimit() == 0) return true;
  const void* data = nullptr;
  int size = 0;
  return !in.stream().GetDirectBufferPointer(&data, &size);
}
// An embedded message is read one level deeper, within its length. The depth is bounded by
// the coded stream's recursion limit (100 unless native code that lent the stream set
// another): input nested without end would otherwise recurse through the script's MergeFrom
// until the stack ran out.
int enterMessage(CodedInput& in, int byteLimit) {
  if (!in.stream().IncrementRecursionDepth()) {
    // The stream counts the attempt even when it refuses it. Taking it back before the throw
    // leaves the depth as it was, since no leaveMessage will follow for a message that was never
    // entered.
    in.stream().DecrementRecursionDepth();
    throw InvalidProtocolBufferException(
        "Protocol message had too many levels of nesting.  May be malicious.  Use "
        "CodedInputStream.SetRecursionLimit() to increase the depth limit.");
  }
  // The limit is relative to the current position: at position 10 a byteLimit of 5 makes readTag
  // return 0 at position 15. The return value is the enclosing limit, which the caller must keep
  // and hand to the matching leaveMessage.
  return in.stream().PushLimit(byteLimit);
}
// An embedded message ends exactly at its length: one whose input ran out first is truncated
// (the coded stream itself only clamps a length that reaches past the end).
void leaveMessage(CodedInput& in, int oldLimit) {
  // Has to come before PopLimit, after which the count would refer to the enclosing message. It
  // also catches a reader that stops early: with the limit at 15 and the position at 13, two bytes
  // remain and it throws.
  if (in.stream().BytesUntilLimit() > 0) truncated();
  in.stream().PopLimit(oldLimit);
  // Pairs with the increment in enterMessage. Without it, messages standing side by side would add
  // up like nested ones and reach the recursion limit. lastTag is not restored here, so the caller
  // needs a new readTag before skipLastField.
  in.stream().DecrementRecursionDepth();
}

void writeTag(CodedOutput& out, uint32_t tag) { out.stream().WriteTag(tag); }
// Joins the two numbers as field number times 8 plus wire type: field 1 with wire type 2 gives tag
// 10. The wire type is cast without a range check, so the caller must pass a valid one.
void writeTagOf(CodedOutput& out, int fieldNumber, int wireType) {
  out.stream().WriteTag(WireFormatLite::MakeTag(fieldNumber, static_cast<WireFormatLite::WireType>(wireType)));
}
// Sign extension makes a negative int32 identical to the same number written as an int64, so a
// reader of either type gets it right. WriteEnum uses this function as well, since enum numbers
// may be negative.
void writeInt32(CodedOutput& out, int32_t value) { out.stream().WriteVarint32SignExtended(value); }
void writeInt64(CodedOutput& out, int64_t value) { out.stream().WriteVarint64(static_cast<uint64_t>(value)); }
void writeUInt32(CodedOutput& out, uint32_t value) { out.stream().WriteVarint32(value); }
void writeUInt64(CodedOutput& out, uint64_t value) { out.stream().WriteVarint64(value); }
// Zigzag keeps small negative numbers short: -2 is written as 3, one byte, where writeInt32 would
// need ten. The field must be declared sint32, as an int32 reader would see 3.
void writeSInt32(CodedOutput& out, int32_t value) { out.stream().WriteVarint32(WireFormatLite::ZigZagEncode32(value)); }
void writeSInt64(CodedOutput& out, int64_t value) { out.stream().WriteVarint64(WireFormatLite::ZigZagEncode64(value)); }
void writeFixed32(CodedOutput& out, uint32_t value) { out.stream().WriteLittleEndian32(value); }
void writeFixed64(CodedOutput& out, uint64_t value) { out.stream().WriteLittleEndian64(value); }
void writeSFixed32(CodedOutput& out, int32_t value) { out.stream().WriteLittleEndian32(static_cast<uint32_t>(value)); }
void writeSFixed64(CodedOutput& out, int64_t value) { out.stream().WriteLittleEndian64(static_cast<uint64_t>(value)); }
void writeBool(CodedOutput& out, bool value) { out.stream().WriteVarint32(value ? 1 : 0); }
// Writes the float's bit pattern, the reverse of readFloat: 1.0 goes out as 0x3F800000.
void writeFloat(CodedOutput& out, float value) { out.stream().WriteLittleEndian32(WireFormatLite::EncodeFloat(value)); }
void writeDouble(CodedOutput& out, double value) {
  out.stream().WriteLittleEndian64(WireFormatLite::EncodeDouble(value));
}
// The length counts bytes, not characters: a text of one two-byte UTF-8 character gets the prefix
// 2. The prefix has to go first, because the reader relies on it to find the end.
void writeString(CodedOutput& out, const std::string& text) {
  out.stream().WriteVarint32(static_cast<uint32_t>(text.size()));
  out.stream().WriteString(text);
}
// Same layout as writeString. An empty array still writes its prefix, a single 0 byte, so the tag
// written before it has a value.
void writeBytes(CodedOutput& out, const std::vector<uint8_t>& bytes) {
  out.stream().WriteVarint32(static_cast<uint32_t>(bytes.size()));
  out.stream().WriteRaw(bytes.data(), static_cast<int>(bytes.size()));
}
// For a message whose size is known before its content is written. The value must not be negative:
// -1 would go out as 4294967295, which ReadLength refuses.
void writeLength(CodedOutput& out, int value) { out.stream().WriteVarint32(static_cast<uint32_t>(value)); }
std::vector<uint8_t> toArray(CodedOutput& out) { return out.toArray(); }

}  // namespace

SCRIPT_BINDINGS(table) {
  using scripting::doc;
  // ReadEnum shares readInt32, as both have the same wire form. EnterMessage and LeaveMessage are
  // internal because they must be called in pairs, with the limit carried from one to the other.
  table.bindClass<CodedInput>("Google.Protobuf", "CodedInputStream")
      .doc(
          "Reads the fields of a protobuf message: made by native code for a message it parses (the stream is "
          "then usable only during that call; afterwards every read throws InvalidOperationException), or by a "
          "game over bytes of its own. A read past the end throws "
          "InvalidProtocolBufferException.")
      .staticMethod<&open>("Open", scripting::internalMember())
      .method<&readTag>("ReadTag", doc("Reads the next field's tag (field number and wire type); 0 at the end of "
                                       "the input or of the current message. A tag with field number 0 throws "
                                       "InvalidProtocolBufferException."))
      .method<&readInt32>("ReadInt32", doc("Reads an int32 field (a varint)."))
      .method<&readInt64>("ReadInt64", doc("Reads an int64 field (a varint)."))
      .method<&readUInt32>("ReadUInt32", doc("Reads a uint32 field (a varint)."))
      .method<&readUInt64>("ReadUInt64", doc("Reads a uint64 field (a varint)."))
      .method<&readSInt32>("ReadSInt32", doc("Reads an sint32 field (a zigzag-encoded varint)."))
      .method<&readSInt64>("ReadSInt64", doc("Reads an sint64 field (a zigzag-encoded varint)."))
      .method<&readFixed32>("ReadFixed32", doc("Reads a fixed32 field (4 bytes, little-endian)."))
      .method<&readFixed64>("ReadFixed64", doc("Reads a fixed64 field (8 bytes, little-endian)."))
      .method<&readSFixed32>("ReadSFixed32", doc("Reads an sfixed32 field (4 bytes, little-endian)."))
      .method<&readSFixed64>("ReadSFixed64", doc("Reads an sfixed64 field (8 bytes, little-endian)."))
      .method<&readBool>("ReadBool", doc("Reads a bool field: any varint other than 0 is true."))
      .method<&readFloat>("ReadFloat", doc("Reads a float field (4 bytes, little-endian)."))
      .method<&readDouble>("ReadDouble", doc("Reads a double field (8 bytes, little-endian)."))
      .method<&readString>("ReadString", doc("Reads a string field: a length, then that many UTF-8 bytes."))
      .method<&readBytes>("ReadBytes", doc("Reads a bytes field: a length, then that many bytes."))
      .method<&readInt32>("ReadEnum", doc("Reads an enum field's number (a varint)."))
      .method<&readLength>("ReadLength", doc("Reads a length prefix (a varint); one above 2147483647 throws "
                                             "InvalidProtocolBufferException."))
      .method<&skipLastField>(
          "SkipLastField", doc("Skips the value of the field whose tag ReadTag returned last, for a field the "
                               "message does not know. At the end of the input it throws InvalidOperationException."))
      .property<&isAtEnd>("IsAtEnd", doc("Whether the input, or the current message, has no bytes left."))
      .method<&enterMessage>("EnterMessage", scripting::MemberOptions{"byteLimit"}.asInternal())
      .method<&leaveMessage>("LeaveMessage", scripting::MemberOptions{"oldLimit"}.asInternal());

  // The two WriteTag entries take either a finished tag or its two parts. Nothing here checks that
  // a tag fits the value written after it, so the order and pairing of calls are up to the script.
  table.bindClass<CodedOutput>("Google.Protobuf", "CodedOutputStream")
      .doc(
          "Writes the fields of a protobuf message: made by native code for a message it serialises, or by a "
          "game into a buffer of its own, whose bytes ToArray gives. A stream native code made is usable only "
          "during the call it was given to. Each Write call writes the value only; write "
          "its tag first.")
      .staticMethod<&openOutput>("Open", scripting::internalMember())
      .method<&writeTag>("WriteTag", MemberOptions{"tag"}.doc("Writes a tag made with WireFormat.MakeTag."))
      .method<&writeTagOf>("WriteTag", MemberOptions{"fieldNumber", "wireType"}.doc(
                                           "Writes the tag of the field number and wire type (a "
                                           "WireFormat.WireType number)."))
      .method<&writeInt32>("WriteInt32", MemberOptions{"value"}.doc("Writes an int32 value as a varint (10 bytes "
                                                                    "when negative)."))
      .method<&writeInt64>("WriteInt64", MemberOptions{"value"}.doc("Writes an int64 value as a varint."))
      .method<&writeUInt32>("WriteUInt32", MemberOptions{"value"}.doc("Writes a uint32 value as a varint."))
      .method<&writeUInt64>("WriteUInt64", MemberOptions{"value"}.doc("Writes a uint64 value as a varint."))
      .method<&writeSInt32>("WriteSInt32", MemberOptions{"value"}.doc("Writes an sint32 value as a zigzag-encoded "
                                                                      "varint."))
      .method<&writeSInt64>("WriteSInt64", MemberOptions{"value"}.doc("Writes an sint64 value as a zigzag-encoded "
                                                                      "varint."))
      .method<&writeFixed32>("WriteFixed32", MemberOptions{"value"}.doc("Writes a fixed32 value (4 bytes, "
                                                                        "little-endian)."))
      .method<&writeFixed64>("WriteFixed64", MemberOptions{"value"}.doc("Writes a fixed64 value (8 bytes, "
                                                                        "little-endian)."))
      .method<&writeSFixed32>("WriteSFixed32", MemberOptions{"value"}.doc("Writes an sfixed32 value (4 bytes, "
                                                                          "little-endian)."))
      .method<&writeSFixed64>("WriteSFixed64", MemberOptions{"value"}.doc("Writes an sfixed64 value (8 bytes, "
                                                                          "little-endian)."))
      .method<&writeBool>("WriteBool", MemberOptions{"value"}.doc("Writes a bool value as the varint 1 or 0."))
      .method<&writeFloat>("WriteFloat", MemberOptions{"value"}.doc("Writes a float value (4 bytes, "
                                                                    "little-endian)."))
      .method<&writeDouble>("WriteDouble", MemberOptions{"value"}.doc("Writes a double value (8 bytes, "
                                                                      "little-endian)."))
      .method<&writeString>("WriteString", MemberOptions{"value"}.doc("Writes a string value: its UTF-8 length, then "
                                                                      "its UTF-8 bytes (null writes an empty "
                                                                      "string)."))
      .method<&writeBytes>("WriteBytes", MemberOptions{"value"}.doc("Writes a bytes value: its length, then the "
                                                                    "bytes."))
      .method<&writeInt32>("WriteEnum", MemberOptions{"value"}.doc("Writes an enum value's number as an int32 "
                                                                   "varint."))
      .method<&writeLength>("WriteLength", MemberOptions{"length"}.doc("Writes a length prefix as a varint."))
      .method<&toArray>("ToArray", doc("The bytes written so far. Only a stream the game made holds its bytes: on "
                                       "one native code made it throws InvalidOperationException."));
}
