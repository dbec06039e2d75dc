using System.Collections.Generic;
using System.Text;
using Engine;

namespace PhysicsTests
{
    // Builds small scenes from script, listens through the collision listeners, and answers
    // what it heard: consecutive equal lines are folded into "line xN".
    public static class PhysicsGame
    {
        static Dictionary<string, List<string>> logs = new Dictionary<string, List<string>>();

        static void Note(string who, string line)
        {
            List<string> lines;
            if (!logs.TryGetValue(who, out lines)) logs[who] = lines = new List<string>();
            int last = lines.Count - 1;
            if (last >= 0 && (lines[last] == line || lines[last].StartsWith(line + " x")))
            {
                int n = lines[last] == line ? 1 : int.Parse(lines[last].Substring(line.Length + 2));
                lines[last] = line + " x" + (n + 1);
                return;
            }
            lines.Add(line);
        }

        public static string Heard(string who)
        {
            List<string> lines;
            if (!logs.TryGetValue(who, out lines)) return "";
            string all = string.Join("|", lines.ToArray());
            lines.Clear();
            return all;
        }

        static string Describe(Collision2D c)
        {
            string text = c.collider.gameObject.name + " " + c.contactCount;
            if (c.contactCount > 0) text += " " + (c.GetContact(0).normal.y > 0.99f) + " " + (c.contacts[0].point.y < 0.6f);
            return text + " " + (c.otherRigidbody != null) + " " + (c.rigidbody == null);
        }

        public static void Scene2D()
        {
            GameObject ground = new GameObject("Ground");
            ground.AddComponent<BoxCollider2D>().size = new Vector2(10, 1);
            GameObject ball = new GameObject("Ball");
            ball.transform.position = new Vector3(0, 1.6f, 0);
            ball.AddComponent<CircleCollider2D>().radius = 0.5f;
            ball.AddComponent<Rigidbody2D>();
            Collision2DListener listener = ball.AddComponent<Collision2DListener>();
            listener.OnCollisionEvent = c => Note("ball", "enter " + Describe(c));
            listener.OnCollisionStayEvent = c => Note("ball", "stay " + c.collider.gameObject.name);
            listener.OnCollisionExitEvent = c => Note("ball", "exit " + c.collider.gameObject.name + " " + c.contactCount);

            GameObject zone = new GameObject("Zone");
            zone.transform.position = new Vector3(3, 3, 0);
            BoxCollider2D zoneBox = zone.AddComponent<BoxCollider2D>();
            zoneBox.size = new Vector2(2, 0.5f);
            zoneBox.isTrigger = true;
            Collision2DListener zoneListener = zone.AddComponent<Collision2DListener>();
            zoneListener.OnTriggerEvent = other => Note("zone", "trigger enter " + other.gameObject.name);
            zoneListener.OnTriggerStayEvent = other => Note("zone", "trigger stay " + other.gameObject.name);
            zoneListener.OnTriggerExitEvent = other => Note("zone", "trigger exit " + other.gameObject.name);
            GameObject drop = new GameObject("Drop");
            drop.transform.position = new Vector3(3, 4, 0);
            drop.AddComponent<CircleCollider2D>().radius = 0.2f;
            drop.AddComponent<Rigidbody2D>().gravityScale = 2;
        }

        public static void Lift(string name) { GameObject.Find(name).transform.position = new Vector3(0, 20, 0); }

        public static string Queries2D()
        {
            StringBuilder sb = new StringBuilder();
            RaycastHit2D hit = Physics2D.Raycast(new Vector2(-8, 0), new Vector2(1, 0));
            sb.Append(hit ? hit.collider.gameObject.name + " " + hit.distance.ToString("F2") : "none").Append(' ');
            RaycastHit2D miss = Physics2D.Raycast(new Vector2(-8, 0), new Vector2(-1, 0));
            sb.Append((bool)miss).Append(' ').Append(miss.collider == null).Append(' ');
            BoxCollider2D box = GameObject.Find("Ground").GetComponent<BoxCollider2D>();
            sb.Append(box.OverlapPoint(new Vector2(4.9f, 0.4f))).Append(box.OverlapPoint(new Vector2(5.1f, 0))).Append(' ');
            Collider2D at = Physics2D.OverlapPoint(new Vector2(1, 0));
            sb.Append(at != null ? at.gameObject.name : "none").Append(' ');
            sb.Append(Physics2D.RaycastAll(new Vector2(3.5f, 10), new Vector2(0, -1)).Length);
            return sb.ToString();
        }

        public static void Scene3D()
        {
            GameObject ground = new GameObject("Floor");
            ground.AddComponent<BoxCollider>().size = new Vector3(10, 1, 10);
            GameObject ball = new GameObject("Sphere");
            ball.transform.position = new Vector3(0, 1.6f, 0);
            ball.AddComponent<SphereCollider>().radius = 0.5f;
            ball.AddComponent<Rigidbody>();
            CollisionListener listener = ball.AddComponent<CollisionListener>();
            listener.OnCollisionEvent = c => Note("ball", "enter " + c.collider.gameObject.name + " " + (c.contactCount > 0) + " " + (c.GetContact(0).normal.y > 0.99f));
            listener.OnCollisionStayEvent = c => Note("ball", "stay " + c.collider.gameObject.name);
            listener.OnCollisionExitEvent = c => Note("ball", "exit " + c.collider.gameObject.name);
            GameObject zone = new GameObject("Box Zone");
            zone.transform.position = new Vector3(5, 3, 0);
            BoxCollider zoneBox = zone.AddComponent<BoxCollider>();
            zoneBox.size = new Vector3(2, 0.5f, 2);
            zoneBox.isTrigger = true;
            CollisionListener zoneListener = zone.AddComponent<CollisionListener>();
            zoneListener.OnTriggerEvent = other => Note("zone", "trigger enter " + other.gameObject.name);
            zoneListener.OnTriggerExitEvent = other => Note("zone", "trigger exit " + other.gameObject.name);
            GameObject drop = new GameObject("Pebble");
            drop.transform.position = new Vector3(5, 4, 0);
            drop.AddComponent<SphereCollider>().radius = 0.2f;
            drop.AddComponent<Rigidbody>();
        }

        // Rays along +x through boxes on layers 0, 8 and 9, into a buffer of 5 as the field of
        // view casts them.
        public static string Rays3D()
        {
            float[] xs = { 2, 4, 6, 8, 10, 12 };
            for (int i = 0; i < xs.Length; i++)
            {
                GameObject box = new GameObject("Wall" + i);
                box.transform.position = new Vector3(xs[i], 10, 0);
                box.layer = i < 2 ? 0 : i < 4 ? 8 : 9;
                box.AddComponent<BoxCollider>();
            }
            StringBuilder sb = new StringBuilder();
            RaycastHit[] buffer = new RaycastHit[5];
            int n = Physics.RaycastNonAlloc(new Vector3(0, 10, 0), new Vector3(1, 0, 0), buffer, 100, ~0);
            sb.Append(n);
            for (int i = 0; i < n; i++) sb.Append(' ').Append(buffer[i].collider.gameObject.name);
            n = Physics.RaycastNonAlloc(new Vector3(0, 10, 0), new Vector3(1, 0, 0), buffer, 9, 1 << 8 | 1 << 9);
            sb.Append(" / ").Append(n).Append(' ').Append(buffer[0].collider.gameObject.name).Append(' ').Append(buffer[0].distance.ToString("F2"));
            RaycastHit hit;
            bool found = Physics.Raycast(new Vector3(0, 10, 0), new Vector3(-1, 0, 0), out hit, 100);
            sb.Append(" / ").Append(found).Append(' ').Append(hit.collider == null).Append(' ').Append(hit.normal.sqrMagnitude);
            found = Physics.Raycast(new Vector3(0, 10, 0), new Vector3(1, 0, 0), out hit, 100, 1 << 9);
            sb.Append(" / ").Append(hit.collider.gameObject.name).Append(' ').Append(hit.normal.x).Append(' ').Append(hit.point.x.ToString("F2"));
            sb.Append(" / ").Append(Physics.RaycastAll(new Vector3(0, 10, 0), new Vector3(1, 0, 0)).Length);
            return sb.ToString();
        }
    }
}
