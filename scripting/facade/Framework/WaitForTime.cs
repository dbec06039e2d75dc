namespace Manager
{
    public partial class WaitForTimeLoopManage
    {
        // Runs func's actions one after another with `time` seconds after each, then finsh;
        // the list is read as it plays, so actions appended meanwhile run too.
        /// <summary>Calls the actions of func one after another, time seconds apart, then finsh time seconds after the last; the first runs inside the call, and finsh at once for an empty or null list. Actions appended while it plays run too; one that throws ends the play.</summary>
        public void Play(float time, global::System.Collections.Generic.List<global::System.Action> func,
                         global::System.Action finsh)
        {
            if (func == null)
                PlayFrom(time, null, null, finsh);
            else
                PlayFrom(time, () => func.Count, i => func[i], finsh);
        }
    }
}
