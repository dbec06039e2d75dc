package com.fendo3d.player;

/** What a test app does with the module, called from the test so that the calls run in Java. */
public final class HostDriver {
    private HostDriver() {}

    public static long open() {
        return GameModule.create();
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
