namespace ovk.utility
{
    public sealed partial class Triangulator : global::Engine.NativeValue
    {
        /// <summary>A triangulator over a copy of the outline's points.</summary>
        public Triangulator(global::Engine.Vector2[] points) { AttachPlane(this, points); }
        /// <summary>A triangulator over the outline's points in the x-z plane: each point is taken as (x,
        /// z).</summary>
        public Triangulator(global::Engine.Vector3[] points) { AttachSpace(this, points); }
    }
}

namespace ovk.console
{
    public partial class OvkConsole
    {
        /// <summary>One line of the console: its text and level.</summary>
        public class LogData
        {
            /// <summary>The line's text.</summary>
            public string Data;
            /// <summary>The level: 0 normal (white), -1 error (red); any other level keeps the line template's
            /// colour.</summary>
            public int Level;

            /// <summary>A line of the text and level.</summary>
            public LogData(string data, int level)
            {
                Data = data;
                Level = level;
            }
        }
    }

    public partial class OvkConsoleLog
    {
        /// <summary>Shows the line's text, red for level -1 and white for level 0; any other level keeps the colour.
        /// A null line throws NullReferenceException.</summary>
        public void Publish(OvkConsole.LogData logData)
        {
            if (logData == null) throw new global::System.NullReferenceException();
            PublishLine(logData.Data, logData.Level);
        }
    }
}
