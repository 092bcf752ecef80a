// Stages 4 and 5, in the open mouth: the laser burns four marks away, then the mouth cleaning
// tool rubs six masses off; each job fills the bar. The clean mouth closes and the glucose
// pop-up opens for the drip.

#include "engine/director.h"
#include "scenes/flu/flue_care_view.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Vec2 laserHome{712.8f, 70.3f};
constexpr engine::Vec2 laserProbe{-400, 110};
constexpr float laserProbeScale = 2;
constexpr int laserStep = 2;
constexpr float laserPercent = 0.2f;

constexpr engine::Vec2 mouthToolHome{657.6f, 147.8f};
constexpr engine::Vec2 mouthProbe{30, 80};
constexpr float mouthProbeScale = 1.5f;
constexpr engine::Vec2 mouthDustAt{45, 80};
constexpr int mouthStep = 2;
constexpr float mouthPercent = 0.13f;

}  // namespace

// --- stage 4: the laser --------------------------------------------------------------------------

bool FlueCareVIew::pickLaser() {
    if (!pickNoisyTool(*laser, "electric.mp3", secondLoopId)) return false;
    laserBeamGlow->setVisible(true);
    laserBeam->setVisible(true);
    return true;
}

void FlueCareVIew::rubLaser() {
    rubMove(*laser, laserProbe, laserProbeScale);
    auto& audio = engine::Director::get().audio();
    for (std::size_t k = 0; k < laserMarks.size(); ++k) {
        engine::Sprite& mark = *laserMarks[k];
        if (!overlaps(*tipProbe, mark)) continue;
        // The laser hums over any mark it meets, done or not.
        audio.resume(secondLoopId);
        if (mark.rotation() != flu::Pending || rubItem(mark, laserStep, laserPercent)) continue;
        clearItem(mark, laserMarkRings[k], secondLoopId);
        laserMarksCleared += 1;
    }
    if (laserMarksCleared != static_cast<int>(laserMarks.size())) return;
    endRub(*laser, nullptr, secondLoopId);
    laserBeamGlow->setVisible(false);
    laserBeam->setVisible(false);
    rubToolLeaves(
        *laser, laserHome, flu::Stage::Laser,
        [this] {
            rubDoneBurst();
            randomSound();
            play("Change_Sound.mp3");
        },
        [this] {
            toolsComes(flu::Stage::MouthCleaning);
            progressBarComesOut(1);
        });
}

// --- stage 5: mouth cleaning ---------------------------------------------------------------------

bool FlueCareVIew::pickMouthCleaningTool() {
    return pickNoisyTool(*mouthCleaningTool, "rubbing_soap.mp3", toolLoopId);
}

void FlueCareVIew::rubMouth() {
    rubMove(*mouthCleaningTool, mouthProbe, mouthProbeScale, mouthDust, mouthDustAt);
    mouthMassesCleared +=
        rubPending(mouthMasses, mouthMassRings, mouthStep, mouthPercent, *mouthDust, toolLoopId);
    if (mouthMassesCleared != static_cast<int>(mouthMasses.size())) return;
    endRub(*mouthCleaningTool, mouthDust, toolLoopId);
    rubToolLeaves(
        *mouthCleaningTool, mouthToolHome, flu::Stage::MouthCleaning, [this] { rubDoneBurst(); },
        [this] { closeMouthOpenGlucose(); });
}

void FlueCareVIew::closeMouthOpenGlucose() {
    closePopup(*mouthPopup, [this] {
        mouthPopup->run(
            engine::sequence(engine::delay(0.9s), engine::call([this] {
                                 openPopup(*glucosePopup, [this] {
                                     glucosePopup->run(engine::sequence(
                                         engine::delay(0.5s), engine::call([this] { toolsComes(flu::Stage::Drip); })));
                                 });
                             })));
    });
}

}  // namespace game
