using System.Runtime.InteropServices;

namespace Engine
{
    // The same layout as the engine's quaternion (x, y, z, w). The product and the
    // comparisons run here, in the engine's float operations and order; rotations of vectors
    // and Euler angles call the engine.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Quaternion
    {
        /// <summary>The x component (the vector part, with y and z); not an angle.</summary>
        public float x;
        /// <summary>The y component; not an angle.</summary>
        public float y;
        /// <summary>The z component; not an angle.</summary>
        public float z;
        /// <summary>The w component (the scalar part); not an angle.</summary>
        public float w;

        /// <summary>A quaternion of the given components, taken as they are (not normalised).</summary>
        public Quaternion(float x, float y, float z, float w) { this.x = x; this.y = y; this.z = z; this.w = w; }

        /// <summary>The rotation that turns nothing: (0, 0, 0, 1).</summary>
        public static Quaternion identity { get { return new Quaternion(0f, 0f, 0f, 1f); } }

        /// <summary>Sets all four components, taken as they are.</summary>
        public void Set(float newX, float newY, float newZ, float newW) { x = newX; y = newY; z = newZ; w = newW; }

        /// <summary>The combined rotation: rotates by b first, then by a.</summary>
        public static Quaternion operator *(Quaternion a, Quaternion b)
        {
            return new Quaternion(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                                  a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                                  a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                                  a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
        }
        /// <summary>The point (or direction) rotated by the rotation.</summary>
        public static Vector3 operator *(Quaternion rotation, Vector3 point) { return Rotate(rotation, point); }
        /// <summary>True when the rotations are nearly equal: their dot product is above 0.999999 (so q and -q,
        /// the same rotation, are not ==).</summary>
        public static bool operator ==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f; }
        /// <summary>The opposite of ==.</summary>
        public static bool operator !=(Quaternion a, Quaternion b) { return !(a == b); }

        /// <summary>The dot product of the four components.</summary>
        public static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

        /// <summary>True when every component is exactly equal (== compares approximately).</summary>
        public bool Equals(Quaternion other) { return x == other.x && y == other.y && z == other.z && w == other.w; }
        public override bool Equals(object other) { return other is Quaternion && Equals((Quaternion)other); }
        public override int GetHashCode()
        {
            return x.GetHashCode() ^ (y.GetHashCode() << 2) ^ (z.GetHashCode() >> 2) ^ (w.GetHashCode() >> 1);
        }
    }
}
