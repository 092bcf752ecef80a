/*
 * Translates the game's advertising and activity requests into named static calls on the phone
 * side and reads its text answers. Small helpers fix the Java class and the signature, so most
 * operations here supply little more than a method name. Through JNI, name and signature must both
 * match the Java declaration, or the lookup fails and the call has no effect. A missing answer
 * reads as false or 0. News of rewarded videos does not come back as an answer; it reaches the
 * listener whose pointer is set here.
 */
#include "bridge/promolance.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "bridge/phone_side.h"
#include "engine/widgets.h"

namespace game {
namespace {

using bridge::JavaClass;
using bridge::phoneSide;

void adsCall(const char* method) { phoneSide().callVoid(JavaClass::Ads, method, "()V"); }

bool adsQuery(const char* method) {
    const auto answer = phoneSide().callText(JavaClass::Ads, method, "()Ljava/lang/String;");
    return answer && Promolance::isYes(*answer);
}

void activityCall(const char* method) { phoneSide().callVoid(JavaClass::Activity, method, "()V"); }

void sendIconBox(float x, float y, float width, float height) {
    // The caller gives the centre, while a Rect starts at its corner: a 100 by 60 box at (200,
    // 300) gets the origin (150, 270). The converted values lose their fractions in the casts
    // below.
    const engine::Rect box{{x - width / 2, y - height / 2}, {width, height}};
    const engine::Rect screen = engine::designBoxToScreenPixels(box);
    phoneSide().callVoid(JavaClass::Ads, "showIconAd", "(IIII)V",
                         {static_cast<int>(screen.origin.x), static_cast<int>(screen.origin.y),
                          static_cast<int>(screen.size.width), static_cast<int>(screen.size.height)});
}

}  // namespace

// Takes leading white space, one optional sign and the digits after it, and ignores the rest: "
// -12px" gives -12, while "px" and "-" give 0.
int Promolance::readInt(std::string_view answer) {
    std::size_t i = 0;
    while (i < answer.size() && std::isspace(static_cast<unsigned char>(answer[i]))) ++i;
    bool negative = false;
    if (i < answer.size() && (answer[i] == '+' || answer[i] == '-')) negative = answer[i++] == '-';
    if (i >= answer.size() || !std::isdigit(static_cast<unsigned char>(answer[i]))) return 0;
    long long value = 0;
    for (; i < answer.size() && std::isdigit(static_cast<unsigned char>(answer[i])); ++i) {
        value = value * 10 + (answer[i] - '0');
        // One past INT_MAX is let through because INT_MIN needs that magnitude: "-2147483648" is
        // read exactly, and "2147483648" is clamped below. Stopping beyond it keeps a long run of
        // digits from overflowing value.
        if (value > static_cast<long long>(INT_MAX) + 1) break;  // already out of range
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool Promolance::isIconADLoaded() { return adsQuery("isIconLoaded"); }
bool Promolance::isInterstitalADLoaded() { return adsQuery("isLoadinterstitialAd"); }
bool Promolance::isOverlayADLoaded() { return adsQuery("isAlertLoaded"); }
void Promolance::ShowOverlayAD() { adsCall("ShowAlertAD"); }
void Promolance::showMoreApps() { adsCall("moreApps"); }
void Promolance::showRewardAds() { adsCall("RewardVideoAD"); }
void Promolance::showAppOpenAD() { adsCall("AppOpenAD"); }
void Promolance::showBannerAdsTop() { adsCall("bannerAdTop"); }
void Promolance::showBannerAdsBottom() { adsCall("bannerAdBottom"); }
void Promolance::hideBannerAds() { adsCall("hideBanner"); }
void Promolance::showInterstitialAds() { adsCall("interstitialAd"); }
void Promolance::hideRectangleBanner() { adsCall("rectangleBannerHide"); }

int Promolance::getBannerHeight() {
    const auto answer = phoneSide().callText(JavaClass::Ads, "bannerHeight", "()Ljava/lang/String;");
    return answer ? readInt(*answer) : 0;
}

void Promolance::showRectangleBanner(rectangleBannerPostion position) {
    phoneSide().callVoid(JavaClass::Ads, "showRectangleBanner", "(I)V", {static_cast<int>(position)});
}

void Promolance::showIconAd(float x, float y, float width, float height) { sendIconBox(x, y, width, height); }

// Hiding goes through the same Java method as showing, with a box of no width or height.
void Promolance::hideIconAd() { sendIconBox(0, 0, 0, 0); }

void Promolance::setPromolanceRewardListener(PromolanceRewardListener* listener) {
    // Only the pointer is kept, so a listener must be removed before it is destroyed; the
    // callbacks check for null and nothing more.
    promolanceRewardListener = listener;
}

void Promolance::removePromolanceRewardListener() { promolanceRewardListener = nullptr; }

void AdSponsor::RateGame() { activityCall("Review_Popup"); }
void AdSponsor::AppOpenMethod() { activityCall("AppOpenMethod"); }
void AdSponsor::showSponsorAds() { activityCall("showSponsorAdsMethod"); }
void AdSponsor::showVideoSponsorAds() { activityCall("showVideoSponsorAdsMethod"); }

void AdSponsor::setFirebaseEvent(std::string_view name) {
    phoneSide().callVoidWithText(JavaClass::Activity, "firebaseEvent", "(Ljava/lang/String;)V", name);
}

// A missing method and a Java null both end as an empty string, so the caller cannot tell them
// apart.
std::string AdSponsor::Show_Level_No(int level) {
    return phoneSide()
        .callText(JavaClass::Activity, "Show_Level_call", "(I)Ljava/lang/String;", {level})
        .value_or(std::string{});
}

}  // namespace game
