using System.Collections.Generic;
using System.Globalization;
using Engine;
using kyFramework;
using Manager;

namespace HotFixProject
{
    // The end-to-end test game. Built three times: as the first game; with SECOND, as a
    // changed second game, so that the second start shows whose code ran; and with
    // NATIVE_IMPORT, as a game that calls into the C library, which hosts must allow.
    public static class Game
    {
#if SECOND
        const string Name = "second";
#elif NATIVE_IMPORT
        const string Name = "native";

        [System.Runtime.InteropServices.DllImport("libc", EntryPoint = "getpid")]
        static extern int ProcessId();
#else
        const string Name = "first";
#endif
        static int frames;
        static int starts;
        static bool cleared;

        static void Report(string method, Dictionary<string, string> map)
        {
            kyNative.SendToNative("test", method, map);
        }

        // A null reference caught in script code: Mono finds it through a fault signal, which
        // must reach it even with a JVM in the process.
        static string NullCheck()
        {
            try
            {
                object nothing = null;
                return nothing.ToString();
            }
            catch (System.NullReferenceException)
            {
                return "caught";
            }
        }

        public static void GameStart()
        {
            Loger.Debug("GameStart of the " + Name + " game");
            starts++;
            JsonData data = GameManager.GameData;
            var started = new Dictionary<string, string> {
                {"game", Name},
                {"starts", starts.ToString()},
                {"culture", CultureInfo.CurrentCulture.Name},
                {"uiCulture", CultureInfo.CurrentUICulture.Name},
                {"number", (1.5f).ToString()},
                {"userid", (string)data["userid"]},
                {"test", GameManager.TEST ? "true" : "false"},
                {"server", GameManager.CurServer},
                {"nullCheck", NullCheck()},
            };
#if NATIVE_IMPORT
            started["pid"] = ProcessId().ToString();
#endif
            Report("started", started);
            ky_update.doUpdate("game.frames", dt => frames++);
            ky_update.doLater("game.later", () => Report("later", new Dictionary<string, string> {
                {"game", Name}, {"counted", frames > 0 ? "frames" : "none"}}), 0.25f);
            kyNative.AddListener("game", message =>
            {
                if ((string)message["method"] == "quit")
                {
                    // The game ends itself from its own code: the tear-down has run when Clear
                    // returns, and the domain it runs in outlives this call.
                    GameManager.Instance.Clear();
                    Report("quit", new Dictionary<string, string> {
                        {"game", Name}, {"manager", GameManager.Instance != null ? "still there" : "gone"},
                        {"data", GameManager.GameData != null ? "still there" : "gone"},
                        {"cleared", cleared ? "yes" : "no"}});
                    return;
                }
                Report("heard", new Dictionary<string, string> {
                    {"game", Name}, {"header", GameManager.ApiRequestHeader == null ? "none" : "kept"}});
            });
        }

        public static void GameClear()
        {
            cleared = true;
            Loger.Debug("GameClear of the " + Name + " game after " + (frames > 0 ? "its frames" : "no frames"));
        }
    }
}
