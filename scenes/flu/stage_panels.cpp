// The stages' routines: each stage's tools come and go, and its hints show, as the stretches'
// parts of the table say (stretches.h); and the praise and bursts every stretch calls. Rises and
// slides are relative to where a node is when the call comes, so a stage called twice would move
// its tools twice as far.

#include "scenes/common/panel_stage.h"
#include "scenes/flu/flue_care_view.h"

namespace game {

void FlueCareVIew::toolsComes(flu::Stage n) {
    panel::runStage<FlueCareVIew>(*this, stages_.arrivals, n, units);
}

void FlueCareVIew::toolsGoes(flu::Stage n) {
    panel::runStage<FlueCareVIew>(*this, stages_.departures, n, units);
}

void FlueCareVIew::handAction(flu::Hint n) { panel::handAction(*hintHand, stages_.hints, n, units); }

// --- praise and bursts -------------------------------------------------------------------------

void FlueCareVIew::randomSound() { panel::randomSound(); }

engine::ParticleSystem* FlueCareVIew::burst(const char* file, engine::Vec2 where, float seconds, int z) {
    return panel::burst(*this, file, where, seconds, units, z);
}

void FlueCareVIew::ParticleCallTools(int kind) { toolBursts.call(*this, kind); }

void FlueCareVIew::stepDone(engine::Vec2 where) { toolBursts.stepDone(*this, where, true, units); }

void FlueCareVIew::sparkle(engine::Vec2 where, bool praise) {
    sparkleBurst = panel::sparkleBurst(*this, where, praise, units);
}

void FlueCareVIew::progressBarComesOut(int mode) {
    panel::progressBarComesOut(*progressFrame, *progressFill, mode, units);
}

}  // namespace game
