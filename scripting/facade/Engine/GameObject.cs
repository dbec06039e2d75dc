namespace Engine
{
    public partial class GameObject
    {
        public T AddComponent<T>() where T : Component { return (T)AddComponent(typeof(T)); }
        public T GetComponent<T>() where T : Component { return (T)GetComponent(typeof(T)); }
    }

    public partial class Component
    {
        public T GetComponent<T>() where T : Component { return (T)GetComponent(typeof(T)); }
    }
}
