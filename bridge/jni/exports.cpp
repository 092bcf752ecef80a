// What the phone's Java side calls in the game: the library's entry, which installs the Java
// bridge, and the three rewarded-video callbacks under the names the Java classes declare.

#include <jni.h>

#include "bridge/jni_side.h"
#include "bridge/reward_callbacks.h"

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
