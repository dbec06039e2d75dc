using System.Runtime.InteropServices;

namespace ovk.solvers
{
    // c2*x*x + c1*x + c0.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Poly2
    {
        public readonly double c2;
        public readonly double c1;
        public readonly double c0;

        public Poly2(double c2, double c1, double c0) { this.c2 = c2; this.c1 = c1; this.c0 = c0; }

        public bool SmallestPositiveRoot(double upperBound, out double root)
        {
            Poly4Solver.FoundRoot answer = SmallestRoot(upperBound);
            root = answer.Root;
            return answer.Found != 0;
        }

        public bool LargestPositiveRoot(out double root)
        {
            Poly4Solver.FoundRoot answer = LargestRoot();
            root = answer.Root;
            return answer.Found != 0;
        }
    }

    // c4*x^4 + c3*x^3 + c2*x*x + c1*x + c0.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Poly4
    {
        public readonly double c4;
        public readonly double c3;
        public readonly double c2;
        public readonly double c1;
        public readonly double c0;

        public Poly4(double c4, double c3, double c2, double c1, double c0)
        {
            this.c4 = c4; this.c3 = c3; this.c2 = c2; this.c1 = c1; this.c0 = c0;
        }

        public bool SmallestPositiveRoot(double upperBound, double errorBound, out double root, bool isUpperBound)
        {
            Poly4Solver.FoundRoot answer = SmallestRoot(upperBound, errorBound, isUpperBound);
            root = answer.Root;
            return answer.Found != 0;
        }
    }

    public static partial class Poly4Solver
    {
        public static bool SmallestRealRoot(double hi, Poly4 poly, out double root, double errorBound = 1e-05, bool isUpperBound = false)
        {
            FoundRoot answer = SmallestRoot(hi, poly, errorBound, isUpperBound);
            root = answer.Root;
            return answer.Found != 0;
        }

        [StructLayout(LayoutKind.Sequential)]
        internal struct FoundRoot
        {
            public double Root;
            public int Found;
        }
    }
}
