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
