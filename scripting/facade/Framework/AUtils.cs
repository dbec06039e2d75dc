using System;
using System.Reflection;
using System.Text;

// A readable dump of an object's public members for logs, by reflection.
/// <summary>A readable dump of an object's public members, for logs.</summary>
public static class AUtils
{
    /// <summary>The object as "TypeName:{", one line per public property ("name=value"; a value type's fields and own text instead), and "}", each line indented by dep tabs (0 outermost); nested protobuf heads and messages are dumped in place. Null gives "null"; what a property throws reaches the caller.</summary>
    public static string PrintInfo(object obj, int dep)
    {
        if (obj == null) return "null";
        string indent = new string('\t', dep);
        Type type = obj.GetType();
        var text = new StringBuilder();
        text.Append(type.Name).Append(":{");
        if (type.IsValueType)
        {
            text.Append("\n\t").Append(indent).Append(obj.ToString());
            foreach (FieldInfo field in type.GetFields())
            {
                object value = field.GetValue(obj);
                text.Append("\n\t").Append(indent).Append(field.Name).Append('=').Append(value == null ? "" : value.ToString());
            }
        }
        else
        {
            foreach (PropertyInfo property in type.GetProperties())
            {
                if (property.Name == "Parser") continue;
                object value = property.GetValue(obj, null);
                string t = value == null ? "" : value.ToString();
                text.Append("\n\t").Append(indent).Append(property.Name).Append('=');
                if (t == "CommonRsp.RspHead")
                    text.Append(PrintInfo(value, dep + 1).Replace("\n", "").Replace("\t", ""));
                else if (t == "Adapt_IMessage+Adaptor" || IsScriptMessage(value, t))
                    text.Append(PrintInfo(value, dep + 1));
                else if (!t.Contains("Google.Protobuf.Collections.RepeatedField"))
                    text.Append(t);
                else
                    text.Append(t).Append(0);
            }
        }
        text.Append('\n').Append(indent).Append('}');
        return text.ToString();
    }

    // A protobuf message of the scripts' own classes reaches native code as itself, not
    // through a wrapper; without a text form of its own it is dumped as the wrapped one is.
    static bool IsScriptMessage(object value, string t)
    {
        return value is Google.Protobuf.IMessage && t == value.GetType().FullName;
    }
}
