/*
 * Holds the storage for the values screens leave for one another, and builds the settings key of a
 * story's lock.
 */
#include "app/globals.h"

#include <cstdio>

namespace game {

int LEVELNO = 0;
int StoryManage = 1;
int open_check = 0;
int FullAdIn2Min = 0;
bool RateUsManage = false;
std::array<bool, 20> is_level_lock{};
std::array<int, 20> fulladmanage1{};
std::array<engine::Node*, 15> LockButton{};
float StoreiconadX = 0;
float StoreiconadY = 0;
engine::Size ResolutionSize{0, 0};
float Device_Resosultion_Height = 0;
int app_cnt = 0;
Hand_Indication* Hand_Nose_Surgery = nullptr;
Hand_Indication* Hand_Nose_Magnifier = nullptr;
Hand_Indication* Hand_Germs_Kill = nullptr;
coin_panal* coin_Nose_Surgery = nullptr;
coin_panal* coin_Nose_Magnifier = nullptr;
coin_panal* coin_Germs_Kill = nullptr;

// Story 3 gives "TarvolinLockOpen3"; 32 characters hold the 16-letter prefix, any int and the
// terminator.
std::string lockOpenKey(int story) {
    char key[32];
    std::snprintf(key, sizeof key, "TarvolinLockOpen%d", story);
    return key;
}

}  // namespace game
