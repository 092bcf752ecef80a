// Tool arrival and hints: `tool_come` turns a hand-over value into the next waiting value and
// brings that step's thumbnails up onto the panel; `HandIndicator` shows where the due tool goes.

#include <array>
#include <vector>

#include "scenes/common/tool_drag.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/step_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using S = ShoulderStep;
using shoulder::panelSpot;

constexpr engine::Seconds riseTime = 0.8s;
constexpr engine::Seconds frameTime = 0.7s;
constexpr Vec2 frameIn{51.6f, 521.0f};
using shoulder::panelPlace;
constexpr Vec2 fractureSpot{469.2f, 655.3f};
constexpr Vec2 joystickAway{401.0f, -5000};
constexpr std::array screwHoles{Vec2{332.4f, 508.8f}, Vec2{340.8f, 481.1f}, Vec2{464.4f, 560.2f},
                                Vec2{461.4f, 530.2f}};
constexpr Vec2 plasterDropZone{610.8f, 799.5f};
constexpr float stickerThumbScale = 0.7f;
constexpr int holeMarkOrder = 3;
constexpr engine::Seconds screwsFallFor = 2.3s;

void arrivalSound(Shoulder_surgery& s, engine::Seconds wait, const char* file = "tool_aayu.mp3") {
    after(s, wait, [file] { play(file); });
}

// The progress frame slides in beside the body.
void frameComesIn(Shoulder_surgery& s, bool hint) {
    const Vec2 to = at(s, frameIn);
    std::vector<engine::Action> steps{engine::moveTo(frameTime, to).eased(engine::Ease::BackOut)};
    if (hint) steps.push_back(engine::call([&s] { s.HandIndicator(0); }));
    s.noteArrival(*s.progressFrame, s.progressFrame->run(engine::sequence(std::move(steps))), to);
}

// One thumbnail after 0.3 s onto the panel spot, with the usual sound: most arrivals.
void oneThumb(Shoulder_surgery& s, engine::Node& thumb) {
    arrivalSound(s, 0.3s);
    s.rise(thumb, 0.3s, panelSpot, true);
}

struct Arrival {
    S entry;
    void (*arrive)(Shoulder_surgery&);
};

// Tested in this order, and only the first that matches runs: 52 comes before 48, whose end
// calls `tool_come` again at 52.
const std::array arrivals{
    Arrival{S::Start,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::HammerWaiting);
                arrivalSound(s, 0.3s);
                s.rise(*s.hammerThumb, 0s, panelSpot, true);
            }},
    Arrival{S::ToXray,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::XrayWaiting);
                arrivalSound(s, 0.4s);
                s.xrayTarget->setPosition(at(s, fractureSpot));
                for (engine::Sprite* stick : {s.joystick, s.joystickButton}) {
                    stick->run(engine::moveTo(riseTime, at(s, joystickAway)).eased(engine::Ease::BackOut));
                }
                s.rise(*s.xrayThumb, 0s, panelSpot, true);
            }},
    Arrival{S::ToInjection,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::InjectionWaiting);
                arrivalSound(s, 0.3s);
                s.rise(*s.toolPanel, 0s, panelPlace);
                s.rise(*s.injectionThumb, 0.3s, panelSpot, true);
            }},
    Arrival{S::ToGel,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::GelWaiting);
                arrivalSound(s, 0.3s);
                s.rise(*s.gelBottle, 0.3s, panelSpot);
                s.rise(*s.gelCap, 0.3s, {375.6f, 132.5f});
                s.rise(*s.gelApplicator, 0.3s, {476.4f, 57.7f});
                frameComesIn(s, true);
            }},
    Arrival{S::ToMarker,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::MarkerWaiting);
                oneThumb(s, *s.markerThumb);
            }},
    Arrival{S::ToCutter,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::CutterWaiting);
                oneThumb(s, *s.cutterThumb);
            }},
    Arrival{S::ToOpeners,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::OpenerWaiting);
                s.openerSide = 1;
                oneThumb(s, *s.openerThumb);
            }},
    Arrival{S::ToBlueBone,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::BlueBoneWaiting);
                oneThumb(s, *s.blueBoneThumb);
            }},
    Arrival{S::BlueBoneLaid,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::ShapingCutterWaiting);
                arrivalSound(s, 0.9s);
                s.rise(*s.boneCutterThumb, 0.5s, panelSpot, true);
            }},
    Arrival{S::ToPlates,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::PlateWaiting);
                s.plateIndex = 1;
                arrivalSound(s, 0.9s);
                s.rise(*s.plateThumbs[0], 0.5s, {274.8f, 63.1f});
                s.rise(*s.plateThumbs[1], 0.5s, {463.2f, 67.6f}, true);
            }},
    Arrival{S::ToDriver,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::DriverWaiting);
                s.holeIndex = 1;
                arrivalSound(s, 0.9s);
                s.rise(*s.driverThumb, 0.5s, panelSpot, true);
            }},
    Arrival{S::ToScrews,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::ToDriver);
                for (std::size_t k = 0; k < s.screws.size(); ++k) {
                    engine::Sprite& screw = *s.screws[k];
                    screw.stopAllActions();
                    screw.setVisible(true);
                    const engine::Seconds wait = 0.5s * static_cast<double>(k);
                    arrivalSound(s, wait + 0.6s, "woosh.mp3");
                    screw.run(engine::sequence(
                        engine::delay(wait),
                        engine::moveTo(riseTime, at(s, screwHoles[k])).eased(engine::Ease::BackIn)));
                }
                after(s, screwsFallFor, [&s] { s.tool_come(0); });
            }},
    Arrival{S::ClosingTaps,
            [](Shoulder_surgery& s) {
                s.closingTaps = 1;
                s.HandIndicator(0);
                s.progressBar->setPercentage(0);
                s.crackPicture->setPicture("body_bone_plate.png");
                s.bonePopup->run(engine::sequence(
                    engine::together(engine::scaleTo(1s, 0), engine::call([] { play("pop_up_open.mp3"); })),
                    engine::call([&s] { s.HandIndicator(0); })));
            }},
    Arrival{S::ToCotton,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::CottonWaiting);
                frameComesIn(s, false);
                oneThumb(s, *s.cottonThumb);
            }},
    Arrival{S::ToStitching,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::StitchingWaiting);
                s.progressBar->setPercentage(0);
                frameComesIn(s, false);
                oneThumb(s, *s.stitchingThumb);
            }},
    Arrival{S::ToCream,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::CreamWaiting);
                arrivalSound(s, 0.3s);
                s.progressBar->setPercentage(0);
                s.rise(*s.creamBottle, 0.3s, {354.0f, 123.5f});
                s.rise(*s.creamCap, 0.3s, {369.6f, 220.8f});
                s.rise(*s.creamApplicator, 0.3s, {476.4f, 57.7f});
                frameComesIn(s, true);
            }},
    Arrival{S::ToPlaster,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::PlasterWaiting);
                s.plasterHalves = 1;
                s.redPoints[0]->setPosition(at(s, plasterDropZone));
                oneThumb(s, *s.plasterThumb);
            }},
    Arrival{S::ToStickers,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::Stickers);
                s.stickerState = 1;
                for (engine::Sprite* sticker : s.stickerThumbs) {
                    sticker->run(engine::together(engine::scaleTo(1s, stickerThumbScale * s.units.scale()),
                                                  engine::call([&s] {
                                                      play("Entry_SFX.mp3");
                                                      s.HandIndicator(0);
                                                  })));
                }
            }},
    Arrival{S::Calendar,
            [](Shoulder_surgery& s) {
                s.stepCode = code(S::ScissorsWaiting);
                arrivalSound(s, 0.3s);
                s.rise(*s.scissorsPanel, 0s, panelSpot, true);
            }},
};

// --- hints -----------------------------------------------------------------------------------------

const DragPace hintPace{};

struct DragHint {
    bool (*when)(const Shoulder_surgery&);
    std::vector<Vec2> path;  // design units: start, (a turn,) end
};

bool atStep(const Shoulder_surgery& s, S step) { return s.stepCode == code(step); }

// Tested in this order, each on its own: a later match replaces the hint of an earlier one.
const std::vector<DragHint>& dragHints() {
    static const std::vector<DragHint> hints{
        {[](const Shoulder_surgery& s) { return atStep(s, S::HammerWaiting); },
         {{328.8f, 24.3f}, {328.8f, 50.5f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::XrayWaiting); },
         {{375.6f, 28.8f}, {487.2f, 611.2f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::InjectionWaiting); },
         {{354.0f, 25.2f}, {354.0f, 50.5f}}},
        {[](const Shoulder_surgery& s) {
             return atStep(s, S::GelWaiting) || atStep(s, S::MarkerWaiting) || atStep(s, S::CutterWaiting);
         },
         {{402.0f, 49.6f}, {475.2f, 659.8f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::OpenerWaiting) && s.openerSide == 1; },
         {{388.8f, 16.2f}, {434.4f, 651.7f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::OpenerWaiting) && s.openerSide == 2; },
         {{388.8f, 16.2f}, {561.6f, 718.4f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::WoundTaps); },
         {{475.2f, 625.0f}, {466.8f, 640.3f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::BoneCutterWaiting); },
         {{410.4f, 28.8f}, {577.2f, 455.2f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::BlueBoneWaiting); },
         {{376.8f, 59.5f}, {408.0f, 460.6f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::ShapingCutterWaiting); },
         {{410.4f, 28.8f}, {577.2f, 455.2f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::PlateWaiting) && s.plateIndex == 2; },
         {{477.6f, 13.5f}, {475.2f, 31.5f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::PlateWaiting) && s.plateIndex == 1; },
         {{284.4f, 26.1f}, {283.2f, 32.5f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::OpenerOutWaiting) && s.openerSide == 1; },
         {{396.0f, 648.1f}, {379.2f, 25.2f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::OpenerOutWaiting) && s.openerSide == 2; },
         {{577.2f, 756.3f}, {379.2f, 25.2f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::CottonWaiting); },
         {{402.0f, 49.6f}, {475.2f, 659.8f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::StitchingWaiting); },
         {{393.6f, 28.8f}, {393.6f, 801.4f}, {555.6f, 573.3f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::PlasterWaiting) && s.plasterHalves == 2; },
         {{402.0f, 44.2f}, {624.0f, 743.7f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::PlasterWaiting) && s.plasterHalves == 1; },
         {{402.0f, 44.2f}, {480.0f, 848.2f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::Stickers); },
         {{393.6f, 28.8f}, {393.6f, 801.4f}, {555.6f, 573.3f}}},
        {[](const Shoulder_surgery& s) { return atStep(s, S::ScissorsWaiting); },
         {{402.0f, 49.6f}, {475.2f, 659.8f}}},
        {[](const Shoulder_surgery& s) { return s.closingTaps >= 1 && s.closingTaps <= 3; },
         {{525.6f, 548.5f}, {520.8f, 568.4f}}},
        {[](const Shoulder_surgery& s) { return s.plasterHalves == 2 && atStep(s, S::PlasterRoll); },
         {{67.2f, 552.6f}, {69.6f, 554.4f}}},
    };
    return hints;
}

// A hole mark shows and pulses; an earlier pulse on it goes on.
void markPulse(Shoulder_surgery& s, int number) {
    if (number < 1 || number > static_cast<int>(s.holeMarks.size())) return;
    engine::Sprite& mark = *s.holeMarks[number - 1];
    mark.setVisible(true);
    mark.run(pulse(0.7f * s.units.scale(), s.units.scale(), 0.5s));
}

}  // namespace

void Shoulder_surgery::rise(engine::Node& node, engine::Seconds wait, engine::Vec2 target, bool hint) {
    const Vec2 to = at(*this, target);
    std::vector<engine::Action> steps{engine::delay(wait),
                                      engine::moveTo(riseTime, to).eased(engine::Ease::BackOut)};
    if (hint) steps.push_back(engine::call([this] { HandIndicator(0); }));
    noteArrival(node, node.run(engine::sequence(std::move(steps))), to);
}

void Shoulder_surgery::noteArrival(engine::Node& node, engine::ActionHandle rise, engine::Vec2 target) {
    arrival_.push_back({&node, rise, target});
}

void Shoulder_surgery::settleArrival() {
    for (const Landing& landing : arrival_) {
        landing.node->stop(landing.rise);
        landing.node->setPosition(landing.target);
    }
    // Once is enough: a plate laid since must stay where it lies at the next pick-up.
    arrival_.clear();
}

void Shoulder_surgery::tool_come(float) {
    for (const Arrival& arrival : arrivals) {
        if (stepCode != code(arrival.entry)) continue;
        arrival_.clear();
        arrival.arrive(*this);
        return;
    }
}

void Shoulder_surgery::HandIndicator(float) {
    if (atStep(*this, S::BoneCutterWaiting)) {
        // The opening of the bone pop-up hid these; they show again with the first hint.
        for (engine::Sprite* node : screws) node->setVisible(true);
        for (engine::Sprite* node : plateThumbs) node->setVisible(true);
        for (engine::Sprite* node : {blueBoneThumb, driverInUse, driverThumb, spareScrew, boneCutterThumb}) {
            node->setVisible(true);
        }
    }
    if (atStep(*this, S::ScrewWaiting)) markPulse(*this, screwIndex);
    if (atStep(*this, S::DriverWaiting) && holeIndex >= 1 &&
        holeIndex <= static_cast<int>(holeMarks.size())) {
        holeMarks[holeIndex - 1]->setLocalZOrder(holeMarkOrder);
        markPulse(*this, holeIndex);
    }
    for (const DragHint& row : dragHints()) {
        if (!row.when(*this)) continue;
        std::vector<Vec2> path;
        for (const Vec2 p : row.path) path.push_back(at(*this, p));
        hint.drag(path, hintPace);
    }
}

}  // namespace game
