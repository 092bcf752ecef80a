package org.brackenwold.hospital;

import com.sdk.promolance.Promolance;

/** The activity as the game's tests see it. It has no sponsor page, so that call finds nothing. */
public final class AppActivity {
    private AppActivity() {}

    public static void Review_Popup() { Promolance.record("Review_Popup"); }
    public static void AppOpenMethod() { Promolance.record("AppOpenMethod"); }
    public static void showVideoSponsorAdsMethod() { Promolance.record("showVideoSponsorAdsMethod"); }
    public static void firebaseEvent(String name) { Promolance.record("firebaseEvent " + name); }
    public static String Show_Level_call(int level) {
        Promolance.record("Show_Level_call " + level);
        return "Level " + level;
    }
}
