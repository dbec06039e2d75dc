using System;
using System.Collections.Generic;
using Engine;

namespace ScriptTests
{
    // Methods the native side calls, and probes that call the natives and describe what
    // came back.
    public static class Calls
    {
        public static int Counter;

        public static void Nothing() { }
        public static int Add(int a, int b) { return a + b; }
        public static string Shout(string text) { return text.ToUpper() + "!"; }
        public static Vector3 Sum(Vector3 a, Vector3 b) { return a + b; }
        public static bool Not(bool value) { return !value; }
        public static double Third(double value) { return value / 3; }
        public static int Bump() { return ++Counter; }
        public static string NameOf(GameObject gameObject) { return gameObject == null ? "absent" : gameObject.name; }
        public static bool Same(GameObject a, GameObject b) { return ReferenceEquals(a, b); }
        public static GameObject Spawn(string name)
        {
            var made = new GameObject(name);
            made.transform.position = new Vector3(1f, 2f, 3f);
            return made;
        }
        public static Func<int, int> Multiplier(int factor) { return x => x * factor; }

        public static string Twice() { return Natives.Twice(21).ToString(); }
        public static string Widen() { return Natives.Widen(3).ToString(); }
        public static string Half() { return Natives.Half(5).ToString(); }
        public static string Negate() { return Natives.Negate(false).ToString(); }
        public static string Greet() { return Natives.Greet("w\u00f6rld \u263a"); }
        public static string Nulls() { return Natives.IsNull(null) + "," + Natives.IsNull("") + "," + (Natives.NullWhenEmpty("") == null); }
        public static string AddVectors() { return Natives.AddVectors(new Vector3(1f, 2f, 3f), new Vector3(4f, 5f, 6f)).ToString(); }
        public static string ScaleInPlace()
        {
            var v = new Vector3(1f, 2f, 3f);
            Natives.ScaleInPlace(ref v, 2f);
            return v.ToString();
        }
        public static string Reversed() { return string.Join(",", Natives.Reversed(new[] { 1, 2, 3 })); }
        public static string Words() { return string.Join("|", Natives.Words("a bb  ccc")); }
        public static string Doubled() { return Natives.Doubled(new[] { new Vector3(1f, 0f, 0f), new Vector3(0f, 0.5f, 0f) })[1].ToString(); }
        public static string Flags() { return string.Join(",", Natives.Flags(3)); }
        public static string NextLogType() { return Natives.NextLogType(LogType.Warning).ToString(); }
        public static string ApplyTwice() { return Natives.ApplyTwice(x => x + 5, 1).ToString(); }
        public static string ApplyToText() { return Natives.ApplyToText(s => s + s, "ab"); }
        public static string Combine() { return Natives.Combine((a, b) => a + b).ToString(); }
        public static string Objects()
        {
            var made = Natives.MakeObject("made");
            return Natives.NameOf(made) + "," + Natives.NameOf(null) + "," + made.name + "," + (made.transform.gameObject == made);
        }

        public static string Failure(string kind)
        {
            try
            {
                Natives.Fail(kind);
                return "nothing thrown";
            }
            catch (Exception e)
            {
                return e.GetType().FullName + ":" + e.Message;
            }
        }

        public static string ParamNameOf(string kind)
        {
            try
            {
                Natives.Fail(kind);
                return "nothing thrown";
            }
            catch (ArgumentException e)
            {
                return e.ParamName ?? "null";
            }
        }

        public static string ThroughNative()
        {
            try
            {
                Natives.CallThroughNative(() => { throw new ScriptError("inner"); });
                return "nothing thrown";
            }
            catch (ScriptError e)
            {
                return "caught " + e.Message;
            }
        }

        public static string UseDestroyed()
        {
            var doomed = new GameObject("doomed");
            Natives.DestroyNow(doomed);
            bool absent = doomed == null;
            try
            {
                doomed.SetActive(false);
                return "used";
            }
            catch (MissingReferenceException e)
            {
                return absent + ":" + e.Message;
            }
        }

        public static void Throw(string message) { throw new InvalidOperationException(message); }
        public static void ThrowDeep() { Level1(); }
        static void Level1() { Level2(); }
        static void Level2() { throw new ScriptError("deep"); }
        public static void StoreTripler() { Natives.Store(x => x * 3); }
        public static void LogTwice() { Debug.Log("first"); Debug.Log(null); }
        public static string UnloadOwnDomain() { return Natives.UnloadOwnDomain() ? "pending" : "unloaded at once"; }
    }

    public class ScriptError : Exception
    {
        public ScriptError(string message) : base(message) { }
    }

    public class Base
    {
        public virtual string Who() { return "base"; }
        public static string Inherited() { return "from base"; }
    }

    public class Derived : Base
    {
        public override string Who() { return "derived"; }
    }

    public class ThrowingConstructor
    {
        public ThrowingConstructor() { throw new ArgumentException("refused"); }
    }
}
