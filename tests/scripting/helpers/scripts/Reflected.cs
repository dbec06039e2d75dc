using System;
using System.Collections.Generic;
using System.Reflection;
using System.Text;
using Engine;

namespace HelperTests
{
    // The development aids as scripts reach them: by reflection, by name.
    public static class Reflected
    {
        const BindingFlags Private = BindingFlags.NonPublic | BindingFlags.Instance;

        static Type Named(string name)
        {
            foreach (Assembly assembly in AppDomain.CurrentDomain.GetAssemblies())
            {
                Type type = assembly.GetType(name);
                if (type != null) return type;
            }
            throw new Exception("no type " + name);
        }

        public static string Numbers()
        {
            var o = new StringBuilder();
            Type number = Named("kyFramework.kyNumber");
            object empty = Activator.CreateInstance(number, "");
            object seven = Activator.CreateInstance(number, "7");
            var digits = (Dictionary<string, string>)number.GetField("add_dict", Private).GetValue(empty);
            o.Append(number.GetField("strNum", Private).GetValue(empty)).Append(' ').Append(number.GetField("strNum", Private).GetValue(seven)).Append(' ');
            o.Append(digits.Count).Append(' ').Append(digits["47"]).Append(' ').Append(digits["00"]).Append(' ').Append(digits["99"]).Append(' ').Append(digits["19"]).Append('\n');
            object sum = number.GetMethod("op_Addition").Invoke(null, new[] { seven, seven });
            o.Append(number.GetField("strNum", Private).GetValue(sum)).Append(' ');
            o.Append(number.GetMethod("op_UnaryNegation").Invoke(null, new[] { seven }) == null).Append(' ');
            o.Append(number.GetMethod("op_Subtraction").Invoke(null, new[] { seven, seven }) == null).Append(' ');
            number.GetMethod("test").Invoke(null, null);
            Type text = Named("kyFramework.ky_string");
            object holder = Activator.CreateInstance(text, "hi");
            text.GetMethod("init").Invoke(holder, null);
            o.Append(text.GetField("_text", Private).GetValue(holder)).Append(' ').Append(((List<string>)text.GetField("_sp_texts", Private).GetValue(holder)).Count).Append('\n');
            Type probe = Named("kyFramework.ky_deathCheck");
            o.Append(probe.GetProperty("test").GetValue(null, null)).Append(' ').Append(probe.GetMethod("Start") != null).Append('\n');
            return o.ToString();
        }

        public static void Place(GameObject a, GameObject b, GameObject c)
        {
            Type point = Named("test_nPoint");
            object component = a.AddComponent(point);
            point.GetProperty("p1").SetValue(component, a, null);
            point.GetProperty("p2").SetValue(component, b, null);
            point.GetProperty("P3").SetValue(component, c, null);
            point.GetProperty("nValue").SetValue(component, 1.0f, null);
        }
    }
}
