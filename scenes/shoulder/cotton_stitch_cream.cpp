// Three jobs on the closed wound, each with the progress bar beside the body: the cotton wipes
// the three blood spots, the stitching machine sets ten pins along the cut, and the cream
// applicator covers the wound. Each job ends with praise, a burst on the wound and the next tool.

#include <algorithm>
#include <vector>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/staples.h"
#include "scenes/common/tool_drag.h"
#include "scenes/shoulder/panel_moves.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/stretches.h"

namespace game {
namespace {

using namespace shoulder;
using namespace std::chrono_literals;

// Where the step-done bursts of these jobs go: the painful point, on the wound.
constexpr Vec2 woundSpot{469.2f, 655.3f};

// Every tool hangs 50 below the finger; the working ends, from the finger.
constexpr Vec2 toolGrip{0, 50};
constexpr Vec2 cottonTip{75, 60};
constexpr Vec2 stitcherTip{-75, 60};

// A spot fades a little with each wipe while it still bleeds, and the wipe after that takes it.
constexpr RubStep bleeding{.by = -1, .until = 241};
constexpr int wiped = 0;
constexpr float perWipe = 2;
constexpr float perStitch = 10;
// The cream thickens with each smear until it covers the wound.
constexpr RubStep smearing{.by = 2, .until = 240};
constexpr float perSmear = 0.9f;
using shoulder::full;

constexpr Vec2 capAside{232.8f, 61.3f};
using shoulder::homeFlight;

// The thumbnail that stands for the loop sound stays hidden while the tool works.
engine::Action keepHidden() { return engine::forever(engine::sequence(engine::delay(0.1s), engine::hide())); }

// The progress frame slides in first, with no hint of its own.
std::vector<steps::Cue> withFrame(Shoulder_surgery& s, std::vector<steps::Cue> cues) {
    cues.insert(cues.begin(), shoulder::frameComesIn(s, false));
    return cues;
}

}  // namespace

// --- its nodes ------------------------------------------------------------------------------------
namespace {

using shoulder::belowPanel;
using shoulder::lowPanel;
using shoulder::markTag;
using shoulder::offRight;

constexpr std::array bloodPlaces{Vec2{414.0f, 814.9f}, Vec2{451.2f, 753.6f}, Vec2{512.4f, 669.7f}};
constexpr std::array stitchPlaces{Vec2{387.6f, 849.1f}, Vec2{405.6f, 829.3f}, Vec2{420.0f, 807.7f},
                                  Vec2{438.0f, 785.1f}, Vec2{457.2f, 760.8f}, Vec2{476.4f, 736.5f},
                                  Vec2{499.2f, 706.7f}, Vec2{517.2f, 684.2f}, Vec2{529.2f, 656.2f},
                                  Vec2{546.0f, 634.6f}};
constexpr Vec2 stitchCreamPlace{475.2f, 723.8f};

}  // namespace

void Shoulder_surgery::buildBloodSpots() {
    for (int k = 1; k <= 3; ++k) {
        engine::Sprite* spot =
            hidden(addSprite(*this, numbered("blood_%d.png", k), bloodPlaces[k - 1], design(), units));
        spot->setTag(markTag);
        bloodSpots[k - 1] = spot;
    }
}

void Shoulder_surgery::buildStitchMarks() {
    const DesignUnits& u = units;
    for (std::size_t i = 0; i < stitchPins.size(); ++i) {
        stitchPins[i] = hidden(addSprite(*this, "stitching_pin.png", stitchPlaces[i], design(), u));
        stitchPins[i]->setTag(markTag);
    }
    stitchCreamLayer = addSprite(*this, "stitching_cream_body.png", {stitchCreamPlace}, design(), u);
    stitchCreamLayer->setOpacity(0);
}

void Shoulder_surgery::buildCottonStitchCreamTools() {
    const DesignUnits& u = units;
    cottonThumb = addSprite(*this, "cotton_thumb.png", lowPanel, design(), u);
    cottonInUse = addSprite(*this, "cotton_youse.png", lowPanel, design(), u);
    stitchingThumb = addSprite(*this, "stitching_machine_thumb.png", lowPanel, design(), u);
    stitchingInUse = addSprite(*this, "stitching_machine_youse.png", lowPanel, design(), u);
    creamBottle = addSprite(*this, "stitching_cream_bottel.png", belowPanel, design(), u);
    creamCap = addSprite(*this, "stitching_cream_cap.png", belowPanel, design(), u);
    creamApplicator = addSprite(*this, "stitching_cream_tool.png", offRight, design(), u);
    creamApplicatorLoaded = addSprite(*this, "stitching_cream_tool_cream.png", offRight, design(), u);
}

shoulder::Rows shoulder::cottonStitchCream(Shoulder_surgery& s) {
    using H = Shoulder_surgery;
    Rows r;
    tool(r, S::CottonWaiting, {.thumb = s.cottonThumb, .tool = s.cottonInUse});
    tool(r, S::StitchingWaiting, {.thumb = s.stitchingThumb, .tool = s.stitchingInUse});
    // The applicator is its own thumbnail: it stays in sight and goes to the finger.
    own(r, S::CreamWaiting,
        {.tool = s.creamApplicator,
         .then = [](H& h) { h.setCapAside(*h.creamBottle, *h.creamCap, capAside); },
         .back = [](H& h) { h.putCapBack(*h.creamCap, *h.creamApplicatorLoaded); },
         .orTouched = s.creamBottle},
        {s.creamCap});
    arrival(r, S::ToCotton, S::CottonWaiting, withFrame(s, oneThumb(s, *s.cottonThumb)));
    arrival(r, S::ToStitching, S::StitchingWaiting, withFrame(s, oneThumb(s, *s.stitchingThumb)),
            [&s] { s.progressBar->setPercentage(0); });
    arrival(r, S::ToCream, S::CreamWaiting,
            {arrivalSound(s, 0.3s), rise(s, *s.creamBottle, 0.3s, {354.0f, 123.5f}),
             rise(s, *s.creamCap, 0.3s, {369.6f, 220.8f}), rise(s, *s.creamApplicator, 0.3s, {476.4f, 57.7f}),
             frameComesIn(s, true)},
            [&s] { s.progressBar->setPercentage(0); });
    dragHint(r, S::CottonWaiting, {{402.0f, 49.6f}, {475.2f, 659.8f}});
    dragHint(r, S::StitchingWaiting, {{393.6f, 28.8f}, {393.6f, 801.4f}, {555.6f, 573.3f}});
    drag(r, S::CottonWaiting, &H::wipeBlood, steps::Walk::StopAtStep);
    drag(r, S::StitchingWaiting, &H::stitch, steps::Walk::StopAtStep);
    drag(r, S::CreamWaiting, &H::spreadCream, steps::Walk::StopAtStep);
    end(r, S::SpotsWiped, &H::cottonDone);
    end(r, S::Stitched, &H::stitchingDone);
    end(r, S::Creamed, &H::creamDone);
    return r;
}

// --- the cotton ------------------------------------------------------------------------------------

bool Shoulder_surgery::wipeBlood(engine::Vec2 p) {
    cottonInUse->setPosition(p + toolGrip);
    tipProbe->setPosition(p + cottonTip);
    // The loop sound starts with the first hit only: the thumbnail's loop says it plays. A spot
    // past bleeding is wiped off; the last one ends the job, and the walk too if spots remain.
    return rubWhereItIs({.tip = *tipProbe,
                         .items = bloodSpots,
                         .step = bleeding,
                         .bar = *progressBar,
                         .share = perWipe,
                         .sound = RubSound::StartsOnAnItem,
                         .marker = cottonThumb,
                         .keep = keepHidden(),
                         .loopFile = "rubbing_soap.mp3",
                         .worn = [this](std::size_t k) { return spotWiped(*bloodSpots[k]); }})
        .cutShort;
}

bool Shoulder_surgery::spotWiped(engine::Sprite& spot) {
    cutLine->setPercentage(full);
    spot.setOpacity(wiped);
    park(spot, at(*this, parked));
    const bool allWiped = std::all_of(bloodSpots.begin(), bloodSpots.end(),
                                      [](const engine::Sprite* s) { return s->opacity() == wiped; });
    if (!allWiped) return true;
    progressBar->setPercentage(full);
    stepCode = code(S::SpotsWiped);
    after(*this, 0.6s, [this] {
        stopSoundsNow();
        setRandom_Soun();
        toolCompleted(0);
    });
    return false;
}

void Shoulder_surgery::cottonDone() {
    stepCode = code(S::ToStitching);
    stepDoneChime(at(*this, woundSpot));
    departureSound();
    thumbLeaves(*cottonInUse, 1000);
    progressFrame->run(shoulder::slideAway(500));
}

// --- the stitching machine ---------------------------------------------------------------------

bool Shoulder_surgery::stitch(engine::Vec2 p) {
    stitchingInUse->setPosition(p + toolGrip);
    tipProbe->setPosition(p + stitcherTip);
    if (stepCode != code(S::StitchingInHand)) return true;
    // Each pin is set once and stays; the machine has no firing frame, and its noise is a loop of
    // its own.
    const std::size_t set = staplesUnderTip({.gun = std::span(&stitchingInUse, 1),
                                             .tip = *tipProbe,
                                             .marks = stitchPins,
                                             .loop = 0,
                                             .once = true});
    if (set == 0) return false;
    for (std::size_t i = 0; i < set; ++i) raiseBar(*progressBar, perStitch);
    // The loop also keeps the thumbnail hidden for good: it never comes back to the panel.
    startRubLoop(*stitchingThumb, keepHidden(), "Stapler.mp3");
    if (!rowStapled(stitchPins)) return false;
    stepCode = code(S::Stitched);
    stopSoundsNow();
    progressBar->setPercentage(full);
    after(*this, 0.3s, [] { play("general_tools_back_to_place.mp3"); });
    stitchingThumb->run(engine::sequence(engine::delay(0.5s), engine::show()));
    stitchingInUse->run(
        engine::sequence(engine::moveTo(homeFlight, savedPosition).eased(engine::Ease::BackInOut),
                         engine::hide(), engine::call([this] { toolCompleted(0); })));
    return false;
}

void Shoulder_surgery::stitchingDone() {
    stepCode = code(S::ToCream);
    stepDoneChime(at(*this, woundSpot));
    departureSound();
    thumbLeaves(*stitchingInUse);
    progressFrame->run(shoulder::slideAway(500));
}

// --- the cream -------------------------------------------------------------------------------------

bool Shoulder_surgery::spreadCream(engine::Vec2 p) {
    if (!applicatorMeets(*creamApplicator, *creamApplicatorLoaded, p, *stitchCreamLayer)) return false;
    RubJob cream =
        applicatorJob(*creamApplicator, *creamApplicatorLoaded, stitchCreamLayer, smearing, perSmear);
    cream.worn = [this](std::size_t) {
        creamCovers();
        return true;
    };
    rubWhereItIs(cream);
    return true;
}

void Shoulder_surgery::creamCovers() {
    stepCode = code(S::Creamed);
    for (engine::Sprite* pin : stitchPins) pin->setVisible(false);
    cutLine->setPercentage(0);
    creamApplicator->stopAllActions();
    applicatorGoesHome(*creamApplicator, *creamApplicatorLoaded, stopSounds());
}

void Shoulder_surgery::creamDone() {
    stepCode = code(S::ToPlaster);
    stopSoundsNow();
    applicatorJobLeaves(*creamBottle, *creamCap, *creamApplicator, *creamApplicatorLoaded,
                        at(*this, woundSpot), &Shoulder_surgery::tool_come);
}

}  // namespace game
