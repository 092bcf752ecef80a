// The early release: a tool let go while it is still in the hand flies home, its thumbnail comes
// back, its loop stops and the drag hint starts again. At any other moment a touch end does
// nothing.

#include "engine/director.h"
#include "scenes/hand/pick_ups.h"
#include "scenes/hand/step_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;

}  // namespace

void Hand_Surgery::releaseTool() {
    // Germ ends are no tools: they go back whatever the step.
    releaseGermEnds();
    for (const hand::PickUp& row : hand::pickUps(*this)) {
        if (stepCode != inHand(row.waiting)) continue;
        stepCode = code(row.waiting);
        auto& audio = engine::Director::get().audio();
        if (row.waiting == Step::Stapling) {
            // The gun stays where the finger left it; only its noise ends.
            audio.stop(staplerLoopId);
            return;
        }
        audio.play("general_tools_back_to_place.mp3");
        // Tools with a thumbnail of their own hide as they land; the others stay where they land.
        const bool hides = row.thumb != nullptr;
        for (engine::Node* frame : row.frames) toolReturns.flyHome(*frame, toolHome, hides);
        if (row.waiting == Step::LaserMark || row.waiting == Step::LaserGerms) {
            laserBeam->setVisible(false);
            // The laser's beam does not fly with the laser: it vanishes and slides back to its rest.
            laserBeam->run(engine::moveTo(0.5s, at(*this, hand::laserBeamRest)));
        }
        if (row.thumb != nullptr) {
            if (row.thumbBack == hand::ThumbBack::AfterFlight) toolReturns.showThumb(*row.thumb);
            if (row.thumbBack == hand::ThumbBack::MovedHome) toolReturns.moveThumb(*row.thumb, toolHome);
        }
        if (row.loop) audio.stop(this->*row.loop);
        hintAfter(0.5s, hand::dragHint);
        return;
    }
}

}  // namespace game
