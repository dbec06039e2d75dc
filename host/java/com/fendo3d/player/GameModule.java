package com.fendo3d.player;

/**
 * The game module as the app sees it. The app loads the module's library first
 * (System.loadLibrary); its JNI_OnLoad binds these methods. One module runs at a time;
 * every call comes from the thread that runs the frames.
 */
public final class GameModule {
    private GameModule() {}

    /** Makes the module and its start scene; 0 when one is already running. */
    public static native long create();

    /** Hands a JSON message to the bridge; false when it was refused (not a JSON object with a "key"). */
    public static native boolean sendToGame(long module, String json);

    /** Runs one frame of the given length in seconds. */
    public static native void step(long module, float deltaTime);

    /** Ends the module. */
    public static native void destroy(long module);
}
