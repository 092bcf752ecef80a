// Plates and screws, still in the bone pop-up: the child lays two joint plates over the mended
// bone, the four screws fall into their holes, and the driver set on the first screw turns it;
// the driver then goes from screw to screw by itself (`ScrewManage`), driving screws 2 to 4.

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/placing.h"
#include "scenes/common/screw_driver.h"
#include "scenes/common/tool_drag.h"
#include "scenes/shoulder/panel_moves.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/stretches.h"

namespace game {
namespace {

using namespace shoulder;
using namespace std::chrono_literals;
namespace plates = shoulder::plates;
namespace holes = shoulder::holes;

constexpr engine::Seconds praiseAfterPlate = 0.1s;

// The driver's tip, the probe, 20 left of and 70 below the finger.
constexpr Vec2 driverTip{-20, -70};
constexpr Vec2 driverAway{469.2f, -500};
constexpr int holeMarkOrder = 3;
constexpr engine::Seconds screwFrame = 0.3s;
constexpr engine::Seconds screwSinks = 0.2s;
constexpr float firstScrewSink = 13;
constexpr engine::Seconds press = 0.6s;
constexpr float pressDepth = 20;
constexpr Vec2 secondScrewSpot{357.6f, 587.7f};

// The driver's chain from hole 2 on: where it goes next, and how far the screw under it sinks.
struct NextScrew {
    int hole;
    float sink;
    Vec2 next;
};
constexpr std::array screwTurns{
    NextScrew{2, 9, {482.4f, 656.2f}}, NextScrew{3, 13, {481.2f, 628.3f}},
    NextScrew{4, 13, {881.2f, 628.3f}},  // away to the right: the last screw is in
};

// The driver presses on a screw with its looped sound while the screw turns and sinks `sink`;
// `then`, the driver's way on.
ScrewTurn screwTurn(engine::Sprite& driver, engine::Sprite& screw, float sink,
                    std::vector<engine::Action> then) {
    return {.driver = driver,
            .screw = screw,
            .screwFrames = {"scru_2.png", "scru_3.png"},
            .screwFrame = screwFrame,
            .sink = sink,
            .sinking = screwSinks,
            .sound = "K619_screw_rotate.mp3",
            .soundLoops = true,
            .press = press,
            .depth = pressDepth,
            .then = std::move(then)};
}

constexpr Vec2 screwsBurst{410.4f, 521.0f};

// The screws fall into their holes half a second apart, each with its sound 0.6 s after it
// starts, and the driver comes once all are in.
constexpr std::array screwHoles{Vec2{332.4f, 508.8f}, Vec2{340.8f, 481.1f}, Vec2{464.4f, 560.2f},
                                Vec2{461.4f, 530.2f}};
constexpr engine::Seconds screwsApart = 0.5s;
constexpr engine::Seconds screwSounds = 0.6s;
constexpr engine::Seconds screwFalls = 0.8s;
constexpr engine::Seconds screwsFallFor = 2.3s;

constexpr engine::Seconds popupClosesAfter = 1s;

bool isHole(const Shoulder_surgery& s, int number) {
    return number >= holes::first && number <= static_cast<int>(s.holeMarks.size());
}

// A hole mark shows and pulses; an earlier pulse on it goes on.
void markPulse(Shoulder_surgery& s, int number) {
    if (!isHole(s, number)) return;
    engine::Sprite& mark = *s.holeMarks[number - 1];
    mark.setVisible(true);
    mark.run(pulse(0.7f * s.units.scale(), s.units.scale(), 0.5s));
}

// The mark of the hole the driver goes to, drawn over the plates, pulses: the driver's hint.
void pulseDueHole(Shoulder_surgery& s) {
    if (!isHole(s, s.holeIndex)) return;
    s.holeMarks[s.holeIndex - 1]->setLocalZOrder(holeMarkOrder);
    markPulse(s, s.holeIndex);
}

// Caught while it rises, the driver never reaches the hint that shows the first screw's mark,
// and the driver works only on a mark that shows: the pick-up shows it then.
void showDueHole(Shoulder_surgery& s) {
    if (isHole(s, s.holeIndex) && !s.holeMarks[s.holeIndex - 1]->isVisible()) pulseDueHole(s);
}

// The screws fall into their holes one after another, and then the driver comes.
void screwsFall(Shoulder_surgery& s) {
    for (std::size_t k = 0; k < s.screws.size(); ++k) {
        engine::Sprite& screw = *s.screws[k];
        screw.stopAllActions();
        screw.setVisible(true);
        const engine::Seconds wait = screwsApart * static_cast<double>(k);
        s.kit.start(shoulder::arrivalSound(s, wait + screwSounds, "woosh.mp3"));
        screw.run(
            engine::sequence(engine::delay(wait),
                             engine::moveTo(screwFalls, at(s, screwHoles[k])).eased(engine::Ease::BackIn)));
    }
    after(s, screwsFallFor, [&s] { s.tool_come(0); });
}

}  // namespace

// --- its nodes, in the bone pop-up ------------------------------------------------------------------
namespace {

constexpr std::array plateMarkPlaces{Vec2{336.0f, 472.3f}, Vec2{460.8f, 524.6f}};
constexpr std::array plateThumbPlaces{Vec2{336.0f, -500}, Vec2{460.8f, -500}};
constexpr std::array holePlaces{Vec2{328.8f, 494.8f}, Vec2{340.8f, 474.1f}, Vec2{464.4f, 546.2f},
                                Vec2{458.4f, 518.2f}};
constexpr std::array screwPlaces{Vec2{332.4f, 1200}, Vec2{340.8f, 1200}, Vec2{464.4f, 1200},
                                 Vec2{461.4f, 1200}};
constexpr std::array driverPlaces{Vec2{348.0f, 604.8f}, Vec2{357.6f, 587.7f}, Vec2{482.4f, 656.2f},
                                  Vec2{481.2f, 628.3f}};

}  // namespace

void Shoulder_surgery::buildPlatesAndScrews() {
    const DesignUnits& u = units;
    engine::Layer& pop = *bonePopup;
    for (std::size_t i = 0; i < plateMarks.size(); ++i) {
        plateMarks[i] =
            hidden(addSprite(pop, "ZIW_bone_joint_plate_indicator_1.png", plateMarkPlaces[i], design(), u));
    }
    for (int k = 1; k <= 2; ++k) {
        plateThumbs[k - 1] = addSprite(pop, numbered("bone_joint_plate_thumb_%d.png", k),
                                       plateThumbPlaces[k - 1], design(), u);
    }
    for (std::size_t i = 0; i < holeMarks.size(); ++i) {
        holeMarks[i] = hidden(addSprite(pop, "injection_indicator.png", holePlaces[i], design(), u));
    }
    for (std::size_t i = 0; i < screws.size(); ++i)
        screws[i] = addSprite(pop, "scru_1.png", screwPlaces[i], design(), u);
    spareScrew = addSprite(pop, "scru_1.png", {driverAway}, design(), u);
    driverThumb = addSprite(pop, "Driver_thumb.png", {driverAway}, design(), u);
    for (std::size_t i = 0; i < driverAtHole.size(); ++i) {
        driverAtHole[i] = hidden(addSprite(pop, "Driver_youse.png", driverPlaces[i], design(), u));
    }
    driverInUse = addSprite(pop, "Driver_youse.png", {driverAway}, design(), u);
}

shoulder::Rows shoulder::platesAndScrews(Shoulder_surgery& s) {
    using H = Shoulder_surgery;
    Rows r;
    // The plate that is due is its own tool; its mark shows where it goes.
    for (std::size_t k = 0; k < s.plateThumbs.size(); ++k) {
        own(r, S::PlateWaiting,
            {.tool = s.plateThumbs[k],
             .then = [](H& h) { h.plateMarks[h.plateIndex - 1]->setVisible(true); },
             .dueWhile = inTurn<&H::plateIndex>[k]});
    }
    tool(r, S::DriverWaiting, {.thumb = s.driverThumb, .tool = s.driverInUse, .then = showDueHole});
    arrival(r, S::ToPlates, S::PlateWaiting,
            {arrivalSound(s, 0.9s), rise(s, *s.plateThumbs[0], 0.5s, {274.8f, 63.1f}),
             rise(s, *s.plateThumbs[1], 0.5s, {463.2f, 67.6f}, true)},
            [&s] { s.plateIndex = plates::first; });
    arrival(r, S::ToDriver, S::DriverWaiting,
            {arrivalSound(s, 0.9s), rise(s, *s.driverThumb, 0.5s, shoulder::panelSpot, true)},
            [&s] { s.holeIndex = holes::first; });
    arrival(r, S::ToScrews, S::ToDriver, {}, [&s] { screwsFall(s); });
    dragHint(r, S::PlateWaiting, {{477.6f, 13.5f}, {475.2f, 31.5f}},
             [&s] { return s.plateIndex == plates::second; });
    dragHint(r, S::PlateWaiting, {{284.4f, 26.1f}, {283.2f, 32.5f}},
             [&s] { return s.plateIndex == plates::first; });
    // The driver's hint is the pulse of the mark it goes to.
    r.hints.push_back({.waiting = code(S::DriverWaiting), .kind = steps::HintRow::Kind::Tap, .also = [&s] {
                           pulseDueHole(s);
                       }});
    r.hints.push_back({.waiting = code(S::ScrewWaiting), .kind = steps::HintRow::Kind::Tap, .also = [&s] {
                           markPulse(s, s.screwIndex);
                       }});
    drag(r, S::PlateWaiting, &H::layPlate, steps::Walk::StopAtStep);
    drag(r, S::DriverWaiting, &H::driveScrew, steps::Walk::StopAtStep);
    end(r, S::PlateLaid, &H::plateDone);
    end(r, S::ScrewsTurning, &H::screwsDone);
    return r;
}

// --- the plates ----------------------------------------------------------------------------------------

bool Shoulder_surgery::layPlate(engine::Vec2 p) {
    if (plateIndex != plates::first && plateIndex != plates::second) return false;
    engine::Sprite& plate = *plateThumbs[plateIndex - 1];
    engine::Sprite& mark = *plateMarks[plateIndex - 1];
    // The plate snaps onto its mark, which goes off the screen.
    if (!placeOnMark({.tool = std::span(&plateThumbs[plateIndex - 1], 1),
                      .mark = mark,
                      .rest = mark.position(),
                      .hop = 0s,
                      .sound = "maker_knife_cut.mp3",
                      .markGoes = MarkGoes::Parked,
                      .parking = at(*this, parked),
                      .code = &stepCode,
                      .placed = code(S::PlateLaid)},
                     p)) {
        return false;
    }
    stepDoneBurst(plate.position());
    after(*this, praiseAfterPlate, [this] {
        setRandom_Soun();
        toolCompleted(0);
    });
    return true;
}

void Shoulder_surgery::plateDone() {
    ++plateIndex;
    if (plateIndex == plates::second) {
        stepCode = code(S::PlateWaiting);
        HandIndicator(0);
        return;
    }
    stepCode = code(S::ToScrews);
    plateIndex = plates::bothLaid;
    tool_come(0);
}

// --- the driver ----------------------------------------------------------------------------------------

bool Shoulder_surgery::driveScrew(engine::Vec2 p) {
    driverInUse->setPosition(p);
    tipProbe->setPosition(p + driverTip);
    if (!isHole(*this, holeIndex)) return false;
    engine::Sprite& mark = *holeMarks[holeIndex - 1];
    if (!mark.isVisible() || !touches(*tipProbe, mark)) return false;
    stepCode = code(S::ScrewsTurning);
    holeIndex = holes::second;
    engine::Sprite& firstMark = *holeMarks[0];
    firstMark.stopAllActions();
    firstMark.setVisible(false);
    park(firstMark, at(*this, parked));
    driverInUse->setPosition(at(*this, driverAway));
    engine::Sprite& driver = *driverAtHole[0];
    driver.setVisible(true);
    turnScrew(screwTurn(driver, *screws[0], firstScrewSink,
                        {stopSounds(), engine::moveTo(press, at(*this, secondScrewSpot)),
                         engine::call([this] { ScrewManage(0); })}));
    return true;
}

void Shoulder_surgery::screwsDone() {
    holeIndex = holes::drivingDone;
    // The plates and screws stay in the bone; every tool of the pop-up goes.
    for (engine::Sprite* tool :
         {blueBoneThumb, boneCutterThumb, boneCutterInUse, boneShape, spareScrew, driverThumb, driverInUse}) {
        tool->setVisible(false);
    }
    for (engine::Sprite* mark : plateMarks) mark->setVisible(false);
    for (engine::Sprite* mark : holeMarks) mark->setVisible(false);
    for (engine::Sprite* driver : driverAtHole) driver->setVisible(false);
    stopSoundsNow();
    stepDoneChime(at(*this, screwsBurst));
    stepCode = code(S::ClosingTaps);
    after(*this, popupClosesAfter, [this] { tool_come(0); });
}

void Shoulder_surgery::ScrewManage(float) {
    const auto* turn = std::find_if(screwTurns.begin(), screwTurns.end(),
                                    [this](const NextScrew& t) { return t.hole == holeIndex; });
    if (turn == screwTurns.end()) return;
    const bool last = turn->hole == screwTurns.back().hole;
    holeIndex = turn->hole + 1;
    // Driver 1 travels from screw to screw; the others never move.
    const engine::Action then =
        last ? engine::call([this] { toolCompleted(0); }) : engine::call([this] { ScrewManage(0); });
    turnScrew(screwTurn(*driverAtHole[0], *screws[turn->hole - 1], turn->sink,
                        {stopSounds(), engine::moveTo(press, at(*this, turn->next)), then}));
}

}  // namespace game
