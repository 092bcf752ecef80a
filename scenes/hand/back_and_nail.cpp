// The back of the hand, from the turn to the level's end: the hand turns over, the tweezers take
// out four glass splinters and four stones, the tissue rubs the dust away and the cotton the
// blood, the tube creams four wounds and four band-aids cover them, each dressed from the back
// chooser, and the clock heals them. Then the magnifier opens the nail: the tissue cleans under it, the
// cutter takes two bits of skin, the nail cutter trims it, and the next button comes in.

#include <array>
#include <span>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/design_chooser.h"
#include "scenes/common/markers.h"
#include "scenes/common/placing.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "scenes/hand/band_aids.h"
#include "scenes/hand/cream_jobs.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/shared.h"
#include "scenes/hand/stretches.h"
#include "scenes/hand/tweezers_jobs.h"

namespace game {
namespace {

using namespace hand;
using namespace std::chrono_literals;
using engine::Action;
using H = Hand_Surgery;

// --- the turn of the hand ------------------------------------------------------------------------

constexpr std::size_t hiddenBackNail = 3;  // nail 4 is the trimmed nail: it shows once the nail is cut
constexpr Vec2 backGlassHintStart{412.799f, 62.197f};
constexpr Vec2 backGlassHintEnd{511.199f, 336.225f};

// --- glass and stones: the front's tweezers routine with the back's items ---------------------

constexpr hand::Plucks backShards{{
    {{453.599f, 584.113f}, false},
    {{602.399f, 389.409f}, true},
    {{689.999f, 831.098f}, false},
    {{754.799f, 594.676f}, false},
}};
constexpr hand::PluckBursts backShardBursts{"BackPlucker1_Particle", "BackPlucker3_Particle",
                                            "BackPlucker4_Particle", "BackPlucker2_Particle"};
constexpr hand::Plucks backPebbles{{
    {{670.799f, 689.577f}, false},
    {{299.999f, 525.521f}, false},
    {{631.199f, 502.085f}, true},
    {{427.199f, 768.0f}, false},
}};
constexpr hand::PluckBursts backPebbleBursts{"BackStonePlucker1_Particle", "BackStonePlucker2_Particle",
                                             "BackStonePlucker3_Particle", "BackStonePlucker4_Particle"};
// The hints of the steps the rubbing jobs bring.
constexpr Vec2 backBloodHintStart{386.399f, 65.803f};
constexpr Vec2 backBloodHintEnd{520.799f, 452.507f};
constexpr Vec2 backCreamHintStart{386.399f, 65.803f};
constexpr Vec2 backCreamHintEnd{512.399f, 301.972f};
constexpr Vec2 extraPartsHintStart{415.199f, 66.704f};
constexpr Vec2 extraPartsHintEnd{351.599f, 619.268f};
// The back stones' hint starts where the front's does.
constexpr Vec2 backStonesHintStart{415.199f, 64.902f};
constexpr Vec2 backStonesHintEnd{202.799f, 503.887f};
constexpr Vec2 backBandAid1HintEnd{332.399f, 504.789f};
// A back splinter being lifted shows the front glass's busy value.
constexpr int backGlassBusy = busy(Step::GlassShards);

constexpr hand::TweezersJob backGlassJob{Step::BackGlass,
                                         backGlassBusy,
                                         Step::BackStones,
                                         &H::backTweezersUse,
                                         &H::backTweezersThumb,
                                         &H::backGlassTweezersTip,
                                         &H::backGlassRings,
                                         &H::backGlassShards,
                                         &H::backGlassDone,
                                         &backShards,
                                         &backShardBursts,
                                         nullptr,
                                         nullptr,
                                         backStonesHintEnd};
constexpr hand::TweezersJob backStoneJob{
    Step::BackStones,     busy(Step::BackStones), Step::BackDust,
    &H::backTweezersUse,  &H::backTweezersThumb,  &H::backStoneTweezersTip,
    &H::backStoneRings,   &H::backStones,         &H::backStoneDone,
    &backPebbles,         &backPebbleBursts,      &H::backTissueThumb,
    &H::backDustPointers, {455.999f, 300.169f}};

// --- rubbing: the front's routine with the back's items --------------------------------------

constexpr Vec2 cottonTipOffset{-135, 0};
constexpr float dustWear = 4.9f;
constexpr float bloodWear = 3.92f;
constexpr float dirtWear = 1;

// Back dust 2 and 3 lie off the screen and are never cleared.
constexpr std::array<Cleared, 5> dustCleared{{{0, {627.599f, 501.183f}},
                                              {3, {428.399f, 340.733f}},
                                              {4, {278.399f, 696.789f}},
                                              {5, {335.999f, 520.113f}},
                                              {6, {410.399f, 836.507f}}}};
constexpr std::array<Cleared, 4> bloodCleared{{{0, {537.599f, 667.775f}},
                                               {1, {166.799f, 501.915f}},
                                               {2, {487.199f, 481.183f}},
                                               {3, {286.799f, 748.901f}}}};

RubJob backDustJob(Hand_Surgery& s) {
    return {.frames = std::span(&s.backTissueUse, 1),
            .tip = *s.backTissueTip,
            .items = s.backDustSpots,
            .step = wipeClean(dustWear),
            .bar = *s.backTissueBar,
            .loop = s.backTissueLoopId,
            .pointers = s.backDustPointers,
            .cleared = dustCleared};
}

// The cotton reddens a little with each stain it wipes.
RubJob backBloodJob(Hand_Surgery& s) {
    return {.frames = s.backCottonUse,
            .tip = *s.backCottonTip,
            .tipOffset = cottonTipOffset,
            .items = s.backBloodStains,
            .step = wipeClean(bloodWear),
            .bar = *s.backCottonBar,
            .loop = s.backCottonLoopId,
            .reddens = s.backCottonUse[2],
            .pointers = s.backBloodPointers,
            .cleared = bloodCleared};
}

// The nail dirt has no cleared check: the bar ends it.
RubJob nailDirtJob(Hand_Surgery& s) {
    return {.frames = std::span(&s.dustTissueUse, 1),
            .tip = *s.dustTissueTip,
            .items = std::span(&s.nailDust, 1),
            .step = wipeClean(dirtWear),
            .bar = *s.dustPatchBar,
            .loop = s.nailDustLoopId};
}

void endBackDust(Hand_Surgery& s) {
    s.stepCode = busy(Step::BackDust);
    endRub(backDustJob(s));
    s.backTissueUse->run(engine::sequence(flyHome(s.toolHome, 1s), engine::hide()));
    s.backTissueThumb->run(toolDeparture(1s, true));
    // The frame slides out and straight back in for the blood.
    s.progressFrame->run(engine::sequence(barOut(1s), barIn()));
    s.backTissueBar->run(barOut(1s));
    s.backCottonUse[0]->run(toolArrival(2s));
    toolChangeSounds(s, 2s, 1s);
    s.arrive(Step::BackBlood);
}

void endBackBlood(Hand_Surgery& s) {
    s.stepCode = busy(Step::BackBlood);
    endRub(backBloodJob(s));
    for (engine::Sprite* frame : s.backCottonUse) {
        frame->run(engine::sequence(flyHome(s.toolHome, 1s), toolDeparture()));
    }
    s.progressFrame->run(barOut());
    s.backCottonBar->run(barOut());
    s.backCreamTubeThumb->run(toolArrival(2s));
    toolChangeSounds(s, 2s, 1s);
    s.arrive(Step::BackCream);
}

void endNailDirt(Hand_Surgery& s) {
    s.stepCode = code(Step::NailDirtDone);
    endRub(nailDirtJob(s));
    s.dustTissueUse->run(engine::sequence(flyHome(s.toolHome, 1s), engine::hide()));
    s.dustTissueThumb->run(toolDeparture(1s, true));
    s.progressFrame->run(barOut(1s));
    s.dustPatchBar->run(barOut(1s));
    s.extraPartsCutterThumb->run(toolArrival(2s));
    s.scheduleTimer("Etc_Method", 1s);
    s.arrive(Step::ExtraParts);
}

// --- creams -------------------------------------------------------------------------------------

// Cream 4 lands 30 above its wound, where band-aid 4 will not quite cover it.
constexpr std::array<hand::CreamSpot, 4> backCreams{{
    {{293.999f, 538.141f}, {453.599f, 493.070f}, "BackCream1_Particle"},
    {{477.599f, 330.817f}, {633.599f, 288.451f}, "BackCream2_Particle"},
    {{557.999f, 818.479f}, {716.399f, 771.606f}, "BackCream3_Particle"},
    {{605.999f, 561.577f}, {760.799f, 494.620f}, "BackCream4_Particle"},
}};

hand::CreamJob backCreamJob(Hand_Surgery& s) {
    return {Step::BackCream,       Step::BackBandAid1, *s.backCreamTubeUse, *s.backCreamTubeTip,
            *s.backCreamTubeThumb, s.backCreamRings,   s.backCreamDone,     s.backCreamBlobs,
            s.backWoundCuts,       backCreams};
}

// --- band-aids and the back chooser -----------------------------------------------------------

constexpr std::array<BandAidStep, 4> backBandAidSteps{{
    {Step::BackBandAid1, Step::BackChooser1, {293.999f, 538.141f}, {509.999f, 290.254f}},
    {Step::BackBandAid2, Step::BackChooser2, {477.599f, 330.817f}, {578.399f, 786.929f}},
    {Step::BackBandAid3, Step::BackChooser3, {557.999f, 818.479f}, {643.199f, 521.014f}},
    {Step::BackBandAid4, Step::BackChooser4, {605.999f, 531.577f}, {}},
}};

// The last plaster is on: the clock heals the wounds, the plasters fall away last to first, and
// the magnifier comes for the nail.
void healBackWounds(Hand_Surgery& s) {
    s.runHealingClock();
    constexpr std::array<double, 4> falls{13, 12.5, 12, 11.5};  // plaster 1 to 4
    for (std::size_t k = 0; k < falls.size(); ++k) {
        s.backPlasterSets[k][k]->run(plasterFalls(engine::Seconds{falls[k]}, s.units));
    }
    s.scheduleTimer("ToolBack_Sound", engine::TimerPlan{0.5s, 3, 11.5s});
    s.arrive(Step::BackMagnifier);
}

// The back's band-aids cover the creamed wounds, dressed from the back chooser.
BandAidGroup backGroup(const Hand_Surgery& s) {
    return {backBandAidSteps,   s.backBandAids,
            s.backBandaidRings, s.backCreamBlobs,
            s.backPlasterSets,  {s.backChooserBackdrop, s.backChooserPanel, s.backChooserDesigns, s.units},
            healBackWounds};
}

// --- the nail -----------------------------------------------------------------------------------

struct ExtraPart {
    Vec2 cut;   // where the cutter jumps to
    float dip;  // how far it goes on cutting
    bool hurts;
    const char* burst;
};
constexpr std::array<ExtraPart, 2> extraPartCuts{{
    {{298.799f, 425.465f}, 60, true, "Chamdi1_Particle"},
    {{424.799f, 417.352f}, 50, false, "Chamdi2_Particle"},
}};
constexpr Vec2 extraCutterTip{15, 150};
constexpr int cutterOrderAfterCut = 3;
constexpr float cutPartGlobalOrder = 2;

void closeExtraParts(Hand_Surgery& s) {
    s.stepCode = closed(Step::ExtraParts);
    s.arrive(Step::NailCutter);
}

constexpr Vec2 nailCutterTipOffset{-60, -30};
constexpr Vec2 firstSnip{485.999f, 824.789f};
constexpr Vec2 secondSnip{319.199f, 827.493f};

// The cutter snaps twice along the nail: the open frame and the shut one take turns.
Action nailCut(Hand_Surgery& s, bool openFrame) {
    const Action first = openFrame ? engine::hide() : engine::show();
    const Action second = openFrame ? engine::show() : engine::hide();
    return engine::sequence(
        {engine::together(engine::jumpTo(0.5s, at(s, firstSnip), hopHeight, 1), engine::rotateTo(0.5s, -20)),
         first, engine::delay(0.5s), second,
         engine::together(engine::moveTo(0.5s, at(s, secondSnip)), engine::rotateTo(0.5s, -80)), first,
         engine::delay(0.5s), second,
         engine::together(engine::rotateTo(1s, 0), engine::moveTo(1s, s.toolHome)), toolDeparture()});
}

constexpr Vec2 screenMiddle{384, 512};

// --- nail ---
constexpr Vec2 trimmedNailPlace{389.999f, 663.437f};
constexpr float trimmedNailHeight = 0.95f;
constexpr Vec2 longNailPlace{389.999f, 671.549f};
constexpr Vec2 nailDustPlace{391.199f, 666.141f};
constexpr Points<2> extraPartPlaces{{{323.999f, 643.606f}, {454.799f, 632.789f}}};

}  // namespace

void Hand_Surgery::buildNailPopup() {
    const DesignUnits& u = units;
    nailPopup = addClosedLayer(*this, 0);
    nailPopupBg = addSprite(*nailPopup, "Nail_P_Bgkvxkvx.png", screenMiddle, design(), u);
    for (int k = 1; k <= 2; ++k)
        bigNails[k - 1] = addSprite(*nailPopup, numbered("Naaaail_%dkvxkvx.png", k),
                                    k == 1 ? trimmedNailPlace : longNailPlace, perAxis(), u);
    bigNails[0]->setScaleY(u.fy * trimmedNailHeight);
    bigNails[0]->setOpacity(0);
    nailDust = addSprite(*nailPopup, "F_Dustkvxkvx.png", nailDustPlace, design(), u);
    for (int k = 1; k <= 2; ++k)
        extraParts[k - 1] = addSprite(*nailPopup, numbered("Extra_Parts_0%dkvxkvx.png", k),
                                      extraPartPlaces[k - 1], perAxis(), u);
}

namespace {

/// The arrivals and hints of the steps this stretch brings, the hand turned over first.
void arrivalRows(Rows& r, Hand_Surgery& s) {
    // The tape is chosen and the hand turns over: the front goes, the back and everything on it
    // shows, and the tweezers come for the back glass.
    steps::ArrivalRow turn{.waiting = code(Step::BackGlass),
                           .cues = {{s.handSprite, hideAfter(turnAt)}, {s.xrayImage, hideAfter(turnAt)}},
                           .hintAt = turnAt + 1s,
                           .dueAt = turnAt + 1.1s};
    std::vector<engine::Sprite*> back{s.backSideView};
    for (std::size_t i = 0; i < s.backNails.size(); ++i)
        if (i != hiddenBackNail) back.push_back(s.backNails[i]);
    back.insert(back.end(), s.cutNails.begin(), s.cutNails.end());
    back.insert(back.end(), s.backGlassShards.begin(), s.backGlassShards.end());
    back.insert(back.end(), s.backStones.begin(), s.backStones.end());
    back.insert(back.end(), s.backDustSpots.begin(), s.backDustSpots.end());
    back.insert(back.end(), s.backBloodStains.begin(), s.backBloodStains.end());
    for (engine::Sprite* item : back) turn.cues.push_back({item, showAfter(turnAt)});
    for (engine::Sprite* cut : s.backWoundCuts)
        turn.cues.push_back({cut, engine::sequence(engine::delay(turnAt), engine::fadeIn(0.01s))});
    turn.cues.push_back({s.backTweezersThumb, toolArrival(turnAt)});
    for (engine::Sprite* ring : s.backGlassRings) turn.cues.push_back({ring, showAfter(turnAt + 1s)});
    r.arrivals.push_back(std::move(turn));
    r.hints.push_back(
        {.waiting = code(Step::BackGlass), .start = backGlassHintStart, .end = backGlassHintEnd});
    // The hints and due times of the steps this stretch brings.
    r.arrivals.push_back({.waiting = code(Step::BackMagnifier),
                          .cues = {{s.backMagnifierThumb, toolArrival(14s)}, {s.nailRing, showAfter(15s)}},
                          .hintAt = 15s,
                          .dueAt = 15.1s});
    r.hints.push_back(
        {.waiting = code(Step::BackMagnifier), .start = {419.999f, 47.775f}, .end = {470.399f, 923.943f}});
    // The extra parts are off: the cutter leaves and the nail cutter comes.
    r.arrivals.push_back({.waiting = code(Step::NailCutter),
                          .cues = {{s.extraPartsCutterThumb, toolDeparture(2.2s)},
                                   {s.nailCutter[0], toolArrival(3.2s)},
                                   {s.nailPopupRing, showAfter(2.2s)}},
                          .hintAt = 4s,
                          .dueAt = 4.2s});
    r.hints.push_back(
        {.waiting = code(Step::NailCutter), .start = {415.199f, 64.902f}, .end = {416.399f, 696.789f}});
    r.arrivals.push_back({.waiting = code(Step::NailDirt), .hintAt = 3s, .dueAt = 3.1s});
    r.hints.push_back(
        {.waiting = code(Step::NailDirt), .start = {427.199f, 83.831f}, .end = {417.599f, 640.0f}});
    // The back stones' rings come as the last back shard is thrown away.
    steps::ArrivalRow stones{.waiting = code(Step::BackStones), .hintAt = 2s, .dueAt = 2.2s};
    for (engine::Sprite* ring : s.backStoneRings) stones.cues.push_back({ring, showAfter(2.2s)});
    r.arrivals.push_back(std::move(stones));
    r.hints.push_back(
        {.waiting = code(Step::BackStones), .start = backStonesHintStart, .end = backStonesHintEnd});
    // Each rubbing job's end brings the next tool's step.
    dueAfterRub(r, Step::BackBlood, s.backBloodPointers, backBloodHintStart, backBloodHintEnd);
    dueAfterRub(r, Step::BackCream, s.backCreamRings, backCreamHintStart, backCreamHintEnd);
    dueAfterRub(r, Step::ExtraParts, s.extraPartRings, extraPartsHintStart, extraPartsHintEnd);
    tissueComes(r, s, backStoneJob);
    // The creams are on: the tube leaves and the first band-aid comes.
    r.arrivals.push_back({.waiting = code(Step::BackBandAid1),
                          .cues = {{s.backCreamTubeThumb, toolDeparture(2.1s)},
                                   {s.backBandAids[0], toolArrival(3s)},
                                   {s.backBandaidRings[0], showAfter(4s)}},
                          .hintAt = 4s,
                          .dueAt = 4.1s,
                          .then = [&s] { toolChangeSounds(s, 4s, 3s); }});
    r.hints.push_back(
        {.waiting = code(Step::BackBandAid1), .start = bandAidOnPanel, .end = backBandAid1HintEnd});
    bandAidArrivals(r, s, backGroup(s));
    r.arrivals.push_back({.waiting = code(Step::End), .dueAt = 3.1s});
}

/// The tools of the back and the nail: their pick-ups, drags and checks.
void toolRows(Rows& r, Hand_Surgery& s) {
    using H = Hand_Surgery;
    tool(r, Step::BackGlass,
         {.thumb = s.backTweezersThumb, .shown = {s.backTweezersUse[0]}, .frames = allOf(s.backTweezersUse)});
    tool(r, Step::BackStones,
         {.thumb = s.backTweezersThumb, .shown = {s.backTweezersUse[0]}, .frames = allOf(s.backTweezersUse)});
    tool(r, Step::BackDust,
         {.thumb = s.backTissueThumb,
          .shown = {s.backTissueUse},
          .frames = {s.backTissueUse},
          .thumbStays = true,
          .loop = &H::backTissueLoopId});
    own(r, Step::BackBlood, s.backCottonUse[0], true, allOf(s.backCottonUse), &H::backCottonLoopId);
    tool(r, Step::BackCream,
         {.thumb = s.backCreamTubeThumb, .shown = {s.backCreamTubeUse}, .frames = {s.backCreamTubeUse}});
    own(r, Step::BackBandAid1, s.backBandAids[0]);
    own(r, Step::BackBandAid2, s.backBandAids[1]);
    own(r, Step::BackBandAid3, s.backBandAids[2]);
    own(r, Step::BackBandAid4, s.backBandAids[3]);
    tool(r, Step::BackMagnifier,
         {.thumb = s.backMagnifierThumb, .shown = {s.backMagnifierUse}, .frames = {s.backMagnifierUse}});
    tool(r, Step::NailDirt,
         {.thumb = s.dustTissueThumb,
          .shown = {s.dustTissueUse},
          .frames = {s.dustTissueUse},
          .thumbStays = true,
          .loop = &H::nailDustLoopId});
    tool(r, Step::ExtraParts,
         {.thumb = s.extraPartsCutterThumb,
          .shown = {s.extraPartsCutterUse},
          .frames = {s.extraPartsCutterUse}});
    own(r, Step::NailCutter, s.nailCutter[0], true, allOf(s.nailCutter));
    // The back chooser's taps test its own state, after every other pick-up and tap.
    r.pickUps.push_back({.take = &H::chooseBackDesign, .due = steps::Due::AnyStep});
    drag(r, Step::BackGlass, &H::pluckBackGlass);
    drag(r, Step::BackStones, &H::pluckBackStones);
    drag(r, Step::BackDust, &H::rubBackDust);
    everyMove(r, &H::checkBackDust);
    drag(r, Step::BackBlood, &H::rubBackBlood);
    everyMove(r, &H::checkBackBlood);
    drag(r, Step::BackCream, &H::creamBackWounds);
    drag(r, Step::BackBandAid1, &H::dropBackBandAid1);
    drag(r, Step::BackBandAid2, &H::dropBackBandAid2);
    drag(r, Step::BackBandAid3, &H::dropBackBandAid3);
    drag(r, Step::BackBandAid4, &H::dropBackBandAid4);
    drag(r, Step::BackMagnifier, &H::magnifyNail);
    drag(r, Step::NailDirt, &H::rubNailDirt);
    everyMove(r, &H::checkNailDirt);
    drag(r, Step::ExtraParts, &H::cutExtraParts);
    drag(r, Step::NailCutter, &H::trimNail);
}

}  // namespace

hand::Rows hand::backAndNail(Hand_Surgery& s) {
    Rows r;
    arrivalRows(r, s);
    toolRows(r, s);
    return r;
}

bool Hand_Surgery::pluckBackGlass(Vec2 p) { return hand::pluckFirst(*this, p, backGlassJob); }

bool Hand_Surgery::pluckBackStones(Vec2 p) { return hand::pluckFirst(*this, p, backStoneJob); }

bool Hand_Surgery::rubBackDust(Vec2 p) { return hand::rubbing(*this, backDustJob(*this), p); }
bool Hand_Surgery::rubBackBlood(Vec2 p) { return hand::rubbing(*this, backBloodJob(*this), p); }
bool Hand_Surgery::rubNailDirt(Vec2 p) { return hand::rubbing(*this, nailDirtJob(*this), p); }
bool Hand_Surgery::checkBackDust(Vec2) { return hand::checkRubbed(*this, backDustJob(*this), endBackDust); }
bool Hand_Surgery::checkBackBlood(Vec2) {
    return hand::checkRubbed(*this, backBloodJob(*this), endBackBlood);
}
// The nail dirt has no cleared items: only its bar is checked.
bool Hand_Surgery::checkNailDirt(Vec2) { return hand::checkRubbed(*this, nailDirtJob(*this), endNailDirt); }

bool Hand_Surgery::creamBackWounds(Vec2 p) { return hand::creamFirst(*this, p, backCreamJob(*this)); }

bool Hand_Surgery::dropBackBandAid1(Vec2 p) { return hand::placeBandAid(*this, backGroup(*this), 0, p); }
bool Hand_Surgery::dropBackBandAid2(Vec2 p) { return hand::placeBandAid(*this, backGroup(*this), 1, p); }
bool Hand_Surgery::dropBackBandAid3(Vec2 p) { return hand::placeBandAid(*this, backGroup(*this), 2, p); }
bool Hand_Surgery::dropBackBandAid4(Vec2 p) { return hand::placeBandAid(*this, backGroup(*this), 3, p); }

bool Hand_Surgery::chooseBackDesign(Vec2 p) {
    for (std::size_t k = 0; k < backBandAidSteps.size(); ++k) {
        if (stepCode == code(backBandAidSteps[k].chooser))
            return hand::chooseBandAidDesign(*this, backGroup(*this), k, p);
    }
    return false;
}

bool Hand_Surgery::magnifyNail(Vec2 p) {
    // The magnifier settles over the nail without a sound, and the pop-up shows what it sees.
    if (!placeOnMark({.tool = std::span(&backMagnifierUse, 1),
                      .mark = *nailRing,
                      .rest = at(*this, {394.799f, 908.620f}),
                      .height = hopHeight,
                      .landed = {engine::hide()},
                      .sound = nullptr,
                      .hint = &hint,
                      .code = &stepCode,
                      .placed = busy(Step::BackMagnifier)},
                     p)) {
        return false;
    }
    nailPopup->run(engine::sequence(engine::delay(1s), engine::scaleTo(1s, 1)));
    dustTissueThumb->run(toolArrival(2s));
    progressFrame->run(barIn(2s));
    toolChangeSounds(*this, 2s, 1s);
    arrive(Step::NailDirt);
    return true;
}

bool Hand_Surgery::cutExtraParts(Vec2 p) {
    followFinger(std::array{extraPartsCutterUse}, *extraPartsCutterTip, p, at(*this, extraCutterTip));
    const auto hit = firstTouched(*extraPartsCutterTip, extraPartRings, extraPartDone);
    if (!hit) return false;
    const std::size_t k = *hit;
    const ExtraPart& part = extraPartCuts[k];
    hitRing(*this, *extraPartRings[k]);
    extraPartDone[k] = ItemTaken;
    stepCode = busy(Step::ExtraParts);
    play("open_the_popup.mp3");
    extraPartsCutterUse->run(engine::sequence(engine::jumpTo(0.5s, at(*this, part.cut), hopHeight, 1),
                                              engine::moveBy(1s, at(*this, {0, part.dip})),
                                              backHome(toolHome)));
    extraParts[k]->run(engine::sequence(
        engine::delay(1.5s),
        engine::together(engine::jumpBy(1s, at(*this, {100, -800}), 400, 1), engine::fadeOut(0s))));
    // The cut part drops under the cutter as the blade goes in.
    engine::Sprite* cutter = extraPartsCutterUse;
    engine::Sprite* cut = extraParts[k];
    const bool hurts = part.hurts;
    run(engine::sequence(engine::delay(0.5s), engine::call([cutter, cut, hurts] {
                             if (hurts) play("Ouch.mp3");
                             cutter->setLocalZOrder(cutterOrderAfterCut);
                             cut->setGlobalZOrder(cutPartGlobalOrder);
                             play("maker_knife_cut.mp3");
                         })));
    extraPartsCutterThumb->run(showAfter(2s));
    run(reopenAfter(2.1s, stepCode, busy(Step::ExtraParts), code(Step::ExtraParts)));
    scheduleTimer(part.burst, 2s);
    if (allTaken(extraPartDone)) {
        closeItems(extraPartDone);
        closeExtraParts(*this);
    }
    return true;
}

bool Hand_Surgery::trimNail(Vec2 p) {
    followFinger(nailCutter, *nailCutterTip, p, at(*this, nailCutterTipOffset));
    if (!touches(*nailCutterTip, *nailPopupRing)) return false;
    hitRing(*this, *nailPopupRing);
    stepCode = busy(Step::NailCutter);
    nailCutter[0]->run(nailCut(*this, true));
    nailCutter[1]->run(nailCut(*this, false));
    bigNails[1]->run(engine::sequence(engine::delay(2s), engine::fadeOut(1s)));
    bigNails[0]->run(engine::sequence(engine::delay(2s), engine::fadeIn(1s)));
    cutNails[1]->setVisible(false);
    backNails[3]->setVisible(true);
    nailPopup->run(engine::sequence(engine::delay(4s), engine::scaleTo(1s, 0)));
    scheduleTimer("NailCut_Sound", engine::TimerPlan{1s, 1, 0.5s});
    // The next button slides in from the left onto the screen, and the finale showers it.
    nextButton->run(engine::sequence(engine::delay(5s), engine::moveBy(1s, at(*this, {500, 0}))));
    arrive(Step::End);
    scheduleTimer("View_End_Method", 5s);
    return true;
}

}  // namespace game
