using System;
using System.Collections.Generic;
using System.Text;
using System.Threading;
using Engine;
using ovk.fendo;
using ovk.objects;
using ovk.solvers;

namespace BilliardTests
{
    // The table and rack the editing tools laid out in the scene, as game code finds and
    // breaks them; and the job's buffers used in place.
    public static partial class BilliardScript
    {
        // The components on the children of a group object, in child order.
        static T[] ComponentsUnder<T>(string group) where T : Component
        {
            var found = new List<T>();
            GameObject root = GameObject.Find(group);
            if (root == null) return found.ToArray();
            for (int i = 0; i < root.transform.childCount; i++)
            {
                T component = root.transform.GetChild(i).gameObject.GetComponent<T>();
                if (component != null) found.Add(component);
            }
            return found.ToArray();
        }

        static string Joined(IEnumerable<int> ids)
        {
            var text = new StringBuilder();
            foreach (int id in ids) text.Append(' ').Append(id);
            return text.ToString();
        }

        // The break: the cue ball struck through its centre toward the rack at 8 m/s, batches
        // of at most 64 events or 1/60 s run until the last event is of type None.
        public static string BuiltTableBreak()
        {
            var components = new ovk.BilliardFendoScene();
            components.Balls = ComponentsUnder<FendoBall>("Balls");
            components.Holes = ComponentsUnder<FendoHole>("Holes");
            components.Cushions = ComponentsUnder<FendoCushion>("Cushions");
            components.Polygons = ComponentsUnder<FendoPolygon>("Playing Area");
            components.Cues = new[] { GameObject.Find("Cue").GetComponent<FendoCue>() };
            var managed = new ovk.BilliardManagedScene(components);

            PhysicsSolverConstants tuning = TableConstants();
            tuning.Planar = false;
            var solver = new PhysicsSolver(tuning);
            var batch = new PhysicsJobConstants { MaximumEventsPerStep = 64, MinimumEventTime = 1.0 / 60.0 };
            var output = new PhysicsJobOutput(batch, Allocator.Persistent);
            var job = new PhysicsJob(solver, new PhysicsScene(managed, Allocator.Persistent), output, batch);

            int cueBall = -1;
            for (int i = 0; i < managed.Balls.Length && cueBall < 0; i++)
                if (managed.Balls[i].GetIdentifier() == 0) cueBall = i;
            NativeArray<Ball> sceneBalls = job.Scene.Balls;
            Ball struck = sceneBalls[cueBall];
            solver.ResolveBallCueImpact(ref struck, components.Cues[0].Data, 8.0, -90.0, 0.0, new double2(0.0, 0.0));
            struck.State = Ball.StateType.Struck;
            sceneBalls[cueBall] = struck;

            var events = new List<PhysicsSolver.Event>();
            int batches = 0;
            bool atRest = false;
            bool countsAgree = true;
            output.ResetEventCount();
            while (events.Count < 20000)
            {
                Util.DoScheduleComplete(job);
                batches++;
                int count = output.EventsCount[0];
                countsAgree &= count == output.GetEventCount();
                NativeArray<PhysicsSolver.Event> found = output.Events;
                for (int i = 0; i < count; i++) events.Add(found[i]);
                if (output.GetLastEvent().Type == PhysicsSolver.EventType.None)
                {
                    atRest = true;
                    break;
                }
            }
            if (!countsAgree) return "the count read in place differs from GetEventCount";

            var text = new StringBuilder();
            text.Append("batches ").Append(batches).Append(" events ").Append(events.Count)
                .Append(atRest ? " at rest\n" : " not at rest\n");
            foreach (PhysicsSolver.Event e in events)
            {
                text.Append((int)e.Type).Append(' ').Append(e.BallIndex).Append(' ').Append(e.OtherIndex).Append(' ')
                    .Append(e.VertexIndex).Append(' ').Append((int)e.Motion).Append(' ').Append(e.BallId).Append(' ')
                    .Append(e.OtherBallId).Append(' ').Append(Bits(e.Time)).Append('\n');
            }
            Ball[] rest = job.Scene.Balls.ToArray();
            foreach (Ball b in rest)
            {
                text.Append("ball ").Append(b.Identifier).Append(' ').Append((int)b.State).Append(' ')
                    .Append((int)b.Motion).Append(' ').Append(Bits(b.Position)).Append('\n');
            }
            text.Append("pocketed:").Append(Joined(Util.GetPocketedBalls(rest))).Append('\n');
            text.Append("balls to a cushion: ").Append(Util.GetDistinctCushionHitNum(events.ToArray())).Append('\n');
            foreach (Polygon polygon in managed.Polygons)
            {
                text.Append("inside ").Append(polygon.Identifier).Append(':')
                    .Append(Joined(Util.GetBallsInsidePolygon(polygon, rest))).Append('\n');
                text.Append("outside ").Append(polygon.Identifier).Append(':')
                    .Append(Joined(Util.GetBallsOutsidePolygon(polygon, rest))).Append('\n');
            }
            job.Dispose();
            return text.ToString();
        }

        static string Failure(Action action)
        {
            try { action(); }
            catch (Exception ex) { return ex.GetType().Name; }
            return "no failure";
        }

        public static string Buffers()
        {
            var constants = new PhysicsJobConstants { MaximumEventsPerStep = 4, MinimumEventTime = 1.0 };
            var output = new PhysicsJobOutput(constants, Allocator.Persistent);
            NativeArray<PhysicsSolver.Event> events = output.Events;
            events[2] = new PhysicsSolver.Event { Time = 1.5, Type = PhysicsSolver.EventType.CushionCollision, BallIndex = 1 };
            output.EventsCount[0] = 3;
            var text = new StringBuilder();
            text.Append(output.GetEventCount()).Append(' ').Append(output.GetLastEvent().Time);
            output.AddEvent(new PhysicsSolver.Event { Time = 2.5 });
            text.Append(' ').Append(output.EventsCount[0]).Append(' ').Append(events[3].Time);
            NativeArray<PhysicsSolver.Event> copy = output.Events;
            copy[0] = new PhysicsSolver.Event { Time = 0.25 };
            text.Append(' ').Append(events[0].Time == 0.25).Append(' ').Append(events.Length);
            text.Append(' ').Append(Failure(() => { var e = events[4]; }));

            // A ball written into the scene's buffer is the job's.
            var rot = new Quaternion(0f, 0f, 0f, 1f);
            var managed = new ovk.BilliardManagedScene(new[] { new Ball(1, new double3(0.0, 0.0, 0.0), rot, 0.1555, 0.028575) },
                                                       new Hole[0], new Cushion[0], null);
            var scene = new PhysicsScene(managed, Allocator.Persistent);
            var job = new PhysicsJob(new PhysicsSolver(TableConstants()), scene, output, constants);
            NativeArray<Ball> balls = scene.Balls;
            Ball moved = balls[0];
            moved.Identifier = 7;
            balls[0] = moved;
            text.Append(' ').Append(job.Scene.Balls[0].Identifier);

            text.Append(' ').Append(output.GetAccumulatedEventTime()).Append(' ').Append(Util.GetDistinctCushionHitNum(output.Events))
                .Append(' ').Append(Util.GetPhysicsSolverEvent(output.Events, e => e.Time > 2.0).Time);

            text.Append(' ').Append(Failure(() => job.Reset(null)));

            // A predicate that disposes the buffer being searched ends nothing but the buffer.
            var doomed = new PhysicsJobOutput(constants, Allocator.Persistent);
            PhysicsSolver.Event none = Util.GetPhysicsSolverEvent(doomed.Events, e => { doomed.Dispose(); return false; });
            text.Append(' ').Append(none.Type).Append(' ').Append(doomed.Events.IsCreated);

            job.Dispose();
            text.Append(' ').Append(output.Events.IsCreated).Append(' ').Append(Failure(() => { var e = events[0]; }));
            text.Append(' ').Append(Failure(() => { int n = scene.Balls.Length; }));
            return text.ToString();
        }

        // One thread writes a job's event buffer in a loop, another reads it, a third adds
        // events through the output and a fourth searches a scene with the solver while this
        // one disposes the output and the scene: all stop with ObjectDisposedException, and the
        // buffer stays refused.
        public static string DisposedWhileWrittenAndRead()
        {
            var output = new PhysicsJobOutput(new PhysicsJobConstants { MaximumEventsPerStep = 64, MinimumEventTime = 1.0 },
                                              Allocator.Persistent);
            NativeArray<PhysicsSolver.Event> events = output.Events;
            int accesses = 0;
            string writerStop = "running", readerStop = "running";
            var writer = new Thread(() =>
            {
                try
                {
                    for (int i = 0;; i++)
                    {
                        events[i & 63] = new PhysicsSolver.Event { Time = i, BallIndex = i };
                        Interlocked.Increment(ref accesses);
                    }
                }
                catch (Exception ex) { writerStop = ex.GetType().Name; }
            });
            double seen = 0;
            var reader = new Thread(() =>
            {
                try
                {
                    for (int i = 0;; i++)
                    {
                        seen += events[i & 63].Time;
                        Interlocked.Increment(ref accesses);
                    }
                }
                catch (Exception ex) { readerStop = ex.GetType().Name; }
            });
            string adderStop = "running";
            var adder = new Thread(() =>
            {
                try
                {
                    for (int i = 0;; i++)
                    {
                        output.ResetEventCount();
                        output.AddEvent(new PhysicsSolver.Event { Time = 0.5 });
                        seen += output.GetAccumulatedEventTime() + output.GetLastEvent().Time;
                        Interlocked.Increment(ref accesses);
                    }
                }
                catch (Exception ex) { adderStop = ex.GetType().Name; }
            });
            var rot = new Quaternion(0f, 0f, 0f, 1f);
            var scene = new PhysicsScene(new ovk.BilliardManagedScene(
                new[] { new Ball(1, new double3(0.0, 0.0, 0.0), rot, 0.1555, 0.028575) }, new Hole[0], new Cushion[0], null),
                Allocator.Persistent);
            var solver = new PhysicsSolver(TableConstants());
            string searcherStop = "running";
            var searcher = new Thread(() =>
            {
                try
                {
                    for (int i = 0;; i++)
                    {
                        seen += solver.GetNextEvent(scene).Time;
                        Interlocked.Increment(ref accesses);
                    }
                }
                catch (Exception ex) { searcherStop = ex.GetType().Name; }
            });
            writer.Start();
            reader.Start();
            adder.Start();
            searcher.Start();
            while (Volatile.Read(ref accesses) < 20000) Thread.Yield();
            output.Dispose();
            scene.Dispose();
            bool ended = writer.Join(10000) & reader.Join(10000) & adder.Join(10000) & searcher.Join(10000);
            return writerStop + " " + readerStop + " " + adderStop + " " + searcherStop + " " + ended + " " +
                   events.IsCreated + " " + Failure(() => { events[0] = new PhysicsSolver.Event(); });
        }

        public static string SceneFailures()
        {
            var text = new StringBuilder();
            text.Append(PhysicsSolver.Infinity == double.MaxValue).Append(' ').Append(Bits(PhysicsSolver.Infinity));
            text.Append(' ').Append(Failure(() => new PhysicsScene(
                new ovk.BilliardManagedScene(null, new Hole[0], new Cushion[0], null), Allocator.Persistent)));
            text.Append(' ').Append(Failure(() => new ovk.BilliardManagedScene((ovk.BilliardFendoScene)null)));
            var missingHoles = new ovk.BilliardFendoScene { Balls = new FendoBall[0], Cushions = new FendoCushion[0], Polygons = new FendoPolygon[0] };
            text.Append(' ').Append(Failure(() => new ovk.BilliardManagedScene(missingHoles)));
            text.Append(' ').Append(Failure(() => new PhysicsJobOutput(
                new PhysicsJobConstants { MaximumEventsPerStep = 4, MinimumEventTime = 1.0 }, Allocator.Invalid)));

            // The queries read the balls when walked, not when asked.
            Ball[] balls = Rack();
            IEnumerable<int> pocketed = Util.GetPocketedBalls(balls);
            var square = new Polygon(7, new[] { new Vector3(-0.05f, 0f, -0.05f), new Vector3(0.15f, 0f, -0.05f),
                                                new Vector3(0.15f, 0f, 0.05f), new Vector3(-0.05f, 0f, 0.05f) });
            IEnumerable<int> inside = Util.GetBallsInsidePolygon(square, balls);
            balls[0].State = Ball.StateType.Pocketed;
            balls[1].State = Ball.StateType.Normal;
            balls[2].State = Ball.StateType.Pocketed;
            balls[3].State = Ball.StateType.Normal;
            balls[0].Position = new double3(1.0, 0.0, 0.0);
            text.Append(' ').Append(string.Join(",", pocketed));
            IEnumerable<int> missing = Util.GetPocketedBalls(null);
            text.Append(' ').Append(Failure(() => { foreach (int id in missing) { } }));
            text.Append(' ').Append(string.Join(",", inside));
            text.Append(' ').Append(Util.ContainsItem(pocketed, 2));
            return text.ToString();
        }
    }
}
