using Engine;
using ovk.objects;
using ovk.solvers;

namespace BilliardTests
{
    // The billiards records and Util's ball queries as game code uses them; each case returns
    // what it saw as text.
    public static partial class BilliardScript
    {
        static Ball[] Rack()
        {
            var rot = new Quaternion(0f, 0f, 0f, 1f);
            var balls = new Ball[4];
            for (int i = 0; i < balls.Length; i++)
                balls[i] = new Ball(i, new double3(0.1 * i, 0.0, 0.0), rot, 0.17, 0.028575);
            balls[1].State = Ball.StateType.Pocketed;
            balls[3].State = Ball.StateType.Pocketed;
            return balls;
        }

        public static string BallRecord()
        {
            Ball b = Rack()[2];
            Ball other = Rack()[3];
            return b.Identifier + " " + b.Motion + " " + b.State + " " + b.Position.x.ToString("R") + " " +
                   (b.Inertia == ((0.17 * 0.4) * 0.028575) * 0.028575) + " " + (b.InverseMass == 1.0 / 0.17) + " " +
                   b.CompareTo(other) + " " + other.CompareTo(b) + " " + b.Equals(other) + " " + b.Equals(Rack()[2]) + " " +
                   b.GetHashCode() + " " + b.GetIdentifier();
        }

        // The indexer's failure for each bad index: its type, the parameter it names, and
        // whether the message carries that name too.
        public static string CushionIndexErrors()
        {
            var cushion = new Cushion(0, new double3(0.0, 0.0, 0.0), new double3(1.0, 0.0, 0.0), 0.01f);
            var seen = new System.Collections.Generic.List<string>();
            foreach (int i in new[] { 2, -1 })
            {
                try
                {
                    seen.Add("read " + cushion[i].x);
                }
                catch (System.ArgumentOutOfRangeException e)
                {
                    seen.Add(e.GetType().Name + " " + e.ParamName + " " + e.Message.EndsWith("Parameter name: " + i));
                }
            }
            return string.Join(" | ", seen);
        }

        // The conversion, the polygon test, the triangulator, the ball shadow and the console,
        // called by name.
        public static string Helpers()
        {
            var host = new GameObject("helpers");
            var ball = host.AddComponent<ovk.fendo.FendoBall>();
            ball.Identifier = 4;
            var outline = host.AddComponent<ovk.fendo.FendoPolygon>();
            outline.Identifier = 2;
            outline.Points = new[] { new Vector3(0f, 0f, 0f), new Vector3(1f, 0f, 0f), new Vector3(1f, 0f, 1f), new Vector3(0f, 0f, 1f) };
            Ball[] balls = ovk.BilliardSceneConversion.ToManaged(new[] { ball });
            Polygon[] polygons = ovk.BilliardSceneConversion.ToManaged(new[] { outline });
            Hole[] holes = ovk.BilliardSceneConversion.ToManaged(new ovk.fendo.FendoHole[0]);
            Cushion[] cushions = ovk.BilliardSceneConversion.ToManaged(new ovk.fendo.FendoCushion[0]);
            bool inside = ovk.utility.MathUtility.IsPointInPolygon(outline.Points, new Vector3(0.5f, 0f, 0.5f));
            bool outside = ovk.utility.MathUtility.IsPointInPolygon(polygons[0], new Vector3(2f, 0f, 0.5f));
            int[] flat = new ovk.utility.Triangulator(new[] { new Vector2(0, 0), new Vector2(1, 0), new Vector2(1, 1), new Vector2(0, 1) }).Triangulate();
            int[] space = new ovk.utility.Triangulator(outline.Points).Triangulate();
            var shadow = host.AddComponent<ovk.fendo.FendoBallShadow>();
            shadow.Identifier = 9;
            shadow.ModelScaleFactor = 2.0;
            shadow.SetPos(new Vector3(1f, 2f, 3f));
            var console = ovk.console.OvkConsole.GetInstance();
            console.Publish("one");
            console.Publish(-1, "two");
            console.Hide();
            console.Toggle();
            console.Show();
            console.Dispose();
            host.AddComponent<ovk.console.OvkConsoleLog>().Publish(new ovk.console.OvkConsole.LogData("line", -1));
            return balls[0].Identifier + " " + polygons[0].Identifier + " " + holes.Length + " " + cushions.Length + " " + inside +
                   " " + outside + " " + flat.Length + " " + space.Length + " " + shadow.GetIdentifier() + " " +
                   shadow.ModelScaleFactor + " " + shadow.transform.position.y + " " + (ovk.console.OvkConsole.GetInstance() == console);
        }

        // The builders' creation steps, the convex hull of a list it sorts, the table's sizes and
        // the rack's materials.
        public static string Builders()
        {
            var host = new GameObject("builders");
            var table = host.AddComponent<ovk.builders.eightpool.EightPoolTableBuilder>();
            var cushion = table.CreateCushion(3, 0.01f, new[] { new Vector3(0f, 0f, 0f), new Vector3(1f, 0f, 0f) });
            var hole = table.CreateHole(1, 0.2f, new double3(1.0, 0.0, 2.0), 0.05);
            var polygon = table.CreatePolygon(2, true, new[] { new Vector3(0f, 0f, 0f), new Vector3(1f, 0f, 0f), new Vector3(0f, 0f, 1f) });
            var points = new System.Collections.Generic.List<Vector3>
            {
                new Vector3(1f, 0f, 0f), new Vector3(0f, 0f, 1f), new Vector3(0.5f, 0f, 0.5f), new Vector3(0f, 0f, 0f),
                new Vector3(1f, 0f, 1f),
            };
            var hull = ovk.builders.BuilderBase.GetConvexHull(points);
            var rack = host.AddComponent<ovk.builders.TriangleRackBuilder>();
            rack._materials = null;
            Quaternion turn = ovk.builders.TriangleRackBuilder.RandomRotation();
            return cushion.gameObject.name + " " + cushion.Identifier + " " + hole.gameObject.name + " " + hole.Radius + " " +
                   polygon.DrawMesh + " " + hull.Count + " " + points[0].x + "," + points[0].z + "," + points[1].z + " " +
                   table.TableWidth + " " + rack._ballMass + " " + (rack.GetBallMaterial(0) == null) + " " +
                   (System.Math.Abs(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z + turn.w * turn.w - 1f) < 1e-4f);
        }

        public static string Pocketed()
        {
            var ids = Util.GetPocketedBalls(Rack());
            return string.Join(",", ids) + " " + Util.ContainsItem(ids, 3) + " " + Util.ContainsItem(ids, 2);
        }

        static PhysicsSolver.Event Cushion(int ball, int other, double time)
        {
            var e = new PhysicsSolver.Event();
            e.Type = PhysicsSolver.EventType.CushionCollision;
            e.BallIndex = ball;
            e.OtherIndex = other;
            e.Time = time;
            e.BallId = ball;
            return e;
        }

        public static string Events()
        {
            var events = new PhysicsSolver.Event[5];
            events[0] = Cushion(1, 4, 0.5);
            events[1] = Cushion(2, 0, 0.75);
            events[2] = Cushion(1, 6, 1.0);
            events[3] = new PhysicsSolver.Event { Type = PhysicsSolver.EventType.PocketCollision, BallIndex = 3, Time = 2.0, OtherBallId = 9 };
            events[4] = Cushion(0, 0, 3.0);
            PhysicsSolver.Event pocket = Util.GetPhysicsSolverEvent(events, e => e.Type == PhysicsSolver.EventType.PocketCollision);
            PhysicsSolver.Event none = Util.GetPhysicsSolverEvent(events, e => e.Time > 10.0);
            return Util.GetDistinctCushionHitNum(events) + " " + pocket.BallIndex + " " + pocket.Time.ToString("R") + " " +
                   pocket.OtherBallId + " " + none.Type + " " + none.Time.ToString("R");
        }
            static PhysicsSolverConstants TableConstants()
        {
            var c = new PhysicsSolverConstants();
            c.Gravity = 9.81;
            c.SlidingFriction = 0.2;
            c.SpinningFriction = 0.044;
            c.RollingFriction = 0.01;
            c.BallToSlateImpactParameters = new PhysicsImpactParameters { NormalRestitution = 0.5, TangentialRestitution = 0.0, Friction = 0.2 };
            c.BallToCushionImpactParameters = new PhysicsImpactParameters { NormalRestitution = 0.8, TangentialRestitution = 0.0, Friction = 0.15 };
            c.BallToBallImpactParameters = new PhysicsImpactParameters { NormalRestitution = 0.95, TangentialRestitution = 0.0, Friction = 0.05 };
            c.SleepVelocity = 1e-4;
            c.SleepAngularVelocity = 1e-3;
            c.PolynomialErrorBound = 1e-10;
            c.CushionSolverErrorTolerance = 1e-6;
            c.CollisionAppliedDisplacement = 1e-6;
            c.Planar = true;
            return c;
        }

        static string Bits(double value) { return System.BitConverter.DoubleToInt64Bits(value).ToString("x"); }
        static string Bits(double3 v) { return Bits(v.x) + "," + Bits(v.y) + "," + Bits(v.z); }

        // The cue ball struck off centre by the script's own solver: what the strike wrote,
        // as bits.
        public static string Strike()
        {
            var solver = new PhysicsSolver(TableConstants());
            var cue = new Cue(0, 0.567, 1.4732, 0.007,
                              new PhysicsImpactParameters { NormalRestitution = 0.75, TangentialRestitution = 0.75, Friction = 0.87 });
            var ball = new Ball(0, new double3(-0.56, 0.0, 0.0), new Quaternion(0f, 0f, 0f, 1f), 0.1555, 0.028575);
            bool struck = solver.ResolveBallCueImpact(ref ball, cue, 3.0, 10.0, 5.0, new double2(0.2, 0.3));
            solver.CacheCoeff(ref ball);
            return struck + " " + ball.State + " " + ball.Motion + " " + Bits(ball.Velocity) + " " + Bits(ball.AngularVelocity) +
                   " " + Bits(ball.VelCoeff) + " " + Bits(ball.AccCoeff) + " " + cue.GetIdentifier() + " " + Bits(cue.InverseMass);
        }
        static PhysicsScene StruckTable(PhysicsSolver solver, out bool struck, out Cushion[] cushions)
        {
            var rot = new Quaternion(0f, 0f, 0f, 1f);
            var balls = new Ball[2];
            balls[0] = new Ball(0, new double3(-0.56, 0.0, 0.0), rot, 0.1555, 0.028575);
            balls[1] = new Ball(1, new double3(0.5, 0.0, 0.01), rot, 0.1555, 0.028575);
            var holes = new Hole[6];
            double[] px = { -1.12, 0.0, 1.12, 1.12, 0.0, -1.12 };
            double[] pz = { -0.56, -0.56, -0.56, 0.56, 0.56, 0.56 };
            for (int i = 0; i < 6; i++) holes[i] = new Hole(i, 0.05, new double3(px[i], 0.0, pz[i]));
            cushions = new Cushion[4];
            cushions[0] = new Cushion(0, new double3(-1.07, 0.0, -0.53), new double3(1.07, 0.0, -0.53), 0.0114f);
            cushions[1] = new Cushion(1, new double3(1.09, 0.0, -0.51), new double3(1.09, 0.0, 0.51), 0.0114f);
            cushions[2] = new Cushion(2, new double3(1.07, 0.0, 0.53), new double3(-1.07, 0.0, 0.53), 0.0114f);
            cushions[3] = new Cushion(3, new double3(-1.09, 0.0, 0.51), new double3(-1.09, 0.0, -0.51), 0.0114f);

            var cue = new Cue(0, 0.567, 1.4732, 0.007,
                              new PhysicsImpactParameters { NormalRestitution = 0.75, TangentialRestitution = 0.75, Friction = 0.87 });
            struck = solver.ResolveBallCueImpact(ref balls[0], cue, 4.0, 90.0, 0.0, new double2(0.0, 0.0));
            balls[0].State = Ball.StateType.Struck;

            return new PhysicsScene(new ovk.BilliardManagedScene(balls, holes, cushions, null), Allocator.Persistent);
        }

        // A rectangular table with six pockets, the cue ball and one object ball on the long
        // axis; the cue ball is struck and the scene searched and stepped to rest. Returns
        // the event log (type, ball, other, time bits) and the queries over it.
        public static string Shot()
        {
            var solver = new PhysicsSolver(TableConstants());
            bool struck;
            Cushion[] cushions;
            var scene = StruckTable(solver, out struck, out cushions);
            var sampled = scene.Balls.ToArray();
            solver.Step(scene, sampled, 0.05);
            var log = new System.Text.StringBuilder();
            var events = new System.Collections.Generic.List<PhysicsSolver.Event>();
            for (int n = 0; n < 300; n++)
            {
                PhysicsSolver.Event e = solver.GetNextEvent(scene);
                if (e.Type == PhysicsSolver.EventType.None) break;
                events.Add(e);
                log.Append((int)e.Type).Append(' ').Append(e.BallIndex).Append(' ').Append(e.OtherIndex).Append(' ')
                   .Append(Bits(e.Time)).Append('\n');
                solver.Step(scene, e);
            }
            Ball[] after = scene.Balls.ToArray();
            PhysicsSolver.Event[] all = events.ToArray();
            var pocketed = Util.GetPocketedBalls(after);
            PhysicsSolver.Event firstPocket = Util.GetPhysicsSolverEvent(all, e => e.Type == PhysicsSolver.EventType.PocketCollision);
            string text = struck + " " + all.Length + " cushions " + Util.GetDistinctCushionHitNum(all) + " pocketed " +
                          string.Join(",", pocketed) + " first " + (int)firstPocket.Type + " " + firstPocket.BallIndex + " " +
                          Bits(after[0].Position) + " " + Bits(after[1].Position) + " " + Bits(sampled[0].Position) + " " + cushions[1][0].x + "\n" + log;
            scene.Dispose();
            return text;
        }
            // The root finders through the facade's out parameters.
        public static string Roots()
        {
            double a, b, c, d, e;
            var p2 = new Poly2(1.0, 0.0, -4.0);
            bool sa = p2.SmallestPositiveRoot(100.0, out a);
            bool sb = p2.LargestPositiveRoot(out b);
            bool sc = new Poly4(0.0, 0.0, 1.0, 0.0, -4.0).SmallestPositiveRoot(10.0, 1e-10, out c, false);
            var p4 = new Poly4(1.0, 0.0, 0.0, 0.0, -16.0);
            bool sd = Poly4Solver.SmallestRealRoot(10.0, p4, out d, 1e-12);
            bool se = Poly4Solver.SmallestRealRoot(0.0, p4, out e);
            return sa + " " + a + " " + sb + " " + b + " " + sc + " " + c + " " + sd + " " + Bits(d) + " " + se + " " + e +
                   " " + p4.Evaluate(2.0) + " " + p2.Evaluate(3.0) + " " + p4.c0;
        }
            // The same shot in batches of a job run on a worker: its events, as the Shot's log.
        public static string JobShot()
        {
            var solver = new PhysicsSolver(TableConstants());
            bool struck;
            Cushion[] cushions;
            var scene = StruckTable(solver, out struck, out cushions);
            var constants = new PhysicsJobConstants { MaximumEventsPerStep = 8, MinimumEventTime = 0.25 };
            var output = new PhysicsJobOutput(constants, Allocator.Persistent);
            var job = new PhysicsJob(solver, scene, output, constants);
            var log = new System.Text.StringBuilder();
            int batches = 0;
            for (bool done = false; !done && batches < 200; batches++)
            {
                Util.DoScheduleComplete(job);
                NativeArray<PhysicsSolver.Event> events = output.Events;
                for (int i = 0; i < output.GetEventCount(); i++)
                {
                    PhysicsSolver.Event e = events[i];
                    if (e.Type == PhysicsSolver.EventType.None) { done = true; break; }
                    log.Append((int)e.Type).Append(' ').Append(e.BallIndex).Append(' ').Append(e.OtherIndex).Append(' ')
                       .Append(Bits(e.Time)).Append('\n');
                }
            }
            string pocketed = string.Join(",", Util.GetPocketedBalls(job.Scene.Balls.ToArray()));
            job.Dispose();
            return pocketed + " " + (batches > 1) + "\n" + log;
        }
            // The rack's balls against a square around the first two.
        public static string InsideOutside()
        {
            var square = new Polygon(7, new[] { new Vector3(-0.05f, 0f, -0.05f), new Vector3(0.15f, 0f, -0.05f),
                                                new Vector3(0.15f, 0f, 0.05f), new Vector3(-0.05f, 0f, 0.05f) });
            Ball[] balls = Rack();
            return string.Join(",", Util.GetBallsInsidePolygon(square, balls)) + " " +
                   string.Join(",", Util.GetBallsOutsidePolygon(square, balls)) + " " + square.Identifier + " " +
                   square.GetIdentifier() + " " + square.Points.Length + " " + square.Equals(square) + " " + square.GetHashCode();
        }
            // The table's components added by the script, with their defaults and the records
        // they stand for.
        public static string Components()
        {
            var host = new GameObject("ball 5");
            host.transform.position = new Vector3(0.25f, 0f, -0.125f);
            var ball = host.AddComponent<ovk.fendo.FendoBall>();
            string defaults = ball.Mass + " " + ball.Radius + " " + ball.ModelScaleFactor;
            ball.Identifier = 5;
            Ball data = ball.Data;
            var cue = host.AddComponent<ovk.fendo.FendoCue>();
            var cushion = host.AddComponent<ovk.fendo.FendoCushion>();
            bool noPoints = cushion.Points == null;
            cushion.Points = new[] { new Vector3(0f, 0f, 0f), new Vector3(1f, 0f, 0f) };
            var hole = host.AddComponent<ovk.fendo.FendoHole>();
            var polygon = host.AddComponent<ovk.fendo.FendoPolygon>();
            return defaults + " " + data.Identifier + " " + data.Position.x + " " + data.Position.z + " " + ball.GetIdentifier() +
                   " " + cue.Data.Mass + " " + cue.ImpactParameters.Friction + " " + cue.CueTipRadius + " " + noPoints + " " +
                   cushion.Points.Length + " " + cushion.handleRadius + " " + hole.Radius + " " + (polygon.Points == null) + " " +
                   polygon.DrawMesh + " " + (host.GetComponent<ovk.fendo.FendoBall>() == ball);
        }
            // A table laid out as components (pockets on objects, cushion polylines, two balls),
        // converted to records and shot in job batches; the converted scene and the events'
        // answers as text.
        public static string ComponentTable()
        {
            var table = new GameObject("component table");
            float[] px = { -1.125f, 0f, 1.125f, 1.125f, 0f, -1.125f };
            float[] pz = { -0.5625f, -0.5625f, -0.5625f, 0.5625f, 0.5625f, 0.5625f };
            var holes = new ovk.fendo.FendoHole[6];
            for (int i = 0; i < 6; i++)
            {
                var pocket = new GameObject("pocket " + i);
                pocket.transform.position = new Vector3(px[i], 0f, pz[i]);
                holes[i] = pocket.AddComponent<ovk.fendo.FendoHole>();
                holes[i].Identifier = i;
                holes[i].Radius = 0.05;
            }
            var rail = table.AddComponent<ovk.fendo.FendoCushion>();
            rail.Identifier = 0;
            rail.Height = 0.0114f;
            rail.Points = new[] { new Vector3(-1.0625f, 0f, -0.53125f), new Vector3(1.0625f, 0f, -0.53125f),
                                  new Vector3(1.09375f, 0f, -0.5f), new Vector3(1.09375f, 0f, 0.5f),
                                  new Vector3(1.0625f, 0f, 0.53125f), new Vector3(-1.0625f, 0f, 0.53125f),
                                  new Vector3(-1.09375f, 0f, 0.5f), new Vector3(-1.09375f, 0f, -0.5f) };
            var balls = new ovk.fendo.FendoBall[2];
            for (int i = 0; i < 2; i++)
            {
                var b = new GameObject("component ball " + i);
                b.transform.position = new Vector3(i == 0 ? -0.5625f : 0.5f, 0f, i == 0 ? 0f : 0.0078125f);
                balls[i] = b.AddComponent<ovk.fendo.FendoBall>();
                balls[i].Identifier = i;
            }
            var components = new ovk.BilliardFendoScene();
            components.Balls = balls;
            components.Holes = holes;
            components.Cushions = new[] { rail };
            components.Polygons = new ovk.fendo.FendoPolygon[0];
            var managed = new ovk.BilliardManagedScene(components);
            Ball[] records = managed.Balls;
            Hole[] pockets = managed.Holes;
            Cushion[] segments = managed.Cushions;

            var solver = new PhysicsSolver(TableConstants());
            var cue = new Cue(0, 0.567, 1.4732, 0.007,
                              new PhysicsImpactParameters { NormalRestitution = 0.75, TangentialRestitution = 0.75, Friction = 0.87 });
            bool struck = solver.ResolveBallCueImpact(ref records[0], cue, 6.0, 90.0, 0.0, new double2(0.0, 0.0));
            records[0].State = Ball.StateType.Struck;
            var constants = new PhysicsJobConstants { MaximumEventsPerStep = 16, MinimumEventTime = 0.5 };
            var output = new PhysicsJobOutput(constants, Allocator.Persistent);
            var job = new PhysicsJob(solver, new PhysicsScene(managed, Allocator.Persistent), output, constants);
            var all = new System.Collections.Generic.List<PhysicsSolver.Event>();
            for (int batch = 0; batch < 200; batch++)
            {
                Util.DoScheduleComplete(job);
                NativeArray<PhysicsSolver.Event> events = output.Events;
                bool done = false;
                for (int i = 0; i < output.GetEventCount(); i++)
                {
                    if (events[i].Type == PhysicsSolver.EventType.None) { done = true; break; }
                    all.Add(events[i]);
                }
                if (done) break;
            }
            PhysicsSolver.Event[] shot = all.ToArray();
            PhysicsSolver.Event ballHit = Util.GetPhysicsSolverEvent(shot, e => e.Type == PhysicsSolver.EventType.BallCollision);
            Ball[] after = job.Scene.Balls.ToArray();
            string text = records.Length + " " + pockets.Length + " " + segments.Length + " " + segments[2].P0.z + " " +
                          segments[2][1].z + " " + pockets[3].Position.x + " " + records[1].Position.z + " " + struck + " " +
                          (shot.Length > 3) + " " + ballHit.Type + " " + ballHit.BallIndex + "," + ballHit.OtherIndex + " " +
                          (Util.GetDistinctCushionHitNum(shot) > 0) + " [" + string.Join(",", Util.GetPocketedBalls(after)) + "] " +
                          after[0].Motion + " " + after[1].Motion;
            job.Dispose();
            return text;
        }
    }
}
