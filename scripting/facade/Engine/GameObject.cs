namespace Engine
{
    public partial class GameObject
    {
        /// <summary>Adds a component of type T and returns it, as AddComponent(typeof(T)) does.</summary>
        public T AddComponent<T>() where T : Component { return (T)AddComponent(typeof(T)); }
        /// <summary>Its first live component of type T (or derived from it), or null.</summary>
        public T GetComponent<T>() where T : Component { return (T)GetComponent(typeof(T)); }
    }

    public partial class Component
    {
        /// <summary>The first live component of type T (or derived from it) on the same object, or null.</summary>
        public T GetComponent<T>() where T : Component { return (T)GetComponent(typeof(T)); }
    }
}
