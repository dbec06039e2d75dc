// The gated engine log of the module; DebugJson writes whatever the debug flag says.
public partial class Loger
{
    /// <summary>Writes the object as JSON text without empty values (ToJsonNotEmpty) at info level, or "null", whatever isDebug says; a failed conversion throws.</summary>
    public static void DebugJson(object obj)
    {
        DebugJsonText(obj == null ? null : Engine.JsonMapper.ToJsonNotEmpty(obj));
    }

    /// <summary>Writes name + ":" + the object as JSON text without empty values at info level (":null" for none), whatever isDebug says; a failed conversion is written as "DebugJson error:" and its message.</summary>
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
    /// <summary>Sends the map to the host as one log entry ("uop_navite_log" on "pel") in a later frame; a null map sends an empty one, as SendToNative does.</summary>
    public static void nativeLog(System.Collections.Generic.Dictionary<string, string> map)
    {
        string[] keys, values;
        kyFramework.kyNative.Split(map, out keys, out values);
        NativeLogMap(keys, values);
    }
}
