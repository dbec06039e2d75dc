using System.Collections.Generic;

namespace kyFramework
{
    // A list of rows, each row a list or null. Reads and writes with a bad row index do
    // nothing or give the default; only removing a row and the element index of
    // removeAt(i, j) are checked.
    public class List2<T>
    {
        public List<List<T>> list;

        public List2() { list = new List<List<T>>(); }

        public int Count { get { return list.Count; } }

        public List<T> get(int i) { return HasRow(i) ? list[i] : null; }

        public T get(int i, int j)
        {
            List<T> row = get(i);
            if (row == null || j < 0 || j >= row.Count) return default(T);
            return row[j];
        }

        // A null row becomes an empty list first.
        public void add(T _t, int i)
        {
            if (!HasRow(i)) return;
            if (list[i] == null) list[i] = new List<T>();
            list[i].Add(_t);
        }

        // Unlike add(_t, i), a null row stays null.
        public void addRange(List<T> _list, int i)
        {
            List<T> row = get(i);
            if (row != null) row.AddRange(_list);
        }

        public void add(List<T> _list) { list.Add(_list); }

        public void remove(T _t, int i)
        {
            List<T> row = get(i);
            if (row != null) row.Remove(_t);
        }

        public void removeAt(int i) { list.RemoveAt(i); }

        public void removeAt(int i, int j)
        {
            List<T> row = get(i);
            if (row != null) row.RemoveAt(j);
        }

        bool HasRow(int i) { return i >= 0 && i < list.Count; }
    }

    public class Util_List
    {
        public List2<T> newList2<T>() { return new List2<T>(); }
    }
}

public static class Util_Array
{
    // The last element, removed; the default of T for an empty list.
    public static T Pop<T>(List<T> _list)
    {
        int last = _list.Count - 1;
        if (last < 0) return default(T);
        T value = _list[last];
        _list.RemoveAt(last);
        return value;
    }

    public static List<T> arrayToList<T>(T[] _array) { return new List<T>(_array); }

    // x rows of y default elements; a negative size raises the overflow error.
    public static T[][] newArray2<T>(int x, int y)
    {
        T[][] rows = new T[x][];
        for (int i = 0; i < x; i++) rows[i] = new T[y];
        return rows;
    }

    // The x by y corner of _copy, which must be at least that large.
    public static T[][] copyArray2<T>(T[][] _copy, int x, int y)
    {
        T[][] rows = newArray2<T>(x, y);
        for (int i = 0; i < x; i++)
            for (int j = 0; j < y; j++) rows[i][j] = _copy[i][j];
        return rows;
    }
}

public static class Util_Dict
{
    // Sets the key's value, adding the entry when the key is new.
    public static void Add<J, K>(Dictionary<J, K> dict, J j, K k)
    {
        if (dict.ContainsKey(j)) dict[j] = k;
        else dict.Add(j, k);
    }

    // Pairwise while both lists last.
    public static void Add<J, K>(Dictionary<J, K> dict, List<J> jList, List<K> kList)
    {
        for (int n = 0; n < jList.Count; n++)
            if (n < kList.Count) Add(dict, jList[n], kList[n]);
    }

    public static K Get<J, K>(Dictionary<J, K> dict, J j)
    {
        K value;
        return dict.TryGetValue(j, out value) ? value : default(K);
    }

    // Keeps the last count keys in the dictionary's order; count 0 or below empties it.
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
