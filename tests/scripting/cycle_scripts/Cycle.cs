using System.Collections.Generic;
using Engine;

namespace CycleScripts
{
    // Loaded into a fresh domain per cycle, in two builds that differ only in Version(): the
    // domain must run the build it was given, with statics starting fresh.
    public static class Game
    {
        public static int Counter;

#if SECOND
        public static int Version() { return 2; }
#else
        public static int Version() { return 1; }
#endif

        public static int Bump() { return ++Counter; }

        public static string Work(int cycle)
        {
            var host = new GameObject("cycle " + cycle);
            host.AddComponent<Spinner>();
            var texts = new List<string>();
            for (int i = 0; i < 200; i++) texts.Add(i.ToString());
            return host.name + ":" + texts.Count;
        }
    }

    public class Spinner : Behaviour
    {
        public int turns;
        void Update()
        {
            turns++;
            transform.Rotate(new Vector3(0f, 1f, 0f));
        }
    }
}
