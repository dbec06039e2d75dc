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
    }
}
