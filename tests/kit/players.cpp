// The test player of every screen that has one. A level adds its player's maker here, next to
// the table it writes in a file of its own beside this one.

#include <string>
#include <utility>
#include <vector>

#include "tests/kit/arm_player.h"
#include "tests/kit/back_player.h"
#include "tests/kit/flu_care_player.h"
#include "tests/kit/flu_room_player.h"
#include "tests/kit/foot_care_player.h"
#include "tests/kit/front_foot_player.h"
#include "tests/kit/hand_player.h"
#include "tests/kit/knee_player.h"
#include "tests/kit/leg_player.h"
#include "tests/kit/mouth_player.h"
#include "tests/kit/nose_player.h"
#include "tests/kit/player.h"
#include "tests/kit/shoulder_player.h"

namespace testkit {

std::vector<std::pair<std::string, PlayerFactory>> builtInPlayers() {
    return {
        {"Hand_Surgery", [] { return makePlayer(handTable()); }},
        {"FlueVew", [] { return makePlayer(fluRoomTable()); }},
        {"FlueCareVIew", [] { return makePlayer(fluCareTable()); }},
        {"Shoulder_surgery", [] { return makePlayer(shoulderTable()); }},
        {"Back_Surgery", [] { return makePlayer(backTable()); }},
        {"LegSurgery", [] { return makePlayer(legTable()); }},
        {"ArmsurgeryView", [] { return makePlayer(armTable()); }},
        {"KneeSurgery", [] { return makePlayer(kneeTable()); }},
        {"MouthSurgeryView", [] { return makePlayer(mouthTable()); }},
        {"Nose_Surgery", [] { return makePlayer(noseTable()); }},
        {"footCareView", [] { return makePlayer(footCareTable()); }},
        {"FrontFoot", [] { return makePlayer(frontFootTable()); }},
    };
}

}  // namespace testkit
