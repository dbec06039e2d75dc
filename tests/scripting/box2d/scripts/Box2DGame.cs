using System;
using System.Collections.Generic;
using System.Text;
using Box2D;
using Engine;

namespace Box2DTests
{
    // Counts what the world reports, and remembers the fixtures of the first contact.
    public class Listener : IContactListener
    {
        public int begins, ends, preSolves, postSolves;
        public Fixture firstA, firstB;
        public float firstSeparation = 1;
        public void BeginContact(Contact contact)
        {
            if (begins++ == 0)
            {
                firstA = contact.GetFixtureA(); firstB = contact.GetFixtureB();
                firstSeparation = contact.GetWorldManifold().separation0;
            }
        }
        public void EndContact(Contact contact) { ends++; }
        public void PreSolve(Contact contact, Manifold oldManifold) { preSolves++; }
        public void PostSolve(Contact contact, ContactImpulse impulse) { postSolves++; }
    }

    // Ghosts (fixture user data 99) pass through everything.
    public class GhostFilter : IContactFilter
    {
        public int asked;
        public bool ShouldCollide(Fixture a, Fixture b)
        {
            asked++;
            return a.GetUserData() != 99 && b.GetUserData() != 99;
        }
    }

    public class Nearest : IRayCastCallback
    {
        public Fixture fixture;
        public Vector2 point;
        public float fraction = 2;
        public float ReportFixture(Fixture f, Vector2 p, Vector2 n, float fr)
        {
            fixture = f; point = p; fraction = fr;
            return fr;
        }
    }

    public class Failing : IRayCastCallback
    {
        public float ReportFixture(Fixture f, Vector2 p, Vector2 n, float fr) { throw new InvalidOperationException("callback failed"); }
    }

    public class Counter : IQueryCallback
    {
        public List<Fixture> found = new List<Fixture>();
        public bool ReportFixture(Fixture f) { found.Add(f); return true; }
    }

    public static class Box2DGame
    {
        static string Bits(float f) { return BitConverter.ToInt32(BitConverter.GetBytes(f), 0).ToString("x8"); }

        static Body Box(World world, BodyType type, float x, float y, float hx, float hy, float density, ulong data)
        {
            BodyDef def = new BodyDef();
            def.type = type;
            def.position = new Vector2(x, y);
            Body body = world.CreateBody(def);
            PolygonShape shape = new PolygonShape();
            shape.SetAsBox(hx, hy);
            FixtureDef fd = new FixtureDef();
            fd.shape = shape;
            fd.density = density;
            fd.friction = 0.3f;
            fd.userData = data;
            body.CreateFixture(fd);
            return body;
        }

        // A box and a ball falling onto the ground, 120 steps: the positions as bits, to be
        // compared with the same world made natively.
        public static string Falling()
        {
            World world = new World(new Vector2(0, -10));
            Box(world, BodyType.staticBody, 0, 0, 5, 0.5f, 0, 1);
            Body box = Box(world, BodyType.dynamicBody, 0.3f, 3, 0.5f, 0.25f, 1, 2);
            BodyDef def = new BodyDef();
            def.type = BodyType.dynamicBody;
            def.position = new Vector2(-1, 5);
            Body ball = world.CreateBody(def);
            CircleShape circle = new CircleShape();
            circle.m_radius = 0.5f;
            ball.CreateFixture(circle, 1);
            StringBuilder sb = new StringBuilder();
            for (int i = 0; i < 120; i++)
            {
                world.Step(1.0f / 60, 8, 3);
                sb.Append(Bits(box.GetPosition().x)).Append(Bits(box.GetPosition().y)).Append(Bits(box.GetAngle()));
                sb.Append(Bits(ball.GetPosition().x)).Append(Bits(ball.GetPosition().y)).Append(' ');
            }
            return sb.ToString();
        }

        // The test game: a pendulum on a revolute joint, a pair on a distance joint, a ghost
        // that the filter lets through the ground, a contact listener, rays and a query; then a
        // body destroyed with its fixtures and joints.
        public static string Game()
        {
            World world = new World(new Vector2(0, -10));
            Listener listener = new Listener();
            GhostFilter filter = new GhostFilter();
            world.SetContactListener(listener);
            world.SetContactFilter(filter);

            Body ground = Box(world, BodyType.staticBody, 0, 0, 20, 0.5f, 0, 1);
            Body ghost = Box(world, BodyType.dynamicBody, 8, 2, 0.5f, 0.5f, 1, 99);
            Body crate = Box(world, BodyType.dynamicBody, -8, 2, 0.5f, 0.5f, 1, 3);

            Body pivot = Box(world, BodyType.staticBody, 0, 10, 0.1f, 0.1f, 0, 4);
            Body bob = Box(world, BodyType.dynamicBody, 3, 10, 0.25f, 0.25f, 1, 5);
            RevoluteJointDef rj = new RevoluteJointDef();
            rj.Initialize(pivot, bob, new Vector2(0, 10));
            RevoluteJoint hinge = (RevoluteJoint)world.CreateJoint(rj);

            Body left = Box(world, BodyType.dynamicBody, -3, 6, 0.25f, 0.25f, 1, 6);
            Body right = Box(world, BodyType.dynamicBody, -1, 6, 0.25f, 0.25f, 1, 7);
            DistanceJointDef dj = new DistanceJointDef();
            dj.Initialize(left, right, left.GetPosition(), right.GetPosition());
            DistanceJoint rod = (DistanceJoint)world.CreateJoint(dj);
            float startLength = rod.GetLength();

            for (int i = 0; i < 120; i++) world.Step(1.0f / 60, 8, 3);
            StringBuilder sb = new StringBuilder();
            // The crate rests on the ground; the ghost fell through it.
            sb.Append(Math.Round(crate.GetPosition().y, 2)).Append(' ').Append(ghost.GetPosition().y < -5).Append(' ');
            // The bob swung down on its hinge and keeps its distance from the pivot.
            Vector2 d = bob.GetPosition() - pivot.GetPosition();
            sb.Append(Math.Round(d.magnitude, 2)).Append(' ').Append(hinge.GetJointAngle() < -0.5f).Append(' ');
            Vector2 lr = right.GetPosition() - left.GetPosition();
            sb.Append(Math.Round(lr.magnitude, 2)).Append('=').Append(Math.Round(startLength, 2)).Append(' ');
            sb.Append(listener.begins > 0).Append(listener.preSolves > 0).Append(listener.postSolves > 0).Append(listener.firstSeparation < 0.05f).Append(' ');
            sb.Append(filter.asked > 0).Append(' ');
            // The listener's fixtures are the very script objects the bodies hold.
            bool same = false;
            foreach (Body b in new Body[] { ground, crate, left, right, bob })
                foreach (Fixture f in b.GetFixtures())
                    if (object.ReferenceEquals(f, listener.firstA) || object.ReferenceEquals(f, listener.firstB)) same = true;
            sb.Append(same).Append(' ');
            sb.Append(object.ReferenceEquals(hinge.GetBodyB(), bob)).Append(object.ReferenceEquals(crate.GetFixtures()[0].GetBody(), crate)).Append(' ');

            // A ray down through x = -8 stops on the crate's top; one along y = 30 hits nothing.
            Nearest ray = new Nearest();
            world.RayCast(ray, new Vector2(-8, 20), new Vector2(-8, -20));
            sb.Append(ray.fixture != null && object.ReferenceEquals(ray.fixture.GetBody(), crate)).Append(' ');
            sb.Append(Math.Round(ray.point.y, 2)).Append(' ');
            Nearest miss = new Nearest();
            world.RayCast(miss, new Vector2(-30, 30), new Vector2(30, 30));
            sb.Append(miss.fixture == null).Append(' ');
            try { world.RayCast(new Failing(), new Vector2(-8, 20), new Vector2(-8, -20)); sb.Append("no failure "); }
            catch (InvalidOperationException e) { sb.Append(e.Message).Append(' '); }
            RayCastInput input;
            input.p1 = new Vector2(-8, 20);
            input.p2 = new Vector2(-8, -20);
            input.maxFraction = 1;
            RayCastOutput output;
            bool met = crate.GetFixtures()[0].RayCast(out output, input, 0);
            sb.Append(met).Append(Math.Round(output.normal.y, 2)).Append(crate.GetFixtures()[0].RayCast(out output, new RayCastInput(), 0)).Append(' ');
            Counter query = new Counter();
            world.QueryAABB(query, new AABB(new Vector2(-9, 0), new Vector2(-7, 3)));
            sb.Append(query.found.Count).Append(' ');

            // Destroying a body: it, its fixture and its joints read as absent, on both sides.
            Fixture bobFixture = bob.GetFixtures()[0];
            int joints = world.GetJointCount();
            world.DestroyBody(bob);
            sb.Append(bob == null).Append(bobFixture == null).Append(hinge == null).Append(rod == null).Append(' ');
            sb.Append(joints - world.GetJointCount()).Append(' ').Append(pivot.GetJoints().Length).Append(' ');
            try { bob.GetPosition(); sb.Append("used"); }
            catch (MissingReferenceException) { sb.Append("missing"); }
            sb.Append(' ');
            world.DestroyBody(left);
            sb.Append(rod == null).Append(right.GetJoints().Length).Append(' ');
            try { world.DestroyBody(null); }
            catch (System.ArgumentNullException e) { sb.Append(e.ParamName).Append(' '); }
            try { new PolygonShape().Set(new Vector2[] { new Vector2(0, 0), new Vector2(1, 0) }); }
            catch (System.ArgumentOutOfRangeException e) { sb.Append(e.ParamName).Append(' '); }
            // Refused arguments name the parameter they came in.
            try { new PolygonShape().Set(new Vector2[] { new Vector2(0, 0), new Vector2(1, 0), new Vector2(2, 0) }); }
            catch (System.ArgumentException e) { sb.Append(e.ParamName).Append(' '); }
            try { world.RayCast(new Nearest(), new Vector2(1, 1), new Vector2(1, 1)); }
            catch (System.ArgumentException e) { sb.Append(e.ParamName).Append(' '); }
            Engine.Object.Destroy(world);
            return sb.ToString();
        }

        public static bool WorldGone(World world) { return world == null; }
    }
}
