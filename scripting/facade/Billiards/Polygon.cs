namespace ovk.objects
{
    public sealed partial class Polygon : global::Engine.NativeValue
    {
        /// <summary>An outline of the identifier over a copy of the points.</summary>
        public Polygon(int id, Engine.Vector3[] points) { Attach(this, id, points); }
    }
}
