public partial class UIQuonManager
{
    /// <summary>A layer's name and sorting order, made by the script. The manager keys its layers by this object
    /// itself: two LayerObj of one name are two layers (sharing the first one's object).</summary>
    public sealed partial class LayerObj : global::Engine.NativeValue
    {
        public LayerObj() { Attach(this); }
    }
}
