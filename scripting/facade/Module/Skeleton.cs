// ky_skelver is made by its constructor over an object's skeleton graphic; SlotData is
// carried by SetSlot for the callers' sake and not read.
public sealed partial class ky_skelver : global::Engine.NativeValue
{
    /// <summary>A wrapper of go and of the skeleton graphic on it (none when go has none).</summary>
    public ky_skelver(global::Engine.GameObject go) { Attach(this, go); }

    /// <summary>A slot's scale and rotation, taken by SetSlot and not read.</summary>
    public class SlotData
    {
        /// <summary>Not read (1 at first).</summary>
        public int scaleX = 1;
        /// <summary>Not read (1 at first).</summary>
        public int scaleY = 1;
        /// <summary>Not read (0 at first).</summary>
        public int rotation = 0;
    }
}

// ky_animator is made by its constructor over an object's animation controller.
public sealed partial class ky_animator : global::Engine.NativeValue
{
    /// <summary>A wrapper of go and of the animation controller on it.</summary>
    public ky_animator(global::Engine.GameObject go) { Attach(this, go); }
}
