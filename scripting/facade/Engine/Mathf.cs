namespace Engine
{
    // Single-precision helpers with the engine's constants (the same float values on both
    // sides, so that script and engine compute the same bits).
    public static partial class Mathf
    {
        public const float PI = 3.14159274f;
        public const float Deg2Rad = 0.0174532924f;
        public const float Rad2Deg = 57.29578f;
        public const float Epsilon = 1.401298E-45f;
        public const float Infinity = float.PositiveInfinity;
        public const float NegativeInfinity = float.NegativeInfinity;

        public static float Clamp(float value, float min, float max)
        {
            if (value < min) return min;
            if (value > max) return max;
            return value;
        }
        public static int Clamp(int value, int min, int max)
        {
            if (value < min) return min;
            if (value > max) return max;
            return value;
        }
        public static float Clamp01(float value) { return Clamp(value, 0f, 1f); }
        public static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
        public static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
        public static float Abs(float f) { return global::System.Math.Abs(f); }
        public static int Abs(int value) { return global::System.Math.Abs(value); }
        // NaN loses to a number, as the engine's fmin and fmax do.
        public static float Min(float a, float b) { return float.IsNaN(a) ? b : float.IsNaN(b) ? a : (a < b ? a : b); }
        public static float Max(float a, float b) { return float.IsNaN(a) ? b : float.IsNaN(b) ? a : (a > b ? a : b); }
        public static int Min(int a, int b) { return a < b ? a : b; }
        public static int Max(int a, int b) { return a > b ? a : b; }
        public static float Sqrt(float f) { return (float)global::System.Math.Sqrt(f); }
        public static float Sign(float f) { return f >= 0f ? 1f : -1f; }
    }
}
