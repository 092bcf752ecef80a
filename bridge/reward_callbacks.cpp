#include "bridge/reward_callbacks.h"

#include <jni.h>

#include <atomic>
#include <functional>
#include <utility>

#include "app/globals.h"
#include "bridge/jni_side.h"
#include "bridge/promolance.h"
#include "engine/director.h"

namespace bridge {
namespace {

std::atomic<std::thread::id> gameThread{};

/// Runs `work` now when called on the game thread, else hands it to the game thread.
void onGameThread(std::function<void()> work) {
    if (std::this_thread::get_id() != gameThread.load() && engine::Director::exists()) {
        engine::Director::get().post(std::move(work));
        return;
    }
    work();
}

}  // namespace

void setGameThread(std::thread::id id) { gameThread = id; }

void rewardLoaded() {
    game::LockManage = true;
    if (game::promolanceRewardListener) game::promolanceRewardListener->onRewardAdLoaded();
}

void rewardFailedToLoad() {
    if (game::promolanceRewardListener) game::promolanceRewardListener->onRewardAdFailedToLoad();
}

void rewardEarned() {
    if (game::promolanceRewardListener) game::promolanceRewardListener->onUserEarnedReward();
}

}  // namespace bridge

namespace {

void installPhoneSide(JavaVM* vm) {
    static bridge::JniSide side(vm, bridge::JniSide::phoneAdsClass, bridge::JniSide::phoneActivityClass);
    bridge::setPhoneSide(&side);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    installPhoneSide(vm);
    return JNI_VERSION_1_6;
}

// The same, for a virtual machine that finds the game linked into its own program (such
// libraries must ask for version 1.8 or later).
JNIEXPORT jint JNICALL JNI_OnLoad_brackenwold(JavaVM* vm, void*) {
    installPhoneSide(vm);
    return JNI_VERSION_1_8;
}

JNIEXPORT void JNICALL Java_com_sdk_promolance_PromolanceRewardedAdmob_PromolanceOnRewardADLoaded(JNIEnv*,
                                                                                                  jobject) {
    bridge::onGameThread(bridge::rewardLoaded);
}

JNIEXPORT void JNICALL
Java_com_sdk_promolance_PromolanceRewardedAdmob_PromolanceOnRewardAdFailedToLoad(JNIEnv*, jobject) {
    bridge::onGameThread(bridge::rewardFailedToLoad);
}

JNIEXPORT void JNICALL Java_com_sdk_promolance_PromolanceRewardedAdmob_PromolanceOnUserEarnedReward(JNIEnv*,
                                                                                                    jobject) {
    bridge::onGameThread(bridge::rewardEarned);
}

}  // extern "C"
