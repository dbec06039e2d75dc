using Engine;
using ovk.solvers;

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

        // Element writes and reads of an engine buffer, one entry of an int and one of a
        // solver event (48 bytes), as a job's maker reads and writes its output.
        static readonly PhysicsJobOutput s_output =
            new PhysicsJobOutput(new PhysicsJobConstants { MaximumEventsPerStep = 8, MinimumEventTime = 1.0 }, Allocator.Persistent);

        public static void WriteInts(int count)
        {
            NativeArray<int> counts = s_output.EventsCount;
            for (int i = 0; i < count; i++) counts[0] = i;
        }

        public static void ReadInts(int count)
        {
            NativeArray<int> counts = s_output.EventsCount;
            for (int i = 0; i < count; i++) received += counts[0];
        }

        public static void WriteEvents(int count)
        {
            NativeArray<PhysicsSolver.Event> events = s_output.Events;
            var e = new PhysicsSolver.Event { Time = 1.5, BallIndex = 1 };
            for (int i = 0; i < count; i++) events[i & 7] = e;
        }

        // The output's own members, which read its buffer fields: a count reset every eight
        // events keeps them inside the buffer.
        public static void AddEvents(int count)
        {
            var e = new PhysicsSolver.Event { Time = 1.5, BallIndex = 1 };
            for (int i = 0; i < count; i++)
            {
                if ((i & 7) == 0) s_output.ResetEventCount();
                s_output.AddEvent(e);
            }
        }

        // The same body bare, inside a try block left through its finally block, and thrown
        // out of and caught: the runtime reports every catch and finally block to the script
        // time limit's hook, and these show what a block costs with it.
        public static void PlainBodies(int count)
        {
            for (int i = 0; i < count; i++) { received++; received ^= 1; }
        }

        public static void FinallyBlocks(int count)
        {
            for (int i = 0; i < count; i++)
            {
                try { received++; }
                finally { received ^= 1; }
            }
        }

        static readonly System.InvalidOperationException s_thrown = new System.InvalidOperationException("bench");

        public static void CaughtExceptions(int count)
        {
            for (int i = 0; i < count; i++)
            {
                try { received++; throw s_thrown; }
                catch (System.InvalidOperationException) { received ^= 1; }
            }
        }

        public static int received;
        public static void Empty() { received++; }
        public static void TakeText(string text) { received += text.Length; }
        public static void TakeVectors(Vector3 a, Vector3 b) { received += (int)(a.x + b.z); }
    }
}
