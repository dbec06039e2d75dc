using System.Collections.Generic;
using System.Reflection;

namespace ScriptTests
{
    // The facade as reflection sees it.
    public static class FacadeProbe
    {
        // Every internal-call setter of the facade declared with a result, by class and name.
        public static string SettersWithAResult()
        {
            var found = new List<string>();
            const BindingFlags all = BindingFlags.Static | BindingFlags.NonPublic | BindingFlags.Public |
                                     BindingFlags.DeclaredOnly;
            foreach (System.Type type in typeof(Engine.Object).Assembly.GetTypes())
                foreach (MethodInfo method in type.GetMethods(all))
                    if (method.Name.StartsWith("__set_") && method.ReturnType != typeof(void))
                        found.Add(type.FullName + "." + method.Name);
            return string.Join(" ", found);
        }

        // Objects native code hands out again: the same script object each time (and so one
        // key of a dictionary), while a new native object is a new script object.
        public static string SameObjects()
        {
            var keys = new Dictionary<object, int>();
            var named = new Engine.GameObject("twice found");
            object[] pairs =
            {
                Natives.HeldOperation(), Natives.HeldOperation(),
                Engine.GameObject.Find("twice found"), named,
                Natives.MakeObject("made").transform, Engine.GameObject.Find("made").transform,
            };
            var same = new List<string>();
            for (int i = 0; i < pairs.Length; i += 2)
            {
                same.Add(ReferenceEquals(pairs[i], pairs[i + 1]).ToString());
                keys[pairs[i]] = i;
                keys[pairs[i + 1]] = i + 1;
            }
            same.Add(ReferenceEquals(Natives.FreshOperation(), Natives.FreshOperation()).ToString());
            System.GC.Collect();
            System.GC.WaitForPendingFinalizers();
            same.Add(ReferenceEquals(pairs[0], Natives.HeldOperation()).ToString());
            return string.Join(" ", same) + " " + keys.Count;
        }

        // A callback native code set, read back as a delegate: called, combined with a script
        // delegate, and handed back alone; a native function with a result.
        public static string NativeCallbacks()
        {
            Natives.ResetListener();
            var seen = new List<string>();
            System.Action<string> native = Natives.Listener;
            native("direct");
            Natives.Listener += text => seen.Add("script " + text);
            Natives.FireListener("fired");
            Natives.Listener = native;
            Natives.FireListener("again");
            System.Func<int, float, float> scale = Natives.NativeScale();
            return Natives.HeardNatively() + " | " + string.Join(",", seen) + " | " + scale(3, 1.5f);
        }
    }
}
