using System;
using System.Runtime.InteropServices;
using Engine;

namespace Box2D
{
    public enum BodyType { staticBody = 0, kinematicBody = 1, dynamicBody = 2 }
    public enum ShapeType { Circle = 0, Edge = 1, Polygon = 2, Chain = 3 }
    public enum JointType
    {
        Unknown = 0, Revolute = 1, Prismatic = 2, Distance = 3, Pulley = 4, Mouse = 5, Gear = 6, Wheel = 7,
        Weld = 8, Friction = 9, Rope = 10, Motor = 11
    }

    // The same layouts as the library's records.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct AABB
    {
        public Vector2 lowerBound;
        public Vector2 upperBound;
        public AABB(Vector2 lower, Vector2 upper) { lowerBound = lower; upperBound = upper; }
        public Vector2 GetCenter() { return new Vector2(0.5f * (lowerBound.x + upperBound.x), 0.5f * (lowerBound.y + upperBound.y)); }
        public Vector2 GetExtents() { return new Vector2(0.5f * (upperBound.x - lowerBound.x), 0.5f * (upperBound.y - lowerBound.y)); }
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct Rot
    {
        public float s;
        public float c;
        public Rot(float angle) { s = (float)Math.Sin(angle); c = (float)Math.Cos(angle); }
        public float GetAngle() { return (float)Math.Atan2(s, c); }
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct Transform
    {
        public Vector2 p;
        public Rot q;
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct Filter
    {
        public ushort categoryBits;
        public ushort maskBits;
        public short groupIndex;
        public static Filter Default { get { Filter f; f.categoryBits = 1; f.maskBits = 0xFFFF; f.groupIndex = 0; return f; } }
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct MassData
    {
        public float mass;
        public Vector2 center;
        public float I;
    }

    // A contact's normal (from fixture A to B), points and separations in world space.
    [StructLayout(LayoutKind.Sequential)]
    public partial struct WorldManifold
    {
        public Vector2 normal;
        public Vector2 point0;
        public Vector2 point1;
        public float separation0;
        public float separation1;
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct RayCastInput
    {
        public Vector2 p1, p2;
        public float maxFraction;
    }

    [StructLayout(LayoutKind.Sequential)]
    public partial struct RayCastOutput
    {
        public Vector2 normal;
        public float fraction;
    }

    // What a script contact filter answers: whether two fixtures may touch. The library's own
    // rule (group, category and mask bits) has already let them.
    public interface IContactFilter
    {
        bool ShouldCollide(Fixture fixtureA, Fixture fixtureB);
    }

    // Called for each fixture along a ray: return -1 to ignore it, 0 to stop, the fraction to
    // clip the ray there, 1 to go on.
    public interface IRayCastCallback
    {
        float ReportFixture(Fixture fixture, Vector2 point, Vector2 normal, float fraction);
    }

    // Called for each fixture whose box overlaps the query's: return false to stop.
    public interface IQueryCallback
    {
        bool ReportFixture(Fixture fixture);
    }

    public class BodyDef
    {
        public BodyType type = BodyType.staticBody;
        public Vector2 position;
        public float angle;
        public Vector2 linearVelocity;
        public float angularVelocity;
        public float linearDamping;
        public float angularDamping;
        public bool allowSleep = true;
        public bool awake = true;
        public bool fixedRotation;
        public bool bullet;
        public bool enabled = true;
        public ulong userData;
        public float gravityScale = 1.0f;
    }

    public class FixtureDef
    {
        public Shape shape;
        public ulong userData;
        public float friction = 0.2f;
        public float restitution;
        public float restitutionThreshold = 1.0f;
        public float density;
        public bool isSensor;
        public Filter filter = Filter.Default;
    }

    public abstract class Shape
    {
        public float m_radius;
        public abstract ShapeType GetShapeType();
    }

    public class CircleShape : Shape
    {
        public Vector2 m_p;
        public override ShapeType GetShapeType() { return ShapeType.Circle; }
    }

    public class EdgeShape : Shape
    {
        public Vector2 m_vertex0, m_vertex1, m_vertex2, m_vertex3;
        public bool m_oneSided;
        public EdgeShape() { m_radius = 0.01f; }
        public override ShapeType GetShapeType() { return ShapeType.Edge; }
        public void SetTwoSided(Vector2 v1, Vector2 v2) { m_vertex1 = v1; m_vertex2 = v2; m_oneSided = false; }
        public void SetOneSided(Vector2 v0, Vector2 v1, Vector2 v2, Vector2 v3)
        {
            m_vertex0 = v0; m_vertex1 = v1; m_vertex2 = v2; m_vertex3 = v3; m_oneSided = true;
        }
    }

    // A convex polygon; its vertices, normals and centroid are the library's own.
    public class PolygonShape : Shape
    {
        public Vector2 m_centroid;
        public Vector2[] m_vertices = new Vector2[0];
        public Vector2[] m_normals = new Vector2[0];
        public int m_count;
        public PolygonShape() { m_radius = 0.01f; }
        public override ShapeType GetShapeType() { return ShapeType.Polygon; }
        public void Set(Vector2[] points)
        {
            if (points == null) throw new ArgumentNullException("points");
            Unpack(PolygonShapeNative.Set(points));
        }
        public void SetAsBox(float hx, float hy) { Unpack(PolygonShapeNative.SetAsBox(hx, hy, new Vector2(0, 0), 0)); }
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

    // A chain of edges; a loop closes on its first point.
    public class ChainShape : Shape
    {
        public Vector2[] m_vertices = new Vector2[0];
        public Vector2 m_prevVertex, m_nextVertex;
        public bool m_loop;
        public ChainShape() { m_radius = 0.01f; }
        public override ShapeType GetShapeType() { return ShapeType.Chain; }
        public void CreateLoop(Vector2[] vertices)
        {
            if (vertices == null) throw new ArgumentNullException("vertices");
            m_vertices = (Vector2[])vertices.Clone();
            m_loop = true;
        }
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
        public Body CreateBody(BodyDef def)
        {
            if (def == null) throw new ArgumentNullException("def");
            return CreateBodyNative((int)def.type, def.position, def.angle, def.linearVelocity, def.angularVelocity,
                def.linearDamping, def.angularDamping, def.allowSleep, def.awake, def.fixedRotation, def.bullet,
                def.enabled, def.userData, def.gravityScale);
        }

        public Joint CreateJoint(JointDef def)
        {
            if (def == null) throw new ArgumentNullException("def");
            return def.Create(this);
        }

        // The listener and filter stay with the world; null removes them.
        public void SetContactListener(IContactListener listener) { SetContactListenerNative(listener); }

        public void SetContactFilter(IContactFilter filter)
        {
            if (filter == null) { SetContactFilterNative(null); return; }
            SetContactFilterNative(filter.ShouldCollide);
        }

        public void RayCast(IRayCastCallback callback, Vector2 point1, Vector2 point2)
        {
            if (callback == null) throw new ArgumentNullException("callback");
            RayCastNative(callback.ReportFixture, point1, point2);
        }

        public void QueryAABB(IQueryCallback callback, AABB aabb)
        {
            if (callback == null) throw new ArgumentNullException("callback");
            QueryAABBNative(callback.ReportFixture, aabb);
        }
    }

    public partial class Body
    {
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

        public Fixture CreateFixture(Shape shape, float density)
        {
            FixtureDef def = new FixtureDef();
            def.shape = shape;
            def.density = density;
            return CreateFixture(def);
        }

        public BodyType GetBodyType() { return (BodyType)GetBodyTypeNative(); }
        public void SetType(BodyType type) { SetBodyTypeNative((int)type); }
    }

    public partial class Fixture
    {
        public ShapeType GetShapeType() { return (ShapeType)GetShapeTypeNative(); }

        // Whether the ray meets this fixture's child shape, and where.
        public bool RayCast(out RayCastOutput output, RayCastInput input, int childIndex)
        {
            output = RayCastNative(input, childIndex);
            return output.fraction >= 0;
        }
    }

    public partial class Joint
    {
        public JointType GetJointType() { return (JointType)GetJointTypeNative(); }
    }

    public abstract class JointDef
    {
        public Body bodyA;
        public Body bodyB;
        public bool collideConnected;
        public ulong userData;
        internal abstract Joint Create(World world);
    }

    public class RevoluteJointDef : JointDef
    {
        public Vector2 localAnchorA, localAnchorB;
        public float referenceAngle;
        public bool enableLimit;
        public float lowerAngle, upperAngle;
        public bool enableMotor;
        public float motorSpeed, maxMotorTorque;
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

    public class PrismaticJointDef : JointDef
    {
        public Vector2 localAnchorA, localAnchorB, localAxisA = new Vector2(1, 0);
        public float referenceAngle;
        public bool enableLimit;
        public float lowerTranslation, upperTranslation;
        public bool enableMotor;
        public float motorSpeed, maxMotorForce;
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

    public class DistanceJointDef : JointDef
    {
        public Vector2 localAnchorA, localAnchorB;
        public float length = 1.0f, minLength, maxLength = float.MaxValue, stiffness, damping;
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

    public class WeldJointDef : JointDef
    {
        public Vector2 localAnchorA, localAnchorB;
        public float referenceAngle, stiffness, damping;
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

    public class WheelJointDef : JointDef
    {
        public Vector2 localAnchorA, localAnchorB, localAxisA = new Vector2(1, 0);
        public bool enableLimit;
        public float lowerTranslation, upperTranslation;
        public bool enableMotor;
        public float maxMotorTorque, motorSpeed, stiffness, damping;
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

    public class MouseJointDef : JointDef
    {
        public Vector2 target;
        public float maxForce, stiffness, damping;
        internal override Joint Create(World w)
        {
            return w.CreateMouseNative(bodyA, bodyB, collideConnected, userData, target, maxForce, stiffness, damping);
        }
    }

    public class PulleyJointDef : JointDef
    {
        public Vector2 groundAnchorA = new Vector2(-1, 1), groundAnchorB = new Vector2(1, 1);
        public Vector2 localAnchorA = new Vector2(-1, 0), localAnchorB = new Vector2(1, 0);
        public float lengthA, lengthB, ratio = 1.0f;
        public PulleyJointDef() { collideConnected = true; }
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

    public class GearJointDef : JointDef
    {
        public Joint joint1, joint2;
        public float ratio = 1.0f;
        internal override Joint Create(World w)
        {
            return w.CreateGearNative(bodyA, bodyB, collideConnected, userData, joint1, joint2, ratio);
        }
    }

    public class FrictionJointDef : JointDef
    {
        public Vector2 localAnchorA, localAnchorB;
        public float maxForce, maxTorque;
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

    public class MotorJointDef : JointDef
    {
        public Vector2 linearOffset;
        public float angularOffset, maxForce = 1.0f, maxTorque = 1.0f, correctionFactor = 0.3f;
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
