namespace ovk
{
    /// <summary>A table as scene components, gathered by the game; every array is null until set.</summary>
    public class BilliardFendoScene
    {
        /// <summary>The balls' components.</summary>
        public ovk.fendo.FendoBall[] Balls;
        /// <summary>The pockets' components.</summary>
        public ovk.fendo.FendoHole[] Holes;
        /// <summary>The cushion polylines' components.</summary>
        public ovk.fendo.FendoCushion[] Cushions;
        /// <summary>The playing-area outlines' components.</summary>
        public ovk.fendo.FendoPolygon[] Polygons;
        /// <summary>The cues' components (not converted into a BilliardManagedScene).</summary>
        public ovk.fendo.FendoCue[] Cues;

        public BilliardFendoScene() { }
    }

    /// <summary>A table as the solver's records: what a PhysicsScene is made from.</summary>
    public partial class BilliardManagedScene
    {
        /// <summary>The balls.</summary>
        public ovk.objects.Ball[] Balls;
        /// <summary>The pockets.</summary>
        public ovk.objects.Hole[] Holes;
        /// <summary>The cushion segments.</summary>
        public ovk.objects.Cushion[] Cushions;
        /// <summary>The playing-area outlines (a PhysicsScene does not take them).</summary>
        public ovk.objects.Polygon[] Polygons;

        /// <summary>A scene of the four arrays, kept as given.</summary>
        public BilliardManagedScene(ovk.objects.Ball[] balls, ovk.objects.Hole[] holes, ovk.objects.Cushion[] cushions,
                                    ovk.objects.Polygon[] polygons)
        {
            Balls = balls;
            Holes = holes;
            Cushions = cushions;
            Polygons = polygons;
        }

        /// <summary>Converts the components' balls, pockets, cushion polylines and outlines with
        /// BilliardSceneConversion.ToManaged; the cues are left out. A null scene or array, or a null or
        /// destroyed component, throws NullReferenceException.</summary>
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
