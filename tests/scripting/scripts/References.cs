using System;
using System.Collections.Generic;

namespace ScriptTests
{
    public class Node
    {
        public Node f;
        public Node domain;
        public string text = "t";
        public int number = 3;
        public IComparable face = 5;
        public Node() { }
    }

    public static class ReferenceProbe
    {
        static Node Chain()
        {
            var c = new Node { f = new Node() };
            var b = new Node { f = c, domain = new Node { f = new Node() } };
            return new Node { f = b, domain = b.domain };
        }

        public static string Clearing()
        {
            var results = new List<string>();
            Node a = Chain();
            Node b = a.f;
            Util.ClearReferences(a, 0);
            results.Add((a.f != null).ToString());
            Util.ClearReferences(a, 1);
            results.Add((a.f == null && b.f != null && a.text == "t" && a.number == 3 && a.face != null).ToString());

            a = Chain();
            b = a.f;
            Node kept = a.domain;
            Util.ClearReferences(a, 2);
            results.Add((b.f == null && b.domain == null && kept.f != null).ToString());

            a = Chain();
            Node c = a.f.f;
            Util.ClearReferences(a);
            results.Add((c.f == null && a.domain == null).ToString());

            a = Chain();
            Util.ClearDomain(a);
            results.Add((a.domain == null && a.f != null).ToString());

            var values = new Dictionary<Node, Node> { { new Node { f = new Node() }, new Node { f = new Node() } } };
            results.Add(Util.ClearListReferences(values).ToString());
            foreach (var entry in values) results.Add((entry.Key.f != null && entry.Value.f == null).ToString());
            results.Add(Util.ClearListReferences("text").ToString());
            return string.Join(",", results);
        }
    }
}
