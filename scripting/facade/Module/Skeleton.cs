// ky_skelver is made by its constructor over an object's skeleton graphic; SlotData is
// carried by SetSlot for the callers' sake and not read.
public sealed partial class ky_skelver : global::Engine.NativeValue
{
    public ky_skelver(global::Engine.GameObject go) { Attach(this, go); }

    public class SlotData
    {
        public int scaleX = 1;
        public int scaleY = 1;
        public int rotation = 0;
    }
}

// ky_animator is made by its constructor over an object's animation controller.
public sealed partial class ky_animator : global::Engine.NativeValue
{
    public ky_animator(global::Engine.GameObject go) { Attach(this, go); }
}
