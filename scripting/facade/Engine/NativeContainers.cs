using System.Collections;
using System.Collections.Generic;

namespace Engine
{
    // The native side of a NativeList<T> or NativeDictionary<TKey, TValue>. One script
    // object per native container; it keeps the one wrapper scripts see.
    public sealed partial class NativeContainer : global::Engine.NativeValue
    {
        internal object m_wrapper;

        NativeContainer() { }
    }

    // How elements of a native container become the script's type: delegates native code
    // made are wrapped as delegates of T; other elements are cast.
    static class NativeElement<T>
    {
        static readonly bool s_delegate = typeof(global::System.Delegate).IsAssignableFrom(typeof(T));

        internal static T From(object item)
        {
            if (s_delegate) return (T)NativeFunction.AsDelegate(item, typeof(T));
            return (T)item;
        }
    }

    // A native list as a script holds it: every read and change goes to the list native code
    // uses, so each side sees the other's changes at once.
    public sealed class NativeList<T> : IList<T>, IReadOnlyList<T>
    {
        readonly NativeContainer m_native;
        readonly global::System.Func<object, T> m_from;
        readonly global::System.Func<T, object> m_to;

        NativeList(NativeContainer native, global::System.Func<object, T> from, global::System.Func<T, object> to)
        {
            m_native = native;
            m_from = from ?? NativeElement<T>.From;
            m_to = to ?? (item => item);
        }

        // The one wrapper of a native list; null for none. Elements may cross in a form of
        // their own, turned into T and back by `from` and `to`.
        internal static NativeList<T> Of(NativeContainer native, global::System.Func<object, T> from = null,
                                         global::System.Func<T, object> to = null)
        {
            if (native == null) return null;
            var list = native.m_wrapper as NativeList<T>;
            if (list == null) native.m_wrapper = list = new NativeList<T>(native, from, to);
            return list;
        }

        public int Count { get { return NativeContainer.CountOf(m_native); } }
        public bool IsReadOnly { get { return false; } }

        public T this[int index]
        {
            get { return m_from(NativeContainer.ItemAt(m_native, index)); }
            set { NativeContainer.SetItemAt(m_native, index, m_to(value)); }
        }

        public void Add(T item) { NativeContainer.InsertAt(m_native, Count, m_to(item)); }
        public void Insert(int index, T item) { NativeContainer.InsertAt(m_native, index, m_to(item)); }
        public void RemoveAt(int index) { NativeContainer.RemoveItemAt(m_native, index); }
        public void Clear() { NativeContainer.ClearAll(m_native); }

        public int IndexOf(T item)
        {
            var comparer = EqualityComparer<T>.Default;
            int count = Count;
            for (int i = 0; i < count; i++)
                if (comparer.Equals(this[i], item)) return i;
            return -1;
        }

        public bool Contains(T item) { return IndexOf(item) >= 0; }

        public bool Remove(T item)
        {
            int index = IndexOf(item);
            if (index < 0) return false;
            RemoveAt(index);
            return true;
        }

        public void CopyTo(T[] array, int arrayIndex)
        {
            if (array == null) throw new global::System.ArgumentNullException("array");
            int count = Count;
            if (arrayIndex < 0 || arrayIndex > array.Length - count)
                throw new global::System.ArgumentOutOfRangeException("arrayIndex");
            for (int i = 0; i < count; i++) array[arrayIndex + i] = this[i];
        }

        public T[] ToArray()
        {
            var items = new T[Count];
            CopyTo(items, 0);
            return items;
        }

        // A change of the count during enumeration ends it with InvalidOperationException,
        // as a list's enumerator does.
        public IEnumerator<T> GetEnumerator()
        {
            int count = Count;
            for (int i = 0; i < count; i++)
            {
                if (Count != count)
                    throw new global::System.InvalidOperationException("Collection was modified; enumeration operation may not execute.");
                yield return this[i];
            }
        }

        IEnumerator IEnumerable.GetEnumerator() { return GetEnumerator(); }
    }

    // A native dictionary as a script holds it, in the dictionary's own slot order.
    public sealed class NativeDictionary<TKey, TValue> : IDictionary<TKey, TValue>, IReadOnlyDictionary<TKey, TValue>
    {
        readonly NativeContainer m_native;
        readonly global::System.Func<object, TValue> m_from;
        readonly global::System.Func<TValue, object> m_to;

        NativeDictionary(NativeContainer native, global::System.Func<object, TValue> from,
                         global::System.Func<TValue, object> to)
        {
            m_native = native;
            m_from = from ?? NativeElement<TValue>.From;
            m_to = to ?? (value => value);
        }

        // The one wrapper of a native dictionary; null for none. Values may cross in a form
        // of their own, turned into TValue and back by `from` and `to`.
        internal static NativeDictionary<TKey, TValue> Of(NativeContainer native,
                                                          global::System.Func<object, TValue> from = null,
                                                          global::System.Func<TValue, object> to = null)
        {
            if (native == null) return null;
            var dictionary = native.m_wrapper as NativeDictionary<TKey, TValue>;
            if (dictionary == null) native.m_wrapper = dictionary = new NativeDictionary<TKey, TValue>(native, from, to);
            return dictionary;
        }

        static object KeyOf(TKey key)
        {
            if (key == null) throw new global::System.ArgumentNullException("key");
            return key;
        }

        public int Count { get { return NativeContainer.CountOf(m_native); } }
        public bool IsReadOnly { get { return false; } }

        public TValue this[TKey key]
        {
            get
            {
                TValue value;
                if (!TryGetValue(key, out value))
                    throw new KeyNotFoundException("The given key was not present in the dictionary.");
                return value;
            }
            set { NativeContainer.SetValue(m_native, KeyOf(key), m_to(value), false); }
        }

        public bool TryGetValue(TKey key, out TValue value)
        {
            object[] found = NativeContainer.LookUp(m_native, KeyOf(key));
            value = found == null ? default(TValue) : m_from(found[0]);
            return found != null;
        }

        public bool ContainsKey(TKey key) { return NativeContainer.LookUp(m_native, KeyOf(key)) != null; }
        public void Add(TKey key, TValue value) { NativeContainer.SetValue(m_native, KeyOf(key), m_to(value), true); }
        public bool Remove(TKey key) { return NativeContainer.RemoveKey(m_native, KeyOf(key)); }
        public void Clear() { NativeContainer.ClearAll(m_native); }

        // The keys and values as they are now, in enumeration order.
        public List<TKey> Keys
        {
            get
            {
                object[] keys = NativeContainer.KeysOf(m_native);
                var list = new List<TKey>(keys.Length);
                foreach (object key in keys) list.Add((TKey)key);
                return list;
            }
        }

        public List<TValue> Values
        {
            get
            {
                object[] values = NativeContainer.ValuesOf(m_native);
                var list = new List<TValue>(values.Length);
                foreach (object value in values) list.Add(m_from(value));
                return list;
            }
        }

        ICollection<TKey> IDictionary<TKey, TValue>.Keys { get { return Keys; } }
        ICollection<TValue> IDictionary<TKey, TValue>.Values { get { return Values; } }
        IEnumerable<TKey> IReadOnlyDictionary<TKey, TValue>.Keys { get { return Keys; } }
        IEnumerable<TValue> IReadOnlyDictionary<TKey, TValue>.Values { get { return Values; } }

        public void Add(KeyValuePair<TKey, TValue> item) { Add(item.Key, item.Value); }

        public bool Contains(KeyValuePair<TKey, TValue> item)
        {
            TValue value;
            return TryGetValue(item.Key, out value) && EqualityComparer<TValue>.Default.Equals(value, item.Value);
        }

        public bool Remove(KeyValuePair<TKey, TValue> item) { return Contains(item) && Remove(item.Key); }

        public void CopyTo(KeyValuePair<TKey, TValue>[] array, int arrayIndex)
        {
            if (array == null) throw new global::System.ArgumentNullException("array");
            List<KeyValuePair<TKey, TValue>> entries = Entries();
            if (arrayIndex < 0 || arrayIndex > array.Length - entries.Count)
                throw new global::System.ArgumentOutOfRangeException("arrayIndex");
            entries.CopyTo(array, arrayIndex);
        }

        List<KeyValuePair<TKey, TValue>> Entries()
        {
            List<TKey> keys = Keys;
            List<TValue> values = Values;
            var entries = new List<KeyValuePair<TKey, TValue>>(keys.Count);
            for (int i = 0; i < keys.Count && i < values.Count; i++)
                entries.Add(new KeyValuePair<TKey, TValue>(keys[i], values[i]));
            return entries;
        }

        // The entries as they were when the enumeration began.
        public IEnumerator<KeyValuePair<TKey, TValue>> GetEnumerator() { return Entries().GetEnumerator(); }

        IEnumerator IEnumerable.GetEnumerator() { return GetEnumerator(); }
    }
}
