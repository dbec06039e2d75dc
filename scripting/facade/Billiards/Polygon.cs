namespace ovk.objects
{
    // An outline in the x-z plane; its points are fixed when it is made.
    public sealed partial class Polygon : global::Engine.NativeValue
    {
        public Polygon(int id, Engine.Vector3[] points) { Attach(this, id, points); }
    }
}
