namespace ovk
{
    // A table as scene components, gathered by the game; every array may be missing.
    public class BilliardFendoScene
    {
        public ovk.fendo.FendoBall[] Balls;
        public ovk.fendo.FendoHole[] Holes;
        public ovk.fendo.FendoCushion[] Cushions;
        public ovk.fendo.FendoPolygon[] Polygons;
        public ovk.fendo.FendoCue[] Cues;

        public BilliardFendoScene() { }
    }

    // A table as the solver's records: what a PhysicsScene is made from.
    public partial class BilliardManagedScene
    {
        public ovk.objects.Ball[] Balls;
        public ovk.objects.Hole[] Holes;
        public ovk.objects.Cushion[] Cushions;
        public ovk.objects.Polygon[] Polygons;

        public BilliardManagedScene(ovk.objects.Ball[] balls, ovk.objects.Hole[] holes, ovk.objects.Cushion[] cushions,
                                    ovk.objects.Polygon[] polygons)
        {
            Balls = balls;
            Holes = holes;
            Cushions = cushions;
            Polygons = polygons;
        }

        // Converts the components' balls, pockets, cushion polylines and outlines, in that
        // order; the cues are left out. A missing array, or a missing or destroyed component,
        // is a null-reference failure.
        public BilliardManagedScene(BilliardFendoScene scene)
        {
            if (scene == null) throw new System.NullReferenceException();
            Balls = ConvertBalls(scene.Balls);
            Holes = ConvertHoles(scene.Holes);
            Cushions = ConvertCushions(scene.Cushions);
            Polygons = ConvertPolygons(scene.Polygons);
        }
    }
}
