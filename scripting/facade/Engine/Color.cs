using System.Runtime.InteropServices;

namespace Engine
{
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Color
    {
        /// <summary>Red, normally 0 to 1.</summary>
        public float r;
        /// <summary>Green, normally 0 to 1.</summary>
        public float g;
        /// <summary>Blue, normally 0 to 1.</summary>
        public float b;
        /// <summary>Alpha (opacity), normally 0 (clear) to 1 (opaque).</summary>
        public float a;

        /// <summary>A colour of the given channels.</summary>
        public Color(float r, float g, float b, float a) { this.r = r; this.g = g; this.b = b; this.a = a; }
        /// <summary>An opaque colour (alpha 1) of the given channels.</summary>
        public Color(float r, float g, float b) { this.r = r; this.g = g; this.b = b; a = 1f; }

        /// <summary>(1, 1, 1, 1).</summary>
        public static Color white { get { return new Color(1f, 1f, 1f, 1f); } }
        /// <summary>(0, 0, 0, 1).</summary>
        public static Color black { get { return new Color(0f, 0f, 0f, 1f); } }
        /// <summary>(1, 0, 0, 1).</summary>
        public static Color red { get { return new Color(1f, 0f, 0f, 1f); } }
        /// <summary>(0, 1, 0, 1).</summary>
        public static Color green { get { return new Color(0f, 1f, 0f, 1f); } }
        /// <summary>(0, 0, 1, 1).</summary>
        public static Color blue { get { return new Color(0f, 0f, 1f, 1f); } }
        /// <summary>(1, 0.92, 0.016, 1).</summary>
        public static Color yellow { get { return new Color(1f, 0.921568632f, 0.0156862754f, 1f); } }
        /// <summary>(0, 1, 1, 1).</summary>
        public static Color cyan { get { return new Color(0f, 1f, 1f, 1f); } }
        /// <summary>(1, 0, 1, 1).</summary>
        public static Color magenta { get { return new Color(1f, 0f, 1f, 1f); } }
        /// <summary>(0.5, 0.5, 0.5, 1).</summary>
        public static Color gray { get { return new Color(0.5f, 0.5f, 0.5f, 1f); } }
        /// <summary>(0.5, 0.5, 0.5, 1), as gray.</summary>
        public static Color grey { get { return new Color(0.5f, 0.5f, 0.5f, 1f); } }
        /// <summary>(0, 0, 0, 0): fully transparent.</summary>
        public static Color clear { get { return new Color(0f, 0f, 0f, 0f); } }

        /// <summary>Channel by channel sum.</summary>
        public static Color operator +(Color x, Color y) { return new Color(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a); }
        /// <summary>Channel by channel difference.</summary>
        public static Color operator -(Color x, Color y) { return new Color(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a); }
        /// <summary>Channel by channel product.</summary>
        public static Color operator *(Color x, Color y) { return new Color(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a); }
        /// <summary>Every channel times d.</summary>
        public static Color operator *(Color x, float d) { return new Color(x.r * d, x.g * d, x.b * d, x.a * d); }
        /// <summary>Every channel times d.</summary>
        public static Color operator *(float d, Color x) { return new Color(x.r * d, x.g * d, x.b * d, x.a * d); }
        /// <summary>Every channel divided by d.</summary>
        public static Color operator /(Color x, float d) { return new Color(x.r / d, x.g / d, x.b / d, x.a / d); }
        /// <summary>True when the colours are nearly equal: the squared distance between them is below
        /// 1e-10.</summary>
        public static bool operator ==(Color x, Color y)
        {
            return new Vector4(x.r, x.g, x.b, x.a) == new Vector4(y.r, y.g, y.b, y.a);
        }
        /// <summary>The opposite of ==.</summary>
        public static bool operator !=(Color x, Color y) { return !(x == y); }

        /// <summary>The colour's brightness: 0.299 r + 0.587 g + 0.114 b.</summary>
        public float grayscale { get { return 0.299f * r + 0.587f * g + 0.114f * b; } }

        /// <summary>True when every channel is exactly equal (== compares approximately).</summary>
        public bool Equals(Color other) { return r == other.r && g == other.g && b == other.b && a == other.a; }
        public override bool Equals(object other) { return other is Color && Equals((Color)other); }
        public override int GetHashCode()
        {
            return r.GetHashCode() ^ (g.GetHashCode() << 2) ^ (b.GetHashCode() >> 2) ^ (a.GetHashCode() >> 1);
        }
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct Color32
    {
        /// <summary>Red, 0 to 255.</summary>
        public byte r;
        /// <summary>Green, 0 to 255.</summary>
        public byte g;
        /// <summary>Blue, 0 to 255.</summary>
        public byte b;
        /// <summary>Alpha (opacity), 0 (clear) to 255 (opaque).</summary>
        public byte a;

        /// <summary>A colour of the given channels.</summary>
        public Color32(byte r, byte g, byte b, byte a) { this.r = r; this.g = g; this.b = b; this.a = a; }

        /// <summary>Each channel clamped to [0, 1], times 255 and rounded half to even; NaN gives 0.</summary>
        public static implicit operator Color32(Color c) { return FromColor(c); }
        /// <summary>Each channel divided by 255.</summary>
        public static implicit operator Color(Color32 c) { return new Color(c.r / 255f, c.g / 255f, c.b / 255f, c.a / 255f); }
    }

    /// <summary>A rectangle by its lower-left corner (x, y), its width and its height.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Rect
    {
        /// <summary>The left edge.</summary>
        public float x;
        /// <summary>The bottom edge.</summary>
        public float y;
        /// <summary>The width.</summary>
        public float width;
        /// <summary>The height.</summary>
        public float height;

        /// <summary>A rectangle with its lower-left corner at (x, y).</summary>
        public Rect(float x, float y, float width, float height) { this.x = x; this.y = y; this.width = width; this.height = height; }

        /// <summary>The left edge, x.</summary>
        public float xMin { get { return x; } }
        /// <summary>The bottom edge, y.</summary>
        public float yMin { get { return y; } }
        /// <summary>The right edge, x + width.</summary>
        public float xMax { get { return x + width; } }
        /// <summary>The top edge, y + height.</summary>
        public float yMax { get { return y + height; } }
        /// <summary>The lower-left corner (x, y).</summary>
        public Vector2 position { get { return new Vector2(x, y); } }
        /// <summary>(width, height).</summary>
        public Vector2 size { get { return new Vector2(width, height); } }
    }
}
