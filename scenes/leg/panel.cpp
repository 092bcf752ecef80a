// The tool panel's comings and goings, the hint hand, the touch lock's timer, praise, the
// progress frame, the sparkles and bursts, the finale, and the scene's routines by name.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/director.h"
#include "scenes/common/bursts.h"
#include "scenes/common/level_exit.h"
#include "scenes/common/named_timers.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/scene_kit.h"
#include "scenes/leg/leg_surgery.h"
#include "scenes/leg/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using Step = LegStep;
using leg::dragHint;
using leg::tapHint;

// Slides a thumbnail onto its panel place, with a short overshoot at the end.
void slideIn(engine::Node& thumb, Vec2 to) { thumb.run(engine::moveTo(1s, to).eased(engine::Ease::BackOut)); }

// Sends a thumbnail below the screen, keeping its x.
void slideOut(engine::Node& thumb, engine::Seconds d, float y) {
    thumb.run(engine::moveTo(d, {thumb.position().x, y}).eased(engine::Ease::BackOut));
}

void placeTargetHand(LegSurgery& s, Vec2 at, bool stop, bool bob) {
    engine::Sprite& hand = *s.targetHand;
    if (stop) hand.stopAllActions();
    hand.setPosition(at);
    if (bob) leg::bobAgain(s);
}

// The drag hint's end point, 60 left of a hole.
Vec2 leftOfHole(const LegSurgery& s, std::size_t hole) { return s.holes[hole]->position() - Vec2{60, 0}; }

using Routine = void (LegSurgery::*)();
struct NamedRoutine {
    std::string_view name;
    Routine routine;
};
constexpr std::array<NamedRoutine, 10> routines{{
    {"ToolCome", &LegSurgery::ToolCome},
    {"ToolOut", &LegSurgery::ToolOut},
    {"HandMethod", &LegSurgery::HandMethod},
    {"TouchMethod", &LegSurgery::TouchMethod},
    {"Sound_Play", &LegSurgery::Sound_Play},
    {"Particle_Method", &LegSurgery::Particle_Method},
    {"BlastParticleMethod", &LegSurgery::BlastParticleMethod},
    {"LayerCmpltParticle", &LegSurgery::LayerCmpltParticle},
    {"FullScreenParticle", &LegSurgery::FullScreenParticle},
    {"JumpSound", &LegSurgery::JumpSound},
}};

}  // namespace

bool LegSurgery::arm(std::string_view name, engine::Seconds wait) {
    return scheduleNamed(*this, name, engine::TimerPlan{wait, 0, wait}, routines);
}

void LegSurgery::armJumps(engine::Seconds wait, engine::Seconds interval, int times) {
    schedule("JumpSound", [this] { JumpSound(); },
             {.interval = interval, .repeats = static_cast<std::uint32_t>(times - 1), .delay = wait});
}

void LegSurgery::ToolCome() {
    const DesignUnits& u = units;
    auto at = [&u](float x, float y) { return u.at(x, y); };
    const Step step = static_cast<Step>(stepCode);
    if (step != Step::RashPopup) play("tool_aayu.mp3");
    auto drag = [this](Vec2 start, Vec2 end) {
        hintMode = dragHint;
        hintStart = start;
        hintEnd = end;
    };
    switch (step) {
        case Step::MachineCutter:
            drag(at(276.0f, 57.7f), at(350.4f, 703.1f));
            slideIn(*machineCutterThumb, at(376.8f, 80.2f));
            break;
        case Step::Plucker:
            cutterBlade->setVisible(false);
            slideIn(*pluckerThumb, at(388.8f, 74.8f));
            break;
        case Step::Trimmer:
            drag(at(298.8f, 77.5f), at(327.6f, 559.8f));
            slideIn(*trimmerThumb, at(388.8f, 74.8f));
            break;
        case Step::Tube:
            drag(at(298.8f, 77.5f), tubeDots[0]->position() - Vec2{30, 0});
            slideIn(*tubeThumb, at(388.8f, 74.8f));
            break;
        case Step::Hammer:
            itemCounter = 0;
            drag(at(298.8f, 77.5f), hammerDots[0]->position());
            slideIn(*hammerThumb, at(388.8f, 74.8f));
            break;
        case Step::IcePopup:
            itemCounter = 0;
            hintMode = tapHint;
            hintStart = at(320, 74.8f);
            slideIn(*iceBagThumb, at(388.8f, 100));
            break;
        case Step::Scanner:
            itemCounter = 0;
            drag(at(320, 74.8f), at(397.2f, 602.1f));
            placeTargetHand(*this, at(367.2f, 667.9f) - Vec2{50, 0}, true, false);
            slideIn(*scannerThumb, at(388.8f, 100));
            break;
        case Step::Marker:
        case Step::Cutter:
            itemCounter = 0;
            drag(at(294.0f, 84.7f), at(338.4f, 653.5f));
            placeTargetHand(*this, at(397.2f, 708.5f), false, true);
            slideIn(step == Step::Marker ? *markerThumb : *cutterThumb, at(388.8f, 90));
            break;
        case Step::Opener:
            itemCounter = 0;
            drag(at(294.0f, 84.7f), at(338.4f, 653.5f) + Vec2{0, 100});
            placeTargetHand(*this, at(397.2f, 708.5f) + Vec2{0, 100}, true, true);
            slideIn(*openerThumb, at(388.8f, 90));
            break;
        case Step::BoneCutter:
            itemCounter = 0;
            drag(at(276.0f, 57.7f), boneCutLines[1]->position() - Vec2{30, 0});
            placeTargetHand(*this, at(403.2f, 686.9f), true, true);
            slideIn(*boneCutterThumb, at(388.8f, 90));
            break;
        case Step::Wire:
            itemCounter = 0;
            drag(at(322.8f, 94.6f), at(332.4f, 558.9f));
            placeTargetHand(*this, at(400.8f, 603.9f), true, true);
            slideIn(*wireThumb, at(388.8f, 90));
            break;
        case Step::Holer:
            itemCounter = 0;
            drag(at(322.8f, 94.6f), leftOfHole(*this, 0));
            placeTargetHand(*this, holes[0]->position() + Vec2{10, 70}, true, true);
            wireThumb->setPosition({2000, 2000});
            hintHand->setLocalZOrder(10);
            targetHand->setLocalZOrder(10);
            toolInUse->setLocalZOrder(10);
            slideIn(*holerThumb, at(388.8f, 111.8f));
            break;
        case Step::Screw:
            drag(at(322.8f, 94.6f), leftOfHole(*this, itemCounter != 0 ? 1 : 0));
            placeTargetHand(*this, holes[0]->position() + Vec2{10, 70}, true, true);
            hintHand->setLocalZOrder(10);
            targetHand->setLocalZOrder(10);
            toolInUse->setLocalZOrder(10);
            screwThumb->setVisible(true);
            slideIn(*screwThumb, at(388.8f, 90));
            break;
        case Step::Driver:
            hintMode = dragHint;
            if (itemCounter == 2 || itemCounter == 4) hintStart = at(322.8f, 94.6f);
            if (itemCounter == 2) hintEnd = leftOfHole(*this, 0);
            if (itemCounter == 4) hintEnd = leftOfHole(*this, 1);
            placeTargetHand(*this, holes[0]->position() + Vec2{10, 70}, true, true);
            slideIn(*driverThumb, at(388.8f, 90));
            break;
        case Step::RashPopup:
            hintMode = tapHint;
            hintStart = at(248.4f, 658.9f);
            break;
        case Step::StitchGun:
            drag(at(286.8f, 75.7f), at(351.6f, 677.0f));
            placeTargetHand(*this, at(415.2f, 753.6f), true, true);
            slideIn(*stitchGunThumb, at(388.8f, 90));
            break;
        case Step::StitchSweep:
            drag(at(286.8f, 75.7f), at(351.6f, 677.0f));
            placeTargetHand(*this, at(415.2f, 753.6f) - Vec2{50, 0}, true, true);
            slideIn(*plasterThumb, at(388.8f, 90));
            break;
        default:
            break;
    }
    const engine::Seconds wait = step == Step::RashPopup ? engine::Seconds{0.1} : engine::Seconds{1};
    arm("TouchMethod", wait);
    arm("HandMethod", wait);
}

void LegSurgery::ToolOut() {
    play("Pachhu_gayu.mp3");
    const float down = units.at(0, -200).y;
    auto out = [down](engine::Sprite* thumb) { slideOut(*thumb, 0.5s, down); };
    switch (static_cast<Step>(stepCode)) {
        case Step::Plucker:
            out(machineCutterThumb);
            break;
        case Step::Trimmer:
            out(pluckerThumb);
            break;
        case Step::Tube:
            out(trimmerThumb);
            break;
        case Step::Hammer:
            out(tubeThumb);
            break;
        case Step::IcePopup:
            out(hammerThumb);
            break;
        case Step::Scanner:
            out(iceBagThumb);
            break;
        case Step::Marker:
            scannerThumb->run(engine::moveTo(1s, units.at(388.8f, -200)).eased(engine::Ease::BackOut));
            break;
        case Step::Cutter:
            markerThumb->run(engine::moveTo(1s, units.at(388.8f, -200)).eased(engine::Ease::BackOut));
            break;
        case Step::Opener:
            out(cutterThumb);
            break;
        case Step::BoneCutter:
            out(openerThumb);
            break;
        case Step::Wire:
            out(boneCutterThumb);
            break;
        case Step::Screw:
            out(holerThumb);
            out(driverThumb);
            break;
        case Step::RashPopup:
            out(driverThumb);
            break;
        case Step::StitchGun:
            out(secondOpenerThumb);
            break;
        case Step::StitchSweep:
            out(stitchGunThumb);
            break;
        default:
            break;
    }
    arm("ToolCome", 0.8s);
}

void LegSurgery::HandMethod() {
    engine::Sprite& hand = *hintHand;
    hand.stopAllActions();
    hand.setVisible(false);
    if (hintMode == dragHint) {
        hand.setRotation(90);
        hand.setPosition(hintStart);
        hand.run(engine::forever(engine::sequence(engine::show(), engine::moveTo(1s, hintEnd),
                                                  engine::delay(0.5s), engine::hide(),
                                                  engine::moveTo(0.1s, hintStart), engine::delay(0.5s))));
    } else if (hintMode == tapHint) {
        hand.setRotation(90);
        hand.setPosition(hintStart);
        hand.setVisible(true);
        const float k = units.scale();
        hand.run(
            engine::forever(engine::sequence(engine::scaleTo(0.25s, 0.9f * k), engine::scaleTo(0.25s, k))));
    }
}

void LegSurgery::TouchMethod() { touchLock = 0; }

void LegSurgery::Sound_Play() { playPraise(); }

void LegSurgery::ProgressCome() {
    progressFrame->run(
        barIn(0s, {.time = 0.1s, .ease = engine::Ease::BackInOut, .to = units.at(69.6f, 492.2f)}));
}

void LegSurgery::ProgressOut() {
    progressFrame->run(
        barOut(0s, {.time = 0.5s, .ease = engine::Ease::BackInOut, .to = units.at(-200, 492.2f)}));
}

void LegSurgery::Particle_Method() {
    play("Change_Sound.mp3");
    addBurst(*this, "clean.plist", sparklePoint, {.order = 20});
}

void LegSurgery::BlastParticleMethod() {
    play("Chocolate_Break.mp3");
    const std::size_t i = static_cast<std::size_t>(rashIndex - 1);
    if (i >= rashes.size()) return;
    addBurst(*this, "Blast.plist", rashes[i]->position(), {.order = 30, .seconds = 0.8f});
    rashes[i]->setVisible(false);
    germs[i]->setVisible(true);
    if (itemCounter == 6) {
        itemCounter = 0;
        hintMode = tapHint;
        hintStart = germs[0]->position() - Vec2{30, 0};
        arm("HandMethod", 0.7s);
    }
    arm("TouchMethod", 0.7s);
    arm("Sound_Play", 0.5s);
}

void LegSurgery::LayerCmpltParticle() {
    play("magical_stars.mp3");
    addBurst(*this, "Remok_Quarn_Fullscreen.plist", units.at(384, 512), {.order = 30});
}

void LegSurgery::FullScreenParticle() {
    play("cheer_Quimble_Zestarra.mp3");
    addBurst(*this, "paperparticle.plist", units.at(384, 1024), {.order = 30});
    nextButton->setVisible(true);
}

void LegSurgery::JumpSound() { play("jump_once.mp3"); }

}  // namespace game
