#pragma once
// What passes between screens. Screens never hold pointers to one another; they leave what the
// next one needs here. Everything lives in memory and starts afresh with every run, except the
// two stored settings at the bottom, which go through the engine's settings. The rewarded video's
// listener and `LockManage` live with the bridge that the phone's callbacks reach
// (bridge/reward_listener.h), and are seen here too.

#include <array>
#include <string>

#include "bridge/reward_listener.h"
#include "engine/types.h"

namespace engine {
class Node;
}

namespace game {

class Hand_Indication;
class coin_panal;

/// The level being played, 1 to 9 once a story was skipped into (0 before).
extern int LEVELNO;
/// The story chosen on the story select, 1 to 9.
extern int StoryManage;
/// 1 while the exit pop-up is open.
extern int open_check;
/// Counts the banner keeper's calls (seconds); reset by the story intro and the level-end screen.
extern int FullAdIn2Min;
/// True from the second start of the app on: a rating may be asked for.
extern bool RateUsManage;
/// Levels opened by the level-end screen, by level number.
extern std::array<bool, 20> is_level_lock;
/// Read by the grid level select only.
extern std::array<int, 20> fulladmanage1;
/// The grid level select's lock icons (not owned).
extern std::array<engine::Node*, 15> LockButton;
/// Where the last icon ad was placed, in design units.
extern float StoreiconadX;
extern float StoreiconadY;
/// The device frame, taken at start-up before the design size is set.
extern engine::Size ResolutionSize;
extern float Device_Resosultion_Height;
/// The hint layer's praise counter.
extern int app_cnt;
/// The hint layers and corner-button layers of the three nose scenes (not owned).
extern Hand_Indication* Hand_Nose_Surgery;
extern Hand_Indication* Hand_Nose_Magnifier;
extern Hand_Indication* Hand_Germs_Kill;
extern coin_panal* coin_Nose_Surgery;
extern coin_panal* coin_Nose_Magnifier;
extern coin_panal* coin_Germs_Kill;

/// Stored: true once the app has been started and its splash completed before.
inline constexpr const char* firstTimeRateUsKey = "FirstTimeRateUs";
/// Stored: how often the rewarded video was watched for a story's lock (1 or more opens it).
std::string lockOpenKey(int story);

}  // namespace game
