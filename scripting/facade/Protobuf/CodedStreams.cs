namespace Google.Protobuf
{
    /// <summary>A protobuf message as native code drives it (the RPC client's worker results, for one): a game's
    /// message class implements these three members over the coded streams.</summary>
    public interface IMessage
    {
        /// <summary>Reads the message's fields from the input, tag by tag until ReadTag returns 0, merging them
        /// into this message.</summary>
        void MergeFrom(CodedInputStream input);
        /// <summary>Writes the message's fields, each tag then value, to the output.</summary>
        void WriteTo(CodedOutputStream output);
        /// <summary>The number of bytes WriteTo writes.</summary>
        int CalculateSize();
    }

    /// <summary>Thrown by a coded input stream on malformed or truncated input.</summary>
    public class InvalidProtocolBufferException : global::System.IO.IOException
    {
        /// <summary>An exception with the message text.</summary>
        public InvalidProtocolBufferException(string message) : base(message) { }
    }

    /// <summary>Field tags: a field number and a wire type in one unsigned number.</summary>
    public static class WireFormat
    {
        /// <summary>How a field's value is encoded, the low three bits of its tag.</summary>
        public enum WireType : uint
        {
            /// <summary>A varint: int32, int64, uint32, uint64, sint32, sint64, bool, enum.</summary>
            Varint = 0,
            /// <summary>8 bytes: fixed64, sfixed64, double.</summary>
            Fixed64 = 1,
            /// <summary>A length, then that many bytes: string, bytes, embedded messages, packed repeated
            /// fields.</summary>
            LengthDelimited = 2,
            /// <summary>The start of a group (deprecated encoding).</summary>
            StartGroup = 3,
            /// <summary>The end of a group (deprecated encoding).</summary>
            EndGroup = 4,
            /// <summary>4 bytes: fixed32, sfixed32, float.</summary>
            Fixed32 = 5
        }

        /// <summary>The tag of the field number with the wire type: (fieldNumber &lt;&lt; 3) | wireType.</summary>
        public static uint MakeTag(int fieldNumber, WireType wireType) { return (uint)(fieldNumber << 3) | (uint)wireType; }
        /// <summary>The field number of a tag.</summary>
        public static int GetTagFieldNumber(uint tag) { return (int)(tag >> 3); }
        /// <summary>The wire type of a tag.</summary>
        public static WireType GetTagWireType(uint tag) { return (WireType)(tag & 7); }
    }

    public sealed partial class CodedInputStream : global::Engine.NativeValue
    {
        internal CodedInputStream() { }
        /// <summary>A stream over a copy of the bytes; a null array throws ArgumentNullException.</summary>
        public CodedInputStream(byte[] buffer)
        {
            if (buffer == null) throw new global::System.ArgumentNullException("buffer");
            Open(this, buffer);
        }

        /// <summary>Reads an embedded message: a length, then the message's MergeFrom over that many bytes
        /// only. An input that ends before the length throws InvalidProtocolBufferException, and so does a
        /// message nested more than 100 levels deep ("Protocol message had too many levels of nesting.
        /// ...").</summary>
        public void ReadMessage(IMessage message)
        {
            int length = ReadLength();
            int oldLimit = EnterMessage(length);
            message.MergeFrom(this);
            LeaveMessage(oldLimit);
        }
    }

    public sealed partial class CodedOutputStream : global::Engine.NativeValue
    {
        public CodedOutputStream() { Open(this); }

        /// <summary>Writes an embedded message: its CalculateSize as the length, then its WriteTo.</summary>
        public void WriteMessage(IMessage message)
        {
            WriteLength(message.CalculateSize());
            message.WriteTo(this);
        }

        /// <summary>The number of bytes of the value as a varint (1 to 5).</summary>
        public static int ComputeRawVarint32Size(uint value)
        {
            if ((value & (0xffffffff << 7)) == 0) return 1;
            if ((value & (0xffffffff << 14)) == 0) return 2;
            if ((value & (0xffffffff << 21)) == 0) return 3;
            if ((value & (0xffffffff << 28)) == 0) return 4;
            return 5;
        }
        /// <summary>The number of bytes of the value as a varint (1 to 10).</summary>
        public static int ComputeRawVarint64Size(ulong value)
        {
            int size = 1;
            while ((value >>= 7) != 0) size++;
            return size;
        }
        /// <summary>The number of bytes of a tag of the field number.</summary>
        public static int ComputeTagSize(int fieldNumber) { return ComputeRawVarint32Size(WireFormat.MakeTag(fieldNumber, 0)); }
        /// <summary>The number of bytes WriteInt32 writes for the value (10 when negative).</summary>
        public static int ComputeInt32Size(int value) { return value >= 0 ? ComputeRawVarint32Size((uint)value) : 10; }
        /// <summary>The number of bytes WriteInt64 writes for the value.</summary>
        public static int ComputeInt64Size(long value) { return ComputeRawVarint64Size((ulong)value); }
        /// <summary>The number of bytes WriteUInt32 writes for the value.</summary>
        public static int ComputeUInt32Size(uint value) { return ComputeRawVarint32Size(value); }
        /// <summary>The number of bytes WriteUInt64 writes for the value.</summary>
        public static int ComputeUInt64Size(ulong value) { return ComputeRawVarint64Size(value); }
        /// <summary>The number of bytes WriteSInt32 writes for the value.</summary>
        public static int ComputeSInt32Size(int value) { return ComputeRawVarint32Size((uint)((value << 1) ^ (value >> 31))); }
        /// <summary>The number of bytes WriteSInt64 writes for the value.</summary>
        public static int ComputeSInt64Size(long value) { return ComputeRawVarint64Size((ulong)((value << 1) ^ (value >> 63))); }
        /// <summary>4: the bytes of a fixed32 value.</summary>
        public static int ComputeFixed32Size(uint value) { return 4; }
        /// <summary>8: the bytes of a fixed64 value.</summary>
        public static int ComputeFixed64Size(ulong value) { return 8; }
        /// <summary>4: the bytes of an sfixed32 value.</summary>
        public static int ComputeSFixed32Size(int value) { return 4; }
        /// <summary>8: the bytes of an sfixed64 value.</summary>
        public static int ComputeSFixed64Size(long value) { return 8; }
        /// <summary>1: the bytes of a bool value.</summary>
        public static int ComputeBoolSize(bool value) { return 1; }
        /// <summary>4: the bytes of a float value.</summary>
        public static int ComputeFloatSize(float value) { return 4; }
        /// <summary>8: the bytes of a double value.</summary>
        public static int ComputeDoubleSize(double value) { return 8; }
        /// <summary>The number of bytes WriteEnum writes for the value.</summary>
        public static int ComputeEnumSize(int value) { return ComputeInt32Size(value); }
        /// <summary>The number of bytes of a length prefix.</summary>
        public static int ComputeLengthSize(int length) { return ComputeRawVarint32Size((uint)length); }
        /// <summary>The number of bytes WriteString writes for the text: its length prefix and its UTF-8 bytes.</summary>
        public static int ComputeStringSize(string value)
        {
            int length = global::System.Text.Encoding.UTF8.GetByteCount(value);
            return ComputeLengthSize(length) + length;
        }
        /// <summary>The number of bytes WriteBytes writes for the array: its length prefix and the bytes.</summary>
        public static int ComputeBytesSize(byte[] value) { return ComputeLengthSize(value.Length) + value.Length; }
        /// <summary>The number of bytes WriteMessage writes for the message: its length prefix and its CalculateSize.</summary>
        public static int ComputeMessageSize(IMessage value)
        {
            int size = value.CalculateSize();
            return ComputeLengthSize(size) + size;
        }
    }
}
