namespace Google.Protobuf
{
    // A protobuf message: what the RPC client and other native code drive, through coded
    // streams. A script message implements these three members.
    public interface IMessage
    {
        void MergeFrom(CodedInputStream input);
        void WriteTo(CodedOutputStream output);
        int CalculateSize();
    }

    public class InvalidProtocolBufferException : global::System.IO.IOException
    {
        public InvalidProtocolBufferException(string message) : base(message) { }
    }

    public static class WireFormat
    {
        public enum WireType : uint
        {
            Varint = 0,
            Fixed64 = 1,
            LengthDelimited = 2,
            StartGroup = 3,
            EndGroup = 4,
            Fixed32 = 5
        }

        public static uint MakeTag(int fieldNumber, WireType wireType) { return (uint)(fieldNumber << 3) | (uint)wireType; }
        public static int GetTagFieldNumber(uint tag) { return (int)(tag >> 3); }
        public static WireType GetTagWireType(uint tag) { return (WireType)(tag & 7); }
    }

    // Reads protobuf fields; made by native code for a message it parses, or by a script
    // over bytes of its own.
    public sealed partial class CodedInputStream : global::Engine.NativeValue
    {
        internal CodedInputStream() { }
        public CodedInputStream(byte[] buffer)
        {
            if (buffer == null) throw new global::System.ArgumentNullException("buffer");
            Open(this, buffer);
        }

        public void ReadMessage(IMessage message)
        {
            int length = ReadLength();
            int oldLimit = PushLimit(length);
            message.MergeFrom(this);
            PopLimit(oldLimit);
        }
    }

    // Writes protobuf fields; made by native code for a message it serialises, or by a
    // script into a buffer of its own (ToArray gives the bytes).
    public sealed partial class CodedOutputStream : global::Engine.NativeValue
    {
        public CodedOutputStream() { Open(this); }

        public void WriteMessage(IMessage message)
        {
            WriteLength(message.CalculateSize());
            message.WriteTo(this);
        }

        public static int ComputeRawVarint32Size(uint value)
        {
            if ((value & (0xffffffff << 7)) == 0) return 1;
            if ((value & (0xffffffff << 14)) == 0) return 2;
            if ((value & (0xffffffff << 21)) == 0) return 3;
            if ((value & (0xffffffff << 28)) == 0) return 4;
            return 5;
        }
        public static int ComputeRawVarint64Size(ulong value)
        {
            int size = 1;
            while ((value >>= 7) != 0) size++;
            return size;
        }
        public static int ComputeTagSize(int fieldNumber) { return ComputeRawVarint32Size(WireFormat.MakeTag(fieldNumber, 0)); }
        public static int ComputeInt32Size(int value) { return value >= 0 ? ComputeRawVarint32Size((uint)value) : 10; }
        public static int ComputeInt64Size(long value) { return ComputeRawVarint64Size((ulong)value); }
        public static int ComputeUInt32Size(uint value) { return ComputeRawVarint32Size(value); }
        public static int ComputeUInt64Size(ulong value) { return ComputeRawVarint64Size(value); }
        public static int ComputeSInt32Size(int value) { return ComputeRawVarint32Size((uint)((value << 1) ^ (value >> 31))); }
        public static int ComputeSInt64Size(long value) { return ComputeRawVarint64Size((ulong)((value << 1) ^ (value >> 63))); }
        public static int ComputeFixed32Size(uint value) { return 4; }
        public static int ComputeFixed64Size(ulong value) { return 8; }
        public static int ComputeSFixed32Size(int value) { return 4; }
        public static int ComputeSFixed64Size(long value) { return 8; }
        public static int ComputeBoolSize(bool value) { return 1; }
        public static int ComputeFloatSize(float value) { return 4; }
        public static int ComputeDoubleSize(double value) { return 8; }
        public static int ComputeEnumSize(int value) { return ComputeInt32Size(value); }
        public static int ComputeLengthSize(int length) { return ComputeRawVarint32Size((uint)length); }
        public static int ComputeStringSize(string value)
        {
            int length = global::System.Text.Encoding.UTF8.GetByteCount(value);
            return ComputeLengthSize(length) + length;
        }
        public static int ComputeBytesSize(byte[] value) { return ComputeLengthSize(value.Length) + value.Length; }
        public static int ComputeMessageSize(IMessage value)
        {
            int size = value.CalculateSize();
            return ComputeLengthSize(size) + size;
        }
    }
}
