using System.Collections.Generic;
using Engine;
using kyFramework;
using Manager;

namespace HotFixProject
{
    // The sample game: it walks the main road once and says what it sees through the host
    // log, so that a host prints it. On GameStart it loads UI templates (one is the screen it
    // draws) and a sprite,
    // registers per-frame work and a delayed call, counts its runs in the host-backed
    // preferences, plays a sound and loads an image; on GameClear it lets go of all of it.
    public static class Game
    {
        const string Tag = "HelloGame";
        const string FrameKey = "hello.frames";
        const string LaterKey = "hello.later";

        static int frames;
        static float seconds;
        static GameObject panel;
        static GameObject screen;

        // A host log line in the module's own form: "uop_navite_log" on "pel", its one entry
        // named "uLog" and the place tag.
        static void Say(string text)
        {
            kyNative.SendToNative("pel", "uop_navite_log", new Dictionary<string, string> {{"uLog" + Tag, text}});
        }

        public static void GameStart()
        {
            frames = 0;
            seconds = 0f;
            // The engine log: a host shows it as the game's own line.
            Debug.Log("HelloGame starts");
            int runs = ky_PlayerPrefs.GetInt("hello_runs", 0) + 1;
            ky_PlayerPrefs.SetInt("hello_runs", runs);
            Say("GameStart: run " + runs + " of the sample game, test build " + GameManager.TEST +
                ", server " + GameManager.CurServer);

            ResourceManager resources = ResourceManager.Instance;
            resources.LoadUI("ui/hello", "HelloPanel", ui =>
            {
                panel = ui;
                Say(ui == null ? "the UI template did not load"
                               : "UI template " + ui.name + " is up with " + ui.transform.childCount + " children");
            });
            // The screen the game shows: a canvas with an image, a sliced panel and a scroll
            // list clipped by a rectangle mask.
            resources.LoadUI("ui/hello", "HelloScreen", ui =>
            {
                screen = ui;
                Say(ui == null ? "the screen did not load" : "screen " + ui.name + " is shown");
            });
            resources.LoadAssetSprite("ui/icons", "star", sprite =>
                Say(sprite == null ? "the sprite did not load" : "sprite " + sprite.name + " loaded"));

            ky_update.doUpdate(FrameKey, dt =>
            {
                frames++;
                seconds += dt;
            });
            ky_update.doLater(LaterKey, () =>
                Say("one second later: " + frames + " frames have run"), 1f);

            AudioManager.PlayEffect("click", 1f, 0f, false);
            Say("a click sound plays");

            // The image is a plain file beside the bundles of the game folder the host named.
            JsonData data = GameManager.GameData;
            if (data == null || !data.ContainsKey("path"))
            {
                Say("no game folder was given: no image to load");
                return;
            }
            string folder = (string)data["path"];
            TextureManage.Instance.GetTextureData("file://" + folder + "/ab/images/banner.png", texture =>
                Say(texture == null ? "the banner image did not load"
                                    : "banner image " + texture.width + "x" + texture.height + " loaded"));
        }

        public static void GameClear()
        {
            ky_update.RemoveUpdate(FrameKey);
            ky_update.ClearLater(LaterKey);
            if (panel != null) Object.Destroy(panel);
            panel = null;
            if (screen != null) Object.Destroy(screen);
            screen = null;
            Say("GameClear: letting go after " + frames + " frames (" + seconds.ToString("F1") + " s)");
        }
    }
}
