#pragma once
// The native side of the facade's coded streams (Google.Protobuf.CodedInputStream and
// CodedOutputStream): libprotobuf's coded streams, either over bytes of their own (a stream
// a script made) or borrowed from native code for the length of one call into a script
// message (then detached: using it afterwards fails).

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/exception.h"
#include "scripting/binding/native_value.h"

namespace scripting {

// Malformed or truncated protobuf input.
class InvalidProtocolBufferException : public engine::Exception {
 public:
  using engine::Exception::Exception;
  const char* typeName() const override { return "Google.Protobuf.InvalidProtocolBufferException"; }
};

class CodedInput {
 public:
  // A stream over a copy of the bytes.
  explicit CodedInput(std::vector<uint8_t> bytes);
  // A native stream, for one call.
  static std::shared_ptr<CodedInput> borrow(google::protobuf::io::CodedInputStream& stream);
  void detach() { active_ = nullptr; }

  google::protobuf::io::CodedInputStream& stream();
  uint32_t lastTag = 0;

 private:
  CodedInput() = default;
  std::vector<uint8_t> bytes_;
  std::unique_ptr<google::protobuf::io::ArrayInputStream> source_;
  std::unique_ptr<google::protobuf::io::CodedInputStream> own_;
  google::protobuf::io::CodedInputStream* active_ = nullptr;
};

class CodedOutput {
 public:
  // A stream into a buffer of its own.
  CodedOutput();
  static std::shared_ptr<CodedOutput> borrow(google::protobuf::io::CodedOutputStream& stream);
  void detach() { active_ = nullptr; }

  google::protobuf::io::CodedOutputStream& stream();
  // The bytes written so far (own buffer only).
  std::vector<uint8_t> toArray();

 private:
  std::string buffer_;
  std::unique_ptr<google::protobuf::io::StringOutputStream> sink_;
  std::unique_ptr<google::protobuf::io::CodedOutputStream> own_;
  google::protobuf::io::CodedOutputStream* active_ = nullptr;
};

}  // namespace scripting

SCRIPTING_NATIVE_VALUE(std::shared_ptr<scripting::CodedInput>, "Google.Protobuf", "CodedInputStream")
SCRIPTING_NATIVE_VALUE(std::shared_ptr<scripting::CodedOutput>, "Google.Protobuf", "CodedOutputStream")
