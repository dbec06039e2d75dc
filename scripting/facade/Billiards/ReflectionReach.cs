namespace ovk.utility
{
    // Ear clipping of an outline, in the plane of 2-vectors or of 3-vectors' (x, z).
    public sealed partial class Triangulator : global::Engine.NativeValue
    {
        public Triangulator(global::Engine.Vector2[] points) { AttachPlane(this, points); }
        public Triangulator(global::Engine.Vector3[] points) { AttachSpace(this, points); }
    }
}

namespace ovk.console
{
    public partial class OvkConsole
    {
        // One line waiting to be shown: its text and level (0 normal, -1 error).
        public class LogData
        {
            public string Data;
            public int Level;

            public LogData(string data, int level)
            {
                Data = data;
                Level = level;
            }
        }
    }

    public partial class OvkConsoleLog
    {
        // Shows the line's text, red for an error and white for a normal line.
        public void Publish(OvkConsole.LogData logData)
        {
            if (logData == null) throw new global::System.NullReferenceException();
            PublishLine(logData.Data, logData.Level);
        }
    }
}
