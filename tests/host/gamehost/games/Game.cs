using Engine;

// The games gamehost is tried on: a sound one that logs at each level and the ways a game
// can fail to start or to end, picked by a define.
namespace HotFixProject
{
#if NO_ENTRY
    public static class Gaem
#else
    public static class Game
#endif
    {
#if !NO_START
        public static void GameStart()
        {
#if THROWS_START
            throw new System.InvalidOperationException("the board is missing");
#elif LOOPS_START
            while (true) {}
#else
            Debug.Log("the test game starts");
            Debug.LogWarning("the test game warns");
            Debug.LogError("the test game reports an error");
#endif
        }
#endif

        public static void GameClear()
        {
#if THROWS_CLEAR
            throw new System.InvalidOperationException("the score cannot be saved");
#else
            Debug.Log("the test game ends");
#endif
        }
    }
}
