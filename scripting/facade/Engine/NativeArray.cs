using System.Runtime.InteropServices;

namespace Engine
{
    // The native side of a NativeArray<T>.
    /// <summary>The native side of a NativeArray&lt;T&gt;; scripts use the NativeArray&lt;T&gt;.</summary>
    public sealed partial class NativeBuffer : global::Engine.NativeValue
    {
    }

    // A fixed-size engine buffer of blittable structs, read and written in place: a write is
    // seen by the job that uses the buffer, and a read sees what the job wrote. Every handle
    // to the buffer shares it. Indexing is checked; any use after Dispose throws.
    /// <summary>A fixed-size engine buffer of structs, read and written in place: a write is seen by the job that
    /// uses the buffer, and a read sees what the job wrote. Every handle to the buffer shares it; any use after
    /// Dispose throws ObjectDisposedException.</summary>
    public sealed class NativeArray<T> where T : struct
    {
        static readonly int s_elementSize = Marshal.SizeOf(typeof(T));

        readonly NativeBuffer m_buffer;

        internal NativeArray(NativeBuffer buffer) { m_buffer = buffer; }

        // The buffer behind a handle; none behind null.
        internal static NativeBuffer BufferOf(NativeArray<T> array) { return array == null ? null : array.m_buffer; }

        /// <summary>True while the buffer exists and has not been disposed.</summary>
        public bool IsCreated { get { return NativeBuffer.IsCreatedBuffer(m_buffer); } }

        /// <summary>How many entries it holds.</summary>
        public int Length { get { return NativeBuffer.LengthOf(m_buffer); } }

        // An entry travels through a copy on the stack: the buffer copies it in or out while it
        // holds its memory, so a Dispose from another thread never frees memory in use here.
        /// <summary>The entry at index, read or written in the buffer itself; an index outside [0, Length) throws
        /// IndexOutOfRangeException.</summary>
        public unsafe T this[int index]
        {
            get
            {
                byte* entry = stackalloc byte[s_elementSize];
                NativeBuffer.ReadEntry(m_buffer, index, s_elementSize, (System.IntPtr)entry);
                return (T)Marshal.PtrToStructure((System.IntPtr)entry, typeof(T));
            }
            set
            {
                byte* entry = stackalloc byte[s_elementSize];
                Marshal.StructureToPtr(value, (System.IntPtr)entry, false);
                NativeBuffer.WriteEntry(m_buffer, index, s_elementSize, (System.IntPtr)entry);
            }
        }

        // A script array of the entries as they are now.
        /// <summary>A new script array of the entries as they are now.</summary>
        public T[] ToArray()
        {
            var items = new T[Length];
            for (int i = 0; i < items.Length; i++) items[i] = this[i];
            return items;
        }

        // Overwrites every entry; the lengths must match.
        /// <summary>Overwrites every entry with the array's; throws ArgumentNullException for null and
        /// ArgumentException when the lengths differ.</summary>
        public void CopyFrom(T[] items)
        {
            if (items == null) throw new System.ArgumentNullException("array");
            if (items.Length != Length)
                throw new System.ArgumentException("The source and the buffer differ in length: " + items.Length + " and " + Length + ".");
            for (int i = 0; i < items.Length; i++) this[i] = items[i];
        }

        /// <summary>Frees the buffer for every handle to it; any later use throws ObjectDisposedException.</summary>
        public void Dispose() { NativeBuffer.DisposeBuffer(m_buffer); }
    }
}
