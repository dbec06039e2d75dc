using System.Collections.Generic;

// The billiards queries of Util as script sequences.
public static partial class Util
{
    // The identifiers of the balls in State Pocketed, in array order. The sequence reads the
    // array when it is walked, as it is then; a missing array fails when a walk starts.
    public static IEnumerable<int> GetPocketedBalls(ovk.objects.Ball[] balls) { return BallIds(0, null, balls); }

    // The identifiers of the balls whose centre lies outside the outline, in array order;
    // read when walked.
    public static IEnumerable<int> GetBallsOutsidePolygon(ovk.objects.Polygon polygon, ovk.objects.Ball[] balls)
    {
        return BallIds(1, polygon, balls);
    }

    // The identifiers of the balls whose centre lies inside the outline, in array order;
    // read when walked.
    public static IEnumerable<int> GetBallsInsidePolygon(ovk.objects.Polygon polygon, ovk.objects.Ball[] balls)
    {
        return BallIds(2, polygon, balls);
    }

    static IEnumerable<int> BallIds(int query, ovk.objects.Polygon polygon, ovk.objects.Ball[] balls)
    {
        if (balls == null) throw new System.NullReferenceException();
        for (int i = 0; i < balls.Length; i++)
        {
            if (BallPasses(query, polygon, balls[i])) yield return balls[i].Identifier;
        }
    }

    public static bool ContainsItem(IEnumerable<int> list, int itemId)
    {
        return ContainsItemIn(list == null ? null : new List<int>(list).ToArray(), itemId);
    }

    // Over a job's event buffer in place (every entry of the buffer).
    public static ovk.solvers.PhysicsSolver.Event GetPhysicsSolverEvent(Engine.NativeArray<ovk.solvers.PhysicsSolver.Event> events,
                                                                    System.Func<ovk.solvers.PhysicsSolver.Event, bool> predicate)
    {
        return GetPhysicsSolverEventIn(Engine.NativeArray<ovk.solvers.PhysicsSolver.Event>.BufferOf(events), predicate);
    }

    public static int GetDistinctCushionHitNum(Engine.NativeArray<ovk.solvers.PhysicsSolver.Event> events)
    {
        return GetDistinctCushionHitNumIn(Engine.NativeArray<ovk.solvers.PhysicsSolver.Event>.BufferOf(events));
    }
}
