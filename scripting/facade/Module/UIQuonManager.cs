public partial class UIQuonManager
{
    // A layer's name and sorting order. The manager keys its layers by this object itself:
    // two LayerObj of one name are two layers.
    public sealed partial class LayerObj : global::Engine.NativeValue
    {
        public LayerObj() { Attach(this); }
    }
}
