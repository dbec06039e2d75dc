using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static partial class Util
{
    // The length in bytes of the object's serialised form by the runtime's object-graph
    // serialiser. An object it refuses (a type not marked serialisable, none) fails the call
    // with the serialiser's own exception.
    /// <summary>The length in bytes of the object's form as the runtime's binary serialiser writes it; an object it refuses (not serialisable, null) throws the serialiser's exception.</summary>
    public static long GetObjectMemorySize(Engine.Object obj)
    {
        var formatter = new BinaryFormatter();
        using (var stream = new MemoryStream())
        {
            formatter.Serialize(stream, obj);
            return stream.Length;
        }
    }
}
