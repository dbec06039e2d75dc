using System;
using System.Collections.Generic;
using System.Text;
using kyFramework;

namespace HelperTests
{
    public class Card { public int id; public Card(int i) { id = i; } }

    // List2, Util_List, Util_Array and Util_Dict on the scripts' own lists and dictionaries,
    // one line per case.
    public static class Collections
    {
        static string Row(List<int> row) { return row == null ? "null" : "[" + string.Join(",", row) + "]"; }
        static string Keys(Dictionary<int, int> d)
        {
            var parts = new List<string>();
            foreach (var e in d) parts.Add(e.Key + ":" + e.Value);
            return string.Join(",", parts.ToArray());
        }
        static string Failure(Action action)
        {
            try { action(); return "none"; }
            catch (Exception e) { return e.GetType().Name; }
        }

        public static string Rows()
        {
            var o = new StringBuilder();
            List2<int> rows = new Util_List().newList2<int>();
            rows.add(new List<int> { 1, 2 });
            rows.add((List<int>)null);
            o.Append(rows.Count).Append(' ').Append(Row(rows.get(1))).Append(' ').Append(Row(rows.get(2))).Append(' ').Append(Row(rows.get(-1))).Append('\n');
            o.Append(rows.get(0, 1)).Append(' ').Append(rows.get(0, 2)).Append(' ').Append(rows.get(1, 0)).Append(' ').Append(rows.get(5, 0)).Append('\n');
            rows.addRange(new List<int> { 7 }, 1);
            o.Append(Row(rows.get(1))).Append('\n');
            rows.add(5, 1);
            rows.add(5, 2);
            rows.add(5, -1);
            o.Append(Row(rows.get(1))).Append(' ').Append(rows.Count).Append('\n');
            rows.addRange(new List<int> { 8, 9 }, 0);
            rows.remove(9, 0);
            rows.remove(42, 0);
            rows.remove(1, 7);
            o.Append(Row(rows.get(0))).Append('\n');
            o.Append(Failure(() => rows.removeAt(1, 3))).Append(' ').Append(Failure(() => rows.removeAt(7, 0))).Append(' ')
             .Append(Failure(() => rows.removeAt(7))).Append(' ').Append(Failure(() => rows.addRange(null, 0))).Append(' ')
             .Append(Failure(() => rows.addRange(null, 5))).Append('\n');
            rows.removeAt(0, 0);
            rows.removeAt(1);
            o.Append(rows.Count).Append(' ').Append(Row(rows.get(0))).Append('\n');
            var cards = new List2<Card>();
            cards.add(new List<Card> { new Card(3) });
            o.Append(cards.get(0)[0].id).Append(' ').Append(cards.get(0, 1) == null).Append('\n');
            return o.ToString();
        }

        public static string Arrays()
        {
            var o = new StringBuilder();
            var list = new List<int> { 3, 4 };
            o.Append(Util_Array.Pop(list)).Append(' ').Append(Row(list)).Append(' ');
            var empty = new List<int>();
            o.Append(Util_Array.Pop(empty)).Append(' ').Append(empty.Count).Append(' ');
            o.Append(Util_Array.Pop(new List<Card>()) == null).Append(' ');
            o.Append(Util_Array.Pop(new List<int[]> { new[] { 1, 2 } }).Length).Append('\n');
            o.Append(Row(Util_Array.arrayToList(new[] { 5, 6, 7 }))).Append(' ').Append(Util_Array.arrayToList(new[] { new[] { 1 } }).Count).Append('\n');
            int[][] made = Util_Array.newArray2<int>(2, 3);
            o.Append(made.Length).Append('x').Append(made[1].Length).Append(' ').Append(made[1][2]).Append(' ');
            o.Append(Util_Array.newArray2<Card>(1, 1)[0][0] == null).Append(' ').Append(Util_Array.newArray2<int>(0, -1).Length).Append('\n');
            int[][] source = { new[] { 1, 2, 3 }, new[] { 4, 5, 6 } };
            int[][] corner = Util_Array.copyArray2(source, 2, 2);
            o.Append(corner[0][0]).Append(corner[0][1]).Append(corner[1][0]).Append(corner[1][1]).Append(' ').Append(corner[1].Length).Append('\n');
            o.Append(Failure(() => Util_Array.copyArray2(source, 3, 1))).Append(' ').Append(Failure(() => Util_Array.copyArray2(source, 1, 4))).Append(' ')
             .Append(Failure(() => Util_Array.newArray2<int>(-1, 1))).Append(' ').Append(Failure(() => Util_Array.newArray2<int>(1, -1))).Append(' ')
             .Append(Failure(() => Util_Array.copyArray2(new Card[][] { new Card[1] }, 1, -1))).Append('\n');
            return o.ToString();
        }

        public static string Dictionaries()
        {
            var o = new StringBuilder();
            var d = new Dictionary<int, int>();
            Util_Dict.Add(d, 1, 1);
            Util_Dict.Add(d, 1, 2);
            Util_Dict.Add(d, new List<int> { 1, 2, 3 }, new List<int> { 10, 20 });
            Util_Dict.Add(d, new List<int> { 4 }, new List<int> { 40, 50 });
            o.Append(Keys(d)).Append(' ').Append(Util_Dict.Get(d, 2)).Append(' ').Append(Util_Dict.Get(d, 9)).Append(' ').Append(d.ContainsKey(9)).Append('\n');
            foreach (int count in new[] { 2, 4, 9, 0, -3 })
            {
                var limited = new Dictionary<int, int> { { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 } };
                Util_Dict.LimitCount(limited, count);
                o.Append(count).Append("->").Append(Keys(limited)).Append(' ');
            }
            o.Append('\n');
            // The order of slots: 5 takes the slot 2 left.
            var slots = new Dictionary<int, int> { { 1, 1 }, { 2, 2 }, { 3, 3 } };
            slots.Remove(2);
            slots[5] = 5;
            Util_Dict.LimitCount(slots, 2);
            o.Append(Keys(slots)).Append('\n');
            var texts = new Dictionary<string, Action<ulong>>();
            Util_Dict.Add(texts, "a", (Action<ulong>)(v => { }));
            var cards = new Dictionary<ulong, Card>();
            Util_Dict.Add(cards, 7UL, new Card(1));
            o.Append(texts.Count).Append(' ').Append(Util_Dict.Get(cards, 7UL).id).Append(' ').Append(Util_Dict.Get(cards, 8UL) == null).Append(' ');
            o.Append(Failure(() => Util_Dict.Add(texts, (string)null, null))).Append(' ').Append(texts.Count).Append('\n');
            return o.ToString();
        }
    }
}
