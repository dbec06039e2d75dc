using System;
using System.Threading;
using Engine;
using ovk.objects;
using ovk.solvers;

namespace BilliardTests
{
    // Game code on several threads replacing the buffer fields of the job's records while
    // other threads use the buffers those fields held.
    public static partial class BilliardScript
    {
        static PhysicsScene MovingScene()
        {
            var rot = new Quaternion(0f, 0f, 0f, 1f);
            var cue = new Ball(0, new double3(-0.4, 0.0, 0.0), rot, 0.17, 0.028575);
            cue.Velocity = new double3(1.5, 0.0, 0.0);
            cue.AngularVelocity = new double3(0.0, 0.0, -1.5 / 0.028575);
            cue.Motion = Ball.MotionType.Rolling;
            new PhysicsSolver(TableConstants()).CacheCoeff(ref cue);
            var other = new Ball(1, new double3(0.4, 0.0, 0.0), rot, 0.17, 0.028575);
            return new PhysicsScene(new ovk.BilliardManagedScene(new[] { cue, other }, new Hole[0], new Cushion[0], null),
                                    Allocator.Persistent);
        }

        // Runs body until stop is set; a buffer disposed under it (ObjectDisposedException) is
        // part of the game, any other failure ends the thread and is what it reports.
        static Thread Until(Func<bool> stop, Action body, Action<string> report, Action counted)
        {
            return new Thread(() =>
            {
                string end = "stopped";
                while (!stop())
                {
                    try { body(); }
                    catch (ObjectDisposedException) { }
                    catch (Exception ex) { end = ex.GetType().Name; break; }
                    counted();
                }
                report(end);
            });
        }

        // One thread runs the job's batches on the worker, a second reads the job's output and
        // scene, a third writes and reads an output's events through its fields, and a fourth
        // searches the job's scene, while this one replaces the job's scene and output and the
        // output's two buffers, half the time disposing what it replaced and half the time
        // leaving it to the collector. Every thread ends only when told, and the job then runs
        // a batch over the buffers its fields hold last.
        public static string FieldsReplacedWhileUsed()
        {
            var batch = new PhysicsJobConstants { MaximumEventsPerStep = 64, MinimumEventTime = 10.0 };
            var output = new PhysicsJobOutput(batch, Allocator.Persistent);
            var job = new PhysicsJob(new PhysicsSolver(TableConstants()), MovingScene(),
                                     new PhysicsJobOutput(batch, Allocator.Persistent), batch);
            var solver = new PhysicsSolver(TableConstants());
            bool stop = false;
            int uses = 0;
            var ends = new string[4];
            Func<bool> stopped = () => Volatile.Read(ref stop);
            Action used = () => Interlocked.Increment(ref uses);
            double seen = 0;
            var threads = new[]
            {
                Until(stopped, () => Util.DoScheduleComplete(job), end => ends[0] = end, used),
                Until(stopped, () => { seen += job.Output.GetLastEvent().Time + job.Scene.Balls[1].Position.x; },
                      end => ends[1] = end, used),
                Until(stopped, () =>
                {
                    output.ResetEventCount();
                    output.AddEvent(new PhysicsSolver.Event { Time = 0.5 });
                    NativeArray<PhysicsSolver.Event> events = output.Events;
                    events[1] = new PhysicsSolver.Event { Time = 0.25 };
                    seen += output.GetAccumulatedEventTime() + events[1].Time;
                }, end => ends[2] = end, used),
                Until(stopped, () => { seen += solver.GetNextEvent(job.Scene).Time; }, end => ends[3] = end, used),
            };
            foreach (Thread t in threads) t.Start();
            while (Volatile.Read(ref uses) < 200) Thread.Yield();
            for (int i = 0; i < 4000; i++)
            {
                var fresh = new PhysicsJobOutput(batch, Allocator.Persistent);
                if ((i & 1) == 0)
                {
                    PhysicsJobOutput oldOutput = job.Output;
                    PhysicsScene oldScene = job.Scene;
                    NativeArray<PhysicsSolver.Event> oldEvents = output.Events;
                    NativeArray<int> oldCount = output.EventsCount;
                    job.Output = new PhysicsJobOutput(batch, Allocator.Persistent);
                    job.Scene = MovingScene();
                    output.Events = fresh.Events;
                    output.EventsCount = fresh.EventsCount;
                    oldOutput.Dispose();
                    oldScene.Dispose();
                    oldEvents.Dispose();
                    oldCount.Dispose();
                }
                else
                {
                    // What the fields held goes with them once the collector has taken the
                    // script's records that shared it.
                    job.Output = new PhysicsJobOutput(batch, Allocator.Persistent);
                    job.Scene = MovingScene();
                    output.Events = fresh.Events;
                    output.EventsCount = fresh.EventsCount;
                }
                if (i % 20 == 19)
                {
                    GC.Collect();
                    GC.WaitForPendingFinalizers();
                }
            }
            Volatile.Write(ref stop, true);
            bool ended = true;
            foreach (Thread t in threads) ended &= t.Join(10000);

            job.Output.ResetEventCount();
            Util.DoScheduleComplete(job);
            string last = job.Output.GetEventCount() > 0 ? "events" : "no events";
            job.Dispose();
            output.Dispose();
            return string.Join(" ", ends) + " " + ended + " " + last;
        }
    }
}
