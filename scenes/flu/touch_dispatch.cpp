// The treatment's table and its touch handlers, which hand every touch to the step kit: the
// corner buttons first, then every pick-up and tap of the table in order; every drag of a tool in
// hand; and at the lift the early release of every tool still held.

#include "app/globals.h"
#include "scenes/flu/flue_care_view.h"
#include "scenes/flu/stretches.h"

namespace game {

flu::Stretch flu::table(FlueCareVIew& s) {
    const Stretch stretches[] = {
        maskAndThermometer(s), mixing(s),       noseDropsAndGerms(s), laserAndMouth(s),
        glucoseAndNose(s),     handAndBlood(s), bloodTest(s),         eyes(s)};
    Stretch all;
    for (const Stretch& stretch : stretches) {
        all.rows = steps::join<FlueCareVIew>({all.rows, stretch.rows});
        all.stages = panel::joinStages<FlueCareVIew, Stage, Hint>({all.stages, stretch.stages});
    }
    return all;
}

bool FlueCareVIew::touchBegan(const engine::Touch& touch) {
    lastTouch_ = touch;
    kit_.touchBegins();
    touchPoint = panel::touchPoint(*this, touch);
    cornerButtons(touchPoint);
    kit_.pickUp(rows_, touchPoint);
    // A touch that opened the exit pop-up lets go at once, as a key would have it.
    if (open_check != 0) abandonTouch();
    return true;
}

void FlueCareVIew::touchMoved(const engine::Touch& touch) {
    if (!kit_.touchLive()) return;
    lastTouch_ = touch;
    touchPoint = panel::touchPoint(*this, touch);
    kit_.drag(rows_, touchPoint);
}

void FlueCareVIew::releaseTools() { kit_.release(rows_); }

}  // namespace game
