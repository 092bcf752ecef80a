package com.sdk.promolance;

/** Reports rewarded videos to the game, from the calling thread or from a thread of its own. */
public final class PromolanceRewardedAdmob {
    static {
        System.loadLibrary("brackenwold");
    }

    public native void PromolanceOnRewardADLoaded();
    public native void PromolanceOnRewardAdFailedToLoad();
    public native void PromolanceOnUserEarnedReward();

    /** Sends one callback by name from a new Java thread and waits for that thread to end. */
    public static void sendFromAnotherThread(String which) throws InterruptedException {
        PromolanceRewardedAdmob ads = new PromolanceRewardedAdmob();
        Thread thread = new Thread(() -> ads.send(which));
        thread.start();
        thread.join();
    }

    /** Sends one callback by name from this thread. */
    public static void sendHere(String which) { new PromolanceRewardedAdmob().send(which); }

    private void send(String which) {
        switch (which) {
            case "loaded" -> PromolanceOnRewardADLoaded();
            case "failed" -> PromolanceOnRewardAdFailedToLoad();
            default -> PromolanceOnUserEarnedReward();
        }
    }
}
