using System.Collections.Generic;

// A text map as compact JSON text, or as JSON data read back from that text.
public static partial class Util_Json
{
    public static string toJson(Dictionary<string, string> data)
    {
        string[] keys, values;
        Split(data, out keys, out values);
        return ToJsonMap(keys, values);
    }

    public static Engine.JsonData DictToJson(Dictionary<string, string> data)
    {
        string[] keys, values;
        Split(data, out keys, out values);
        return DictToJsonMap(keys, values);
    }

    static void Split(Dictionary<string, string> data, out string[] keys, out string[] values)
    {
        if (data == null) throw new System.ArgumentNullException("data");
        kyFramework.kyNative.Split(data, out keys, out values);
    }
}
