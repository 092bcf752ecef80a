#pragma once
// The phone side tells the game about rewarded videos through three exported functions. They may
// come from any Java thread; what they do always happens on the game thread.

#include <functional>
#include <thread>

namespace bridge {

/// Marks the calling thread as the game thread (the start-up does this).
void setGameThread(std::thread::id id = std::this_thread::get_id());

/// Runs `work` now on the game thread, or hands it to the game thread from any other.
void onGameThread(std::function<void()> work);

/// What the three callbacks do, once on the game thread.
void rewardLoaded();
void rewardFailedToLoad();
void rewardEarned();

}  // namespace bridge
