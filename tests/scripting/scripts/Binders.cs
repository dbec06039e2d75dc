using System.Collections.Generic;
using Engine;

namespace ScriptTests
{
    // Vector and quaternion arithmetic as scripts do it, in a fixed order, for the native side
    // to compare with the engine's own results.
    public static class BinderProbe
    {
        static void Add(List<float> values, Vector3 v) { values.Add(v.x); values.Add(v.y); values.Add(v.z); }
        static void Add(List<float> values, Vector2 v) { values.Add(v.x); values.Add(v.y); }
        static void Add(List<float> values, Quaternion q) { values.Add(q.x); values.Add(q.y); values.Add(q.z); values.Add(q.w); }
        static void Add(List<float> values, bool b) { values.Add(b ? 1f : 0f); }

        public static float[] Vectors()
        {
            var values = new List<float>();
            var a = new Vector3(1.5f, -2.25f, 3.125f);
            var b = new Vector3(0.1f, 0.7f, -1.3f);
            Vector3 local;
            local = new Vector3(4f, 5f, 6f);
            Add(values, local);
            Add(values, new Vector3(7f, 8f));
            Add(values, a + b);
            Add(values, a - b);
            Add(values, a * 0.3f);
            Add(values, 0.3f * a);
            Add(values, a / 0.7f);
            Add(values, -a);
            Add(values, a == b);
            Add(values, a != b);
            Add(values, a == a + new Vector3(3e-6f, 0f, 0f));
            values.Add(Vector3.Dot(a, b));
            Add(values, Vector3.Cross(a, b));
            values.Add(Vector3.Distance(a, b));
            values.Add(a.magnitude);
            values.Add(a.sqrMagnitude);
            Add(values, a.normalized);
            Add(values, new Vector3(1e-6f, 0f, 0f).normalized);
            Add(values, new Vector3(2f, 0f, 0f).normalized);
            Add(values, Vector3.one);
            Add(values, Vector3.zero);
            Add(values, a / 0f);

            var p = new Vector2(3f, 4f);
            var q = new Vector2(-0.5f, 0.25f);
            Add(values, p + q);
            Add(values, p - q);
            Add(values, p * 2f);
            Add(values, 2f * p);
            Add(values, p / 3f);
            Add(values, -p);
            Add(values, p == q);
            Add(values, p != q);
            values.Add(Vector2.Dot(p, q));
            values.Add(Vector2.Distance(new Vector2(0f, 0f), p));
            values.Add(p.magnitude);
            values.Add(p.sqrMagnitude);
            Add(values, p.normalized);
            Add(values, Vector2.one);
            Add(values, Vector2.zero);
            Vector3 widened = p;
            Add(values, widened);
            Vector2 narrowed = a;
            Add(values, narrowed);
            return values.ToArray();
        }

        public static float[] Rotations()
        {
            var values = new List<float>();
            var a = new Quaternion(0.1f, 0.2f, 0.3f, 0.9273618f);
            var b = Quaternion.Euler(30f, 45f, 60f);
            Add(values, new Quaternion(1f, 2f, 3f, 4f));
            Add(values, a * b);
            Add(values, b * new Vector3(1f, 2f, 3f));
            Add(values, a == b);
            Add(values, a != b);
            values.Add(Quaternion.Dot(a, b));
            values.Add(Quaternion.Angle(a, b));
            values.Add(Quaternion.Angle(b, new Quaternion(-b.x, -b.y, -b.z, -b.w)));
            Add(values, Quaternion.Euler(new Vector3(10f, 370f, -20f)));
            Add(values, b);
            Add(values, b.eulerAngles);
            Add(values, Quaternion.identity);
            return values.ToArray();
        }

        public static float[] Echo(Quaternion q) { return new[] { q.x, q.y, q.z, q.w }; }
        public static bool Equal(Quaternion a, Quaternion b) { return a == b; }
    }
}
