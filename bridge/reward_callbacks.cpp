/*
 * Brings news of rewarded videos to the current listener. The exported callbacks hand these
 * functions to onGameThread, which runs them directly or posts them to the director.
 */
#include "bridge/reward_callbacks.h"

#include <atomic>
#include <functional>
#include <utility>

#include "bridge/reward_listener.h"
#include "engine/director.h"

namespace game {

PromolanceRewardListener* promolanceRewardListener = nullptr;
bool LockManage = false;

}  // namespace game

namespace bridge {
namespace {

// Atomic because Java threads read it too.
std::atomic<std::thread::id> gameThread{};

}  // namespace

void onGameThread(std::function<void()> work) {
    if (std::this_thread::get_id() != gameThread.load() && engine::Director::exists()) {
        engine::Director::get().post(std::move(work));
        return;
    }
    work();
}

void setGameThread(std::thread::id id) { gameThread = id; }

void rewardLoaded() {
    // Set even when nobody listens, so a screen opened later can still see that a video was
    // loaded.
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
