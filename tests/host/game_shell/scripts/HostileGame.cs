using System.Collections.Generic;
using Engine;
using kyFramework;
using Manager;
using ScriptHost = Manager.AppDomainManager;

namespace HotFixProject
{
    // A careless game: what it does wrong is named by the "misstep" member of the game-init
    // message. Without one it starts and reports, as a good game does.
    public static class Game
    {
        static int counter;

        static string Misstep()
        {
            JsonData data = GameManager.GameData;
            return data != null && data.ContainsKey("misstep") ? (string)data["misstep"] : "";
        }

        static void Report(string method, string what)
        {
            kyNative.SendToNative("test", method, new Dictionary<string, string> { { "what", what } });
        }

        static void LoopForEver()
        {
            while (true) counter++;
        }

        // Loops that swallow every exception, the abort included, around bodies that spend
        // their time in different places: plain arithmetic, the runtime's throw machinery,
        // the allocator, and an internal call.
        static void SwallowForEver(System.Action body)
        {
            while (true)
            {
                try { body(); }
                catch { }
            }
        }

        static object kept;

        static void Throw()
        {
            throw new System.InvalidOperationException("again");
        }

        static string misstep = "";

        public static void GameStart()
        {
            misstep = Misstep();
            switch (misstep)
            {
                case "loop in GameStart":
                    LoopForEver();
                    break;
                case "loop in a frame callback":
                    ky_update.doUpdate("hostile.frame", dt => LoopForEver());
                    break;
                case "loop in a delayed call":
                    ky_update.doLater("hostile.later", LoopForEver, 0.0f);
                    break;
                case "catch-all loop":
                    SwallowForEver(() => counter++);
                    break;
                case "catch-all loop that throws":
                    SwallowForEver(Throw);
                    break;
                case "catch-all loop that allocates":
                    SwallowForEver(() => kept = new int[64]);
                    break;
                case "catch-all loop that calls native code":
                    SwallowForEver(() => counter += System.Environment.TickCount & 1);
                    break;
                case "catch-all loop after a caught exception":
                    try { Throw(); }
                    catch { }
                    SwallowForEver(() => counter++);
                    break;
                case "delegate loop":
                    {
                        System.Action body = () => counter++;
                        while (true) body();
                    }
                case "sleep for ever":
                    System.Threading.Thread.Sleep(System.Threading.Timeout.Infinite);
                    break;
                case "loop in a finally block":
                    try { counter++; }
                    finally { LoopForEver(); }
                    break;
                case "catch-all loop in place":
                    while (true)
                    {
                        try { Throw(); }
                        catch { }
                    }
                case "CleanUp in GameStart":
                    ScriptHost.Instance.CleanUp();
                    break;
                case "Init in GameStart":
                    ScriptHost.Instance.Init();
                    break;
            }
            ky_update.doLater("hostile.alive", () => Report("alive", misstep), 0.0f);
            Report("started", misstep);
        }

        public static void GameClear()
        {
            if (misstep == "CleanUp in GameClear") ScriptHost.Instance.CleanUp();
            if (misstep == "loop in GameClear") LoopForEver();
            Report("cleared", misstep);
        }
    }
}
