using System;
using System.Collections.Generic;
using System.Text;
using kyFramework;

namespace HelperTests
{
    public struct Point { public int x; public Point(int v) { x = v; } }
    public struct Pair { public string a; public object b; public override string ToString() { return "pair"; } }
    public class Leaf { public int Size { get { return 3; } } public string Name { get { return null; } } }
    public class Tree
    {
        public Leaf Left { get { return new Leaf(); } }
        public string Parser { get { return "left out"; } }
        public Point At { get { return new Point(5); } }
        public int field = 9;  // fields of a class are not listed
    }
    public class Broken { public int Value { get { throw new InvalidOperationException("cannot read"); } } }
    public class Message : Google.Protobuf.IMessage
    {
        public int Id { get { return 4; } }
        public void MergeFrom(Google.Protobuf.CodedInputStream input) { }
        public void WriteTo(Google.Protobuf.CodedOutputStream output) { }
        public int CalculateSize() { return 0; }
    }
    public class Holder { public Message Body { get { return new Message(); } } }

    // ky_Parser, Util_timer and AUtils from the scripts.
    public static class Diagnostics
    {
        public static string Parse()
        {
            new ky_Parser();
            var o = new StringBuilder();
            o.Append(ky_Parser.toDouble("1,234.5")).Append(' ').Append(ky_Parser.toInt("2.9")).Append(' ')
             .Append(ky_Parser.toLong("1e10")).Append(' ').Append(ky_Parser.toFloat("0.5")).Append(' ').Append(ky_Parser.toDouble("abc"));
            return o.ToString();
        }

        public static void Time()
        {
            Util_timer.Reset();
            Util_timer.mark_start("load", 1);
            Util_timer.mark_end("load", 3.5);
            Util_timer.Print();
            Util_timer.Reset();
        }

        public static string Dump(string which)
        {
            switch (which)
            {
                case "null": return AUtils.PrintInfo(null, 0);
                case "value": return AUtils.PrintInfo(new Point(5), 0);
                case "value1": return AUtils.PrintInfo(new Point(5), 1);
                case "pair": return AUtils.PrintInfo(new Pair { a = "x" }, 0);
                case "tree": return AUtils.PrintInfo(new Tree(), 0);
                case "message": return AUtils.PrintInfo(new Holder(), 0);
                case "broken":
                    try { return AUtils.PrintInfo(new Broken(), 0); }
                    catch (System.Reflection.TargetInvocationException e) { return e.InnerException.Message; }
            }
            return "?";
        }
    }
}
