package com.jov.common;

// Records the analytics calls; "endEvent" is missing on purpose.
public class UMeng {
    public static StringBuilder calls = new StringBuilder();

    public static void event(String name, String label) {
        calls.append("event:").append(name).append('/').append(label).append(';');
    }

    public static void beginEvent(String name) {
        calls.append("begin:").append(name).append(';');
    }
}
