// The front of the hand, second stretch: the tissue rubs seven dust spots away, a cotton ball the
// four blood stains, the tube puts cream on the four cuts and a second cotton ball rubs it in;
// then the first band-aid comes to the panel. The rubbing and cream-tube routines here serve the
// back of the hand and the nail too.

#include <array>
#include <cstdint>
#include <span>

#include "engine/director.h"
#include "scenes/common/markers.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "scenes/hand/cream_jobs.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/shared.h"
#include "scenes/hand/stretches.h"

namespace game {
namespace {

using namespace hand;
using namespace std::chrono_literals;

// A finished rubbing tool glides home before it hides or leaves.
constexpr engine::Seconds glideHome = 1s;

// --- the rubbing jobs -------------------------------------------------------------------------

// Dust goes 7 a rub and clears on the 35th; a stain or a blob of cream goes 4 a rub.
constexpr float dustWipe = 6.86f;
constexpr float stainWipe = 3.92f;
constexpr Vec2 tissueTip{0, 0};
constexpr Vec2 cottonTip{-135, 0};
constexpr Vec2 creamCottonTip{-125, 0};

// Each item bursts where it lay, also when the job's end wipes it out after it was parked.
constexpr std::array<Cleared, 7> dustBursts{{{0, {655.199f, 602.141f}},
                                             {1, {304.799f, 573.296f}},
                                             {2, {244.799f, 342.535f}},
                                             {3, {466.799f, 347.042f}},
                                             {4, {285.599f, 713.014f}},
                                             {5, {483.599f, 568.789f}},
                                             {6, {413.999f, 865.352f}}}};
constexpr std::array<Cleared, 4> bloodBursts{{{0, {565.199f, 915.662f}},
                                              {1, {178.799f, 498.310f}},
                                              {2, {293.999f, 741.690f}},
                                              {3, {430.799f, 657.859f}}}};
constexpr std::array<Cleared, 4> creamBursts{{{0, {129.599f, 555.268f}},
                                              {1, {530.399f, 661.634f}},
                                              {2, {273.599f, 860.845f}},
                                              {3, {419.999f, 783.324f}}}};

RubJob dustJob(Hand_Surgery& s) {
    return {.frames = std::span(&s.tissueUse, 1),
            .tip = *s.tissueTip,
            .tipOffset = tissueTip,
            .items = s.dustSpots,
            .step = wipeClean(dustWipe),
            .bar = *s.tissueBar,
            .loop = s.tissueLoopId,
            .pointers = s.dustPointers,
            .cleared = dustBursts};
}

// The cotton reddens a little with every rub.
RubJob bloodJob(Hand_Surgery& s) {
    return {.frames = s.cottonUse,
            .tip = *s.cottonTip,
            .tipOffset = cottonTip,
            .items = s.bloodStains,
            .step = wipeClean(stainWipe),
            .bar = *s.cottonBar,
            .loop = s.cottonLoopId,
            .reddens = s.cottonUse[2],
            .pointers = s.bloodPointers,
            .cleared = bloodBursts};
}

RubJob creamJob(Hand_Surgery& s) {
    return {.frames = std::span(&s.creamCottonUse, 1),
            .tip = *s.creamCottonTip,
            .tipOffset = creamCottonTip,
            .items = s.creamBlobs,
            .step = wipeClean(stainWipe),
            .bar = *s.creamRubBar,
            .loop = s.creamRubLoopId,
            .pointers = s.creamRubPointers,
            .cleared = creamBursts,
            .endOpacity = restingOpacity};
}

constexpr Vec2 bloodHintStart{386.399f, 65.803f};
constexpr Vec2 bloodHintEnd{469.199f, 632.789f};
constexpr Vec2 tubeHintStart{386.399f, 65.803f};
constexpr Vec2 tubeHintEnd{568.799f, 623.775f};
constexpr Vec2 creamRubHintStart{415.199f, 64.902f};
constexpr Vec2 creamRubHintEnd{202.799f, 503.887f};
constexpr Vec2 bandAidHintEnd{267.599f, 424.563f};

// The dust is gone: the tissue goes home and leaves, the bar frame swaps bars, the cotton comes.
void endDust(Hand_Surgery& s) {
    // Wiped out even where already cleared, so the next move bursts every spot once more.
    s.stepCode = busy(Step::FrontDust);
    endRub(dustJob(s));
    s.tissueUse->run(engine::sequence(flyHome(s.toolHome, glideHome), engine::hide()));
    s.tissueThumb->run(toolDeparture(1s, true));
    s.progressFrame->run(engine::sequence(engine::delay(1s), barOut(), barIn()));
    s.tissueBar->run(barOut(1s));
    s.cottonUse[0]->run(toolArrival(2s));
    toolChangeSounds(s, 1s, 2s);
    s.arrive(Step::FrontBlood);
}

// The bar is full before the last stain is quite gone; it is wiped out and bursts next move.
void endBlood(Hand_Surgery& s) {
    s.stepCode = busy(Step::FrontBlood);
    endRub(bloodJob(s));
    for (engine::Sprite* frame : s.cottonUse)
        frame->run(engine::sequence(flyHome(s.toolHome, glideHome), toolDeparture()));
    s.progressFrame->run(barOut());
    s.cottonBar->run(barOut());
    s.creamTubeThumb->run(toolArrival(2s));
    toolChangeSounds(s, 1s, 2s);
    s.arrive(Step::FrontCreamTube);
}

// The cream is rubbed in; a last blob that is not quite gone stays, faint, on its cut.
void endCream(Hand_Surgery& s) {
    const RubJob job = creamJob(s);
    s.stepCode = busy(Step::FrontCreamRub);
    hidePointers(job);
    endRub(job);
    s.creamCottonUse->run(engine::sequence(flyHome(s.toolHome, glideHome), engine::hide()));
    s.creamCottonThumb->run(toolDeparture(1s, true));
    s.progressFrame->run(barOut());
    s.creamRubBar->run(barOut());
    s.frontBandAids[0]->run(toolArrival(2s));
    toolChangeSounds(s, 3s, 2s);
    s.arrive(Step::BandAid1);
}

// --- the cream tube ---------------------------------------------------------------------------

constexpr std::array<hand::CreamSpot, 4> creamSpots{{
    {{129.599f, 555.268f}, {285.599f, 511.099f}, "Cream1_Particle"},
    {{530.399f, 661.634f}, {685.199f, 614.761f}, "Cream2_Particle"},
    {{273.599f, 860.845f}, {429.599f, 818.479f}, "Cream3_Particle"},
    {{419.999f, 783.324f}, {578.399f, 739.155f}, "Cream4_Particle"},
}};

hand::CreamJob creamTubeJob(Hand_Surgery& s) {
    return {Step::FrontCreamTube, Step::FrontCreamRub, *s.creamTubeUse, *s.creamTubeTip, *s.creamTubeThumb,
            s.creamRings,         s.creamDone,         s.creamBlobs,    s.woundCuts,     creamSpots};
}

}  // namespace

hand::Rows hand::frontRubbing(Hand_Surgery& s) {
    using H = Hand_Surgery;
    Rows r;
    // Each rubbing job's end brings the next tool's step.
    dueAfterRub(r, Step::FrontBlood, s.bloodPointers, bloodHintStart, bloodHintEnd);
    dueAfterRub(r, Step::FrontCreamTube, s.creamRings, tubeHintStart, tubeHintEnd);
    dueAfterRub(r, Step::BandAid1, std::span(&s.bandaidRings[0], 1), bandAidOnPanel, bandAidHintEnd);
    // All four cuts have cream: the tube leaves, the cotton ball comes with the cream's bar.
    steps::ArrivalRow cotton{.waiting = code(Step::FrontCreamRub),
                             .cues = {{s.creamTubeThumb, toolDeparture(2.1s)},
                                      {s.creamCottonThumb, toolArrival(3.1s)},
                                      {s.progressFrame, barIn(3.1s)}},
                             .hintAt = 4s,
                             .dueAt = 4.1s,
                             .then = [&s] { toolChangeSounds(s, 2.1s, 3.1s); }};
    for (engine::Sprite* pointer : s.creamRubPointers) cotton.cues.push_back({pointer, showAfter(4.1s)});
    r.arrivals.push_back(std::move(cotton));
    r.hints.push_back(
        {.waiting = code(Step::FrontCreamRub), .start = creamRubHintStart, .end = creamRubHintEnd});
    tool(r, Step::FrontDust,
         {.thumb = s.tissueThumb,
          .shown = {s.tissueUse},
          .frames = {s.tissueUse},
          .thumbStays = true,
          .loop = &H::tissueLoopId});
    own(r, Step::FrontBlood, s.cottonUse[0], true, allOf(s.cottonUse), &H::cottonLoopId);
    tool(r, Step::FrontCreamTube,
         {.thumb = s.creamTubeThumb, .shown = {s.creamTubeUse}, .frames = {s.creamTubeUse}});
    tool(r, Step::FrontCreamRub,
         {.thumb = s.creamCottonThumb, .shown = {s.creamCottonUse}, .frames = {s.creamCottonUse}});
    r.pickUps.back().tool.loop = &H::creamRubLoopId;
    r.flyBacks.back().loop = &H::creamRubLoopId;
    drag(r, Step::FrontDust, &H::rubDust);
    everyMove(r, &H::checkDust);
    drag(r, Step::FrontBlood, &H::rubBlood);
    everyMove(r, &H::checkBlood);
    drag(r, Step::FrontCreamTube, &H::creamCuts);
    drag(r, Step::FrontCreamRub, &H::rubCream);
    everyMove(r, &H::checkCream);
    return r;
}

bool Hand_Surgery::rubDust(Vec2 p) { return hand::rubbing(*this, dustJob(*this), p); }
bool Hand_Surgery::rubBlood(Vec2 p) { return hand::rubbing(*this, bloodJob(*this), p); }
bool Hand_Surgery::rubCream(Vec2 p) { return hand::rubbing(*this, creamJob(*this), p); }
bool Hand_Surgery::checkDust(Vec2) { return hand::checkRubbed(*this, dustJob(*this), endDust); }
bool Hand_Surgery::checkBlood(Vec2) { return hand::checkRubbed(*this, bloodJob(*this), endBlood); }
bool Hand_Surgery::checkCream(Vec2) { return hand::checkRubbed(*this, creamJob(*this), endCream); }

bool Hand_Surgery::creamCuts(Vec2 p) { return hand::creamFirst(*this, p, creamTubeJob(*this)); }

// --- a rubbing job's drag and check, shared with the back of the hand and the nail -----------

bool hand::rubbing(Hand_Surgery& s, const RubJob& job, Vec2 p) {
    rub(job, p, s.units);
    return false;
}

bool hand::checkRubbed(Hand_Surgery& s, const RubJob& job, void (*end)(Hand_Surgery&)) {
    if (rubChecked(
            s, job, s.units, [scene = &s] { scene->rendomsound(); }, s.burstParticle))
        end(s);
    return false;
}

// --- the cream tube's routine, shared with the back of the hand ------------------------------

namespace {

constexpr Vec2 tubeTip{-130, 90};
constexpr Vec2 squeezeBy{0, -70};

// The tube hops onto the wound and squeezes along it; the wound fades under the cream that comes.
void putCream(Hand_Surgery& s, const hand::CreamJob& job, std::size_t k) {
    const DesignUnits& u = s.units;
    const hand::CreamSpot& spot = job.spots[k];
    engine::Sprite& blob = *job.blobs[k];
    blob.setPosition(u.at(spot.blob.x, spot.blob.y));
    job.tube.run(engine::sequence(engine::jumpTo(0.5s, u.at(spot.hop.x, spot.hop.y), hopHeight, 1),
                                  engine::moveBy(1s, u.at(squeezeBy.x, squeezeBy.y)), backHome(s.toolHome)));
    job.wounds[k]->run(engine::sequence(engine::delay(1.5s), engine::fadeOut(1s)));
    blob.run(engine::sequence(engine::delay(0.5s), engine::fadeIn(1s)));
    job.thumb.run(showAfter(2s));
    s.run(soundAfter(0.5s, "cream_squeez.mp3"));
    s.run(reopenAfter(2.1s, s.stepCode, busy(job.waiting), code(job.waiting)));
    s.scheduleTimer(spot.burst, 2s);
}

}  // namespace

bool hand::creamFirst(Hand_Surgery& s, Vec2 p, const CreamJob& job) {
    engine::Sprite* const tube = &job.tube;
    followFinger(std::span(&tube, 1), job.tip, p, s.units.at(tubeTip.x, tubeTip.y));
    const auto hit = firstTouched(job.tip, job.rings, job.done);
    if (!hit) return false;
    s.hint.stop();
    job.done[*hit] = ItemTaken;
    s.stepCode = busy(job.waiting);
    play("open_the_popup.mp3");
    park(*job.rings[*hit], parked);
    job.rings[*hit]->setVisible(false);
    putCream(s, job, *hit);
    // The job closes on the move that creams the last wound, so a finger lifted there and then
    // leaves nothing half done.
    if (allTaken(job.done)) {
        closeItems(job.done);
        s.stepCode = closed(job.waiting);
        s.arrive(job.next);
    }
    return true;
}

}  // namespace game
