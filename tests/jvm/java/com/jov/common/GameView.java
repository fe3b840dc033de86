package com.jov.common;

public class GameView {
    public static int keyboardOpened = 0;

    public static boolean isFullScreenEdit() {
        return true;
    }

    public static void openKeyboard() {
        keyboardOpened++;
    }
}
