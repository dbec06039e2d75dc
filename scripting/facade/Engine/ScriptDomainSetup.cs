namespace Engine
{
    // Run by the engine once in every new script domain, before any script code.
    internal static class ScriptDomainSetup
    {
        internal static void Initialize()
        {
            // Number texts and parsing follow the invariant (en-US) culture on every thread.
            var culture = new global::System.Globalization.CultureInfo("en-US");
            global::System.Globalization.CultureInfo.DefaultThreadCurrentCulture = culture;
            global::System.Globalization.CultureInfo.DefaultThreadCurrentUICulture = culture;
            global::System.Threading.Thread.CurrentThread.CurrentCulture = culture;
            global::System.Threading.Thread.CurrentThread.CurrentUICulture = culture;
        }
    }
}
