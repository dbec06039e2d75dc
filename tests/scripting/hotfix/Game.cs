using Engine;

namespace HotFixProject
{
    // The entry class of a test game.
    public static class Game
    {
        public static int started;

        public static void GameStart()
        {
            started++;
            Debug.Log("GameStart " + started);
        }

        public static int Multiply(int a, int b) { return a * b; }
        public static string Text() { return "from the game"; }
        public static int Started() { return started; }
        // The stack here, with source files and lines when the game's symbols were loaded.
        public static string Where() { return new System.Diagnostics.StackTrace(true).ToString(); }
        public static void Fail() { throw new System.InvalidOperationException("the game failed"); }

        // Disposes of its own domain, then goes on running in it.
        public static void EndItself()
        {
            Manager.AppDomainManager.Instance.CleanUp();
            Debug.Log("still running after CleanUp: " + Text());
        }
    }

    public class BaseEntry
    {
        public static string Inherited() { return "inherited"; }
    }

    public class Entry : BaseEntry
    {
    }
}
