package com.fendo3d.player;

/** What a test app does with the module, called from the test so that the calls run in Java. */
public final class HostDriver {
    private HostDriver() {}

    public static long open() {
        return GameModule.create();
    }

    private static final java.util.List<String> logLines = new java.util.ArrayList<>();

    /** Makes the module with settings whose listener records "level message" lines. */
    public static long openWith(int audioOutput, int logLevel) {
        GameModule.Settings settings = new GameModule.Settings();
        settings.audioOutput = audioOutput;
        settings.logLevel = logLevel;
        settings.log = (level, message, stack) -> {
            synchronized (logLines) {
                logLines.add(level + " " + message);
            }
            if (message.contains("throw in the listener")) {
                throw new IllegalStateException("the listener's own fault");
            }
        };
        return GameModule.create(settings);
    }

    /** Makes the module with a settings object as Java makes it. */
    public static long openWithDefaultSettings() {
        return GameModule.create(new GameModule.Settings());
    }

    /** Makes the module with the default settings but for what games may do and take. */
    public static long openWithLimits(boolean allowNativeImports, long maxImageDecodedBytes, long maxTextureBytes) {
        GameModule.Settings settings = new GameModule.Settings();
        settings.allowNativeImports = allowNativeImports;
        settings.maxImageDecodedBytes = maxImageDecodedBytes;
        settings.maxTextureBytes = maxTextureBytes;
        return GameModule.create(settings);
    }

    /** The lines the listener of openWith received since the last call. */
    public static String[] logLines() {
        synchronized (logLines) {
            String[] lines = logLines.toArray(new String[0]);
            logLines.clear();
            return lines;
        }
    }

    public static boolean send(long module, String json) {
        return GameModule.sendToGame(module, json);
    }

    public static void frames(long module, int count, float deltaTime) {
        for (int i = 0; i < count; i++) {
            GameModule.step(module, deltaTime);
        }
    }

    public static void close(long module) {
        GameModule.destroy(module);
    }

    public static void answerPermission(long request, int answer) {
        GameModule.permissionResult(request, answer);
    }
}
