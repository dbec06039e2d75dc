using System.Runtime.InteropServices;

namespace ovk.solvers
{
    [StructLayout(LayoutKind.Sequential)]
    public partial struct Poly2
    {
        /// <summary>The coefficient of x*x.</summary>
        public readonly double c2;
        /// <summary>The coefficient of x.</summary>
        public readonly double c1;
        /// <summary>The constant term.</summary>
        public readonly double c0;

        /// <summary>The quadratic c2*x*x + c1*x + c0.</summary>
        public Poly2(double c2, double c1, double c0) { this.c2 = c2; this.c1 = c1; this.c0 = c0; }

        /// <summary>A real root: the smaller of two positive roots, else the larger root, which may be negative
        /// (check the sign); -c0/c1 when c2 is within 2^-52 of 0. upperBound is not used. Returns false (root 0)
        /// when there is none: no real root, or c2 and c1 both within 2^-52 of 0.</summary>
        public bool SmallestPositiveRoot(double upperBound, out double root)
        {
            Poly4Solver.FoundRoot answer = SmallestRoot(upperBound);
            root = answer.Root;
            return answer.Found != 0;
        }

        /// <summary>The larger real root, which may be negative (check the sign); -c0/c1 when c2 is within 2^-52 of
        /// 0. Returns false (root 0) when there is none.</summary>
        public bool LargestPositiveRoot(out double root)
        {
            Poly4Solver.FoundRoot answer = LargestRoot();
            root = answer.Root;
            return answer.Found != 0;
        }
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct Poly4
    {
        /// <summary>The coefficient of x^4.</summary>
        public readonly double c4;
        /// <summary>The coefficient of x^3.</summary>
        public readonly double c3;
        /// <summary>The coefficient of x*x.</summary>
        public readonly double c2;
        /// <summary>The coefficient of x.</summary>
        public readonly double c1;
        /// <summary>The constant term.</summary>
        public readonly double c0;

        /// <summary>The quartic c4*x^4 + c3*x^3 + c2*x*x + c1*x + c0.</summary>
        public Poly4(double c4, double c3, double c2, double c1, double c0)
        {
            this.c4 = c4; this.c3 = c3; this.c2 = c2; this.c1 = c1; this.c0 = c0;
        }

        /// <summary>The smallest root in (0, upperBound], found to within errorBound: Poly4Solver.SmallestRealRoot,
        /// or the quadratic's SmallestPositiveRoot when c4 and c3 are both within 2^-52 of 0.</summary>
        public bool SmallestPositiveRoot(double upperBound, double errorBound, out double root, bool isUpperBound)
        {
            Poly4Solver.FoundRoot answer = SmallestRoot(upperBound, errorBound, isUpperBound);
            root = answer.Root;
            return answer.Found != 0;
        }
    }

    public static partial class Poly4Solver
    {
        /// <summary>The smallest real root of the quartic in (0, hi], bisected to within errorBound (positive).
        /// Returns false (root 0) when hi &lt;= 0; with no root in the interval it returns isUpperBound with root
        /// 0, so a contact already overdue is reported at time 0.</summary>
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
