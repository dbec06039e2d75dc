namespace Manager
{
    // The script host's manager as scripts see it. A script that also uses System meets the
    // runtime's own System.AppDomainManager: name this one with an alias.
    public sealed partial class AppDomainManager : global::Engine.NativeValue
    {
        public AppDomainManager() { Attach(this); }

        // The domain the game runs in; null without one.
        /// <summary>The domain the game runs in; null without one (before Init, after CleanUp).</summary>
        public global::System.AppDomain Appdomain
        {
            get { return HasDomain ? global::System.AppDomain.CurrentDomain : null; }
        }

        // A method found with GetHotfixFunc, run by reflection; the script's own exception
        // reaches the caller unwrapped.
        /// <summary>Runs a method found with GetHotfixFunc by reflection and returns its result; the script's own
        /// exception reaches the caller unwrapped. Without a domain it throws NullReferenceException.</summary>
        public object Invoke(global::System.Reflection.MethodInfo m, object instance, object[] p)
        {
            if (!HasDomain) throw new global::System.NullReferenceException();
            try
            {
                return m.Invoke(instance, p);
            }
            catch (global::System.Reflection.TargetInvocationException e)
            {
                throw e.InnerException;
            }
        }
    }
}
