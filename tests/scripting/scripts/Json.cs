using System.Collections.Generic;
using Engine;

namespace ScriptTests
{
    public class Mixed { public int a; public string b = "x"; public object c; public bool d; public List<int> e = new List<int>(); }
    public class Pair { public int first; public int second = 2; }
    public class Numbers { public float f = 0.5f; public double g = 0.5; }
    public class Listed { public List<object> items = new List<object> { 0, "", null }; }
    public class Deep { public Deep next; }
    public class Profile
    {
        public string name;
        public int level;
        public List<string> tags;
        public Dictionary<string, int> scores;
        public Profile friend;
        public float ratio { get; set; }
    }

    public static class JsonProbe
    {
        public static string NotEmpty(string which)
        {
            switch (which)
            {
                case "mixed": return JsonMapper.ToJsonNotEmpty(new Mixed());
                case "pair": return JsonMapper.ToJsonNotEmpty(new Pair());
                case "numbers": return JsonMapper.ToJsonNotEmpty(new Numbers());
                case "listed": return JsonMapper.ToJsonNotEmpty(new Listed());
                case "empty": return JsonMapper.ToJsonNotEmpty(new Pair { second = 0 });
                default:
                    var deep = new Deep();
                    var at = deep;
                    for (int i = 0; i < 120; i++) { at.next = new Deep(); at = at.next; }
                    try { return JsonMapper.ToJsonNotEmpty(deep); }
                    catch (JsonException e) { return e.Message; }
            }
        }

        public static string Typed()
        {
            var profile = JsonMapper.ToObject<Profile>(
                "{\"name\":\"ann\",\"level\":3,\"tags\":[\"a\",\"b\"],\"scores\":{\"x\":1},\"friend\":{\"name\":\"bo\"},\"ratio\":0.25}");
            return profile.name + "/" + profile.level + "/" + string.Join("+", profile.tags) + "/" + profile.scores["x"] + "/" +
                   profile.friend.name + "/" + profile.ratio;
        }

        // A member that is not there reads as null; so does a text cast of it or of the JSON
        // null, while a number cast of nothing is refused.
        public static string Missing()
        {
            JsonData data = JsonData.Parse("{\"n\":null,\"t\":\"x\"}");
            string number;
            try { number = ((int)data["missing"]).ToString(); }
            catch (System.InvalidCastException) { number = "refused"; }
            return (data["missing"] == null) + ":" + ((string)data["missing"] == null) + ":" + ((string)data["n"] == null) +
                   ":" + data["n"].IsNull + ":" + (string)data["t"] + ":" + number + ":" + data.ContainsKey("missing");
        }

        // A text nested past the limit, and a value nested past it one level at a time: both
        // refused with the managed exception, never a native stack overflow.
        public static string TooDeep()
        {
            string parsed;
            try { JsonData.Parse(new string('[', 100000) + new string(']', 100000)); parsed = "parsed"; }
            catch (System.FormatException e) { parsed = e.Message.Contains("nested deeper than 512 levels") ? "refused" : e.Message; }
            JsonData deep = JsonData.NewArray();
            int levels = 1;
            string grown = "grew";
            try
            {
                for (; levels < 100000; levels++)
                {
                    JsonData outer = JsonData.NewArray();
                    outer.Add(deep);
                    deep = outer;
                }
            }
            catch (System.InvalidOperationException) { grown = "stopped at " + levels; }
            JsonData wrapper = JsonData.NewObject();
            string member;
            try { wrapper["inner"] = deep; member = "set"; }
            catch (System.InvalidOperationException) { member = "refused"; }
            // A JSON null that refuses the value stays the JSON null.
            JsonData nothing = JsonData.Parse("null");
            string kept = "";
            try { nothing.Add(deep); }
            catch (System.InvalidOperationException) { kept += nothing.IsNull; }
            try { nothing["inner"] = deep; }
            catch (System.InvalidOperationException) { kept += "," + nothing.IsNull; }
            return parsed + ":" + grown + ":" + member + ":" + deep.ToJson().Length + ":" + kept;
        }

        public static string Data()
        {
            JsonData data = JsonData.Parse("{\"k\":[1,2.5,\"t\",true,null]}");
            JsonData list = data["k"];
            data["added"] = "v";
            return list.Count + ":" + (int)list[0] + ":" + (double)list[1] + ":" + (string)list[2] + ":" + (bool)list[3] + ":" +
                   list[4].IsNull + ":" + data.ToJson() + ":" + string.Join(",", data.Keys);
        }

        // Members and elements are parts of the value they were read from: writes through
        // them reach it, and one read again is the same object. A part whose place changed
        // kind reads what is there now, or fails once there is nothing.
        public static string Live()
        {
            JsonData data = JsonData.Parse("{\"player\":{\"name\":\"ann\",\"items\":[1,2]}}");
            JsonData player = data["player"];
            player["level"] = 3;
            JsonData items = player["items"];
            items.Add(5);
            items[0] = "first";
            data["player"]["name"] = "bo";
            bool same = object.ReferenceEquals(data["player"], player) && object.ReferenceEquals(items[1], items[1]);
            string whole = data.ToJson();
            data["player"] = "gone";
            string gone;
            try { gone = items.Count.ToString(); }
            catch (System.Exception e) { gone = e.GetType().Name; }
            return whole + " " + same + " " + player.ToJson() + " " + gone;
        }
    }
}
