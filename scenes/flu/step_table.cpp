// The flu treatment's table: its stretches in playing order, their rows and their stages.

#include "scenes/flu/flue_care_view.h"
#include "scenes/flu/stretches.h"

namespace game {

flu::Stretch flu::table(FlueCareVIew& s) {
    return panel::joinStretches<FlueCareVIew, Stage, Hint>(
        {maskAndThermometer(s), mixing(s), noseDropsAndGerms(s), laserAndMouth(s), glucoseAndNose(s),
         handAndBlood(s), bloodTest(s), eyes(s)});
}

}  // namespace game
