// The ad bridge against a real Java virtual machine running two small fixture classes that
// record what arrives and answer as told.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <climits>
#include <functional>
#include <string>
#include <thread>

#include "../quiet_platform.h"
#include "app/globals.h"
#include "bridge/jni_side.h"
#include "bridge/promolance.h"
#include "bridge/reward_callbacks.h"
#include "engine/director.h"

namespace {

using game::AdSponsor;
using game::Promolance;

/// One virtual machine for the whole test program, with JNI checking on.
JavaVM* virtualMachine() {
    // The static is filled on the first call and kept, since a process gets one virtual machine. A
    // failed start is kept as well: later calls return the same null and do not try again.
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + BRACKENWOLD_JAVA_FIXTURES;
        JavaVMOption options[2];
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            return static_cast<JavaVM*>(nullptr);
        return made;
    }();
    return vm;
}

// A JNIEnv belongs to one thread, so it is asked for on each use and not stored. The thread that
// made the machine is attached to it already; on an unattached thread GetEnv leaves null here.
JNIEnv* environment() {
    void* env = nullptr;
    virtualMachine()->GetEnv(&env, JNI_VERSION_1_8);
    return static_cast<JNIEnv*>(env);
}

/// Calls a static String(String...) or void(String...) method of a fixture class.
std::string callFixture(const char* cls, const char* method, const char* signature, const char* a = nullptr,
                        const char* b = nullptr) {
    JNIEnv* env = environment();
    jclass c = env->FindClass(cls);
    // A failed FindClass leaves a Java exception pending, and few JNI calls are allowed in that
    // state. ExceptionDescribe prints it and clears it.
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    EXPECT_NE(c, nullptr) << cls;
    if (!c) return {};
    jmethodID m = env->GetStaticMethodID(c, method, signature);
    EXPECT_NE(m, nullptr) << method;
    jstring ja = a ? env->NewStringUTF(a) : nullptr;
    jstring jb = b ? env->NewStringUTF(b) : nullptr;
    std::string result;
    // A JNI signature ends with its return type: 'V' for void, while one that returns a string
    // ends in ';'. The void call passes both strings, and a method with one parameter reads only
    // the first. The string call passes none, so it suits methods without parameters, such as
    // takeCalls.
    if (std::string(signature).back() == 'V') {
        env->CallStaticVoidMethod(c, m, ja, jb);
    } else {
        auto* answer = static_cast<jstring>(env->CallStaticObjectMethod(c, m));
        EXPECT_FALSE(env->ExceptionCheck());
        if (answer) {
            const char* utf = env->GetStringUTFChars(answer, nullptr);
            // Copied before the release, after which the characters may no longer be read.
            result = utf;
            env->ReleaseStringUTFChars(answer, utf);
            env->DeleteLocalRef(answer);
        }
    }
    EXPECT_FALSE(env->ExceptionCheck());
    // This thread never returns into Java, which would free its local references, so each one is
    // dropped by hand. DeleteLocalRef is allowed even while an exception is pending.
    if (ja) env->DeleteLocalRef(ja);
    if (jb) env->DeleteLocalRef(jb);
    env->DeleteLocalRef(c);
    return result;
}

// The tests count on a read emptying the record: in a row of calls, each reading must show the
// latest call alone.
std::string takeCalls() {
    return callFixture("com/sdk/promolance/Promolance", "takeCalls", "()Ljava/lang/String;");
}

void answer(const char* method, const char* text) {
    callFixture("com/sdk/promolance/Promolance", "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V",
                method, text);
}

// The bridge is given the address of `side_`, so TearDown takes it back before the member dies.
// `side_` is built with the fixture object, ahead of SetUp, so the first test starts the machine
// there.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(virtualMachine(), nullptr);
        bridge::setPhoneSide(&side_);
        // Throws away what earlier tests left in the record, as the Java classes stay loaded from
        // test to test.
        takeCalls();
    }
    void TearDown() override {
        EXPECT_FALSE(environment()->ExceptionCheck()) << "a Java exception was left pending";
        bridge::setPhoneSide(nullptr);
    }
    bridge::JniSide side_{virtualMachine(), bridge::JniSide::phoneAdsClass,
                          bridge::JniSide::phoneActivityClass};
};

TEST_F(BridgeTest, EveryCallArrivesWithItsArguments) {
    const struct {
        std::function<void()> call;
        std::string arrives;
    } cases[] = {
        {Promolance::ShowOverlayAD, "ShowAlertAD"},
        {Promolance::showMoreApps, "moreApps"},
        {Promolance::showRewardAds, "RewardVideoAD"},
        {Promolance::showAppOpenAD, "AppOpenAD"},
        {Promolance::showBannerAdsTop, "bannerAdTop"},
        {Promolance::showBannerAdsBottom, "bannerAdBottom"},
        {Promolance::hideBannerAds, "hideBanner"},
        {Promolance::showInterstitialAds, "interstitialAd"},
        {Promolance::hideRectangleBanner, "rectangleBannerHide"},
        {[] { Promolance::showRectangleBanner(Promolance::Centre); }, "showRectangleBanner 1"},
        {AdSponsor::RateGame, "Review_Popup"},
        {AdSponsor::AppOpenMethod, "AppOpenMethod"},
        {AdSponsor::showVideoSponsorAds, "showVideoSponsorAdsMethod"},
        {[] { AdSponsor::setFirebaseEvent("level_done"); }, "firebaseEvent level_done"},
        {[] { EXPECT_EQ(AdSponsor::Show_Level_No(7), "Level 7"); }, "Show_Level_call 7"},
    };
    // The comparison is exact, so a call that arrives twice, or brings another along, fails its
    // row.
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(takeCalls(), c.arrives);
    }
}

TEST_F(BridgeTest, QueriesReadTheirAnswersStrictly) {
    // Each text is read both ways. As a flag, only the exact "YES" counts, with no other case,
    // space or line end. As a height, leading blanks and a sign are taken and reading stops at the
    // first non-digit: "50abc" gives 50, "abc50" gives 0, and a number too large stops at the
    // limit of int.
    const struct {
        const char* text;
        bool loaded;
        int height;
    } cases[] = {
        {"YES", true, 0},
        {"yes", false, 0},
        {"YES ", false, 0},
        {"YES\n", false, 0},
        {"", false, 0},
        {"null", false, 0},
        {"50abc", false, 50},
        {"abc50", false, 0},
        {"-20", false, -20},
        {"  +7", false, 7},
        {"99999999999", false, INT_MAX},
        {"-99999999999", false, INT_MIN},
    };
    for (const auto& c : cases) {
        answer("isIconLoaded", c.text);
        answer("isLoadinterstitialAd", c.text);
        answer("isAlertLoaded", c.text);
        answer("bannerHeight", c.text);
        EXPECT_EQ(Promolance::isIconADLoaded(), c.loaded) << c.text;
        EXPECT_EQ(Promolance::isInterstitalADLoaded(), c.loaded) << c.text;
        EXPECT_EQ(Promolance::isOverlayADLoaded(), c.loaded) << c.text;
        EXPECT_EQ(Promolance::getBannerHeight(), c.height) << c.text;
    }
    takeCalls();
}

TEST_F(BridgeTest, MissingClassesMethodsAndExceptionsDoNoHarm) {
    // The fixture activity has no sponsor page.
    AdSponsor::showSponsorAds();
    EXPECT_EQ(takeCalls(), "");

    answer("isIconLoaded", "throw");
    answer("moreApps", "throw");
    EXPECT_FALSE(Promolance::isIconADLoaded());
    Promolance::showMoreApps();
    // Checked before takeCalls, which makes JNI calls of its own and needs a thread with no
    // exception pending.
    EXPECT_FALSE(environment()->ExceptionCheck());
    takeCalls();
    // The answer would outlast this test in the shared machine, and the next call to moreApps
    // would throw again.
    answer("moreApps", "");

    // Neither class exists, so each call must fall back: false, 0 or an empty text.
    // Show_Level_No(3) gives "" and not "Level 3", because its text comes from the Java side.
    bridge::JniSide nowhere(virtualMachine(), "org/nowhere/Ads", "org/nowhere/Activity");
    bridge::setPhoneSide(&nowhere);
    Promolance::showMoreApps();
    EXPECT_FALSE(Promolance::isInterstitalADLoaded());
    EXPECT_EQ(Promolance::getBannerHeight(), 0);
    EXPECT_EQ(AdSponsor::Show_Level_No(3), "");
    EXPECT_EQ(takeCalls(), "");
}

struct RecordingListener final : game::PromolanceRewardListener {
    std::string heard;
    std::thread::id thread;
    void onRewardAdLoaded() override { note("loaded "); }
    void onRewardAdFailedToLoad() override { note("failed "); }
    void onUserEarnedReward() override { note("earned "); }
    // The trailing space in each word keeps the order readable in one string. `thread` holds only
    // the latest caller.
    void note(const char* what) {
        heard += what;
        thread = std::this_thread::get_id();
    }
};

TEST_F(BridgeTest, CallbacksReachTheListenerOfTheMoment) {
    // Makes this thread the game thread, so callbacks sent from it act at once, with no director
    // to step.
    bridge::setGameThread();
    const auto send = [](const char* which) {
        callFixture("com/sdk/promolance/PromolanceRewardedAdmob", "sendHere", "(Ljava/lang/String;)V", which);
    };
    game::LockManage = false;
    Promolance::removePromolanceRewardListener();
    send("loaded");
    EXPECT_TRUE(game::LockManage) << "the loaded callback sets the flag even with no listener";
    // No listener is set, so the callback has nobody to tell; getting past this line is the check.
    send("earned");

    RecordingListener first;
    RecordingListener second;
    Promolance::setPromolanceRewardListener(&first);
    // The second listener replaces the first, which must then hear nothing.
    Promolance::setPromolanceRewardListener(&second);
    send("loaded");
    send("failed");
    send("earned");
    EXPECT_EQ(first.heard, "");
    EXPECT_EQ(second.heard, "loaded failed earned ");
    // The listeners are locals, so the bridge must let go of the address before the test returns.
    Promolance::removePromolanceRewardListener();
}

TEST_F(BridgeTest, ARewardFromAnotherJavaThreadActsOnTheGameThread) {
    // The platform holds plain pointers to the files and the renderer. Declared before the
    // director, they are destroyed after it.
    engine::testing::MemoryFiles files;
    engine::testing::QuietRenderer renderer;
    engine::Platform platform;
    platform.files = &files;
    platform.renderer = &renderer;
    engine::Director director(platform);
    bridge::setGameThread();
    game::LockManage = false;
    RecordingListener listener;
    Promolance::setPromolanceRewardListener(&listener);

    for (const char* which : {"loaded", "earned"}) {
        callFixture("com/sdk/promolance/PromolanceRewardedAdmob", "sendFromAnotherThread",
                    "(Ljava/lang/String;)V", which);
    }
    EXPECT_FALSE(game::LockManage) << "nothing may change before the game thread takes the work";
    EXPECT_EQ(listener.heard, "");
    // One step runs all the waiting work, in the order it was sent: "loaded" sets the flag and
    // tells the listener, then "earned" follows.
    director.step();
    EXPECT_TRUE(game::LockManage);
    EXPECT_EQ(listener.heard, "loaded earned ");
    EXPECT_EQ(listener.thread, std::this_thread::get_id());
    Promolance::removePromolanceRewardListener();
}

TEST(PhoneLibrary, ExportsTheEntryAndTheThreeCallbacksUnderTheirJavaNames) {
    // RTLD_NOW resolves every function at load, so a missing one fails here and not at its first
    // call. RTLD_LOCAL keeps the library's symbols out of later lookups by other libraries.
    void* library = dlopen(BRACKENWOLD_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    // Java finds a native method by a name built from its package, class and method, so renaming
    // or hiding one of these functions would break the link only at run time.
    for (const char* name :
         {"JNI_OnLoad", "Java_com_sdk_promolance_PromolanceRewardedAdmob_PromolanceOnRewardADLoaded",
          "Java_com_sdk_promolance_PromolanceRewardedAdmob_PromolanceOnRewardAdFailedToLoad",
          "Java_com_sdk_promolance_PromolanceRewardedAdmob_PromolanceOnUserEarnedReward"}) {
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    }
    dlclose(library);
}

TEST(BannerHeight, ReadsLikeAStreamReadsAnInt) {
    EXPECT_EQ(Promolance::readInt("50px"), 50);
    EXPECT_EQ(Promolance::readInt("\t\n 12"), 12);
    EXPECT_EQ(Promolance::readInt("-"), 0);
    // One more than INT_MAX, the smallest value that has to be held at the limit.
    EXPECT_EQ(Promolance::readInt("2147483648"), INT_MAX);
}

}  // namespace
