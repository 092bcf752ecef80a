#pragma once
// Who hears about rewarded videos, and what the phone side last said of them. The phone's
// callbacks (reward_callbacks.h) write here; the screens that offer a video read it.

namespace game {

/// Hears about rewarded videos. A screen that offers one implements it.
class PromolanceRewardListener {
public:
    virtual void onRewardAdLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;

protected:
    ~PromolanceRewardListener() = default;
};

/// The listener that hears about rewarded videos (not owned), set through the ad bridge.
extern PromolanceRewardListener* promolanceRewardListener;
/// True once the phone side reported a loaded rewarded video: story locks may show.
extern bool LockManage;

}  // namespace game
