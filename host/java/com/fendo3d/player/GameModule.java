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

    /** Answers of a runtime-permission request, for {@link #permissionResult}. */
    public static final int PERMISSION_GRANTED = 0;
    public static final int PERMISSION_DENIED = 1;
    public static final int PERMISSION_DENIED_FOR_GOOD = 2;

    /**
     * The user's answer to a request that the bridge class's RequestUserPermission(String, long)
     * received, with that request's number.
     */
    public static native void permissionResult(long request, int answer);
}
