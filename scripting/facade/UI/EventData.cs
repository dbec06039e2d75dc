namespace Engine.EventSystems
{
    // Event data handed to UI handlers. The engine keeps the data; a PointerEventData carries
    // the same kind of native value, so that it passes wherever BaseEventData is taken.
    public partial class BaseEventData : global::Engine.NativeValue
    {
        public BaseEventData() { AttachBase(this); }
        internal BaseEventData(bool pointer)
        {
            if (pointer) AttachPointer(this);
            else AttachBase(this);
        }
    }

    // The state of one pointer (mouse or finger) across its press, drag and release.
    public partial class PointerEventData : BaseEventData
    {
        public PointerEventData() : base(true) { }
    }
}
