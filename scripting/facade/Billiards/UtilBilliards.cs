using System.Collections.Generic;

// The billiards queries of Util as script sequences.
public static partial class Util
{
    /// <summary>The Identifier of every ball in State Pocketed, in array order. The sequence reads the array
    /// when it is walked, as it is then; a null array throws NullReferenceException when a walk starts.</summary>
    public static IEnumerable<int> GetPocketedBalls(ovk.objects.Ball[] balls) { return BallIds(0, null, balls); }

    /// <summary>The Identifier of every ball whose centre lies outside the outline (x-z plane, even-odd rule), in
    /// array order; the array is read when the sequence is walked.</summary>
    public static IEnumerable<int> GetBallsOutsidePolygon(ovk.objects.Polygon polygon, ovk.objects.Ball[] balls)
    {
        return BallIds(1, polygon, balls);
    }

    /// <summary>The Identifier of every ball whose centre lies inside the outline (x-z plane, even-odd rule), in
    /// array order; the array is read when the sequence is walked. A ball on an edge is in exactly one of the
    /// inside and outside lists.</summary>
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

    /// <summary>Whether the sequence contains itemId.</summary>
    public static bool ContainsItem(IEnumerable<int> list, int itemId)
    {
        return ContainsItemIn(list == null ? null : new List<int>(list).ToArray(), itemId);
    }

    /// <summary>The first event of the whole buffer (every entry, not only the valid ones) for which the
    /// predicate is true, or the empty event (every field 0, Type None).</summary>
    public static ovk.solvers.PhysicsSolver.Event GetPhysicsSolverEvent(Engine.NativeArray<ovk.solvers.PhysicsSolver.Event> events,
                                                                    System.Func<ovk.solvers.PhysicsSolver.Event, bool> predicate)
    {
        return GetPhysicsSolverEventIn(Engine.NativeArray<ovk.solvers.PhysicsSolver.Event>.BufferOf(events), predicate);
    }

    /// <summary>How many different balls (by BallIndex) hit a cushion among every entry of the buffer,
    /// leaving out a cushion event of ball index 0 against segment index 0.</summary>
    public static int GetDistinctCushionHitNum(Engine.NativeArray<ovk.solvers.PhysicsSolver.Event> events)
    {
        return GetDistinctCushionHitNumIn(Engine.NativeArray<ovk.solvers.PhysicsSolver.Event>.BufferOf(events));
    }
}
