using System;
using System.Collections;
using System.Collections.Generic;
using Engine;

namespace ScriptTests
{
    public class RoutineHost : Behaviour
    {
        public List<string> log = new List<string>();

        public IEnumerator Steps()
        {
            log.Add("start");
            yield return null;
            log.Add("frame");
            yield return new WaitForSeconds(0.5f);
            log.Add("waited");
            yield return Nested();
            log.Add("after nested");
            yield return StartCoroutine(Nested());
            log.Add("after started");
        }

        IEnumerator Nested()
        {
            log.Add("nested");
            yield return null;
            log.Add("nested done");
        }
    }

    // Only the explicit interface forms of the current value and of disposal.
    public class ExplicitEnumerator : IEnumerator, IDisposable
    {
        readonly List<string> log;
        int step;
        public ExplicitEnumerator(List<string> log) { this.log = log; }
        public bool MoveNext()
        {
            step++;
            log.Add("move " + step);
            return step < 3;
        }
        object IEnumerator.Current { get { log.Add("current"); return null; } }
        public void Reset() { step = 0; }
        void IDisposable.Dispose() { log.Add("disposed"); }
    }

    public class NoMoveNext : IEnumerator
    {
        bool IEnumerator.MoveNext() { return true; }
        object IEnumerator.Current { get { return null; } }
        void IEnumerator.Reset() { }
    }

    public class Named : IEnumerator
    {
        public bool MoveNext() { return false; }
        public object Current { get { return "named"; } }
        public void Reset() { }
        public override string ToString() { return "a named enumerator"; }
    }

    public static class RoutineProbe
    {
        public static RoutineHost StartSteps(GameObject host)
        {
            var routines = host.AddComponent<RoutineHost>();
            routines.StartCoroutine(routines.Steps());
            return routines;
        }
        public static void StartExplicit(RoutineHost host) { host.StartCoroutine(new ExplicitEnumerator(host.log)); }
        public static void StartWithoutMoveNext(RoutineHost host) { host.StartCoroutine(new NoMoveNext()); }
        public static string Log(RoutineHost host) { return string.Join(",", host.log); }
        public static ExplicitEnumerator MakeExplicit(List<string> log) { return new ExplicitEnumerator(log); }
        public static List<string> NewLog() { return new List<string>(); }
        public static string Joined(List<string> log) { return string.Join(",", log); }
    }

    public class Ranked : IComparable
    {
        public int rank;
        public Ranked(int rank) { this.rank = rank; }
        public int CompareTo(object other) { return rank - ((Ranked)other).rank; }
    }

    public class ExplicitComparable : IComparable
    {
        int IComparable.CompareTo(object other) { return 0; }
    }

    public class NotComparable { }

    public class TextCompare
    {
        public string CompareTo(object other) { return "later"; }
    }

    public class NullCompare
    {
        public object CompareTo(object other) { return null; }
    }

    public class DerivedRanked : Ranked
    {
        public DerivedRanked(int rank) : base(rank) { }
    }
}
