// Stages 4 and 5, in the open mouth: the laser burns four marks away, then the mouth cleaning
// tool rubs six masses off; each job fills the bar. The clean mouth closes and the glucose
// pop-up opens for the drip.

#include <array>
#include <string>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/flu/care_build_kit.h"
#include "scenes/flu/flue_care_view.h"
#include "scenes/flu/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Besides being the laser's resting place, this sets where both tools leave to: the laser goes to
// y -929.7 and the mouth tool to y -629.7, both at x 712.8. Moving the laser's home moves both
// exits.
constexpr engine::Vec2 laserHome{712.8f, 70.3f};
constexpr engine::Vec2 laserProbe{-400, 110};
constexpr float laserProbeScale = 2;
constexpr int laserStep = 2;
constexpr float laserPercent = 0.2f;

// Used for building the tool, its arrival, its fly-back and its return after the work, so one
// change keeps all four in step.
constexpr engine::Vec2 mouthToolHome{657.6f, 147.8f};
constexpr engine::Vec2 mouthProbe{30, 80};
constexpr float mouthProbeScale = 1.5f;
constexpr engine::Vec2 mouthDustAt{45, 80};
constexpr int mouthStep = 2;
constexpr float mouthPercent = 0.13f;

}  // namespace

// --- stage 4: the laser --------------------------------------------------------------------------

bool FlueCareVIew::rubLaser(engine::Vec2 p) {
    // The laser is moved before the marks are tested, so the burn is judged at its new place.
    rubMove(*laser, p, laserProbe, laserProbeScale);
    // The job is rebuilt on every move and holds no progress of its own; the count of finished
    // marks is kept in laserMarksCleared.
    RubJob burn = cleaningRub(laserMarks, laserMarkRings, laserStep, laserPercent, secondLoopId);
    // The laser hums over any mark it meets, done or not.
    burn.sound = RubSound::OnEveryItem;
    laserMarksCleared += rubWhereItIs(burn).worn;
    // Returns false until the fourth mark is gone, so the steps below start on the move that
    // finishes it.
    if (laserMarksCleared != static_cast<int>(laserMarks.size())) return false;
    // The null stands for the dust, which the laser does not have. The id must be the one the
    // pick-up row was given, here secondLoopId.
    rubToolDone(*laser, nullptr, secondLoopId);
    // The pick-up row shows both beams, so every way of ending the hold has to hide them: here
    // when the job is done, and in the fly-back when the laser is let go.
    laserBeamGlow->setVisible(false);
    laserBeam->setVisible(false);
    // The second callback starts the mouth cleaning and brings the progress bar in again for it,
    // so the two jobs share one bar.
    rubToolLeaves(
        *laser, laserHome, flu::Stage::Laser,
        [this] {
            rubDoneBurst();
            randomSound();
            play("Change_Sound.mp3");
        },
        [this] {
            toolsComes(flu::Stage::MouthCleaning);
            progressBarComesOut(panel::barSlidesIn);
        });
    return true;
}

// --- stage 5: mouth cleaning ---------------------------------------------------------------------

bool FlueCareVIew::rubMouth(engine::Vec2 p) {
    rubMove(*mouthCleaningTool, p, mouthProbe, mouthProbeScale, mouthDust, mouthDustAt);
    // Adds the masses finished by this move. The total belongs to the scene, so the child may let
    // go and pick the tool up again without starting over.
    mouthMassesCleared += rubPending(mouthMasses, mouthMassRings, mouthStep, mouthPercent, *mouthDust,
                                     toolLoopId, *mouthCleaningTool);
    if (mouthMassesCleared != static_cast<int>(mouthMasses.size())) return false;
    rubToolDone(*mouthCleaningTool, mouthDust, toolLoopId);
    // The second callback leads out of the mouth altogether, as no further tool works in it.
    rubToolLeaves(
        *mouthCleaningTool, mouthToolHome, flu::Stage::MouthCleaning, [this] { rubDoneBurst(); },
        [this] { closeMouthOpenGlucose(); });
    return true;
}

// The steps are nested because each waits for the one before: the mouth closes, 0.9 s pass, the
// glucose pop-up opens, and 0.5 s later the drip stage arrives with its needle. Bringing the stage
// in sooner would offer the needle before its bottle is open.
void FlueCareVIew::closeMouthOpenGlucose() {
    closePopup(*mouthPopup, [this] {
        mouthPopup->run(engine::sequence(engine::delay(0.9s), engine::call([this] {
                                             openPopup(*glucosePopup, [this] {
                                                 glucosePopup->run(engine::sequence(
                                                     engine::delay(0.5s),
                                                     engine::call([this] { toolsComes(flu::Stage::Drip); })));
                                             });
                                         })));
    });
}

// The rings of a rubbing stage come onto their items as the tool arrives.
template <std::size_t N>
void showRings(const FlueCareVIew& s, const std::array<engine::Sprite*, N>& rings,
               const std::array<engine::Vec2, N>& spots) {
    // Both arrays share the length N, so a list of spots that doesn't match the rings fails to
    // compile instead of being read past its end.
    for (std::size_t k = 0; k < N; ++k) {
        rings[k]->setPosition(at(s, spots[k]));
        rings[k]->setVisible(true);
    }
}

// These two are the arrival hooks of their stages in laserAndMouth, so the rings appear with the
// tool and not when the mouth opens.
void FlueCareVIew::showLaserMarkRings() { showRings(*this, laserMarkRings, flu::laserRingPlaces); }
void FlueCareVIew::showMouthMassRings() { showRings(*this, mouthMassRings, flu::mouthMassPlaces); }

// --- its nodes ------------------------------------------------------------------------------------
namespace {

using flu::addDust;
using flu::addRing;
using flu::below500;

constexpr float laserScale = 0.9f;
constexpr float mouthToolScale = 0.9f;
constexpr engine::Vec2 beamOnLaser{-85, 940};
constexpr engine::Vec2 glowOnLaser{-180, 965};
constexpr float toolTurn = -30;

}  // namespace

// Inside the mouth: the masses and the laser marks with their rings.
void FlueCareVIew::buildMouthMassesAndMarks() {
    const DesignUnits& u = units;
    engine::Layer& v = *mouthPopup;
    constexpr auto& masses = flu::mouthMassPlaces;
    // Names count from 1 and slots from 0: n = 6 loads the picture ending in 06 into slot 5.
    // rubMouth finishes only when as many masses are cleared as the array holds, so the bound must
    // cover it.
    for (int n = 1; n <= 6; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        const std::string picture = numbered("flue_mouth_inside_mass_0%d.png", n);
        mouthMasses[k] = addSprite(v, picture, {masses[k]}, design(), u);
        mouthMasses[k]->setOpacity(flu::NotYet);
        mouthMassRings[k] = addRing(v, masses[k], 0.5f, flu::NotYet, false, u);
    }
    // Mark 4 sits 30 left of where its ring will be placed.
    std::array<engine::Vec2, 4> marks = flu::laserRingPlaces;
    // Only the local copy is shifted. flu::laserRingPlaces keeps the original spot, which
    // showLaserMarkRings reads later.
    marks[3].x -= flu::fourthMarkAside;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        laserMarks[k] = addSprite(v, "flue_leasar_mark.png", {marks[k]}, design(), u);
        laserMarks[k]->setOpacity(flu::NotYet);
        // Ring 4 is built at the shifted spot along with its mark, then moves 30 to the right when
        // the laser arrives, while the mark stays. The other three rings are set to the places
        // they already have.
        laserMarkRings[k] = addRing(v, marks[k], 0.5f, flu::NotYet, false, u);
    }
}

// The laser with its beam, the mouth's dust and the mouth cleaning tool, above the pop-up.
void FlueCareVIew::buildLaserAndMouthTool() {
    const DesignUnits& u = units;
    laser = addSprite(*this, "Leser.png", {laserHome, below500}, design(laserScale), u);
    laser->setAnchor({0.3f * u.fx, 0.8f * u.fy});
    // Beam and glow are children of the laser, so they travel with it and their places are offsets
    // from it.
    laserBeam = addSprite(*laser, "lesar_.png", {beamOnLaser}, design(), u);
    laserBeamGlow = addSprite(*laser, "lesar_01.png", {glowOnLaser}, design(), u);
    // The blinking is started once here and never restarted; pick-up, release and the end of the
    // job only switch visibility.
    for (engine::Sprite* beam : {laserBeam, laserBeamGlow}) {
        beam->setOpacity(0);
        beam->setVisible(false);
        beam->run(flu::blink());
    }
    mouthDust = addDust(*this, u);
    // Uses the nose tool's picture on a separate sprite with its own scale and home, so the two
    // stages don't disturb each other's tool.
    mouthCleaningTool =
        addSprite(*this, "flue_nose_clean_tool.png", {mouthToolHome, below500}, design(mouthToolScale), u);
    mouthCleaningTool->setRotation(toolTurn);
}

flu::Stretch flu::laserAndMouth(FlueCareVIew& scene) {
    using S = FlueCareVIew;
    Stretch stretch;
    Rows& r = stretch.rows;
    Tool laserTool = own(scene.laser, &S::secondLoopId, "electric.mp3");
    // The beams have to be listed before the tool is moved into its row, as laserTool must not be
    // used afterwards.
    laserTool.shown = {scene.laserBeamGlow, scene.laserBeam};
    take(r, std::move(laserTool));
    // Each tool keeps its loop under its own id: secondLoopId for the laser, toolLoopId here. The
    // fly-back and the rub must stop the same id that the pick-up started.
    take(r, own(scene.mouthCleaningTool, &S::toolLoopId, "rubbing_soap.mp3"));
    drag(r, held<&S::laser>, &S::rubLaser);
    drag(r, held<&S::mouthCleaningTool>, &S::rubMouth);
    // The laser stage has no hint.
    flyBack(r, scene, held<&S::laser>, scene.laser, laserHome, [](S& s) {
        s.laserBeamGlow->setVisible(false);
        s.laserBeam->setVisible(false);
        s.laser->setOpacity(Available);
        engine::Director::get().audio().stop(s.secondLoopId);
    });
    // This tool has no thumb to swap with, so landing only brings the hint back; the sound and the
    // dust have already ended at the release.
    flyBack(
        r, scene, held<&S::mouthCleaningTool>, scene.mouthCleaningTool, mouthToolHome,
        [](S& s) {
            s.mouthCleaningTool->setOpacity(Available);
            s.mouthDust->setVisible(false);
            engine::Director::get().audio().stop(s.toolLoopId);
        },
        [](S& s) { s.handAction(Hint::MouthCleaning); });
    // The laser stage shows no hint; both tools leave downwards from the laser's place.
    stretch.stages = {
        .arrivals = {{Stage::Laser, &S::laser, panel::to(laserHome), sound, Hint::None,
                      &S::showLaserMarkRings},
                     {Stage::MouthCleaning, &S::mouthCleaningTool, panel::to(mouthToolHome), sound,
                      Hint::MouthCleaning, &S::showMouthMassRings}},
        .departures = {{Stage::Laser, &S::laser, panel::to({laserHome.x, laserHome.y - 1000}), sound},
                       {Stage::MouthCleaning, &S::mouthCleaningTool,
                        panel::to({laserHome.x, laserHome.y - 700}), sound}},
        .hints = {{Hint::MouthCleaning, {601.2f, 103.7f}, {246.0f, 372.3f}, upright}},
    };
    return stretch;
}

}  // namespace game
