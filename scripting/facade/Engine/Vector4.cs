using System.Runtime.InteropServices;

namespace Engine
{
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Vector4
    {
        /// <summary>The x component.</summary>
        public float x;
        /// <summary>The y component.</summary>
        public float y;
        /// <summary>The z component.</summary>
        public float z;
        /// <summary>The w component.</summary>
        public float w;

        /// <summary>A vector of the given components.</summary>
        public Vector4(float x, float y, float z, float w) { this.x = x; this.y = y; this.z = z; this.w = w; }
        /// <summary>A vector of the given components with w = 0.</summary>
        public Vector4(float x, float y, float z) { this.x = x; this.y = y; this.z = z; w = 0f; }

        /// <summary>(0, 0, 0, 0).</summary>
        public static Vector4 zero { get { return new Vector4(0f, 0f, 0f, 0f); } }
        /// <summary>(1, 1, 1, 1).</summary>
        public static Vector4 one { get { return new Vector4(1f, 1f, 1f, 1f); } }

        /// <summary>The squared length: cheaper than magnitude for comparing lengths.</summary>
        public float sqrMagnitude { get { return x * x + y * y + z * z + w * w; } }
        /// <summary>The length.</summary>
        public float magnitude { get { return (float)global::System.Math.Sqrt(sqrMagnitude); } }

        /// <summary>Component by component sum.</summary>
        public static Vector4 operator +(Vector4 a, Vector4 b) { return new Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w); }
        /// <summary>Component by component difference.</summary>
        public static Vector4 operator -(Vector4 a, Vector4 b) { return new Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w); }
        /// <summary>The vector pointing the other way.</summary>
        public static Vector4 operator -(Vector4 a) { return new Vector4(-a.x, -a.y, -a.z, -a.w); }
        /// <summary>Every component times d.</summary>
        public static Vector4 operator *(Vector4 a, float d) { return new Vector4(a.x * d, a.y * d, a.z * d, a.w * d); }
        /// <summary>Every component times d.</summary>
        public static Vector4 operator *(float d, Vector4 a) { return new Vector4(a.x * d, a.y * d, a.z * d, a.w * d); }
        /// <summary>Every component divided by d.</summary>
        public static Vector4 operator /(Vector4 a, float d) { return new Vector4(a.x / d, a.y / d, a.z / d, a.w / d); }
        /// <summary>True when the vectors are nearly equal: the squared distance between them is below
        /// 1e-10.</summary>
        public static bool operator ==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude < 9.99999944E-11f; }
        /// <summary>The opposite of ==.</summary>
        public static bool operator !=(Vector4 a, Vector4 b) { return !(a == b); }

        /// <summary>Widens a 3D vector with w = 0.</summary>
        public static implicit operator Vector4(Vector3 v) { return new Vector4(v.x, v.y, v.z, 0f); }
        /// <summary>Narrows to x, y and z; w is dropped.</summary>
        public static implicit operator Vector3(Vector4 v) { return new Vector3(v.x, v.y, v.z); }

        /// <summary>The dot product.</summary>
        public static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

        /// <summary>True when every component is exactly equal (== compares approximately).</summary>
        public bool Equals(Vector4 other) { return x == other.x && y == other.y && z == other.z && w == other.w; }
        public override bool Equals(object other) { return other is Vector4 && Equals((Vector4)other); }
        public override int GetHashCode()
        {
            return x.GetHashCode() ^ (y.GetHashCode() << 2) ^ (z.GetHashCode() >> 2) ^ (w.GetHashCode() >> 1);
        }
    }
}
