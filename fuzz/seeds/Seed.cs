// A small assembly for the image check's seed: a class, a field, a generic method, a
// property, a loop and an exception handler, so that the seed has most of the tables.
namespace HotFixProject
{
    public static class Game
    {
        static int count;
        public static int Count { get { return count; } }
        public static T First<T>(T[] items) { return items.Length > 0 ? items[0] : default(T); }
        public static void GameStart()
        {
            for (int i = 0; i < 3; ++i) count += i;
            try { count /= count - 3; } catch (System.DivideByZeroException) { count = -1; }
        }
        public static void GameClear() { count = 0; }
    }
}
