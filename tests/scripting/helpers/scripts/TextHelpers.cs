using System;
using System.Collections.Generic;
using System.Text;
using Engine;

namespace HelperTests
{
    public class Named { public string name = "caf\u00e9\u0001"; public int zero; }

    // Util_Json, Util_Hex, the file helpers and the JSON texts of the facade, each answering
    // with one line per case.
    public static class TextHelpers
    {
        public static string JsonTexts()
        {
            var lines = new StringBuilder();
            var map = new Dictionary<string, string>();
            map["b"] = "q\"";
            map["c"] = "x";
            map["a"] = "\u00e9";
            map["n"] = null;
            map.Remove("c");
            map["d"] = "\t";
            lines.Append(Util_Json.toJson(map)).Append('\n');
            lines.Append(Util_Json.toJson(new Dictionary<string, string>())).Append('\n');
            JsonData read = Util_Json.DictToJson(map);
            lines.Append((string)read["a"] == "\u00e9").Append(' ').Append((string)read["n"] == null).Append('\n');
            lines.Append(JsonMapper.ToJsonNotEmpty(new Named())).Append('\n');
            lines.Append(JsonData.Parse("{\"k\":\"\\u00e9\\u007f\"}").ToJson()).Append('\n');
            try { Util_Json.toJson(null); }
            catch (ArgumentNullException e) { lines.Append(e.GetType().Name).Append(' ').Append(e.ParamName).Append('\n'); }
            return lines.ToString();
        }

        public static string HexTexts()
        {
            var lines = new StringBuilder();
            lines.Append(Util_Hex.ToHex("abc", "utf-8", false)).Append('\n');
            lines.Append(Util_Hex.ToHex("ab", "utf-16", true)).Append('\n');
            lines.Append(BitConverter.ToString(Util_Hex.UnHex("6 1\n62", "utf-8"))).Append('\n');
            lines.Append(BitConverter.ToString(Util_Hex.HexToBytes("0AFF"))).Append('\n');
            lines.Append(Util_Hex.BytesToHex(new byte[] { 0, 15, 160 })).Append('|').Append(Util_Hex.BytesToHex(null)).Append('\n');
            foreach (string bad in new[] { "616", "6g" })
            {
                try { Util_Hex.UnHex(bad, null); }
                catch (ArgumentException e) { lines.Append(e.GetType().Name).Append(' ').Append(e.Message.Split('\n')[0]).Append(' ').Append(e.ParamName).Append('\n'); }
            }
            try { Util_Hex.UnHex(null, null); }
            catch (ArgumentNullException e) { lines.Append(e.GetType().Name).Append(' ').Append(e.ParamName).Append('\n'); }
            try { Util_Hex.ToHex("ab", "no-such-encoding", false); }
            catch (ArgumentException e) { lines.Append(e.GetType().Name).Append(' ').Append(e.ParamName).Append('\n'); }
            try { Util_File.ReadAllText(null); }
            catch (ArgumentNullException e) { lines.Append(e.GetType().Name).Append(' ').Append(e.ParamName).Append('\n'); }
            return lines.ToString();
        }

        public static string Files(string data, string outside)
        {
            var lines = new StringBuilder();
            new Util_File();
            new Util_Directory();
            Util_Directory.CreateDirectory(data + "/saves");
            Util_File.WriteAllText(data + "/saves/one.txt", "\u00e9");
            Util_File.WriteAllBytes(data + "/saves/two.bin", new byte[] { 1, 2 });
            lines.Append(Util_File.ReadAllText(data + "/saves/one.txt") == "\u00e9").Append('\n');
            lines.Append(string.Join(",", Util_Directory.GetFiles(data + "/saves"))).Append('\n');
            lines.Append(Util_File.Exists(data + "/saves/two.bin")).Append(' ').Append(Util_Directory.Exists(data + "/saves")).Append('\n');
            try { Util_File.Copy(data + "/saves/one.txt", data + "/saves/two.bin"); }
            catch (System.IO.IOException e) { lines.Append(e.GetType().Name).Append('\n'); }
            try { Util_File.ReadAllText(data + "/saves/none"); }
            catch (System.IO.FileNotFoundException e) { lines.Append(e.GetType().Name).Append('\n'); }
            try { Util_File.WriteAllText(outside + "/x.txt", "x"); }
            catch (UnauthorizedAccessException e) { lines.Append(e.GetType().Name).Append(' ').Append(e.Message).Append('\n'); }
            try { Util_Directory.Delete(data + "/../" + System.IO.Path.GetFileName(outside), true); }
            catch (UnauthorizedAccessException e) { lines.Append(e.GetType().Name).Append('\n'); }
            Util_Directory.Delete(data + "/saves", true);
            lines.Append(Util_Directory.Exists(data + "/saves")).Append('\n');
            return lines.ToString();
        }
    }
}
