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

[[noreturn]] void truncated() {
  throw InvalidProtocolBufferException(
      "While parsing a protocol message, the input ended unexpectedly in the middle of a field.");
}

uint64_t varint(CodedInput& in) {
  uint64_t value = 0;
  if (!in.stream().ReadVarint64(&value)) truncated();
  return value;
}
uint32_t fixed32(CodedInput& in) {
  uint32_t value = 0;
  if (!in.stream().ReadLittleEndian32(&value)) truncated();
  return value;
}
uint64_t fixed64(CodedInput& in) {
  uint64_t value = 0;
  if (!in.stream().ReadLittleEndian64(&value)) truncated();
  return value;
}
int length(CodedInput& in) {
  uint64_t value = varint(in);
  if (value > 0x7fffffff) throw InvalidProtocolBufferException("A length was out of range.");
  return static_cast<int>(value);
}

void open(MonoObject* self, std::vector<uint8_t> bytes) {
  scripting::attachNativeValue(self, std::make_shared<CodedInput>(std::move(bytes)));
}
void openOutput(MonoObject* self) { scripting::attachNativeValue(self, std::make_shared<CodedOutput>()); }

uint32_t readTag(CodedInput& in) {
  in.lastTag = in.stream().ReadTag();
  if (in.lastTag != 0 && WireFormatLite::GetTagFieldNumber(in.lastTag) == 0)
    throw InvalidProtocolBufferException("Protocol message contained an invalid tag (zero).");
  return in.lastTag;
}
int32_t readInt32(CodedInput& in) { return static_cast<int32_t>(varint(in)); }
int64_t readInt64(CodedInput& in) { return static_cast<int64_t>(varint(in)); }
uint32_t readUInt32(CodedInput& in) { return static_cast<uint32_t>(varint(in)); }
uint64_t readUInt64(CodedInput& in) { return varint(in); }
int32_t readSInt32(CodedInput& in) { return WireFormatLite::ZigZagDecode32(static_cast<uint32_t>(varint(in))); }
int64_t readSInt64(CodedInput& in) { return WireFormatLite::ZigZagDecode64(varint(in)); }
uint32_t readFixed32(CodedInput& in) { return fixed32(in); }
uint64_t readFixed64(CodedInput& in) { return fixed64(in); }
int32_t readSFixed32(CodedInput& in) { return static_cast<int32_t>(fixed32(in)); }
int64_t readSFixed64(CodedInput& in) { return static_cast<int64_t>(fixed64(in)); }
bool readBool(CodedInput& in) { return varint(in) != 0; }
float readFloat(CodedInput& in) { return WireFormatLite::DecodeFloat(fixed32(in)); }
double readDouble(CodedInput& in) { return WireFormatLite::DecodeDouble(fixed64(in)); }
std::string readString(CodedInput& in) {
  std::string text;
  if (!in.stream().ReadString(&text, length(in))) truncated();
  return text;
}
std::vector<uint8_t> readBytes(CodedInput& in) {
  std::string bytes = readString(in);
  return {bytes.begin(), bytes.end()};
}
int readLength(CodedInput& in) { return length(in); }
void skipLastField(CodedInput& in) {
  if (in.lastTag == 0) throw engine::InvalidOperationException("SkipLastField cannot be called at the end of a stream");
  if (!WireFormatLite::SkipField(&in.stream(), in.lastTag)) truncated();
}
bool isAtEnd(CodedInput& in) {
  if (in.stream().BytesUntilLimit() == 0) return true;
  const void* data = nullptr;
  int size = 0;
  return !in.stream().GetDirectBufferPointer(&data, &size);
}
int pushLimit(CodedInput& in, int byteLimit) { return in.stream().PushLimit(byteLimit); }
void popLimit(CodedInput& in, int oldLimit) { in.stream().PopLimit(oldLimit); }

void writeTag(CodedOutput& out, uint32_t tag) { out.stream().WriteTag(tag); }
void writeTagOf(CodedOutput& out, int fieldNumber, int wireType) {
  out.stream().WriteTag(WireFormatLite::MakeTag(fieldNumber, static_cast<WireFormatLite::WireType>(wireType)));
}
void writeInt32(CodedOutput& out, int32_t value) { out.stream().WriteVarint32SignExtended(value); }
void writeInt64(CodedOutput& out, int64_t value) { out.stream().WriteVarint64(static_cast<uint64_t>(value)); }
void writeUInt32(CodedOutput& out, uint32_t value) { out.stream().WriteVarint32(value); }
void writeUInt64(CodedOutput& out, uint64_t value) { out.stream().WriteVarint64(value); }
void writeSInt32(CodedOutput& out, int32_t value) { out.stream().WriteVarint32(WireFormatLite::ZigZagEncode32(value)); }
void writeSInt64(CodedOutput& out, int64_t value) { out.stream().WriteVarint64(WireFormatLite::ZigZagEncode64(value)); }
void writeFixed32(CodedOutput& out, uint32_t value) { out.stream().WriteLittleEndian32(value); }
void writeFixed64(CodedOutput& out, uint64_t value) { out.stream().WriteLittleEndian64(value); }
void writeSFixed32(CodedOutput& out, int32_t value) { out.stream().WriteLittleEndian32(static_cast<uint32_t>(value)); }
void writeSFixed64(CodedOutput& out, int64_t value) { out.stream().WriteLittleEndian64(static_cast<uint64_t>(value)); }
void writeBool(CodedOutput& out, bool value) { out.stream().WriteVarint32(value ? 1 : 0); }
void writeFloat(CodedOutput& out, float value) { out.stream().WriteLittleEndian32(WireFormatLite::EncodeFloat(value)); }
void writeDouble(CodedOutput& out, double value) {
  out.stream().WriteLittleEndian64(WireFormatLite::EncodeDouble(value));
}
void writeString(CodedOutput& out, const std::string& text) {
  out.stream().WriteVarint32(static_cast<uint32_t>(text.size()));
  out.stream().WriteString(text);
}
void writeBytes(CodedOutput& out, const std::vector<uint8_t>& bytes) {
  out.stream().WriteVarint32(static_cast<uint32_t>(bytes.size()));
  out.stream().WriteRaw(bytes.data(), static_cast<int>(bytes.size()));
}
void writeLength(CodedOutput& out, int value) { out.stream().WriteVarint32(static_cast<uint32_t>(value)); }
std::vector<uint8_t> toArray(CodedOutput& out) { return out.toArray(); }

}  // namespace

SCRIPT_BINDINGS(table) {
  table.bindClass<CodedInput>("Google.Protobuf", "CodedInputStream")
      .staticMethod<&open>("Open", scripting::internalMember())
      .method<&readTag>("ReadTag")
      .method<&readInt32>("ReadInt32")
      .method<&readInt64>("ReadInt64")
      .method<&readUInt32>("ReadUInt32")
      .method<&readUInt64>("ReadUInt64")
      .method<&readSInt32>("ReadSInt32")
      .method<&readSInt64>("ReadSInt64")
      .method<&readFixed32>("ReadFixed32")
      .method<&readFixed64>("ReadFixed64")
      .method<&readSFixed32>("ReadSFixed32")
      .method<&readSFixed64>("ReadSFixed64")
      .method<&readBool>("ReadBool")
      .method<&readFloat>("ReadFloat")
      .method<&readDouble>("ReadDouble")
      .method<&readString>("ReadString")
      .method<&readBytes>("ReadBytes")
      .method<&readInt32>("ReadEnum")
      .method<&readLength>("ReadLength")
      .method<&skipLastField>("SkipLastField")
      .property<&isAtEnd>("IsAtEnd")
      .method<&pushLimit>("PushLimit", scripting::MemberOptions{"byteLimit"}.asInternal())
      .method<&popLimit>("PopLimit", scripting::MemberOptions{"oldLimit"}.asInternal());

  table.bindClass<CodedOutput>("Google.Protobuf", "CodedOutputStream")
      .staticMethod<&openOutput>("Open", scripting::internalMember())
      .method<&writeTag>("WriteTag", {"tag"})
      .method<&writeTagOf>("WriteTag", {"fieldNumber", "wireType"})
      .method<&writeInt32>("WriteInt32", {"value"})
      .method<&writeInt64>("WriteInt64", {"value"})
      .method<&writeUInt32>("WriteUInt32", {"value"})
      .method<&writeUInt64>("WriteUInt64", {"value"})
      .method<&writeSInt32>("WriteSInt32", {"value"})
      .method<&writeSInt64>("WriteSInt64", {"value"})
      .method<&writeFixed32>("WriteFixed32", {"value"})
      .method<&writeFixed64>("WriteFixed64", {"value"})
      .method<&writeSFixed32>("WriteSFixed32", {"value"})
      .method<&writeSFixed64>("WriteSFixed64", {"value"})
      .method<&writeBool>("WriteBool", {"value"})
      .method<&writeFloat>("WriteFloat", {"value"})
      .method<&writeDouble>("WriteDouble", {"value"})
      .method<&writeString>("WriteString", {"value"})
      .method<&writeBytes>("WriteBytes", {"value"})
      .method<&writeInt32>("WriteEnum", {"value"})
      .method<&writeLength>("WriteLength", {"length"})
      .method<&toArray>("ToArray");
}
