using System.Collections.Generic;
using Engine;
using Engine.EventSystems;
using Engine.UI;
using Manager;

namespace UiTests
{
    // The UI members scripts reach beyond the ones the shell's own game code calls: each
    // step names them and returns what they did as text.
    public static class UiReach
    {
        static PointerEventData At(float x, float y)
        {
            var data = new PointerEventData();
            data.position = new Vector2(x, y);
            return data;
        }

        // The pointer forwarders report screen pixels to their callbacks.
        public static string Forwarders()
        {
            var seen = new List<string>();
            var go = new GameObject("forwarders");
            var button = go.AddComponent<ButtonDetection>();
            button.PointerDown = p => seen.Add("down " + p.x);
            button.PointerUp = p => seen.Add("up " + p.x);
            button.OnDrag = p => seen.Add("unused");
            button.OnPointerDown(At(10, 20));
            button.OnPointerUp(At(11, 20));
            var drag = go.AddComponent<ky_drag>();
            drag.beginDrag = p => seen.Add("begin " + p.y);
            drag.draging = p => seen.Add("drag " + p.y);
            drag.dragEnd = p => seen.Add("end " + p.y);
            drag.OnBeginDrag(At(0, 1));
            drag.OnDrag(At(0, 2));
            drag.OnEndDrag(At(0, 3));
            var touch = go.AddComponent<ky_touch>();
            touch.touchDown = p => seen.Add("tdown " + p.x);
            touch.touchMove = p => seen.Add("tmove " + p.x);
            touch.touchUp = p => seen.Add("tup " + p.x);
            touch.touchExit = p => seen.Add("texit " + p.x);
            touch.OnPointerDown(At(5, 0));
            touch.OnDrag(At(6, 0));
            touch.OnPointerUp(At(7, 0));
            touch.OnPointerExit(At(8, 0));
            return string.Join(";", seen.ToArray()) + " " + (button.OnDrag != null);
        }

        // Layers in bulk, cleared, and the manager's own end.
        public static string Layers()
        {
            var root = new GameObject("UIRootCanvas");
            root.AddComponent<Canvas>();
            UIQuonManager manager = UIQuonManager.Instance;
            var a = new UIQuonManager.LayerObj { lName = "a", lLayer = 1 };
            var b = new UIQuonManager.LayerObj { lName = "b", lLayer = 2 };
            manager.CreateLayers(new[] { a, b });
            string made = root.transform.childCount + " " + manager.GetLayer(b).name;
            manager.Clear();
            string cleared = (manager.GetLayer(a) == null).ToString();
            manager.CleanUp();
            return made + " " + cleared + " " + (UIQuonManager.Instance == null);
        }

        static string switched = "";

        // A registered canvas shown at once; the player count and the last scene's name.
        public static string Scenes()
        {
            var main = new GameObject("main canvas");
            var other = new GameObject("other canvas");
            LoadScenesManage.pCout = 2;
            LoadScenesManage.AddCanvas("scene_main", main);
            LoadScenesManage.AddCanvas("scene_other", other);
            LoadScenesManage.LoadScene("scene_other", ok => switched = "finished " + ok, "", null);
            System.Action quit = LoadScenesManage.QuitProject;
            sceneLoader.onFinsh = ok => { };
            sceneLoader.Reserve = true;
            var loader = new GameObject("loader").AddComponent<sceneLoader>();
            loader.scene = "Hall";
            return switched + " " + main.activeSelf + " " + other.activeSelf + " " + LoadScenesManage.scene_anme + " " +
                   LoadScenesManage.pCout + " " + (sceneLoader.onFinsh != null) + " " + sceneLoader.Reserve + " " +
                   loader.scene + " " + (quit != null);
        }

        // Mirroring by hand, the scale's own x, the safe area's rectangle.
        public static string Layout()
        {
            var go = new GameObject("mirrored");
            go.AddComponent<RectTransform>();
            var scale = go.AddComponent<ky_lrScale>();
            scale.defScaleX = 2f;
            ky_leftToRight.unregister(scale);
            ky_leftToRight.register(scale);
            ky_leftToRight.isLR = false;
            scale.changeLR(ky_leftToRight.IsLR);
            float mirrored = go.transform.localScale.x;
            ky_leftToRight.isLR = true;
            scale.ResetLR();
            float reset = go.transform.localScale.x;
            ky_leftToRight.clear();
            var area = new GameObject("safe").AddComponent<ky_safearea>();
            area.SetRect(0, 0, 0, 0);
            return mirrored + " " + reset + " " + (area.RT != null);
        }

        // The scroll view's flag through a drag; the input area's parts; helpers.
        public static string Widgets()
        {
            var view = new GameObject("scroll").AddComponent<ScrollView>();
            view.OnBeginDrag(At(0, 0));
            bool during = view.SliderEnd;
            view.OnEndDrag(At(0, 0));
            var input = new GameObject("typing").AddComponent<ky_input>();
            input.EnableInput();
            new GameObject("hole").AddComponent<NoDrawRaycast>();
            TextManager.Copy("copied");
            InputManage.InputFildEndEditListener(null, text => { });
            float ratio = InputManage.GetKeyboardHeightRatio(true);
            var refer = new GameObject("refer").transform;
            var target = new GameObject("target").AddComponent<RectTransform>();
            Vector2 point = VectorManage.TransitionPostion(refer, target);
            return during + " " + view.SliderEnd + " " + (input.rTransform != null) + " " +
                   (input.toucher == input.GetComponent<ky_toucher>()) + " " + ratio + " " + (point.x == point.x);
        }

        // The reverse mask's click callback (read back and called with an event copy) and a
        // number row without an atlas: one empty image per character.
        public static string MasksAndNumbers()
        {
            var spot = new GameObject("spot");
            spot.AddComponent<RectTransform>();
            spot.AddComponent<Image>();
            var mask = spot.AddComponent<kyFramework.ky_rMask>();
            string seen = "none";
            mask.EventClick = (go, e) => seen = go.name + " " + (e != null);
            mask.EventClick(spot, At(7, 8));
            var number = new GameObject("score").AddComponent<kyFramework.ky_number>();
            number.value = "123";
            int shown = number.transform.childCount;
            number.clear_number();
            number.update_number();
            mask.EventClick = null;
            return seen + " " + number.value + " " + shown + " " + (number.atlas == null) + " " + (mask.EventClick == null);
        }

        static readonly List<string> answers = new List<string>();

        // The generic loader by the script's type; textures from local files, WebP frames
        // cached with their frame information and rebuilt from the cache.
        public static void LoadByType(string pngUrl, string webpUrl)
        {
            answers.Clear();
            ResourceManager resources = ResourceManager.Instance;
            resources.LoadAsset<AudioClip>("Sound", "music", c => answers.Add("clip " + (c == null ? "null" : c.name)));
            resources.LoadAsset<Object>("sound", "boom", o => answers.Add("object " + (o is AudioClip)));
            resources.LoadAsset<Texture2D>("sound", "music", t => answers.Add("texture " + (t == null ? "null" : t.name)));
            TextureManage textures = TextureManage.Instance;
            textures.GetLocalTextureListData(pngUrl, list => answers.Add("local " + list.Count + " " + list[0].Key.width));
            textures.GetLocalTextureListDataWithFrameInfo(webpUrl, list => answers.Add("webp " + list.Count),
                                                          (count, keep, total) => answers.Add("info " + count + " " + total));
            textures.GetTextureListDataWithFrameInfo(pngUrl, list => answers.Add("still " + list.Count), null);
        }

        static string themeSeen = "";

        // A theme from a bundle through a callback of the theme's own type; its tags replaced.
        public static void LoadTheme()
        {
            ResourceManager.Instance.LoadAsset<UITheme>("Theme", "Theme", theme =>
            {
                SpriteThemeTag[] tags = theme.spriteTags;
                themeSeen = tags.Length + " " + tags[0].tagName + " " + tags[0].tagSprite.name + " " + tags[1].tagName + " " +
                            (tags[1].tagSprite == null);
                theme.spriteTags = new[] { new SpriteThemeTag { tagName = "only", tagSprite = tags[0].tagSprite } };
                themeSeen += " " + theme.spriteTags.Length + " " + theme.spriteTags[0].tagName;
            });
        }

        public static string ThemeSeen() { return themeSeen; }

        public static string Answers()
        {
            var sorted = new List<string>(answers);
            sorted.Sort(System.StringComparer.Ordinal);
            return string.Join(";", sorted.ToArray());
        }

        public static string FromCache(string webpUrl)
        {
            var frames = TextureManage.LoadTexture2DData(webpUrl, 2, 3, new List<KeyValuePair<Texture2D, float>>());
            var again = TextureManage.LoadTexture2DData(webpUrl, 1, 1, frames);
            bool noListFails = false;
            try { TextureManage.LoadTexture2DData(webpUrl, 1, 1, null); }
            catch (System.NullReferenceException) { noListFails = true; }
            var nothing = TextureManage.LoadTexture2DData("file:///nowhere.webp", 1, 3, null);
            TextureManage.Clear();
            var cleared = TextureManage.LoadTexture2DData(webpUrl, 1, 3, null);
            return frames.Count + " " + (again == frames) + " " + again.Count + " " + noListFails + " " + (nothing == null) +
                   " " + (cleared == null) + " " + TextureManage.imagetype.webp;
        }
    }
}
