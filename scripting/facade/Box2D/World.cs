using System;
using System.Runtime.InteropServices;
using Engine;

namespace Box2D
{
    /// <summary>How a body moves.</summary>
    public enum BodyType
    {
        /// <summary>Does not move: zero mass, zero velocity; moved only by SetTransform.</summary>
        staticBody = 0,
        /// <summary>Moves by its velocity alone, unaffected by forces and collisions; zero mass.</summary>
        kinematicBody = 1,
        /// <summary>Moves under forces, gravity and collisions, with a mass from its fixtures.</summary>
        dynamicBody = 2
    }

    /// <summary>The kind of a fixture's shape.</summary>
    public enum ShapeType
    {
        /// <summary>A CircleShape.</summary>
        Circle = 0,
        /// <summary>An EdgeShape.</summary>
        Edge = 1,
        /// <summary>A PolygonShape.</summary>
        Polygon = 2,
        /// <summary>A ChainShape.</summary>
        Chain = 3
    }

    /// <summary>The kind of a joint.</summary>
    public enum JointType
    {
        /// <summary>No known kind.</summary>
        Unknown = 0,
        /// <summary>A RevoluteJoint.</summary>
        Revolute = 1,
        /// <summary>A PrismaticJoint.</summary>
        Prismatic = 2,
        /// <summary>A DistanceJoint.</summary>
        Distance = 3,
        /// <summary>A PulleyJoint.</summary>
        Pulley = 4,
        /// <summary>A MouseJoint.</summary>
        Mouse = 5,
        /// <summary>A GearJoint.</summary>
        Gear = 6,
        /// <summary>A WheelJoint.</summary>
        Wheel = 7,
        /// <summary>A WeldJoint.</summary>
        Weld = 8,
        /// <summary>A FrictionJoint.</summary>
        Friction = 9,
        /// <summary>A rope joint; no definition makes one here.</summary>
        Rope = 10,
        /// <summary>A MotorJoint.</summary>
        Motor = 11
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct AABB
    {
        /// <summary>The corner with the smallest x and y.</summary>
        public Vector2 lowerBound;
        /// <summary>The corner with the largest x and y.</summary>
        public Vector2 upperBound;
        /// <summary>The box between the two corners.</summary>
        public AABB(Vector2 lower, Vector2 upper) { lowerBound = lower; upperBound = upper; }
        /// <summary>The box's centre.</summary>
        public Vector2 GetCenter() { return new Vector2(0.5f * (lowerBound.x + upperBound.x), 0.5f * (lowerBound.y + upperBound.y)); }
        /// <summary>Half the box's width and height.</summary>
        public Vector2 GetExtents() { return new Vector2(0.5f * (upperBound.x - lowerBound.x), 0.5f * (upperBound.y - lowerBound.y)); }
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct Rot
    {
        /// <summary>The sine of the angle.</summary>
        public float s;
        /// <summary>The cosine of the angle.</summary>
        public float c;
        /// <summary>The rotation by the angle, in radians.</summary>
        public Rot(float angle) { s = (float)Math.Sin(angle); c = (float)Math.Cos(angle); }
        /// <summary>The angle in radians, in [-pi, pi].</summary>
        public float GetAngle() { return (float)Math.Atan2(s, c); }
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct Transform
    {
        /// <summary>The position.</summary>
        public Vector2 p;
        /// <summary>The rotation.</summary>
        public Rot q;
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct Filter
    {
        /// <summary>The categories the fixture is in, one bit each.</summary>
        public ushort categoryBits;
        /// <summary>The categories the fixture collides with: two fixtures collide only when each one's mask
        /// has a bit of the other's category.</summary>
        public ushort maskBits;
        /// <summary>Fixtures of the same non-zero group always collide (positive) or never collide (negative),
        /// whatever their bits; 0 leaves it to the bits.</summary>
        public short groupIndex;
        /// <summary>Category 1, colliding with everything, no group: what a new FixtureDef has.</summary>
        public static Filter Default { get { Filter f; f.categoryBits = 1; f.maskBits = 0xFFFF; f.groupIndex = 0; return f; } }
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct MassData
    {
        /// <summary>The mass, in kilograms.</summary>
        public float mass;
        /// <summary>The centre of mass, in body coordinates.</summary>
        public Vector2 center;
        /// <summary>The rotational inertia about the centre of mass (kg·m²).</summary>
        public float I;
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct WorldManifold
    {
        /// <summary>The unit normal from fixture A to fixture B.</summary>
        public Vector2 normal;
        /// <summary>The first contact point (valid when the manifold has at least one point).</summary>
        public Vector2 point0;
        /// <summary>The second contact point (valid when the manifold has two points).</summary>
        public Vector2 point1;
        /// <summary>The separation at the first point (negative: overlap), in metres.</summary>
        public float separation0;
        /// <summary>The separation at the second point (negative: overlap), in metres.</summary>
        public float separation1;
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct RayCastInput
    {
        /// <summary>The ray's start.</summary>
        public Vector2 p1;
        /// <summary>The point the ray heads for.</summary>
        public Vector2 p2;
        /// <summary>How far along p1 to p2 the ray reaches (1 is p2).</summary>
        public float maxFraction;
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct RayCastOutput
    {
        /// <summary>The shape's surface normal where the ray met it.</summary>
        public Vector2 normal;
        /// <summary>Where along p1 to p2 the ray met the shape (0 at p1, 1 at p2).</summary>
        public float fraction;
    }

    /// <summary>A game's contact filter (World.SetContactFilter): decides whether two fixtures may touch.</summary>
    public interface IContactFilter
    {
        /// <summary>Called during World.Step for two fixtures whose filters (groups, categories and masks)
        /// already let them touch; false keeps them apart. A call that throws is logged and counts as true.</summary>
        bool ShouldCollide(Fixture fixtureA, Fixture fixtureB);
    }

    /// <summary>What World.RayCast calls for each fixture the ray meets.</summary>
    public interface IRayCastCallback
    {
        /// <summary>Called with the fixture, the point where the ray meets it, the surface normal there and the
        /// fraction along the ray, in no particular order. Return -1 to ignore the fixture, 0 to stop, the
        /// fraction to clip the ray there (for the closest hit), or 1 to go on. A call that throws stops the
        /// cast, and the exception reaches World.RayCast's caller.</summary>
        float ReportFixture(Fixture fixture, Vector2 point, Vector2 normal, float fraction);
    }

    /// <summary>What World.QueryAABB calls for each fixture whose bounding box overlaps the query's.</summary>
    public interface IQueryCallback
    {
        /// <summary>Called with each fixture found; return false to stop the query. A call that throws stops
        /// it, and the exception reaches World.QueryAABB's caller.</summary>
        bool ReportFixture(Fixture fixture);
    }

    /// <summary>What World.CreateBody makes a body of: every field has a usable default.</summary>
    public class BodyDef
    {
        /// <summary>How the body moves; static unless set.</summary>
        public BodyType type = BodyType.staticBody;
        /// <summary>The body origin's position in world coordinates (m).</summary>
        public Vector2 position;
        /// <summary>The body's angle in radians.</summary>
        public float angle;
        /// <summary>The starting velocity of the body origin (m/s).</summary>
        public Vector2 linearVelocity;
        /// <summary>The starting angular velocity (radians per second).</summary>
        public float angularVelocity;
        /// <summary>The linear damping (0 none).</summary>
        public float linearDamping;
        /// <summary>The angular damping (0 none).</summary>
        public float angularDamping;
        /// <summary>Whether the body may sleep when it comes to rest.</summary>
        public bool allowSleep = true;
        /// <summary>Whether the body starts awake.</summary>
        public bool awake = true;
        /// <summary>Whether the body is kept from rotating.</summary>
        public bool fixedRotation;
        /// <summary>Whether the body is a bullet: a fast body that must not pass through other dynamic bodies.</summary>
        public bool bullet;
        /// <summary>Whether the body starts in the simulation.</summary>
        public bool enabled = true;
        /// <summary>A number of the game's kept with the body (Body.GetUserData).</summary>
        public ulong userData;
        /// <summary>How strongly gravity acts on the body (1 normal).</summary>
        public float gravityScale = 1.0f;
    }

    /// <summary>What Body.CreateFixture makes a fixture of: a shape and its material and filter.</summary>
    public class FixtureDef
    {
        /// <summary>The shape, copied into the fixture; required (null throws ArgumentNullException "shape").</summary>
        public Shape shape;
        /// <summary>A number of the game's kept with the fixture (Fixture.GetUserData).</summary>
        public ulong userData;
        /// <summary>The friction coefficient, usually 0 to 1.</summary>
        public float friction = 0.2f;
        /// <summary>The restitution (bounciness), usually 0 to 1.</summary>
        public float restitution;
        /// <summary>The impact speed (m/s) below which the fixture does not bounce.</summary>
        public float restitutionThreshold = 1.0f;
        /// <summary>The density (kg/m²), which gives the body its mass.</summary>
        public float density;
        /// <summary>Whether the fixture is a sensor: it reports contacts but does not collide.</summary>
        public bool isSensor;
        /// <summary>The collision filter.</summary>
        public Filter filter = Filter.Default;
    }

    /// <summary>A fixture's shape, in body coordinates; a FixtureDef copies it into the fixture it makes.</summary>
    public abstract class Shape
    {
        /// <summary>The radius (m): a circle's radius; for polygons, edges and chains a thin skin around them
        /// (0.01 by default).</summary>
        public float m_radius;
        /// <summary>The kind of the shape.</summary>
        public abstract ShapeType GetShapeType();
    }

    /// <summary>A circle; set m_radius and m_p.</summary>
    public class CircleShape : Shape
    {
        /// <summary>The centre, in body coordinates.</summary>
        public Vector2 m_p;
        public override ShapeType GetShapeType() { return ShapeType.Circle; }
    }

    /// <summary>A line segment from m_vertex1 to m_vertex2; a one-sided edge also knows its neighbours
    /// m_vertex0 and m_vertex3, so that bodies slide smoothly along a run of edges, and collides on its right
    /// side only.</summary>
    public class EdgeShape : Shape
    {
        /// <summary>The neighbouring point before m_vertex1 (one-sided edges).</summary>
        public Vector2 m_vertex0;
        /// <summary>The segment's start.</summary>
        public Vector2 m_vertex1;
        /// <summary>The segment's end; it must not be within 0.005 m of m_vertex1 (ArgumentException when the
        /// fixture is made).</summary>
        public Vector2 m_vertex2;
        /// <summary>The neighbouring point after m_vertex2 (one-sided edges).</summary>
        public Vector2 m_vertex3;
        /// <summary>Whether the edge is one-sided.</summary>
        public bool m_oneSided;
        public EdgeShape() { m_radius = 0.01f; }
        public override ShapeType GetShapeType() { return ShapeType.Edge; }
        /// <summary>A two-sided segment from v1 to v2.</summary>
        public void SetTwoSided(Vector2 v1, Vector2 v2) { m_vertex1 = v1; m_vertex2 = v2; m_oneSided = false; }
        /// <summary>A one-sided segment from v1 to v2 with the neighbours v0 and v3, colliding on the right of
        /// v1 to v2.</summary>
        public void SetOneSided(Vector2 v0, Vector2 v1, Vector2 v2, Vector2 v3)
        {
            m_vertex0 = v0; m_vertex1 = v1; m_vertex2 = v2; m_vertex3 = v3; m_oneSided = true;
        }
    }

    /// <summary>A convex polygon of 3 to 8 points; set it with Set or SetAsBox, which compute its vertices,
    /// normals and centroid.</summary>
    public class PolygonShape : Shape
    {
        /// <summary>The centroid, in body coordinates.</summary>
        public Vector2 m_centroid;
        /// <summary>The vertices, counter-clockwise, in body coordinates.</summary>
        public Vector2[] m_vertices = new Vector2[0];
        /// <summary>The edges' outward unit normals: m_normals[i] is that of the edge from vertex i to vertex i
        /// + 1.</summary>
        public Vector2[] m_normals = new Vector2[0];
        /// <summary>The number of vertices; 0 until set (a fixture of an unset polygon throws
        /// ArgumentException).</summary>
        public int m_count;
        public PolygonShape() { m_radius = 0.01f; }
        public override ShapeType GetShapeType() { return ShapeType.Polygon; }
        /// <summary>Makes the polygon the convex hull of the 3 to 8 points. Null throws ArgumentNullException,
        /// fewer or more points ArgumentOutOfRangeException, points spanning no area ArgumentException.</summary>
        public void Set(Vector2[] points)
        {
            if (points == null) throw new ArgumentNullException("points");
            Unpack(PolygonShapeNative.Set(points));
        }
        /// <summary>Makes the polygon a box of half-width hx and half-height hy (m, both positive) centred on
        /// the body origin.</summary>
        public void SetAsBox(float hx, float hy) { Unpack(PolygonShapeNative.SetAsBox(hx, hy, new Vector2(0, 0), 0)); }
        /// <summary>Makes the polygon a box of half-width hx and half-height hy (m, both positive) about the
        /// centre, turned by the angle (radians).</summary>
        public void SetAsBox(float hx, float hy, Vector2 center, float angle) { Unpack(PolygonShapeNative.SetAsBox(hx, hy, center, angle)); }
        private void Unpack(Vector2[] packed)
        {
            m_count = (int)packed[0].x;
            m_centroid = packed[1];
            m_vertices = new Vector2[m_count];
            m_normals = new Vector2[m_count];
            Array.Copy(packed, 2, m_vertices, 0, m_count);
            Array.Copy(packed, 2 + m_count, m_normals, 0, m_count);
        }
    }

    /// <summary>A chain of one-sided edges through its points, colliding on their right side, for ground and
    /// walls; a loop closes on its first point. Neighbouring points must be more than 0.005 m apart.</summary>
    public class ChainShape : Shape
    {
        /// <summary>The points, in body coordinates.</summary>
        public Vector2[] m_vertices = new Vector2[0];
        /// <summary>The neighbouring point before the first (an open chain).</summary>
        public Vector2 m_prevVertex;
        /// <summary>The neighbouring point after the last (an open chain).</summary>
        public Vector2 m_nextVertex;
        /// <summary>Whether the chain is a closed loop.</summary>
        public bool m_loop;
        public ChainShape() { m_radius = 0.01f; }
        public override ShapeType GetShapeType() { return ShapeType.Chain; }
        /// <summary>Makes the chain a closed loop through a copy of the points (at least 3 when the fixture is
        /// made); null throws ArgumentNullException.</summary>
        public void CreateLoop(Vector2[] vertices)
        {
            if (vertices == null) throw new ArgumentNullException("vertices");
            m_vertices = (Vector2[])vertices.Clone();
            m_loop = true;
        }
        /// <summary>Makes the chain an open run through a copy of the points (at least 2 when the fixture is
        /// made), with the neighbouring points before and after; null throws ArgumentNullException.</summary>
        public void CreateChain(Vector2[] vertices, Vector2 prevVertex, Vector2 nextVertex)
        {
            if (vertices == null) throw new ArgumentNullException("vertices");
            m_vertices = (Vector2[])vertices.Clone();
            m_prevVertex = prevVertex;
            m_nextVertex = nextVertex;
            m_loop = false;
        }
    }

    public partial class World
    {
        /// <summary>Makes a body of the definition; it has no shape or mass until fixtures are added. A null
        /// definition throws ArgumentNullException. While the world steps (inside a contact listener) it throws
        /// InvalidOperationException.</summary>
        public Body CreateBody(BodyDef def)
        {
            if (def == null) throw new ArgumentNullException("def");
            return CreateBodyNative((int)def.type, def.position, def.angle, def.linearVelocity, def.angularVelocity,
                def.linearDamping, def.angularDamping, def.allowSleep, def.awake, def.fixedRotation, def.bullet,
                def.enabled, def.userData, def.gravityScale);
        }

        /// <summary>Makes a joint of the definition; the result is of the definition's kind (a RevoluteJointDef
        /// makes a RevoluteJoint). A null definition throws ArgumentNullException, a null body
        /// ArgumentNullException naming "bodyA" or "bodyB", the same body twice ArgumentException. While the
        /// world steps it throws InvalidOperationException.</summary>
        public Joint CreateJoint(JointDef def)
        {
            if (def == null) throw new ArgumentNullException("def");
            return def.Create(this);
        }

        /// <summary>Sets the listener told of contacts during each Step, replacing an earlier one; null removes
        /// it. A listener call that throws is logged and the step goes on.</summary>
        public void SetContactListener(IContactListener listener) { SetContactListenerNative(listener); }

        /// <summary>Sets the filter asked whether two fixtures may touch, replacing an earlier one; null
        /// removes it.</summary>
        public void SetContactFilter(IContactFilter filter)
        {
            if (filter == null) { SetContactFilterNative(null); return; }
            SetContactFilterNative(filter.ShouldCollide);
        }

        /// <summary>Casts a ray from point1 to point2 and calls the callback for each fixture it meets. A null
        /// callback throws ArgumentNullException, two equal points ArgumentException; an exception from the
        /// callback stops the cast and reaches the caller.</summary>
        public void RayCast(IRayCastCallback callback, Vector2 point1, Vector2 point2)
        {
            if (callback == null) throw new ArgumentNullException("callback");
            RayCastNative(callback.ReportFixture, point1, point2);
        }

        /// <summary>Calls the callback for each fixture whose bounding box overlaps the box. A null callback
        /// throws ArgumentNullException; an exception from the callback stops the query and reaches the caller.</summary>
        public void QueryAABB(IQueryCallback callback, AABB aabb)
        {
            if (callback == null) throw new ArgumentNullException("callback");
            QueryAABBNative(callback.ReportFixture, aabb);
        }
    }

    public partial class Body
    {
        /// <summary>Attaches a fixture of the definition and, for a dynamic body, updates the mass from its
        /// density. A null definition or shape throws ArgumentNullException, a shape that cannot be made (a
        /// negative radius, an unset polygon, too few or too close points) ArgumentException or
        /// ArgumentOutOfRangeException. While the world steps it throws InvalidOperationException.</summary>
        public Fixture CreateFixture(FixtureDef def)
        {
            if (def == null) throw new ArgumentNullException("def");
            Shape shape = def.shape;
            if (shape == null) throw new ArgumentNullException("shape");
            Vector2 a = new Vector2(), b = new Vector2(), c = new Vector2(), d = new Vector2();
            bool flag = false;
            Vector2[] points = new Vector2[0], normals = new Vector2[0];
            CircleShape circle = shape as CircleShape;
            EdgeShape edge = shape as EdgeShape;
            PolygonShape polygon = shape as PolygonShape;
            ChainShape chain = shape as ChainShape;
            if (circle != null) a = circle.m_p;
            if (edge != null) { a = edge.m_vertex0; b = edge.m_vertex1; c = edge.m_vertex2; d = edge.m_vertex3; flag = edge.m_oneSided; }
            if (polygon != null) { a = polygon.m_centroid; points = polygon.m_vertices; normals = polygon.m_normals; }
            if (chain != null) { a = chain.m_prevVertex; b = chain.m_nextVertex; flag = chain.m_loop; points = chain.m_vertices; }
            return CreateFixtureNative((int)shape.GetShapeType(), shape.m_radius, a, b, c, d, flag, points, normals,
                def.friction, def.restitution, def.restitutionThreshold, def.density, def.isSensor, def.filter, def.userData);
        }

        /// <summary>Attaches a fixture of the shape and density (kg/m²) with the FixtureDef defaults.</summary>
        public Fixture CreateFixture(Shape shape, float density)
        {
            FixtureDef def = new FixtureDef();
            def.shape = shape;
            def.density = density;
            return CreateFixture(def);
        }

        /// <summary>How the body moves.</summary>
        public BodyType GetBodyType() { return (BodyType)GetBodyTypeNative(); }
        /// <summary>Changes how the body moves; its mass and contacts are computed again. A value outside
        /// BodyType throws ArgumentOutOfRangeException; while the world steps it throws
        /// InvalidOperationException.</summary>
        public void SetType(BodyType type) { SetBodyTypeNative((int)type); }
    }

    public partial class Fixture
    {
        /// <summary>The kind of the fixture's shape.</summary>
        public ShapeType GetShapeType() { return (ShapeType)GetShapeTypeNative(); }

        /// <summary>Casts the ray against the fixture's child shape (0 for all but chains) alone: true with the
        /// hit in output, or false (output's fraction -1). An index out of range throws
        /// ArgumentOutOfRangeException.</summary>
        public bool RayCast(out RayCastOutput output, RayCastInput input, int childIndex)
        {
            output = RayCastNative(input, childIndex);
            return output.fraction >= 0;
        }
    }

    public partial class Joint
    {
        /// <summary>The kind of the joint.</summary>
        public JointType GetJointType() { return (JointType)GetJointTypeNative(); }
    }

    /// <summary>What World.CreateJoint makes a joint of: the two bodies and the joint's settings; each kind has
    /// its own definition.</summary>
    public abstract class JointDef
    {
        /// <summary>The first body.</summary>
        public Body bodyA;
        /// <summary>The second body, which must differ from the first.</summary>
        public Body bodyB;
        /// <summary>Whether the two bodies may still collide with each other.</summary>
        public bool collideConnected;
        /// <summary>A number of the game's kept with the joint (Joint.GetUserData).</summary>
        public ulong userData;
        internal abstract Joint Create(World world);
    }

    /// <summary>What makes a RevoluteJoint: a hinge at an anchor point.</summary>
    public class RevoluteJointDef : JointDef
    {
        /// <summary>The anchor point in the first body's coordinates.</summary>
        public Vector2 localAnchorA;
        /// <summary>The anchor point in the second body's coordinates.</summary>
        public Vector2 localAnchorB;
        /// <summary>The second body's angle less the first's when the joint is at rest (radians).</summary>
        public float referenceAngle;
        /// <summary>Whether the angle is kept between lowerAngle and upperAngle.</summary>
        public bool enableLimit;
        /// <summary>The lower angle limit (radians).</summary>
        public float lowerAngle;
        /// <summary>The upper angle limit (radians).</summary>
        public float upperAngle;
        /// <summary>Whether the motor drives the joint.</summary>
        public bool enableMotor;
        /// <summary>The speed the motor drives towards (radians per second).</summary>
        public float motorSpeed;
        /// <summary>The largest torque the motor may apply (N·m).</summary>
        public float maxMotorTorque;
        /// <summary>Joins the bodies at a world anchor point: sets both bodies, both local anchors and the
        /// reference angle from their current places.</summary>
        public void Initialize(Body bA, Body bB, Vector2 anchor)
        {
            bodyA = bA; bodyB = bB;
            localAnchorA = bA.GetLocalPoint(anchor);
            localAnchorB = bB.GetLocalPoint(anchor);
            referenceAngle = bB.GetAngle() - bA.GetAngle();
        }
        internal override Joint Create(World w)
        {
            return w.CreateRevoluteNative(bodyA, bodyB, collideConnected, userData, localAnchorA, localAnchorB,
                referenceAngle, enableLimit, lowerAngle, upperAngle, enableMotor, motorSpeed, maxMotorTorque);
        }
    }

    /// <summary>What makes a PrismaticJoint: a slider along an axis.</summary>
    public class PrismaticJointDef : JointDef
    {
        /// <summary>The anchor point in the first body's coordinates.</summary>
        public Vector2 localAnchorA;
        /// <summary>The anchor point in the second body's coordinates.</summary>
        public Vector2 localAnchorB;
        /// <summary>The unit axis of the motion, in the first body's coordinates.</summary>
        public Vector2 localAxisA = new Vector2(1, 0);
        /// <summary>The second body's angle less the first's when the joint is at rest (radians).</summary>
        public float referenceAngle;
        /// <summary>Whether the translation is kept between lowerTranslation and upperTranslation.</summary>
        public bool enableLimit;
        /// <summary>The lower translation limit (m).</summary>
        public float lowerTranslation;
        /// <summary>The upper translation limit (m).</summary>
        public float upperTranslation;
        /// <summary>Whether the motor drives the joint.</summary>
        public bool enableMotor;
        /// <summary>The speed the motor drives towards (m/s).</summary>
        public float motorSpeed;
        /// <summary>The largest force the motor may apply (N).</summary>
        public float maxMotorForce;
        /// <summary>Joins the bodies at a world anchor point along a world axis: sets both bodies, the local
        /// anchors, the normalised local axis and the reference angle from their current places.</summary>
        public void Initialize(Body bA, Body bB, Vector2 anchor, Vector2 axis)
        {
            bodyA = bA; bodyB = bB;
            localAnchorA = bA.GetLocalPoint(anchor);
            localAnchorB = bB.GetLocalPoint(anchor);
            Vector2 a = bA.GetLocalVector(axis);
            float length = (float)Math.Sqrt(a.x * a.x + a.y * a.y);
            localAxisA = length > 0 ? new Vector2(a.x / length, a.y / length) : a;
            referenceAngle = bB.GetAngle() - bA.GetAngle();
        }
        internal override Joint Create(World w)
        {
            return w.CreatePrismaticNative(bodyA, bodyB, collideConnected, userData, localAnchorA, localAnchorB,
                localAxisA, referenceAngle, enableLimit, lowerTranslation, upperTranslation, enableMotor, motorSpeed,
                maxMotorForce);
        }
    }

    /// <summary>What makes a DistanceJoint: two anchors and a length.</summary>
    public class DistanceJointDef : JointDef
    {
        /// <summary>The anchor point in the first body's coordinates.</summary>
        public Vector2 localAnchorA;
        /// <summary>The anchor point in the second body's coordinates.</summary>
        public Vector2 localAnchorB;
        /// <summary>The rest length between the anchors (m).</summary>
        public float length = 1.0f;
        /// <summary>The shortest length allowed (m).</summary>
        public float minLength;
        /// <summary>The longest length allowed (m).</summary>
        public float maxLength = float.MaxValue;
        /// <summary>The spring stiffness (N/m); 0 makes the length rigid.</summary>
        public float stiffness;
        /// <summary>The spring damping (N·s/m).</summary>
        public float damping;
        /// <summary>Joins the bodies at two world anchor points: sets both bodies, the local anchors, and
        /// length, minLength and maxLength to the anchors' current distance (at least 0.005 m).</summary>
        public void Initialize(Body bA, Body bB, Vector2 anchorA, Vector2 anchorB)
        {
            bodyA = bA; bodyB = bB;
            localAnchorA = bA.GetLocalPoint(anchorA);
            localAnchorB = bB.GetLocalPoint(anchorB);
            float dx = anchorB.x - anchorA.x, dy = anchorB.y - anchorA.y;
            length = Math.Max((float)Math.Sqrt(dx * dx + dy * dy), 0.005f);
            minLength = length;
            maxLength = length;
        }
        internal override Joint Create(World w)
        {
            return w.CreateDistanceNative(bodyA, bodyB, collideConnected, userData, localAnchorA, localAnchorB, length,
                minLength, maxLength, stiffness, damping);
        }
    }

    /// <summary>What makes a WeldJoint.</summary>
    public class WeldJointDef : JointDef
    {
        /// <summary>The anchor point in the first body's coordinates.</summary>
        public Vector2 localAnchorA;
        /// <summary>The anchor point in the second body's coordinates.</summary>
        public Vector2 localAnchorB;
        /// <summary>The second body's angle less the first's when the joint is at rest (radians).</summary>
        public float referenceAngle;
        /// <summary>The angular stiffness (N·m); 0 makes the weld rigid.</summary>
        public float stiffness;
        /// <summary>The angular damping (N·m·s).</summary>
        public float damping;
        /// <summary>Welds the bodies at a world anchor point: sets both bodies, the local anchors and the
        /// reference angle from their current places.</summary>
        public void Initialize(Body bA, Body bB, Vector2 anchor)
        {
            bodyA = bA; bodyB = bB;
            localAnchorA = bA.GetLocalPoint(anchor);
            localAnchorB = bB.GetLocalPoint(anchor);
            referenceAngle = bB.GetAngle() - bA.GetAngle();
        }
        internal override Joint Create(World w)
        {
            return w.CreateWeldNative(bodyA, bodyB, collideConnected, userData, localAnchorA, localAnchorB,
                referenceAngle, stiffness, damping);
        }
    }

    /// <summary>What makes a WheelJoint: the first body is the chassis, the second the wheel.</summary>
    public class WheelJointDef : JointDef
    {
        /// <summary>The anchor point in the first body's coordinates.</summary>
        public Vector2 localAnchorA;
        /// <summary>The anchor point in the second body's coordinates.</summary>
        public Vector2 localAnchorB;
        /// <summary>The suspension axis, in the first body's coordinates.</summary>
        public Vector2 localAxisA = new Vector2(1, 0);
        /// <summary>Whether the suspension travel is kept between lowerTranslation and upperTranslation.</summary>
        public bool enableLimit;
        /// <summary>The lower suspension limit (m).</summary>
        public float lowerTranslation;
        /// <summary>The upper suspension limit (m).</summary>
        public float upperTranslation;
        /// <summary>Whether the motor turns the wheel.</summary>
        public bool enableMotor;
        /// <summary>The largest torque the motor may apply (N·m).</summary>
        public float maxMotorTorque;
        /// <summary>The speed the motor drives towards (radians per second).</summary>
        public float motorSpeed;
        /// <summary>The suspension spring's stiffness (N/m).</summary>
        public float stiffness;
        /// <summary>The suspension spring's damping (N·s/m).</summary>
        public float damping;
        /// <summary>Joins the wheel body bB to bA at a world anchor point with a world suspension axis: sets
        /// both bodies, the local anchors and the local axis.</summary>
        public void Initialize(Body bA, Body bB, Vector2 anchor, Vector2 axis)
        {
            bodyA = bA; bodyB = bB;
            localAnchorA = bA.GetLocalPoint(anchor);
            localAnchorB = bB.GetLocalPoint(anchor);
            localAxisA = bA.GetLocalVector(axis);
        }
        internal override Joint Create(World w)
        {
            return w.CreateWheelNative(bodyA, bodyB, collideConnected, userData, localAnchorA, localAnchorB, localAxisA,
                enableLimit, lowerTranslation, upperTranslation, enableMotor, motorSpeed, maxMotorTorque, stiffness,
                damping);
        }
    }

    /// <summary>What makes a MouseJoint: bodyA is usually a static ground body, bodyB the body dragged.</summary>
    public class MouseJointDef : JointDef
    {
        /// <summary>The world point the body is pulled towards; also the point of bodyB that is pulled.</summary>
        public Vector2 target;
        /// <summary>The largest pulling force (N); usually some multiple of the body's weight.</summary>
        public float maxForce;
        /// <summary>The pull's stiffness (N/m).</summary>
        public float stiffness;
        /// <summary>The pull's damping (N·s/m).</summary>
        public float damping;
        internal override Joint Create(World w)
        {
            return w.CreateMouseNative(bodyA, bodyB, collideConnected, userData, target, maxForce, stiffness, damping);
        }
    }

    /// <summary>What makes a PulleyJoint; its bodies collide with each other unless collideConnected is
    /// cleared.</summary>
    public class PulleyJointDef : JointDef
    {
        /// <summary>The fixed world point the first body hangs from.</summary>
        public Vector2 groundAnchorA = new Vector2(-1, 1);
        /// <summary>The fixed world point the second body hangs from.</summary>
        public Vector2 groundAnchorB = new Vector2(1, 1);
        /// <summary>The anchor point in the first body's coordinates.</summary>
        public Vector2 localAnchorA = new Vector2(-1, 0);
        /// <summary>The anchor point in the second body's coordinates.</summary>
        public Vector2 localAnchorB = new Vector2(1, 0);
        /// <summary>The starting length of the first side (m).</summary>
        public float lengthA;
        /// <summary>The starting length of the second side (m).</summary>
        public float lengthB;
        /// <summary>The pulley ratio; it must be positive (ArgumentOutOfRangeException otherwise).</summary>
        public float ratio = 1.0f;
        public PulleyJointDef() { collideConnected = true; }
        /// <summary>Hangs the bodies from the ground points by the world anchor points with the ratio: sets
        /// both bodies, the ground and local anchors and both lengths from the current places.</summary>
        public void Initialize(Body bA, Body bB, Vector2 groundA, Vector2 groundB, Vector2 anchorA, Vector2 anchorB, float r)
        {
            bodyA = bA; bodyB = bB;
            groundAnchorA = groundA; groundAnchorB = groundB;
            localAnchorA = bA.GetLocalPoint(anchorA);
            localAnchorB = bB.GetLocalPoint(anchorB);
            float ax = anchorA.x - groundA.x, ay = anchorA.y - groundA.y, bx = anchorB.x - groundB.x, by = anchorB.y - groundB.y;
            lengthA = (float)Math.Sqrt(ax * ax + ay * ay);
            lengthB = (float)Math.Sqrt(bx * bx + by * by);
            ratio = r;
        }
        internal override Joint Create(World w)
        {
            return w.CreatePulleyNative(bodyA, bodyB, collideConnected, userData, groundAnchorA, groundAnchorB,
                localAnchorA, localAnchorB, lengthA, lengthB, ratio);
        }
    }

    /// <summary>What makes a GearJoint: bodyA and bodyB are the two joints' moving bodies.</summary>
    public class GearJointDef : JointDef
    {
        /// <summary>The first joint, revolute or prismatic (ArgumentException otherwise; null
        /// ArgumentNullException).</summary>
        public Joint joint1;
        /// <summary>The second joint, revolute or prismatic.</summary>
        public Joint joint2;
        /// <summary>The gear ratio.</summary>
        public float ratio = 1.0f;
        internal override Joint Create(World w)
        {
            return w.CreateGearNative(bodyA, bodyB, collideConnected, userData, joint1, joint2, ratio);
        }
    }

    /// <summary>What makes a FrictionJoint.</summary>
    public class FrictionJointDef : JointDef
    {
        /// <summary>The anchor point in the first body's coordinates.</summary>
        public Vector2 localAnchorA;
        /// <summary>The anchor point in the second body's coordinates.</summary>
        public Vector2 localAnchorB;
        /// <summary>The largest friction force (N).</summary>
        public float maxForce;
        /// <summary>The largest friction torque (N·m).</summary>
        public float maxTorque;
        /// <summary>Joins the bodies at a world anchor point: sets both bodies and the local anchors.</summary>
        public void Initialize(Body bA, Body bB, Vector2 anchor)
        {
            bodyA = bA; bodyB = bB;
            localAnchorA = bA.GetLocalPoint(anchor);
            localAnchorB = bB.GetLocalPoint(anchor);
        }
        internal override Joint Create(World w)
        {
            return w.CreateFrictionNative(bodyA, bodyB, collideConnected, userData, localAnchorA, localAnchorB, maxForce, maxTorque);
        }
    }

    /// <summary>What makes a MotorJoint.</summary>
    public class MotorJointDef : JointDef
    {
        /// <summary>The target position of the second body in the first body's coordinates.</summary>
        public Vector2 linearOffset;
        /// <summary>The target angle of the second body relative to the first (radians).</summary>
        public float angularOffset;
        /// <summary>The largest force the motor may apply (N).</summary>
        public float maxForce = 1.0f;
        /// <summary>The largest torque the motor may apply (N·m).</summary>
        public float maxTorque = 1.0f;
        /// <summary>How much of the position error is corrected each step, 0 to 1.</summary>
        public float correctionFactor = 0.3f;
        /// <summary>Sets both bodies and the targets to the second body's current position and angle relative
        /// to the first.</summary>
        public void Initialize(Body bA, Body bB)
        {
            bodyA = bA; bodyB = bB;
            linearOffset = bA.GetLocalPoint(bB.GetPosition());
            angularOffset = bB.GetAngle() - bA.GetAngle();
        }
        internal override Joint Create(World w)
        {
            return w.CreateMotorNative(bodyA, bodyB, collideConnected, userData, linearOffset, angularOffset, maxForce,
                maxTorque, correctionFactor);
        }
    }
}
