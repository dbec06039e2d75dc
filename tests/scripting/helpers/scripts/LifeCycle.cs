using System;
using System.Collections.Generic;
using Engine;
using kyFramework;

namespace HelperTests
{
    // The life-cycle registry and destroyListener as scripts use them: listeners are the
    // scripts' own methods, taking the component.
    public static class LifeCycle
    {
        public static List<string> heard = new List<string>();

        static void Heard(ky_QuonBehaviour quon) { heard.Add("awake " + quon.gameObject.name + " " + quon.mType); }

        public static string Registry()
        {
            heard.Clear();
            ky_QuonBehaviour.AwakeListener("card", Heard);
            ky_QuonBehaviour.AddListener("card", "Flip", q => heard.Add("flip " + q.gameObject.name + " " + q.mValue.Count));
            var first = new GameObject("one").AddComponent<ky_QuonBehaviour>();
            first.mType = "card";
            var values = new List<string> { "x" };
            first.mValue = values;
            values.Add("not stored");
            ky_QuonBehaviour.CallEvent(first, "Flip");
            ky_QuonBehaviour.CallEvent("card", "Flip");
            ky_QuonBehaviour.RemoveListener("card", "Flip");
            ky_QuonBehaviour.CallEvent(first, "Flip");
            return string.Join("|", heard.ToArray());
        }

        public static string Destroyed(GameObject watched)
        {
            heard.Clear();
            destroyListener.AddListener(watched, () => heard.Add("first"));
            var listener = watched.GetComponent<destroyListener>();
            listener.EventDestroy += () => heard.Add("second");
            Action third = () => heard.Add("third");
            listener.EventDestroy += third;
            listener.EventDestroy -= third;
            return listener.EventDestroy.GetInvocationList().Length.ToString();
        }

        public static string Heard() { return string.Join("|", heard.ToArray()); }
    }
}
