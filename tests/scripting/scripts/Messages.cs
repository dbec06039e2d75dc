using System.Collections.Generic;
using Google.Protobuf;

namespace ScriptTests
{
    // A protobuf message written by hand: id = 1 (int32), text = 2 (string), child = 3
    // (message), scores = 4 (packed? no: repeated sint32, one field each).
    public class Greeting : IMessage
    {
        public int id;
        public string text = "";
        public Greeting child;
        public List<int> scores = new List<int>();
        public CodedInputStream kept;

        public void MergeFrom(CodedInputStream input)
        {
            kept = input;
            uint tag;
            while ((tag = input.ReadTag()) != 0)
            {
                switch (tag)
                {
                    case 8: id = input.ReadInt32(); break;
                    case 18: text = input.ReadString(); break;
                    case 26:
                        if (child == null) child = new Greeting();
                        input.ReadMessage(child);
                        break;
                    case 32: scores.Add(input.ReadSInt32()); break;
                    default: input.SkipLastField(); break;
                }
            }
        }

        public void WriteTo(CodedOutputStream output)
        {
            if (id != 0) { output.WriteTag(8); output.WriteInt32(id); }
            if (text.Length != 0) { output.WriteTag(18); output.WriteString(text); }
            if (child != null) { output.WriteTag(26); output.WriteMessage(child); }
            foreach (int score in scores) { output.WriteTag(32); output.WriteSInt32(score); }
        }

        public int CalculateSize()
        {
            int size = 0;
            if (id != 0) size += 1 + CodedOutputStream.ComputeInt32Size(id);
            if (text.Length != 0) size += 1 + CodedOutputStream.ComputeStringSize(text);
            if (child != null) size += 1 + CodedOutputStream.ComputeMessageSize(child);
            foreach (int score in scores) size += 1 + CodedOutputStream.ComputeSInt32Size(score);
            return size;
        }

        public string Describe()
        {
            return id + ":" + text + ":" + string.Join(",", scores) + (child == null ? "" : "[" + child.Describe() + "]");
        }

        public string UseKeptStream()
        {
            try { kept.ReadTag(); return "read"; }
            catch (System.InvalidOperationException e) { return e.Message; }
        }
    }

    // Only the explicit form of CalculateSize: the adaptor, which looks methods up by name,
    // does not find it.
    public class ExplicitSize : IMessage
    {
        public void MergeFrom(CodedInputStream input) { }
        public void WriteTo(CodedOutputStream output) { }
        int IMessage.CalculateSize() { return 0; }
    }

    public static class MessageProbe
    {
        public static Greeting Sample()
        {
            var greeting = new Greeting { id = 150, text = "hi \u00e9" };
            greeting.child = new Greeting { id = -2 };
            greeting.scores.Add(-1);
            greeting.scores.Add(300);
            return greeting;
        }
        public static string RoundTrip()
        {
            var output = new CodedOutputStream();
            Sample().WriteTo(output);
            var copy = new Greeting();
            copy.MergeFrom(new CodedInputStream(output.ToArray()));
            return copy.Describe();
        }
        public static string HandedOver()
        {
            try
            {
                return Natives.SizeOf(Sample()) + "," + Natives.SizeOfMade(() => new Greeting { id = 1 }) + "," + Natives.SizeOf(null);
            }
            catch (System.NotSupportedException e) { return e.Message; }
        }

        public static string Truncated() { return Parse(new byte[] { 18, 5, 104 }); }

        // A child said to be 5 bytes long of which only 2 (id = 1) arrive.
        public static string TruncatedChild() { return Parse(new byte[] { 26, 5, 8, 1 }); }

        // A root whose child has a child, and so on, `levels` embedded messages deep.
        public static string Nested(int levels)
        {
            // sizes[k]: the size of the message k levels above the innermost, empty one.
            var sizes = new int[levels];
            for (int k = 1; k < levels; ++k) sizes[k] = 1 + CodedOutputStream.ComputeLengthSize(sizes[k - 1]) + sizes[k - 1];
            var output = new CodedOutputStream();
            for (int k = levels - 1; k >= 0; --k) { output.WriteTag(26); output.WriteLength(sizes[k]); }
            try
            {
                var root = new Greeting();
                root.MergeFrom(new CodedInputStream(output.ToArray()));
                int depth = 0;
                for (Greeting g = root.child; g != null; g = g.child) depth++;
                return "parsed " + depth;
            }
            catch (InvalidProtocolBufferException e) { return "invalid: " + e.Message; }
        }

        // `count` empty children one after the other, all one level down.
        public static string Siblings(int count)
        {
            var bytes = new byte[2 * count];
            for (int i = 0; i < count; ++i) bytes[2 * i] = 26;
            return Parse(bytes);
        }

        static string Parse(byte[] bytes)
        {
            try
            {
                var greeting = new Greeting();
                greeting.MergeFrom(new CodedInputStream(bytes));
                return "parsed " + greeting.Describe();
            }
            catch (InvalidProtocolBufferException e) { return "invalid: " + e.Message; }
        }
    }
}
