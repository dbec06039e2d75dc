namespace Engine
{
    // Single-precision helpers with the engine's constants (the same float values on both
    // sides, so that script and engine compute the same bits).
    /// <summary>Single-precision maths with the engine's own constants, so that scripts and the engine compute
    /// the same bits.</summary>
    public static partial class Mathf
    {
        /// <summary>Pi as a float.</summary>
        public const float PI = 3.14159274f;
        /// <summary>Multiply degrees by this to get radians.</summary>
        public const float Deg2Rad = 0.0174532924f;
        /// <summary>Multiply radians by this to get degrees.</summary>
        public const float Rad2Deg = 57.29578f;
        /// <summary>The smallest positive float.</summary>
        public const float Epsilon = 1.401298E-45f;
        /// <summary>Positive infinity.</summary>
        public const float Infinity = float.PositiveInfinity;
        /// <summary>Negative infinity.</summary>
        public const float NegativeInfinity = float.NegativeInfinity;

        /// <summary>value, or min when below it, or max when above it.</summary>
        public static float Clamp(float value, float min, float max)
        {
            if (value < min) return min;
            if (value > max) return max;
            return value;
        }
        /// <summary>value, or min when below it, or max when above it.</summary>
        public static int Clamp(int value, int min, int max)
        {
            if (value < min) return min;
            if (value > max) return max;
            return value;
        }
        /// <summary>value clamped to [0, 1].</summary>
        public static float Clamp01(float value) { return Clamp(value, 0f, 1f); }
        /// <summary>From a (t = 0) to b (t = 1), t clamped to [0, 1].</summary>
        public static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
        /// <summary>From a (t = 0) to b (t = 1), t not clamped.</summary>
        public static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
        /// <summary>The absolute value.</summary>
        public static float Abs(float f) { return global::System.Math.Abs(f); }
        /// <summary>The absolute value; throws OverflowException for int.MinValue.</summary>
        public static int Abs(int value) { return global::System.Math.Abs(value); }
        // NaN loses to a number, as the engine's fmin and fmax do.
        /// <summary>The smaller value; a NaN loses to a number.</summary>
        public static float Min(float a, float b) { return float.IsNaN(a) ? b : float.IsNaN(b) ? a : (a < b ? a : b); }
        /// <summary>The larger value; a NaN loses to a number.</summary>
        public static float Max(float a, float b) { return float.IsNaN(a) ? b : float.IsNaN(b) ? a : (a > b ? a : b); }
        /// <summary>The smaller value.</summary>
        public static int Min(int a, int b) { return a < b ? a : b; }
        /// <summary>The larger value.</summary>
        public static int Max(int a, int b) { return a > b ? a : b; }
        /// <summary>The square root; NaN for a negative number.</summary>
        public static float Sqrt(float f) { return (float)global::System.Math.Sqrt(f); }
        /// <summary>1 for zero or a positive number, -1 for a negative one.</summary>
        public static float Sign(float f) { return f >= 0f ? 1f : -1f; }
    }
}
