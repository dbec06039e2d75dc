using System.Collections.Generic;

namespace kyFramework
{
    // A list of rows, each row a list or null. Reads and writes with a bad row index do
    // nothing or give the default; only removing a row and the element index of
    // removeAt(i, j) are checked.
    /// <summary>A list of rows, each row a list or null. Reads and writes at a missing row do nothing or give the default; only removeAt checks its indexes.</summary>
    public class List2<T>
    {
        /// <summary>The rows themselves.</summary>
        public List<List<T>> list;

        public List2() { list = new List<List<T>>(); }

        /// <summary>The number of rows.</summary>
        public int Count { get { return list.Count; } }

        /// <summary>Row i, or null when there is no such row.</summary>
        public List<T> get(int i) { return HasRow(i) ? list[i] : null; }

        /// <summary>Element j of row i, or the default of T when either is missing.</summary>
        public T get(int i, int j)
        {
            List<T> row = get(i);
            if (row == null || j < 0 || j >= row.Count) return default(T);
            return row[j];
        }

        // A null row becomes an empty list first.
        /// <summary>Appends the element to row i (a null row becomes a list first); nothing when there is no row i.</summary>
        public void add(T _t, int i)
        {
            if (!HasRow(i)) return;
            if (list[i] == null) list[i] = new List<T>();
            list[i].Add(_t);
        }

        // Unlike add(_t, i), a null row stays null.
        /// <summary>Appends the elements to row i; nothing when the row is missing or null.</summary>
        public void addRange(List<T> _list, int i)
        {
            List<T> row = get(i);
            if (row != null) row.AddRange(_list);
        }

        /// <summary>Appends a row (null allowed).</summary>
        public void add(List<T> _list) { list.Add(_list); }

        /// <summary>Removes the element's first occurrence from row i, when the row exists.</summary>
        public void remove(T _t, int i)
        {
            List<T> row = get(i);
            if (row != null) row.Remove(_t);
        }

        /// <summary>Removes row i; a bad index throws ArgumentOutOfRangeException.</summary>
        public void removeAt(int i) { list.RemoveAt(i); }

        /// <summary>Removes element j of row i when the row exists; a bad j throws ArgumentOutOfRangeException.</summary>
        public void removeAt(int i, int j)
        {
            List<T> row = get(i);
            if (row != null) row.RemoveAt(j);
        }

        bool HasRow(int i) { return i >= 0 && i < list.Count; }
    }

    /// <summary>Makes row lists.</summary>
    public class Util_List
    {
        /// <summary>A new, empty List2.</summary>
        public List2<T> newList2<T>() { return new List2<T>(); }
    }
}

/// <summary>Small list and jagged-array helpers.</summary>
public static class Util_Array
{
    // The last element, removed; the default of T for an empty list.
    /// <summary>Removes and returns the last element; the default of T for an empty list.</summary>
    public static T Pop<T>(List<T> _list)
    {
        int last = _list.Count - 1;
        if (last < 0) return default(T);
        T value = _list[last];
        _list.RemoveAt(last);
        return value;
    }

    /// <summary>A new list holding the array's elements.</summary>
    public static List<T> arrayToList<T>(T[] _array) { return new List<T>(_array); }

    // x rows of y default elements; a negative size raises the overflow error.
    /// <summary>x rows of y default elements; a negative size throws OverflowException.</summary>
    public static T[][] newArray2<T>(int x, int y)
    {
        T[][] rows = new T[x][];
        for (int i = 0; i < x; i++) rows[i] = new T[y];
        return rows;
    }

    // The x by y corner of _copy, which must be at least that large.
    /// <summary>A copy of the x by y corner of _copy, which must be at least that large (else IndexOutOfRangeException).</summary>
    public static T[][] copyArray2<T>(T[][] _copy, int x, int y)
    {
        T[][] rows = newArray2<T>(x, y);
        for (int i = 0; i < x; i++)
            for (int j = 0; j < y; j++) rows[i][j] = _copy[i][j];
        return rows;
    }
}

/// <summary>Small dictionary helpers.</summary>
public static class Util_Dict
{
    // Sets the key's value, adding the entry when the key is new.
    /// <summary>Sets the key's value, adding the entry when the key is new.</summary>
    public static void Add<J, K>(Dictionary<J, K> dict, J j, K k)
    {
        if (dict.ContainsKey(j)) dict[j] = k;
        else dict.Add(j, k);
    }

    // Pairwise while both lists last.
    /// <summary>Sets keys and values pairwise, as far as both lists go.</summary>
    public static void Add<J, K>(Dictionary<J, K> dict, List<J> jList, List<K> kList)
    {
        for (int n = 0; n < jList.Count; n++)
            if (n < kList.Count) Add(dict, jList[n], kList[n]);
    }

    /// <summary>The key's value, or the default of K when it is absent.</summary>
    public static K Get<J, K>(Dictionary<J, K> dict, J j)
    {
        K value;
        return dict.TryGetValue(j, out value) ? value : default(K);
    }

    // Keeps the last count keys in the dictionary's order; count 0 or below empties it.
    /// <summary>Keeps only the last count entries in the dictionary's order; 0 or less empties it.</summary>
    public static void LimitCount<J, K>(Dictionary<J, K> dict, int count)
    {
        if (dict.Count <= count) return;
        int drop = dict.Count - count;
        var dropped = new List<J>(drop);
        foreach (J key in dict.Keys)
        {
            if (dropped.Count == drop) break;
            dropped.Add(key);
        }
        foreach (J key in dropped) dict.Remove(key);
    }
}
