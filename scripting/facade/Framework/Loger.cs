// The gated engine log of the module; DebugJson writes whatever the debug flag says.
public partial class Loger
{
    public static void DebugJson(object obj)
    {
        DebugJsonText(obj == null ? null : Engine.JsonMapper.ToJsonNotEmpty(obj));
    }

    public static void DebugJson(string name, object obj)
    {
        if (obj == null)
        {
            DebugJsonNamed(name, null);
            return;
        }
        string json;
        try
        {
            json = Engine.JsonMapper.ToJsonNotEmpty(obj);
        }
        catch (System.Exception e)
        {
            DebugJsonFailure(e.Message);
            return;
        }
        DebugJsonNamed(name, json);
    }
}

public partial class Loger
{
    // Sends the map to the host log as one entry.
    public static void nativeLog(System.Collections.Generic.Dictionary<string, string> map)
    {
        if (map == null) throw new System.ArgumentNullException("map");
        string[] keys, values;
        kyFramework.kyNative.Split(map, out keys, out values);
        NativeLogMap(keys, values);
    }
}
