using Engine;

namespace ScriptTests
{
    public class Mover : Behaviour
    {
        public int awakes, starts, updates;
        void Awake() { awakes++; }
        void Start() { starts++; }
        void Update()
        {
            updates++;
            transform.position += Vector3.up;
        }
    }

    public class UpdateOnly : Behaviour
    {
        public int updates;
        void Update() { updates++; }
    }

    public class Faulty : Behaviour
    {
        void Update() { throw new ScriptError("update failed"); }
    }

    public static class ComponentProbe
    {
        public static Mover AddMover(GameObject host) { return host.AddComponent<Mover>(); }
        public static UpdateOnly AddUpdateOnly(GameObject host) { return host.AddComponent<UpdateOnly>(); }
        public static void AddFaulty(GameObject host) { host.AddComponent<Faulty>(); }
        public static string Counts(GameObject host)
        {
            var mover = host.GetComponent<Mover>();
            return mover.awakes + "/" + mover.starts + "/" + mover.updates + " at " + mover.transform.position;
        }
        public static bool FindsItself(GameObject host)
        {
            var mover = host.GetComponent<Mover>();
            return mover != null && mover.gameObject == host && mover.GetComponent<Mover>() == mover;
        }
    }
}
