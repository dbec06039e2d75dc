package com.fendo3d.player;

import java.util.HashMap;

/** The benchmark's bridge class: takes each message as an app would receive it, and counts. */
public class FendoToNative {
    private static long messages;
    private static long entries;

    public FendoToNative() {}

    public static void SendToJava(String key, String method, HashMap map) {
        messages++;
        entries += map.size();
    }

    public static long messages() {
        return messages;
    }
}
