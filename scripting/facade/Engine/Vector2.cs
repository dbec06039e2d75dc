using System.Runtime.InteropServices;

namespace Engine
{
    // The same layout as the engine's 2D vector. Arithmetic runs here, in the same float
    // operations and order as the engine's; the rest calls the engine.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Vector2
    {
        /// <summary>The x component.</summary>
        public float x;
        /// <summary>The y component.</summary>
        public float y;

        /// <summary>A vector of the given components.</summary>
        public Vector2(float x, float y) { this.x = x; this.y = y; }

        /// <summary>(0, 0).</summary>
        public static Vector2 zero { get { return new Vector2(0f, 0f); } }
        /// <summary>(1, 1).</summary>
        public static Vector2 one { get { return new Vector2(1f, 1f); } }
        /// <summary>(0, 1).</summary>
        public static Vector2 up { get { return new Vector2(0f, 1f); } }
        /// <summary>(0, -1).</summary>
        public static Vector2 down { get { return new Vector2(0f, -1f); } }
        /// <summary>(-1, 0).</summary>
        public static Vector2 left { get { return new Vector2(-1f, 0f); } }
        /// <summary>(1, 0).</summary>
        public static Vector2 right { get { return new Vector2(1f, 0f); } }

        /// <summary>Component 0 (x) or 1 (y); any other index throws IndexOutOfRangeException.</summary>
        public float this[int index]
        {
            get
            {
                switch (index)
                {
                    case 0: return x;
                    case 1: return y;
                    default: throw new global::System.IndexOutOfRangeException("Invalid Vector2 index!");
                }
            }
            set
            {
                switch (index)
                {
                    case 0: x = value; break;
                    case 1: y = value; break;
                    default: throw new global::System.IndexOutOfRangeException("Invalid Vector2 index!");
                }
            }
        }

        /// <summary>Sets both components.</summary>
        public void Set(float newX, float newY) { x = newX; y = newY; }

        /// <summary>The squared length: cheaper than magnitude for comparing lengths.</summary>
        public float sqrMagnitude { get { return x * x + y * y; } }
        /// <summary>The length.</summary>
        public float magnitude { get { return (float)global::System.Math.Sqrt(x * x + y * y); } }
        /// <summary>This vector divided by its length: length 1, or zero when the length is at most 1e-5.</summary>
        public Vector2 normalized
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
        public static Vector2 operator +(Vector2 a, Vector2 b) { return new Vector2(a.x + b.x, a.y + b.y); }
        /// <summary>Component by component difference.</summary>
        public static Vector2 operator -(Vector2 a, Vector2 b) { return new Vector2(a.x - b.x, a.y - b.y); }
        /// <summary>The vector pointing the other way.</summary>
        public static Vector2 operator -(Vector2 a) { return new Vector2(-a.x, -a.y); }
        /// <summary>Every component times d.</summary>
        public static Vector2 operator *(Vector2 a, float d) { return new Vector2(a.x * d, a.y * d); }
        /// <summary>Every component times d.</summary>
        public static Vector2 operator *(float d, Vector2 a) { return new Vector2(a.x * d, a.y * d); }
        /// <summary>Every component divided by d.</summary>
        public static Vector2 operator /(Vector2 a, float d) { return new Vector2(a.x / d, a.y / d); }
        /// <summary>True when the vectors are nearly equal: the squared distance between them is below
        /// 1e-10.</summary>
        public static bool operator ==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude < 9.99999944E-11f; }
        /// <summary>The opposite of ==.</summary>
        public static bool operator !=(Vector2 a, Vector2 b) { return !(a == b); }

        /// <summary>Widens to a 3D vector with z = 0.</summary>
        public static implicit operator Vector3(Vector2 v) { return new Vector3(v.x, v.y, 0f); }
        /// <summary>Narrows a 3D vector to its x and y; z is dropped.</summary>
        public static implicit operator Vector2(Vector3 v) { return new Vector2(v.x, v.y); }

        /// <summary>The dot product.</summary>
        public static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
        /// <summary>The distance between two points.</summary>
        public static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude; }
        /// <summary>Component by component product.</summary>
        public static Vector2 Scale(Vector2 a, Vector2 b) { return new Vector2(a.x * b.x, a.y * b.y); }
        /// <summary>The point at t along the line from a to b, t not clamped.</summary>
        public static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t)
        {
            return new Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
        }
        /// <summary>The point at t along the line from a to b, t clamped to [0, 1].</summary>
        public static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf.Clamp01(t)); }
        /// <summary>The smaller of each component; a NaN loses to a number.</summary>
        public static Vector2 Min(Vector2 a, Vector2 b) { return new Vector2(Mathf.Min(a.x, b.x), Mathf.Min(a.y, b.y)); }
        /// <summary>The larger of each component; a NaN loses to a number.</summary>
        public static Vector2 Max(Vector2 a, Vector2 b) { return new Vector2(Mathf.Max(a.x, b.x), Mathf.Max(a.y, b.y)); }

        /// <summary>True when every component is exactly equal (== compares approximately).</summary>
        public bool Equals(Vector2 other) { return x == other.x && y == other.y; }
        public override bool Equals(object other) { return other is Vector2 && Equals((Vector2)other); }
        public override int GetHashCode() { return x.GetHashCode() ^ (y.GetHashCode() << 2); }
    }
}
