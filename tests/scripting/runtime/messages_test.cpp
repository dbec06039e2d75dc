// Script protobuf messages driven by native code through the message adaptor and native
// coded streams.
#include <gtest/gtest.h>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <string>

#include "scripting/adaptors/adapt_imessage.h"
#include "tests/scripting/runtime/script_fixture.h"

namespace script_tests {
namespace {

using google::protobuf::io::ArrayInputStream;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using google::protobuf::io::StringOutputStream;

// Script objects are wrapped by Adapt_IMessage so that native code can size, write and merge them
// as engine::IMessage, and describe turns the result back into text to compare. The other tests
// leave the work to ScriptTests.MessageProbe and check the string it returns, which includes the
// text of expected failures. The helpers enter the domain for their own calls, while code that
// constructs objects or builds thunks itself needs a DomainScope.
class MessagesTest : public ScriptTest {
 protected:
  template <class R, class... A>
  R probe(const char* name, A... args) {
    return callStatic<R>("ScriptTests.MessageProbe", name, args...);
  }
  std::string describe(MonoObject* greeting) {
    scripting::DomainScope scope(domain());
    return scripting::Thunk<std::string()>(method("ScriptTests.Greeting", "Describe", 0))(greeting);
  }
  std::string serialise(engine::IMessage& message) {
    std::string bytes;
    {
      // The inner block matters: the coded stream hands its unused buffer space back when
      // destroyed, and only then has the string its true length. The coded stream must also go
      // before the sink it writes to, hence the order of declaration.
      StringOutputStream sink(&bytes);
      CodedOutputStream output(&sink);
      message.WriteTo(output);
    }
    return bytes;
  }
};

TEST_F(MessagesTest, NativeCodeWritesAndReadsAScriptMessage) {
  MonoObject* sample = probe<MonoObject*>("Sample");
  auto message = Adapt_IMessage::CreateCLRInstance(domainHandle(), sample);
  std::string bytes = serialise(*message);
  EXPECT_EQ(static_cast<int>(bytes.size()), message->CalculateSize());
  // id 150, text "hi é", child {id -2 (ten-byte varint)}, scores -1 and 300 (zigzag).
  const std::string expected = std::string("\x08\x96\x01", 3) + "\x12\x05hi \xc3\xa9" + "\x1a\x0b" +
                               std::string("\x08\xfe\xff\xff\xff\xff\xff\xff\xff\xff\x01", 11) + "\x20\x01" +
                               std::string("\x20\xd8\x04", 3);
  // The script's size must agree with these 28 bytes. 150 is 96 01 (22 + 1 * 128); the child's
  // length 0b covers its tag and ten-byte varint; zigzag turns -1 into 1 and 300 into 600, which
  // is d8 04 (88 + 4 * 128). Each score carries its own tag, 20.
  EXPECT_EQ(bytes, expected);

  MonoObject* fresh = nullptr;
  {
    scripting::DomainScope scope(domain());
    fresh = scripting::construct(scriptClass("ScriptTests.Greeting"));
  }
  // The merge runs script code that may allocate and collect, so later uses take the object from
  // this handle and not from the raw pointer.
  scripting::GcHandle keep(fresh);
  auto target = Adapt_IMessage::CreateCLRInstance(domainHandle(), fresh);
  // The array stream reads the bytes in place, so the string must stay alive and unchanged until
  // the merge is done.
  ArrayInputStream source(bytes.data(), static_cast<int>(bytes.size()));
  CodedInputStream input(&source);
  target->MergeFrom(input);
  EXPECT_EQ(describe(keep.target()), "150:hi \u00e9:-1,300[-2::]");

  // The stream the script kept is detached once the call is over.
  scripting::DomainScope scope(domain());
  // The native stream is still in scope here, so the refusal comes from the detaching and not from
  // the stream's destruction.
  EXPECT_EQ(scripting::Thunk<std::string()>(method("ScriptTests.Greeting", "UseKeptStream", 0))(keep.target()),
            "the coded input stream is no longer readable");
}

TEST_F(MessagesTest, ScriptStreamsOfTheirOwn) {
  EXPECT_EQ(probe<std::string>("RoundTrip"), "150:hi \u00e9:-1,300[-2::]");
  const std::string truncated =
      "invalid: While parsing a protocol message, the input ended unexpectedly in the middle of a field.";
  EXPECT_EQ(probe<std::string>("Truncated"), truncated);
  EXPECT_EQ(probe<std::string>("TruncatedChild"), truncated);
}

TEST_F(MessagesTest, EmbeddedMessagesNestAHundredLevelsDeepAtMost) {
  const std::string tooDeep =
      "invalid: Protocol message had too many levels of nesting.  May be malicious.  Use "
      "CodedInputStream.SetRecursionLimit() to increase the depth limit.";
  EXPECT_EQ(probe<std::string>("Nested", 100), "parsed 100");
  EXPECT_EQ(probe<std::string>("Nested", 101), tooDeep);
  // A depth like this has to be stopped by the level count before the recursion can use up the
  // stack.
  EXPECT_EQ(probe<std::string>("Nested", 100000), tooDeep);
  // Each message read gives its level back.
  EXPECT_EQ(probe<std::string>("Siblings", 300), "parsed 0::[0::]");
}

TEST_F(MessagesTest, ScriptMessagesReachNativeMembersThroughTheRegisteredAdaptor) {
  // This call must come before the registration. The domain is new for this test, so no adaptor
  // registered by another test can satisfy it.
  EXPECT_EQ(probe<std::string>("HandedOver"), "no adaptor for Google.Protobuf.IMessage is registered in this domain");
  domain().registerAdaptor(Adapt_IMessage::kBaseTypeName);
  EXPECT_EQ(probe<std::string>("HandedOver"), "28,2,-1");
}

TEST_F(MessagesTest, MessageWithoutANamedCalculateSizeFails) {
  MonoObject* explicitSize = nullptr;
  {
    scripting::DomainScope scope(domain());
    explicitSize = scripting::construct(scriptClass("ScriptTests.ExplicitSize"));
  }
  // Creation stands outside the try block: the adaptor must be made without complaint, and the
  // missing method is reported when the size is asked for.
  auto message = Adapt_IMessage::CreateCLRInstance(domainHandle(), explicitSize);
  try {
    message->CalculateSize();
    FAIL() << "nothing thrown";
  } catch (const engine::Exception& e) {
    EXPECT_EQ(e.message(),
              "can't find the method: ScriptTests.ExplicitSize.CalculateSize:Google.Protobuf.IMessage, paramCount=0");
  }
}

}  // namespace
}  // namespace script_tests
