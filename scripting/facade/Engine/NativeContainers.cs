using System.Collections;
using System.Collections.Generic;

namespace Engine
{
    // The native side of a NativeList<T> or NativeDictionary<TKey, TValue>. One script
    // object per native container; it keeps the one wrapper scripts see.
    /// <summary>The native side of a NativeList&lt;T&gt; or NativeDictionary&lt;TKey, TValue&gt;; scripts use
    /// those.</summary>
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
    /// <summary>A list that native code owns, as a script holds it: every read and change goes to that list, so
    /// each side sees the other's changes at once. One list is always one script object; once its owner is destroyed,
    /// any use throws MissingReferenceException.</summary>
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

        /// <summary>How many elements the native list holds now.</summary>
        public int Count { get { return NativeContainer.CountOf(m_native); } }
        /// <summary>False: scripts may change it.</summary>
        public bool IsReadOnly { get { return false; } }

        /// <summary>The element at index in the native list; an index outside [0, Count) throws
        /// ArgumentOutOfRangeException.</summary>
        public T this[int index]
        {
            get { return m_from(NativeContainer.ItemAt(m_native, index)); }
            set { NativeContainer.SetItemAt(m_native, index, m_to(value)); }
        }

        /// <summary>Appends the item to the native list.</summary>
        public void Add(T item) { NativeContainer.InsertAt(m_native, Count, m_to(item)); }
        /// <summary>Inserts the item at index (0 to Count); another index throws
        /// ArgumentOutOfRangeException.</summary>
        public void Insert(int index, T item) { NativeContainer.InsertAt(m_native, index, m_to(item)); }
        /// <summary>Removes the element at index; an index outside [0, Count) throws
        /// ArgumentOutOfRangeException.</summary>
        public void RemoveAt(int index) { NativeContainer.RemoveItemAt(m_native, index); }
        /// <summary>Removes every element.</summary>
        public void Clear() { NativeContainer.ClearAll(m_native); }

        /// <summary>The index of the first element equal to the item, or -1.</summary>
        public int IndexOf(T item)
        {
            var comparer = EqualityComparer<T>.Default;
            int count = Count;
            for (int i = 0; i < count; i++)
                if (comparer.Equals(this[i], item)) return i;
            return -1;
        }

        /// <summary>True when an element equals the item.</summary>
        public bool Contains(T item) { return IndexOf(item) >= 0; }

        /// <summary>Removes the first element equal to the item; false when there is none.</summary>
        public bool Remove(T item)
        {
            int index = IndexOf(item);
            if (index < 0) return false;
            RemoveAt(index);
            return true;
        }

        /// <summary>Copies the elements into array from arrayIndex; throws ArgumentNullException for null,
        /// ArgumentOutOfRangeException when they do not fit.</summary>
        public void CopyTo(T[] array, int arrayIndex)
        {
            if (array == null) throw new global::System.ArgumentNullException("array");
            int count = Count;
            if (arrayIndex < 0 || arrayIndex > array.Length - count)
                throw new global::System.ArgumentOutOfRangeException("arrayIndex");
            for (int i = 0; i < count; i++) array[arrayIndex + i] = this[i];
        }

        /// <summary>A new script array of the elements as they are now.</summary>
        public T[] ToArray()
        {
            var items = new T[Count];
            CopyTo(items, 0);
            return items;
        }

        // A change of the count during enumeration ends it with InvalidOperationException,
        // as a list's enumerator does.
        /// <summary>Walks the elements in order, reading each from the native list; a change of Count on the way
        /// throws InvalidOperationException.</summary>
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
    /// <summary>A table that native code owns, as a script holds it, in the table's own order: every read and
    /// change goes to that table. One table is always one script object; once its owner is destroyed, any use throws
    /// MissingReferenceException. A null key throws ArgumentNullException.</summary>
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

        /// <summary>How many entries the native table holds now.</summary>
        public int Count { get { return NativeContainer.CountOf(m_native); } }
        /// <summary>False: scripts may change it.</summary>
        public bool IsReadOnly { get { return false; } }

        /// <summary>The value under the key (a missing key throws KeyNotFoundException); assigning adds the entry
        /// or replaces its value.</summary>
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

        /// <summary>True, with the value, when the key is there; false with the default value when not.</summary>
        public bool TryGetValue(TKey key, out TValue value)
        {
            object[] found = NativeContainer.LookUp(m_native, KeyOf(key));
            value = found == null ? default(TValue) : m_from(found[0]);
            return found != null;
        }

        /// <summary>True when the key is there.</summary>
        public bool ContainsKey(TKey key) { return NativeContainer.LookUp(m_native, KeyOf(key)) != null; }
        /// <summary>Adds the entry; a key already there throws ArgumentException.</summary>
        public void Add(TKey key, TValue value) { NativeContainer.SetValue(m_native, KeyOf(key), m_to(value), true); }
        /// <summary>Removes the key's entry; false when the key is not there.</summary>
        public bool Remove(TKey key) { return NativeContainer.RemoveKey(m_native, KeyOf(key)); }
        /// <summary>Removes every entry.</summary>
        public void Clear() { NativeContainer.ClearAll(m_native); }

        // The keys and values as they are now, in enumeration order.
        /// <summary>A new list of the keys as they are now, in the table's order.</summary>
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

        /// <summary>A new list of the values as they are now, in the table's order.</summary>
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

        /// <summary>Adds the entry; a key already there throws ArgumentException.</summary>
        public void Add(KeyValuePair<TKey, TValue> item) { Add(item.Key, item.Value); }

        /// <summary>True when the key is there with an equal value.</summary>
        public bool Contains(KeyValuePair<TKey, TValue> item)
        {
            TValue value;
            return TryGetValue(item.Key, out value) && EqualityComparer<TValue>.Default.Equals(value, item.Value);
        }

        /// <summary>Removes the entry when the key is there with an equal value; false otherwise.</summary>
        public bool Remove(KeyValuePair<TKey, TValue> item) { return Contains(item) && Remove(item.Key); }

        /// <summary>Copies the entries into array from arrayIndex; throws ArgumentNullException for null,
        /// ArgumentOutOfRangeException when they do not fit.</summary>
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
        /// <summary>Walks the entries as they were when the walk began.</summary>
        public IEnumerator<KeyValuePair<TKey, TValue>> GetEnumerator() { return Entries().GetEnumerator(); }

        IEnumerator IEnumerable.GetEnumerator() { return GetEnumerator(); }
    }
}
