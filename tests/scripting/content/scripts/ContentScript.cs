using System.Collections;
using System.Collections.Generic;
using Engine;
using Engine.U2D;
using Manager;

namespace ContentTests
{
    // What a game script does with the resource manager, the delay helper and Util. Each step
    // keeps what it saw as text for the test to read.
    public static class ContentScript
    {
        static readonly List<string> seen = new List<string>();
        static Sprite star;
        static IEnumerator counter;
        static int frames;

        public static int Frames() { return frames; }

        public static string Seen() { return string.Join(";", seen.ToArray()); }

        public static string Names()
        {
            return ResourceManager.GetAbName("A") + " " + ResourceManager.GetAbName("b.ab") + " " +
                   ResourceManager.Instance.isInit + " " + ResourceManager.Instance._NeedLoad("common.ab") + " " +
                   ResourceManager.Instance._NeedLoad("Common.ab");
        }

        public static void LoadAll()
        {
            ResourceManager manager = ResourceManager.Instance;
            manager.LoadAssetSprite("Common", "Star", s =>
            {
                star = s;
                seen.Add("sprite " + s.name + " " + s.rect.width + "x" + s.rect.height + " of " +
                         s.texture.width + "x" + s.texture.height);
            });
            manager.LoadAssetSprites("UI/Icons", "atlas", a => seen.Add("atlas " + a.spriteCount));
            manager.LoadAssetSprite("ui/icons", "atlas", "cancel", s => seen.Add("atlas sprite " + s.name + " at " + s.rect.x));
            manager.LoadClip("sound", "boom", c => seen.Add("clip " + c.name + " " + c.samples + " " + c.frequency));
            manager.LoadAssetSprite("common", "nothing", s => seen.Add("missing " + (s == null)));
            manager.AsyncLoadAssetBundle("common", (loaded, error) =>
            {
                var bundle = (AssetBundle)loaded;
                seen.Add("bundle " + bundle.name + " " + bundle.Contains("Star") + " [" + error + "]");
            });
        }

        // A bundle that cannot load: its own callback hears (null, "error"); the typed, UI and
        // scene loaders never call back.
        public static void LoadFromAFailingBundle()
        {
            ResourceManager manager = ResourceManager.Instance;
            manager.LoadAssetSprite("nowhere", "x", s => seen.Add("never sprite"));
            manager.LoadAssetSprite("nowhere", "x", "y", s => seen.Add("never atlas sprite"));
            manager.LoadAssetSprites("nowhere", "x", a => seen.Add("never atlas"));
            manager.LoadClip("nowhere", "x", c => seen.Add("never clip"));
            manager.LoadUI("nowhere", "x", o => seen.Add("never ui"));
            manager.LoadScene("Nowhere", name => seen.Add("never scene"));
            manager.AsyncLoadAssetBundle("nowhere", (bundle, error) =>
                seen.Add("failed bundle " + (bundle == null) + " [" + error + "]"));
        }

        // Called once the bundle above is loaded: answered before the call returns.
        public static string LoadedBundleAtOnce()
        {
            string answer = null;
            ResourceManager.Instance.AsyncLoadAssetBundle("common", (bundle, error) => answer = ((AssetBundle)bundle).name);
            return answer;
        }

        public static string TextureMeasures()
        {
            Texture2D texture = star.texture;
            Sprite whole = ResourceManager.GenSpriteByTex(texture);
            return Util.GetRawTextureData(texture).Length + " " + Util.GetRuntimeMemorySizeLongTextureData(texture) +
                   " " + (Util.PngByteArratToString(texture).Length % 4) + " " + whole.rect.width + "x" + whole.rect.height +
                   " " + (ResourceManager.GenSpriteByTex(null) == null);
        }

        public static string Angles()
        {
            return Util.ComputeAngleInVector3(new Vector3(1, 0, 0), new Vector3(0, 1, 0)) + " " +
                   Util.ComputeAngleInVector3(new Vector3(2, 3, 4), new Vector3(2, 3, 4)) + " " +
                   Util.ComputeAngleInVector3(Vector3.zero, new Vector3(0, 1, 0));
        }

        static IEnumerator Count()
        {
            while (true)
            {
                frames++;
                yield return null;
            }
        }

        public static bool StartCounter()
        {
            counter = Count();
            return Util.StartCoro(counter) != null;
        }

        public static void StopCounter() { Util.StopCoroutine(counter); }

        public static void StartPlainCounter() { Util.StartCoroutine(Count()); }

        // The loop helper that native code drives, stopped from the script.
        public static void StopLoop(GameObject holder)
        {
            holder.GetComponent<WaitForTimeLoopManage>().Stop();
        }

        public static bool AddLoop(GameObject holder)
        {
            return holder.AddComponent<WaitForTimeLoopManage>() != null;
        }

        // The game-version check answers inside the call.
        public static string VersionCheck(long gv)
        {
            string answer = "not called";
            VersionManager.CheckGameVersion(gv, r => answer = r == null ? "null" : "list " + r.Count);
            return answer;
        }

        public static void LoadText(string url)
        {
            new DownLoadManager().loadTXT(url, (error, text) =>
                seen.Add("text " + (error == null ? "ok" : "error " + error) + " [" + text + "]"));
        }
    }
}
