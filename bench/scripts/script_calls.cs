using Engine;

namespace Bench
{
    // Loops that call the bound natives (script to native), and the callback targets that
    // native code calls (native to script).
    public static class Loops
    {
        public static void CallEmpty(int count)
        {
            for (int i = 0; i < count; i++) Native.Empty();
        }

        public static void CallText(int count, string text)
        {
            for (int i = 0; i < count; i++) Native.TakeText(text);
        }

        public static void CallVectors(int count)
        {
            var a = new Vector3(1f, 2f, 3f);
            var b = new Vector3(4f, 5f, 6f);
            for (int i = 0; i < count; i++) Native.TakeVectors(a, b);
        }

        public static int received;
        public static void Empty() { received++; }
        public static void TakeText(string text) { received += text.Length; }
        public static void TakeVectors(Vector3 a, Vector3 b) { received += (int)(a.x + b.z); }
    }
}
