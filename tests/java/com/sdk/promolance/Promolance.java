package com.sdk.promolance;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/** The advertising class as the game's tests see it: it records every call and answers as told. */
public final class Promolance {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new ConcurrentHashMap<>();

    private Promolance() {}

    /** Sets the answer of a query; "null" answers null and "throw" throws. */
    public static void setAnswer(String method, String answer) { answers.put(method, answer); }

    /** Every call so far, one a line, and forgets them. */
    public static synchronized String takeCalls() {
        String joined = String.join("\n", calls);
        calls.clear();
        return joined;
    }

    /** Notes a call (the activity class records its own calls here too). */
    public static synchronized void record(String call) { calls.add(call); }

    static String answer(String method) {
        record(method);
        String answer = answers.getOrDefault(method, "");
        if (answer.equals("throw")) throw new IllegalStateException(method + " failed");
        return answer.equals("null") ? null : answer;
    }

    static void act(String method) {
        record(method);
        if ("throw".equals(answers.get(method))) throw new IllegalStateException(method + " failed");
    }

    public static String isIconLoaded() { return answer("isIconLoaded"); }
    public static String isLoadinterstitialAd() { return answer("isLoadinterstitialAd"); }
    public static String isAlertLoaded() { return answer("isAlertLoaded"); }
    public static String bannerHeight() { return answer("bannerHeight"); }
    public static void ShowAlertAD() { act("ShowAlertAD"); }
    public static void moreApps() { act("moreApps"); }
    public static void RewardVideoAD() { act("RewardVideoAD"); }
    public static void AppOpenAD() { act("AppOpenAD"); }
    public static void bannerAdTop() { act("bannerAdTop"); }
    public static void bannerAdBottom() { act("bannerAdBottom"); }
    public static void hideBanner() { act("hideBanner"); }
    public static void interstitialAd() { act("interstitialAd"); }
    public static void rectangleBannerHide() { act("rectangleBannerHide"); }
    public static void showRectangleBanner(int position) { act("showRectangleBanner " + position); }
    public static void showIconAd(int left, int top, int width, int height) {
        act("showIconAd " + left + " " + top + " " + width + " " + height);
    }
}
