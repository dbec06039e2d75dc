// The base of every script object that stands for an engine object. m_link is the native
// side's record of the pair (set by the engine, never by scripts). An object whose engine
// object was destroyed compares equal to null, as if absent.
namespace Engine
{
    public partial class Object
    {
        internal global::System.IntPtr m_link;

        /// <summary>True when both are the same object, or both count as null: a destroyed engine object equals
        /// null.</summary>
        public static bool operator ==(Object a, Object b)
        {
            bool aNull = (object)a == null;
            bool bNull = (object)b == null;
            if (aNull && bNull) return true;
            if (bNull) return !IsNativeAlive(a);
            if (aNull) return !IsNativeAlive(b);
            return global::System.Object.ReferenceEquals(a, b);
        }

        /// <summary>The opposite of ==.</summary>
        public static bool operator !=(Object a, Object b) { return !(a == b); }

        /// <summary>True when the object is not null and its engine object is not destroyed.</summary>
        public static implicit operator bool(Object o) { return (object)o != null && IsNativeAlive(o); }

        public override bool Equals(object other)
        {
            if (other == null) return !IsNativeAlive(this);
            return global::System.Object.ReferenceEquals(this, other);
        }

        public override int GetHashCode() { return base.GetHashCode(); }

        public override string ToString()
        {
            if (!IsNativeAlive(this)) return "null";
            return name + " (" + GetType().FullName + ")";
        }
    }
}
