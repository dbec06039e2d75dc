package com.fendo3d.player;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.Map;
import java.util.TreeMap;

/**
 * The test app's bridge class: keeps every message the module sends, in order, with the
 * map's entries sorted by name (a HashMap has no order of its own), and how many instances
 * were made.
 */
public class FendoToNative {
    private static final ArrayList<String[]> received = new ArrayList<>();
    private static int instances;
    private static int failuresLeft;

    public FendoToNative() {
        synchronized (FendoToNative.class) {
            instances++;
        }
    }

    public static void SendToJava(String key, String method, HashMap map) {
        synchronized (FendoToNative.class) {
            if (failuresLeft > 0) {
                failuresLeft--;
                throw new IllegalStateException("the test host refused the message");
            }
            ArrayList<String> record = new ArrayList<>();
            record.add(key);
            record.add(method);
            record.add(map == null ? "<null map>" : map.getClass().getName());
            record.add(Thread.currentThread().getName());
            TreeMap<Object, Object> sorted = new TreeMap<>();
            if (map != null) {
                sorted.putAll(map);
            }
            for (Map.Entry<Object, Object> entry : sorted.entrySet()) {
                record.add((String) entry.getKey());
                record.add((String) entry.getValue());
            }
            received.add(record.toArray(new String[0]));
        }
    }

    /** Each message: key, method, the map's class, the sending thread, then name and value pairs. */
    public static synchronized String[][] drain() {
        String[][] all = received.toArray(new String[0][]);
        received.clear();
        return all;
    }

    public static synchronized int instances() {
        return instances;
    }

    public static synchronized void failNext(int count) {
        failuresLeft = count;
    }

    // Runtime permissions as the app answers them: granted ones, and the requests waiting for
    // the user, as "permission request" pairs.
    private static final java.util.HashSet<String> granted = new java.util.HashSet<>();
    private static final ArrayList<String> requests = new ArrayList<>();

    public static synchronized boolean HasUserAuthorizedPermission(String permission) {
        return granted.contains(permission);
    }

    public static synchronized void RequestUserPermission(String permission, long request) {
        requests.add(permission + " " + request);
    }

    public static synchronized void grant(String permission) {
        granted.add(permission);
    }

    public static synchronized String[] requests() {
        String[] all = requests.toArray(new String[0]);
        requests.clear();
        return all;
    }
}
