#pragma once
// A protobuf message as native code drives it, through coded streams: what the RPC client
// needs of a message, whether the message is written natively or in scripts.

namespace google::protobuf::io {
class CodedInputStream;
class CodedOutputStream;
}  // namespace google::protobuf::io

namespace engine {

class IMessage {
 public:
  virtual ~IMessage() = default;
  // Reads fields from the stream into this message, up to the stream's end or limit.
  virtual void MergeFrom(google::protobuf::io::CodedInputStream& input) = 0;
  virtual void WriteTo(google::protobuf::io::CodedOutputStream& output) = 0;
  // The size WriteTo writes, in bytes.
  virtual int CalculateSize() = 0;
};

}  // namespace engine
