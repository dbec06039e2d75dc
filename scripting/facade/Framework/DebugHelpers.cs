using System.Collections.Generic;

// The fields are read by reflection only.
#pragma warning disable 414

namespace kyFramework
{
    // The start of a decimal number held as text. Its arithmetic is unfinished: addition
    // gives a new zero whatever its operands, the subtractions give nothing.
    /// <summary>The start of a decimal number held as text; its arithmetic is unfinished.</summary>
    public class kyNumber
    {
        // "00" to "99": the digit sum of the two digits as text.
        Dictionary<string, string> add_dict = new Dictionary<string, string>();
        string strNum = "0";

        /// <summary>A number holding the text num ("0" for an empty text).</summary>
        public kyNumber(string num)
        {
            for (int a = 0; a < 10; a++)
                for (int b = 0; b < 10; b++) add_dict[a.ToString() + b.ToString()] = (a + b).ToString();
            strNum = num == "" ? "0" : num;
        }

        /// <summary>Adds two zeros and drops the sum.</summary>
        public static void test()
        {
            kyNumber a = new kyNumber("0");
            kyNumber b = new kyNumber("0");
            // The sum is dropped.
            if (a + b == null) return;
        }

        /// <summary>Unfinished: a new zero, whatever the operands.</summary>
        public static kyNumber operator +(kyNumber a, kyNumber b) { return new kyNumber("0"); }
        /// <summary>Unfinished: always null.</summary>
        public static kyNumber operator -(kyNumber a) { return null; }
        /// <summary>Unfinished: always null.</summary>
        public static kyNumber operator -(kyNumber a, kyNumber b) { return null; }
    }

    // An empty text holder.
    /// <summary>An empty text holder, unfinished.</summary>
    public class ky_string
    {
        string _text;
        List<string> _sp_texts = new List<string>();

        /// <summary>Keeps the text; nothing reads it.</summary>
        public ky_string(string text) { _text = text; }

        /// <summary>Does nothing.</summary>
        public void init() { }
    }
}
#pragma warning restore 414
