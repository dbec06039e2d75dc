using System.Collections.Generic;

// A text map as compact JSON text, or as JSON data read back from that text.
public static partial class Util_Json
{
    /// <summary>The map as a compact JSON object text in the map's order, values as strings (null as null), every character outside printable ASCII escaped as \u and four digits; {} when empty. A null map throws ArgumentNullException.</summary>
    public static string toJson(Dictionary<string, string> data)
    {
        string[] keys, values;
        Split(data, out keys, out values);
        return ToJsonMap(keys, values);
    }

    /// <summary>The text of toJson read back as a JSON object whose members are texts (or null). A null map throws ArgumentNullException.</summary>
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
