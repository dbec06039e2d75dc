using System.Collections.Generic;
using Engine;
using kyFramework;

namespace TweenTests
{
    // A small game of animations in sequence: a property tween slides the first object, its
    // finish raises the second with a ready-made move, whose finish sends it along a
    // Catmull-Rom path, then both scale as a list, then the first swings on an arc shaped by
    // a named curve. Every finish writes a line; the lines come back in order.
    public static class TweenGame
    {
        static readonly List<string> lines = new List<string>();

        public static string Lines() { return string.Join("|", lines.ToArray()); }

        static string F(float v) { return v.ToString("0.###"); }

        public static void Play(Transform a, Transform b)
        {
            lines.Clear();
            var ease = new GameObject("double");
            var named = ease.AddComponent<ky_animationCurve2>();
            named._curve = AnimationCurve.Linear(0f, 0f, 1f, 1f);

            var slide = new ky_tweenDataVector3(new Vector3(0f, 0f, 0f), new Vector3(4f, 0f, 0f));
            var timing = new ky_tweenCommonData(0.5f);
            slide.SetCommonData(timing);
            if (!object.ReferenceEquals(slide.CommonData, timing)) lines.Add("timing is another object");
            slide.transform = a;
            slide.tweenTag = "slide";
            slide.CreateTween_LocalPos();
            if (slide.Tweener == null) lines.Add("no logic");
            slide.finish = () =>
            {
                lines.Add("slide " + F(a.localPosition.x));
                ky_uiAnimation.MoveTo(b, new Vector3(0f, 2f, 0f), 0.5f, 0f, null, Risen, ky_curves.SpeedUp);
            };
            slide.Play();
            lines.Add("started " + slide.GetValue(0.25f));
        }

        static void Risen()
        {
            Transform b = GameObject.Find("b").transform;
            lines.Add("rise " + F(b.localPosition.y));
            var path = new List<Vector3> { new Vector3(0f, 2f, 0f), new Vector3(2f, 2f, 0f) };
            int steps = 0;
            ky_uiAnimation.MoveWithCatmullRom(b, path, 0.5f, 0f, v => steps++, () =>
            {
                lines.Add("path " + F(b.localPosition.x) + " points " + path.Count + " steps " + steps);
                Scale();
            });
        }

        static void Scale()
        {
            Transform a = GameObject.Find("a").transform;
            Transform b = GameObject.Find("b").transform;
            var objects = new List<Transform> { a, b };
            var sizes = new List<Vector3> { new Vector3(2f, 2f, 2f), new Vector3(3f, 3f, 3f) };
            ky_uiAnimation.ScaleTo(objects, sizes, 0.25f, 0f, null, () =>
            {
                lines.Add("scale " + F(a.localScale.x) + " " + F(b.localScale.x));
                Swing(a);
            }, null, ky_tweenType.ONCE, "grow");
        }

        static void Swing(Transform a)
        {
            var arc = new ky_tweenDataCircle(new Vector3(1f, 0f, 0f), new Vector3(0f, 1f, 0f));
            arc.SetCommonData(new ky_tweenCommonData(0.5f));
            arc.transform = a;
            arc.curve = "double";
            arc.CreateTween_LocalPos();
            arc.finish = () => lines.Add("arc " + F(a.localPosition.x) + " " + F(a.localPosition.y));
            arc.Play_Counterclockwise();
        }

        static ky_tweenDataVector3 spin;

        // A rotation data object has no factory: MoveTo fails without a logic. A looping
        // Euler tween runs until Stop and never finishes.
        public static string Spin(Transform a)
        {
            var rotation = new ky_tweenDataQuaternion(new Vector3(0f, 0f, 0f), new Vector3(0f, 0f, 90f));
            rotation.SetCommonData(new ky_tweenCommonData(1f));
            rotation.transform = a;
            string refused = "moved";
            try { rotation.MoveTo(new Vector3(0f, 0f, 45f)); }
            catch (System.NullReferenceException) { refused = "no logic"; }

            spin = new ky_tweenDataVector3(new Vector3(0f, 0f, 0f), new Vector3(0f, 0f, 80f));
            spin.SetCommonData(new ky_tweenCommonData(1f, 0f, ky_tweenType.LOOP));
            spin.transform = a;
            spin.CreateTween_LocalEuler();
            spin.finish = () => lines.Add("spin finished");
            spin.Play();
            return refused;
        }

        public static void StopSpin() { spin.Stop(); }

        // The warnings of a tween that cannot play, and a bad cast.
        public static string Refusals(Transform a)
        {
            var bare = new ky_tweenDataFloat(0f, 1f);
            bare.Play();
            var colour = new ky_tweenDataColor(Color.white, Color.black);
            colour.SetCommonData(new ky_tweenCommonData(1f));
            colour.Play();
            var material = new ky_tweenDataFloatMaterial("_Glow", 0f, 2f, 1);
            material.CreateTween_MaterialFloat();
            string names = material.propertyName + " " + material.materialIndex;
            try
            {
                ky_animationCurve2.getCurve(null);
                return names + " no error";
            }
            catch (System.ArgumentNullException)
            {
                return names + " null name refused";
            }
        }
    }
}
