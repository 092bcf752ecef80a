#pragma once
// The ad bridge and the activity calls: every exchange with the phone side passes here, as
// static operations over bridge::phoneSide().

#include <string>
#include <string_view>

#include "bridge/reward_listener.h"
#include "engine/node.h"

namespace game {

/// Advertising on the phone side.
class Promolance {
public:
    /// Where the rectangle banner goes; passed to the phone side as its number.
    enum rectangleBannerPostion { Top = 0, Centre = 1, Bottom = 2 };

    static bool isIconADLoaded();
    static bool isInterstitalADLoaded();
    static bool isOverlayADLoaded();
    static void ShowOverlayAD();
    static void showMoreApps();
    static void showRewardAds();
    static void showAppOpenAD();
    static void showBannerAdsTop();
    /// The top banner's height in device pixels (0 without a banner).
    static int getBannerHeight();
    static void showBannerAdsBottom();
    static void hideBannerAds();
    static void showInterstitialAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    /// Shows the icon ad in a box centred on (x, y) in scene units.
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();
    /// Makes `listener` the one that hears about rewarded videos, replacing any other.
    static void setPromolanceRewardListener(PromolanceRewardListener* listener);
    /// Lets no one hear about rewarded videos.
    static void removePromolanceRewardListener();

    /// How a text answer reads as a "loaded" flag: exactly "YES".
    static bool isYes(std::string_view answer) { return answer == "YES"; }
    /// How a text answer reads as a number: as a stream reads an int (clamped, 0 when none).
    static int readInt(std::string_view answer);
};

/// Calls to the app's activity: ratings, the app-open ad, sponsor pages.
class AdSponsor : public engine::Layer {
public:
    static void RateGame();
    static void AppOpenMethod();
    static void setFirebaseEvent(std::string_view name);
    static void showSponsorAds();
    static void showVideoSponsorAds();
    static std::string Show_Level_No(int level);
};

}  // namespace game
