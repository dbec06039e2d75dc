package com.fendo3d.player;

/**
 * The game module as the app sees it. The app loads the module's library first
 * (System.loadLibrary); its JNI_OnLoad binds these methods. One module runs at a time;
 * every call comes from the thread that runs the frames.
 */
public final class GameModule {
    private GameModule() {}

    /** Levels of the module's log lines, for {@link Settings#logLevel} and {@link LogListener}. */
    public static final int LOG_INFO = 0;
    public static final int LOG_WARNING = 1;
    public static final int LOG_ERROR = 2;
    /** As a threshold: no line passes. */
    public static final int LOG_NONE = 3;

    /** Where the module's audio goes, for {@link Settings#audioOutput}. */
    public static final int AUDIO_NULL = 0;
    /** The device's sound output; the null output, with a warning in the log, where there is none. */
    public static final int AUDIO_DEVICE = 1;

    /**
     * Receives one line of the module's log (its own lines and those of the game's scripts):
     * the level (LOG_...), the message and the stack text (empty when the line has none).
     * Called on whichever thread logged the line, never two calls at once, and never after
     * {@link #destroy} has returned. It must not call into the module; what it throws is dropped.
     */
    public interface LogListener {
        void line(int level, String message, String stack);
    }

    /** What the module is made with. A null text means the default. */
    public static final class Settings {
        /** The shipped content root (read-only). Default: the application's own. */
        public String contentRoot;
        /** The writable root of preferences, downloaded content and the game's files. Default: the app's data folder. */
        public String persistentDataPath;
        /** The facade assembly the game scripts were compiled against. Default: the one beside the library. */
        public String facadePath;
        /** AUDIO_NULL (the default) or AUDIO_DEVICE. */
        public int audioOutput = AUDIO_NULL;
        /** Receives the log lines at {@link #logLevel} and above; null (the default): none. */
        public LogListener log;
        /** The lowest level passed to {@link #log}. */
        public int logLevel = LOG_INFO;
        /** Every log line is also written to standard error. */
        public boolean logToStderr;
        /**
         * Games whose scripts declare calls into native libraries (P/Invoke) run; false (the
         * default): such a game is refused when it starts.
         */
        public boolean allowNativeImports;
        /** The most bytes the decoded frames of any one image (web, file, bundle or script) may take; at least 1. */
        public long maxImageDecodedBytes = 256L << 20;
        /** The most bytes the decoded textures of the loaded bundles may take together; at least 1. */
        public long maxTextureBytes = 1L << 30;
        /**
         * How long, in seconds, one call into the game's scripts may run before it is stopped
         * and the game ends as a game that failed to start; 0: no limit.
         */
        public double scriptTimeLimit = 10.0;
        /**
         * The folder of the module's built-in text resources, one file "name.txt" each (such as
         * "emoji.txt"). Default: "resources" beside the facade, when it exists.
         */
        public String builtinResources;
    }

    /** Makes the module and its start scene with the default settings; 0 when one is already running. */
    public static long create() {
        return create(null);
    }

    /**
     * Makes the module and its start scene with the given settings (null for the defaults); 0
     * when one is already running, a setting is refused (an unknown audio output or log level,
     * a memory limit below 1, a facade other than the one the process's script runtime runs
     * with) or the start failed.
     * The reason is in the log, which the settings' listener already receives.
     */
    public static native long create(Settings settings);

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
