/*
 * Wraps libprotobuf's coded streams so that scripts can hold them, either over storage the wrapper
 * owns or over a native stream lent to it. Both kinds are used through one active pointer, which
 * stream() checks on each access. Detaching clears that pointer alone, so a wrapper a script still
 * holds throws instead of reaching a stream that is gone.
 */
#include "scripting/protobuf/coded_streams.h"

namespace scripting {

// Each layer points into the one before it: bytes_, source_, own_. The members are declared in
// that order, so they are destroyed in reverse and no layer outlives what it reads.
CodedInput::CodedInput(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {
  source_ = std::make_unique<google::protobuf::io::ArrayInputStream>(bytes_.data(), static_cast<int>(bytes_.size()));
  own_ = std::make_unique<google::protobuf::io::CodedInputStream>(source_.get());
  active_ = own_.get();
}

std::shared_ptr<CodedInput> CodedInput::borrow(google::protobuf::io::CodedInputStream& stream) {
  std::shared_ptr<CodedInput> input(new CodedInput());
  input->active_ = &stream;
  return input;
}

google::protobuf::io::CodedInputStream& CodedInput::stream() {
  if (!active_) throw engine::InvalidOperationException("the coded input stream is no longer readable");
  return *active_;
}

CodedOutput::CodedOutput() {
  sink_ = std::make_unique<google::protobuf::io::StringOutputStream>(&buffer_);
  own_ = std::make_unique<google::protobuf::io::CodedOutputStream>(sink_.get());
  active_ = own_.get();
}

// The public constructor has already built an own stream, which is dropped here. The coded stream
// goes before its sink, because its destructor still hands unused buffer space back to the sink.
std::shared_ptr<CodedOutput> CodedOutput::borrow(google::protobuf::io::CodedOutputStream& stream) {
  std::shared_ptr<CodedOutput> output(new CodedOutput());
  output->own_.reset();
  output->sink_.reset();
  output->active_ = &stream;
  return output;
}

google::protobuf::io::CodedOutputStream& CodedOutput::stream() {
  if (!active_) throw engine::InvalidOperationException("the coded output stream is no longer writable");
  return *active_;
}

std::vector<uint8_t> CodedOutput::toArray() {
  // This tests own_ and not active_, so a borrowed stream is refused.
  if (!own_) throw engine::InvalidOperationException("only a stream made by the script holds its bytes");
  // The coded stream keeps a tail of the buffer until it is trimmed.
  own_->Trim();
  return {buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(own_->ByteCount())};
}

}  // namespace scripting
