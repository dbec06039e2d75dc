package com.fendo3d.player;

import java.util.ArrayList;

/**
 * A host app's main road with the module, written in Java: the module made, each game
 * started with "gameinit" and run until its script has started, asked for liveness and the
 * SDK version, ended with "unload", and the module ended. Every message the bridge class
 * received goes into the transcript as "key|method|map class|thread|name|value|...".
 */
public final class GameShellDriver {
    private GameShellDriver() {}

    public static String[] road(String[] games) {
        ArrayList<String> transcript = new ArrayList<>();
        long module = GameModule.create();
        if (module == 0) {
            transcript.add("== no module");
            return transcript.toArray(new String[0]);
        }
        try {
            frames(module, 2, transcript);
            for (String game : games) {
                transcript.add("== gameinit");
                send(module, "{\"key\":\"gamemgr\",\"method\":\"gameinit\",\"userid\":\"java-user\",\"path\":\""
                        + game.replace("\\", "\\\\").replace("\"", "\\\"") + "\"}", transcript);
                waitFor(module, "test|started|", transcript);
                send(module, "{\"key\":\"pel\",\"method\":\"nop_ping_death\"}", transcript);
                send(module, "{\"key\":\"pel\",\"method\":\"nop_sdk_version\"}", transcript);
                waitFor(module, "pel|uop_sdk_version|", transcript);
                transcript.add("== unload");
                send(module, "{\"key\":\"gamemgr\",\"method\":\"unload\"}", transcript);
                waitFor(module, "pel|uop_navite_log|java.util.HashMap|main|uLog|==================== Profiler", transcript);
                frames(module, 5, transcript);
            }
        } finally {
            GameModule.destroy(module);
        }
        transcript.add("== done");
        return transcript.toArray(new String[0]);
    }

    private static void send(long module, String json, ArrayList<String> transcript) {
        if (!GameModule.sendToGame(module, json)) transcript.add("== refused " + json);
    }

    private static void frames(long module, int count, ArrayList<String> transcript) {
        for (int i = 0; i < count; i++) {
            GameModule.step(module, 1.0f / 60);
            collect(transcript);
        }
    }

    private static void waitFor(long module, String start, ArrayList<String> transcript) {
        for (int frame = 0; frame < 240; frame++) {
            int from = transcript.size();
            frames(module, 1, transcript);
            for (int i = from; i < transcript.size(); i++) {
                if (transcript.get(i).startsWith(start)) return;
            }
        }
        transcript.add("== gave up waiting for " + start);
    }

    private static void collect(ArrayList<String> transcript) {
        for (String[] message : FendoToNative.drain()) transcript.add(String.join("|", message));
    }
}
