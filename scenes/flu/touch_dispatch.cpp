// The treatment's table and its touch handlers, which hand every touch to the step kit: the
// corner buttons first, then every pick-up and tap of the table in order; every drag of a tool in
// hand; and at the lift the early release of every tool still held.

#include "app/globals.h"
#include "scenes/flu/flue_care_view.h"
#include "scenes/flu/stretches.h"

namespace game {

flu::Stretch flu::table(FlueCareVIew& s) {
    return panel::joinStretches<FlueCareVIew, Stage, Hint>(
        {maskAndThermometer(s), mixing(s), noseDropsAndGerms(s), laserAndMouth(s), glucoseAndNose(s),
         handAndBlood(s), bloodTest(s), eyes(s)});
}

// A touch that opened the exit pop-up lets go at once, as a key would have it: the route
// releases every tool still held, and the moves after it reach no tool.
bool FlueCareVIew::touchBegan(const engine::Touch& touch) { return route_.began(touch); }

void FlueCareVIew::touchMoved(const engine::Touch& touch) { route_.moved(touch); }

void FlueCareVIew::touchEnded(const engine::Touch& touch) { route_.ended(touch); }

void FlueCareVIew::takeTouch(engine::Vec2 p) {
    touchPoint = p;
    kit_.pickUp(rows_, p);
}

void FlueCareVIew::dragTools(engine::Vec2 p) {
    touchPoint = p;
    kit_.drag(rows_, p);
}

void FlueCareVIew::liftAt(engine::Vec2 p) {
    touchPoint = p;
    releaseTools();
    resetTappedGerms();
}

void FlueCareVIew::releaseTools() { kit_.release(rows_); }

}  // namespace game
