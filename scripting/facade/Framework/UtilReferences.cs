using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;

// The reference-clearing helpers of Util, over reflection on the scripts' own objects.
public static partial class Util
{
    // Clears reference fields down to `count` levels; through a field named "appdomain" or
    // "domain" only the reference itself is cleared.
    /// <summary>Sets the object's reference fields (class-typed, not texts) to null, and those of the objects they held, down to count levels; an object reached through a field named "appdomain" or "domain" loses only that reference. Nothing for null or count 0 or less.</summary>
    public static void ClearReferences(object obj, int count)
    {
        if (obj == null || count <= 0) return;
        foreach (FieldInfo field in QualifyingFields(obj))
        {
            object value = field.GetValue(obj);
            field.SetValue(obj, null);
            if (!IsDomainField(field)) ClearReferences(value, count - 1);
        }
    }

    // The same without a depth limit. Every field is cleared before the object it pointed to
    // is visited, so each reference is followed once; the walk keeps its own stack.
    /// <summary>ClearReferences without a depth limit: every object reachable through reference fields is cleared, with the same exceptions.</summary>
    public static void ClearReferences(object obj)
    {
        var pending = new Stack<object>();
        pending.Push(obj);
        while (pending.Count > 0)
        {
            object current = pending.Pop();
            if (current == null) continue;
            var next = new List<object>();
            foreach (FieldInfo field in QualifyingFields(current))
            {
                object value = field.GetValue(current);
                field.SetValue(current, null);
                if (!IsDomainField(field)) next.Add(value);
            }
            // Visited in field order.
            for (int i = next.Count - 1; i >= 0; i--) pending.Push(next[i]);
        }
    }

    // Clears the fields named "appdomain" and "domain", nothing else.
    /// <summary>Sets the object's reference fields named "appdomain" or "domain" to null, nothing else.</summary>
    public static void ClearDomain(object obj)
    {
        if (obj == null) return;
        foreach (FieldInfo field in QualifyingFields(obj))
            if (IsDomainField(field)) field.SetValue(obj, null);
    }

    // A list's elements or a dictionary's values, one level deep; false for anything else.
    /// <summary>Clears the reference fields of a list's elements or a dictionary's values (not its keys), one level deep, and returns true; false for null or anything else.</summary>
    public static bool ClearListReferences(object obj)
    {
        if (obj == null) return false;
        var dictionary = obj as IDictionary;
        if (dictionary != null)
        {
            foreach (object value in dictionary.Values) ClearReferences(value, 1);
            return true;
        }
        var list = obj as IList;
        if (list != null)
        {
            foreach (object element in list) ClearReferences(element, 1);
            return true;
        }
        return false;
    }

    static bool IsDomainField(FieldInfo field) { return field.Name == "appdomain" || field.Name == "domain"; }

    // The instance fields of the runtime type (every access) and the non-private ones it
    // inherits, whose declared type is a class other than the text type. Objects that are not
    // of a class type, or whose type is named "Pointer", have none.
    static IEnumerable<FieldInfo> QualifyingFields(object obj)
    {
        Type type = obj.GetType();
        if (!type.IsClass || type.Name == "Pointer") yield break;
        const BindingFlags flags = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.DeclaredOnly;
        for (Type declaring = type; declaring != null; declaring = declaring.BaseType)
            foreach (FieldInfo field in declaring.GetFields(flags))
            {
                if (declaring != type && field.IsPrivate) continue;
                Type fieldType = field.FieldType;
                if (fieldType.IsClass && fieldType != typeof(string)) yield return field;
            }
    }
}
