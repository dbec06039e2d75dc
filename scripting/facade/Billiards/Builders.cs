namespace ovk.builders
{
    public partial class BuilderBase
    {
        /// <summary>The convex hull in the x-z plane, counter-clockwise from the leftmost point, without collinear
        /// points; the list is sorted in place by x, then z. A list of 0 or 1 points is returned itself, null
        /// gives null.</summary>
        public static global::System.Collections.Generic.List<global::Engine.Vector3> GetConvexHull(
            global::System.Collections.Generic.List<global::Engine.Vector3> points)
        {
            if (points == null) return null;
            if (points.Count <= 1) return points;
            global::System.Collections.Generic.List<global::Engine.Vector3> hull = null;
            ConvexHull(points.ToArray(), (sorted, made) =>
            {
                points.Clear();
                points.AddRange(sorted);
                hull = new global::System.Collections.Generic.List<global::Engine.Vector3>(made);
            });
            return hull;
        }
    }
}
