using System.Runtime.InteropServices;

namespace Engine
{
    // The same layout as the engine's 3D vector. Arithmetic runs here, in the same float
    // operations and order as the engine's; the rest calls the engine.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Vector3
    {
        /// <summary>The x component.</summary>
        public float x;
        /// <summary>The y component.</summary>
        public float y;
        /// <summary>The z component.</summary>
        public float z;

        /// <summary>A vector of the given components.</summary>
        public Vector3(float x, float y, float z) { this.x = x; this.y = y; this.z = z; }
        /// <summary>A vector of the given components with z = 0.</summary>
        public Vector3(float x, float y) { this.x = x; this.y = y; z = 0f; }

        /// <summary>(0, 0, 0).</summary>
        public static Vector3 zero { get { return new Vector3(0f, 0f, 0f); } }
        /// <summary>(1, 1, 1).</summary>
        public static Vector3 one { get { return new Vector3(1f, 1f, 1f); } }
        /// <summary>(0, 1, 0).</summary>
        public static Vector3 up { get { return new Vector3(0f, 1f, 0f); } }
        /// <summary>(0, -1, 0).</summary>
        public static Vector3 down { get { return new Vector3(0f, -1f, 0f); } }
        /// <summary>(-1, 0, 0).</summary>
        public static Vector3 left { get { return new Vector3(-1f, 0f, 0f); } }
        /// <summary>(1, 0, 0).</summary>
        public static Vector3 right { get { return new Vector3(1f, 0f, 0f); } }
        /// <summary>(0, 0, 1).</summary>
        public static Vector3 forward { get { return new Vector3(0f, 0f, 1f); } }
        /// <summary>(0, 0, -1).</summary>
        public static Vector3 back { get { return new Vector3(0f, 0f, -1f); } }

        /// <summary>Component 0 (x), 1 (y) or 2 (z); any other index throws IndexOutOfRangeException.</summary>
        public float this[int index]
        {
            get
            {
                switch (index)
                {
                    case 0: return x;
                    case 1: return y;
                    case 2: return z;
                    default: throw new global::System.IndexOutOfRangeException("Invalid Vector3 index!");
                }
            }
            set
            {
                switch (index)
                {
                    case 0: x = value; break;
                    case 1: y = value; break;
                    case 2: z = value; break;
                    default: throw new global::System.IndexOutOfRangeException("Invalid Vector3 index!");
                }
            }
        }

        /// <summary>Sets all three components.</summary>
        public void Set(float newX, float newY, float newZ) { x = newX; y = newY; z = newZ; }

        /// <summary>The squared length: cheaper than magnitude for comparing lengths.</summary>
        public float sqrMagnitude { get { return x * x + y * y + z * z; } }
        /// <summary>The length.</summary>
        public float magnitude { get { return (float)global::System.Math.Sqrt(x * x + y * y + z * z); } }
        /// <summary>This vector divided by its length: length 1, or zero when the length is at most 1e-5.</summary>
        public Vector3 normalized
        {
            get
            {
                float length = magnitude;
                return length > 1E-05f ? this / length : zero;
            }
        }
        /// <summary>Makes this vector its normalized form.</summary>
        public void Normalize() { this = normalized; }

        /// <summary>Component by component sum.</summary>
        public static Vector3 operator +(Vector3 a, Vector3 b) { return new Vector3(a.x + b.x, a.y + b.y, a.z + b.z); }
        /// <summary>Component by component difference.</summary>
        public static Vector3 operator -(Vector3 a, Vector3 b) { return new Vector3(a.x - b.x, a.y - b.y, a.z - b.z); }
        /// <summary>The vector pointing the other way.</summary>
        public static Vector3 operator -(Vector3 a) { return new Vector3(-a.x, -a.y, -a.z); }
        /// <summary>Every component times d.</summary>
        public static Vector3 operator *(Vector3 a, float d) { return new Vector3(a.x * d, a.y * d, a.z * d); }
        /// <summary>Every component times d.</summary>
        public static Vector3 operator *(float d, Vector3 a) { return new Vector3(a.x * d, a.y * d, a.z * d); }
        /// <summary>Every component divided by d.</summary>
        public static Vector3 operator /(Vector3 a, float d) { return new Vector3(a.x / d, a.y / d, a.z / d); }
        /// <summary>True when the vectors are nearly equal: the squared distance between them is below
        /// 1e-10.</summary>
        public static bool operator ==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude < 9.99999944E-11f; }
        /// <summary>The opposite of ==.</summary>
        public static bool operator !=(Vector3 a, Vector3 b) { return !(a == b); }

        /// <summary>The dot product.</summary>
        public static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
        /// <summary>The cross product: perpendicular to both, as long as the area of the parallelogram they span.</summary>
        public static Vector3 Cross(Vector3 a, Vector3 b)
        {
            return new Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
        }
        /// <summary>The distance between two points.</summary>
        public static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude; }
        /// <summary>Component by component product.</summary>
        public static Vector3 Scale(Vector3 a, Vector3 b) { return new Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }
        /// <summary>The point at t along the line from a to b, t not clamped.</summary>
        public static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
        {
            return new Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
        }
        /// <summary>The point at t along the line from a to b, t clamped to [0, 1].</summary>
        public static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf.Clamp01(t)); }
        /// <summary>The smaller of each component; a NaN loses to a number.</summary>
        public static Vector3 Min(Vector3 a, Vector3 b)
        {
            return new Vector3(Mathf.Min(a.x, b.x), Mathf.Min(a.y, b.y), Mathf.Min(a.z, b.z));
        }
        /// <summary>The larger of each component; a NaN loses to a number.</summary>
        public static Vector3 Max(Vector3 a, Vector3 b)
        {
            return new Vector3(Mathf.Max(a.x, b.x), Mathf.Max(a.y, b.y), Mathf.Max(a.z, b.z));
        }

        /// <summary>True when every component is exactly equal (== compares approximately).</summary>
        public bool Equals(Vector3 other) { return x == other.x && y == other.y && z == other.z; }
        public override bool Equals(object other) { return other is Vector3 && Equals((Vector3)other); }
        public override int GetHashCode() { return x.GetHashCode() ^ (y.GetHashCode() << 2) ^ (z.GetHashCode() >> 2); }
    }
}
