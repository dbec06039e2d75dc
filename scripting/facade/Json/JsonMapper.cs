using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;

namespace Engine
{
    // Typed JSON for script classes: texts into objects of any class (the scripts' own
    // included) by their public fields and properties, objects into JSON texts.
    /// <summary>Typed JSON for script classes: JSON texts into objects of any class (the scripts' own included)
    /// by their public fields and properties, and objects into JSON texts.</summary>
    public static class JsonMapper
    {
        /// <summary>The JSON value of the text, as JsonData.Parse gives it (FormatException for a text that is
        /// not JSON).</summary>
        public static JsonData ToObject(string json) { return JsonData.Parse(json); }
        /// <summary>The text read into a new T, as ToObject(typeof(T), data) does.</summary>
        public static T ToObject<T>(string json) { return (T)ToObject(typeof(T), JsonData.Parse(json)); }
        /// <summary>The text read into a new object of the type, as ToObject(type, data) does.</summary>
        public static object ToObject(Type type, string json) { return ToObject(type, JsonData.Parse(json)); }

        /// <summary>The value as an object of the type: numbers, texts, booleans and enums converted; arrays,
        /// List&lt;T&gt; and Dictionary&lt;K, V&gt; filled element by element; any other class made with its
        /// parameterless constructor, each JSON member stored in the public field or writable property of its name
        /// (members without one are skipped). Null or the JSON null gives null (a default value for a value type); a
        /// value of the wrong kind throws InvalidCastException.</summary>
        public static object ToObject(Type type, JsonData data)
        {
            if (data == null || data.IsNull) return type.IsValueType ? Activator.CreateInstance(type) : null;
            if (type == typeof(JsonData) || type == typeof(object)) return data;
            if (type == typeof(string)) return data.IsString ? (string)data : data.ToJson();
            if (type == typeof(int)) return (int)data;
            if (type == typeof(long)) return (long)data;
            if (type == typeof(float)) return (float)data;
            if (type == typeof(double)) return (double)data;
            if (type == typeof(bool)) return (bool)data;
            if (type == typeof(uint)) return (uint)(long)data;
            if (type == typeof(ulong)) return (ulong)(long)data;
            if (type == typeof(short)) return (short)(int)data;
            if (type == typeof(byte)) return (byte)(int)data;
            if (type.IsEnum) return Enum.ToObject(type, (long)data);
            if (type.IsArray)
            {
                Type element = type.GetElementType();
                Array array = Array.CreateInstance(element, data.Count);
                for (int i = 0; i < data.Count; i++) array.SetValue(ToObject(element, data[i]), i);
                return array;
            }
            if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(List<>))
            {
                Type element = type.GetGenericArguments()[0];
                var list = (IList)Activator.CreateInstance(type);
                for (int i = 0; i < data.Count; i++) list.Add(ToObject(element, data[i]));
                return list;
            }
            if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(Dictionary<,>))
            {
                Type[] arguments = type.GetGenericArguments();
                var dictionary = (IDictionary)Activator.CreateInstance(type);
                foreach (string key in data.Keys)
                {
                    object typedKey = arguments[0] == typeof(string) ? (object)key : Convert.ChangeType(key, arguments[0]);
                    dictionary[typedKey] = ToObject(arguments[1], data[key]);
                }
                return dictionary;
            }
            object instance = Activator.CreateInstance(type);
            foreach (string key in data.Keys)
            {
                FieldInfo field = type.GetField(key, BindingFlags.Public | BindingFlags.Instance);
                if (field != null)
                {
                    field.SetValue(instance, ToObject(field.FieldType, data[key]));
                    continue;
                }
                PropertyInfo property = type.GetProperty(key, BindingFlags.Public | BindingFlags.Instance);
                if (property != null && property.CanWrite && property.GetIndexParameters().Length == 0)
                    property.SetValue(instance, ToObject(property.PropertyType, data[key]), null);
            }
            return instance;
        }

        /// <summary>The object as compact JSON text, by the mapping ToData uses.</summary>
        public static string ToJson(object value) { return ToData(value).ToJson(); }

        // The object's JSON data by the ordinary mapping: public properties (not indexers),
        // then public fields, every value written.
        /// <summary>The object as JSON: numbers, texts and booleans as themselves (a float as its text), enums as
        /// numbers, dictionaries as objects (keys texts or ints), other collections as arrays, any other object as
        /// its public properties (not indexers) and then public fields. Nesting beyond 100 levels throws
        /// JsonException.</summary>
        public static JsonData ToData(object value) { return Write(value, 0, false); }

        // The JSON text without empty values: members that are none, zero, false, empty texts
        // or empty collections leave no trace (inside collections everything is written).
        /// <summary>As ToJson, but members that are null, zero, false, empty texts or empty collections are left
        /// out (inside collections everything is written); an empty text when nothing is left.</summary>
        public static string ToJsonNotEmpty(object value)
        {
            JsonData data = Write(value, 0, true);
            return data == null ? "" : data.ToJson();
        }

        const int MaxDepth = 100;

        static JsonData Write(object value, int depth, bool skipEmpty)
        {
            if (depth > MaxDepth)
                throw new JsonException(string.Format("Max allowed object depth reached while trying to export from type {0}",
                                                      value == null ? "null" : value.GetType().ToString()));
            if (value == null) return null;
            if (value is JsonData) return (JsonData)value;
            if (value is float)
            {
                float f = (float)value;
                return skipEmpty && f == 0f ? null : (JsonData)f.ToString();
            }
            if (value is string)
            {
                string s = (string)value;
                return skipEmpty && s.Length == 0 ? null : (JsonData)s;
            }
            if (value is double)
            {
                double d = (double)value;
                return skipEmpty && d == 0.0 ? null : (JsonData)d;
            }
            if (value is int)
            {
                int i = (int)value;
                return skipEmpty && i == 0 ? null : (JsonData)i;
            }
            if (value is bool)
            {
                bool b = (bool)value;
                return skipEmpty && !b ? null : (JsonData)b;
            }
            if (value is long)
            {
                long l = (long)value;
                return skipEmpty && l == 0 ? null : (JsonData)l;
            }
            if (value is Enum)
            {
                Type underlying = Enum.GetUnderlyingType(value.GetType());
                if (underlying == typeof(long) || underlying == typeof(ulong) || underlying == typeof(uint))
                {
                    ulong wide = Convert.ToUInt64(value);
                    return skipEmpty && wide == 0 ? null : (JsonData)(long)wide;
                }
                int number = Convert.ToInt32(value);
                return skipEmpty && number == 0 ? null : (JsonData)number;
            }
            // The other numbers have exporters of their own: never left out.
            if (value is uint || value is short || value is ushort || value is byte || value is sbyte)
                return (JsonData)Convert.ToInt64(value);
            if (value is ulong) return (JsonData)(long)(ulong)value;
            if (value is IDictionary)
            {
                var dictionary = (IDictionary)value;
                if (skipEmpty && dictionary.Count == 0) return null;
                JsonData map = JsonData.NewObject();
                foreach (DictionaryEntry entry in dictionary)
                {
                    string key = entry.Key as string;
                    if (key == null && entry.Key is int) key = ((int)entry.Key).ToString();
                    if (key == null) throw new JsonException("a dictionary key must be a text or an int");
                    map[key] = Ordinary(entry.Value, depth + 1);
                }
                return map;
            }
            if (value is IEnumerable)
            {
                JsonData list = JsonData.NewArray();
                foreach (object item in (IEnumerable)value) list.Add(Ordinary(item, depth + 1));
                return skipEmpty && list.Count == 0 ? null : list;
            }
            JsonData members = JsonData.NewObject();
            Type type = value.GetType();
            foreach (PropertyInfo property in type.GetProperties(BindingFlags.Public | BindingFlags.Instance))
            {
                if (property.GetIndexParameters().Length > 0 && property.Name == "Item") continue;
                if (Skipped(property.Name) || !property.CanRead || property.GetIndexParameters().Length > 0) continue;
                JsonData written = Write(property.GetValue(value, null), depth + 1, skipEmpty);
                if (written != null || !skipEmpty) members[property.Name] = written;
            }
            foreach (FieldInfo field in type.GetFields(BindingFlags.Public | BindingFlags.Instance))
            {
                if (Skipped(field.Name)) continue;
                JsonData written = Write(field.GetValue(value), depth + 1, skipEmpty);
                if (written != null || !skipEmpty) members[field.Name] = written;
            }
            return members;
        }

        // Inside collections nothing is left out.
        static JsonData Ordinary(object value, int depth) { return Write(value, depth, false); }

        static bool Skipped(string name) { return name == "Parser" || name.Contains("FieldNumber"); }
    }

    /// <summary>Thrown when an object cannot be written as JSON: nested too deep, or a dictionary key that is
    /// neither a text nor an int.</summary>
    public class JsonException : Exception
    {
        /// <summary>The exception with the message.</summary>
        public JsonException(string message) : base(message) { }
    }
}
