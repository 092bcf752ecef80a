// The front of the hand, the swollen fingers: the ice bag opens a pop-up where six taps on the
// tray fill the bag with ice and a ring closes it; the filled bag cools the two swollen fingers;
// then the syringe gives two injections.

#include <array>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/ice_popup.h"
#include "scenes/common/markers.h"
#include "scenes/common/syringe.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/shared.h"
#include "scenes/hand/stretches.h"

namespace game {
namespace {

using namespace hand;
using namespace std::chrono_literals;
using engine::Ease;

// --- the ice pop-up -------------------------------------------------------------------------------

constexpr Vec2 iceBagTap{397.199f, 149.634f};
constexpr Vec2 firstTrayTap{145.199f, 168.564f};
constexpr Vec2 ringHintStart{400.799f, 45.071f};
constexpr Vec2 ringHintEnd{622.799f, 225.352f};

constexpr float bagHopHeight = 50;
constexpr Vec2 fingersHintStart{445.199f, 46.873f};
constexpr Vec2 fingersHintEnd{283.199f, 868.958f};

// --- the ice bag on the fingers ---------------------------------------------------------------------

struct IceSpot {
    Vec2 bag;  // where the bag lands
    const char* burst;
};
constexpr std::array<IceSpot, 2> iceSpotsOnFingers{{
    {{277.199f, 863.549f}, "Sojo1_Particle"},
    {{565.199f, 871.662f}, "Sojo2_Particle"},
}};
constexpr Vec2 injectionHintStart{415.199f, 64.902f};
constexpr Vec2 injectionHintEnd{579.599f, 478.648f};

// --- the injection ----------------------------------------------------------------------------------

constexpr Vec2 needleTip{95, -50};
struct Jab {
    Vec2 needle;  // where the syringe lands
    bool hurts;
    const char* burst;
};
constexpr std::array<Jab, 2> jabs{{
    {{531.599f, 789.634f}, false, "Injection1_Particle"},
    {{421.199f, 585.014f}, true, "Injection2_Particle"},
}};
// The plunger goes down: frame k shows for a quarter second each, the last stays until home.
constexpr engine::Seconds framePress = 0.25s;

constexpr Vec2 screenMiddle{384, 512};

// --- ice bag ---
constexpr int icePopupOrder = 3;
constexpr int iceCubeOrder = 2;
constexpr Vec2 iceTablePlace{384, 80.226f};
constexpr Vec2 iceTrayPlace{153.599f, 98.254f};
constexpr Vec2 iceBagPlace{615.599f, 54};
constexpr Vec2 bagStandsOnItsBottom{0.5f, 0};
constexpr Vec2 iceCubeWait{4820.399f, 512};
constexpr Vec2 ringThumbPlace{374.399f, 74.817f};
constexpr Points<6> cubePlacesInBag{{{548.399f, 121.690f},
                                     {639.599f, 128.000f},
                                     {679.199f, 115.381f},
                                     {599.999f, 139.719f},
                                     {562.799f, 178.479f},
                                     {652.799f, 179.380f}}};
constexpr Points<6> cubePlacesOnTray{{{143.999f, 154.141f},
                                      {177.599f, 137.916f},
                                      {218.399f, 118.986f},
                                      {81.599f, 146.028f},
                                      {117.599f, 126.197f},
                                      {159.599f, 106.366f}}};

}  // namespace

void Hand_Surgery::buildIcePopup() {
    const DesignUnits& u = units;
    iceBagLayer = addClosedLayer(*this, icePopupOrder);
    iceBackdrop = addSprite(*iceBagLayer, "KVTJ_iTrans_Bgkvx.png", screenMiddle, design(), u);
    iceTable = addSprite(*iceBagLayer, "KVTJ_iTable_Icekvx.png", iceTablePlace, design(), u);
    iceTray = addSprite(*iceBagLayer, "KVTJ_iTray1kvx.png", iceTrayPlace, design(), u);
    iceBag = addSprite(*iceBagLayer, "KVTJ_ibag01kvx.png", iceBagPlace, design(), u);
    iceBag->setAnchor(bagStandsOnItsBottom);
    for (std::size_t i = 0; i < iceCubes.size(); ++i) {
        iceCubes[i] = addSprite(*iceBagLayer, "KVTJ_iice_usekvx.png", iceCubeWait, design(), u, iceCubeOrder);
        iceCubes[i]->setVisible(false);
    }
    for (std::size_t i = 0; i < iceSpots.size(); ++i) {
        iceSpots[i] = u.at(cubePlacesInBag[i].x, cubePlacesInBag[i].y);
        iceCubes[i]->setPosition(iceSpots[i]);
    }
    for (std::size_t i = 0; i < traySpots.size(); ++i)
        traySpots[i] = u.at(cubePlacesOnTray[i].x, cubePlacesOnTray[i].y);
    ringThumb = addSprite(*iceBagLayer, "KVTJ_iRing_thumbkvx.png", ringThumbPlace, design(), u);
}

hand::Rows hand::iceAndInjection(Hand_Surgery& s) {
    using H = Hand_Surgery;
    Rows r;
    // 2900 comes back for the ice bag, once band-aid 2 lies on its wound: the plasters are off.
    auto iceBagDue = [&s] { return s.bandAidOnWound[1]; };
    r.arrivals.push_back({.waiting = code(Step::IceBag),
                          .cues = {{s.filledBagThumb, toolArrival(14s)}},
                          .hintAt = 15s,
                          .dueAt = 15.1s,
                          .when = iceBagDue});
    r.hints.push_back({.waiting = code(Step::IceBag),
                       .start = iceBagTap,
                       .kind = steps::HintRow::Kind::Tap,
                       .when = iceBagDue});
    // The hints and due times of the steps this stretch brings.
    r.arrivals.push_back({.waiting = code(Step::IceTray), .hintAt = 1s, .dueAt = 1.1s});
    r.hints.push_back(
        {.waiting = code(Step::IceTray), .start = firstTrayTap, .kind = steps::HintRow::Kind::Tap});
    r.arrivals.push_back({.waiting = code(Step::IceRing),
                          .cues = {{s.iceTrayRing, showAfter(2s)}},
                          .hintAt = 2s,
                          .dueAt = 2.1s});
    r.hints.push_back({.waiting = code(Step::IceRing), .start = ringHintStart, .end = ringHintEnd});
    // The ice bag is back on the fingers' step: their rings show with the hint.
    steps::ArrivalRow fingers{.waiting = code(Step::IceOnFingers), .hintAt = 3.5s, .dueAt = 3.6s};
    for (engine::Sprite* ring : s.iceRings) fingers.cues.push_back({ring, showAfter(3.5s)});
    r.arrivals.push_back(std::move(fingers));
    r.hints.push_back(
        {.waiting = code(Step::IceOnFingers), .start = fingersHintStart, .end = fingersHintEnd});
    // Both fingers are cool: the bag leaves and the syringe comes with its rings.
    steps::ArrivalRow syringe{
        .waiting = code(Step::Injection),
        .cues = {{s.filledBagThumb, toolDeparture(3.1s)}, {s.injectionThumb, toolArrival(4.1s)}},
        .hintAt = 5.1s,
        .dueAt = 5.2s,
        .then = [&s] { toolChangeSounds(s, 3.1s, 4.1s); }};
    for (engine::Sprite* ring : s.injectionRings) syringe.cues.push_back({ring, showAfter(5.1s)});
    r.arrivals.push_back(std::move(syringe));
    r.hints.push_back(
        {.waiting = code(Step::Injection), .start = injectionHintStart, .end = injectionHintEnd});
    own(r, Step::IceRing, s.ringThumb, false);
    own(r, Step::IceOnFingers, s.filledBagThumb);
    tool(r, Step::Injection,
         {.thumb = s.injectionThumb, .shown = {s.injectionUse[0]}, .frames = {s.injectionUse[0]}});
    tap(r, Step::IceBag, &H::openIceBag);
    tap(r, Step::IceTray, &H::tapIceTray);
    drag(r, Step::IceRing, &H::dropIceRing);
    drag(r, Step::IceOnFingers, &H::coolFingers);
    drag(r, Step::Injection, &H::inject);
    return r;
}

bool Hand_Surgery::openIceBag(Vec2 p) {
    // 2900 first means band-aid 2; the ice bag is due only once that band-aid is on its wound.
    if (!bandAidOnWound[1] || !filledBagThumb->boundingBox().contains(p)) return false;
    play("open_the_popup.mp3");
    hint.stop();
    play("button_touch123.mp3");
    stepCode = code(Step::IcePopupOpens);
    trayTaps = 1;
    iceBagLayer->run(popupOpens(units.scale()));
    arrive(Step::IceTray);
    return true;
}

bool Hand_Surgery::tapIceTray(Vec2 p) {
    if (!iceTray->boundingBox().contains(p)) return false;
    hint.stop();
    play("jump_once.mp3");
    stepCode = answered(Step::IceTray);
    ++trayTaps;
    const int k = trayTaps - 1;  // this tap, 1 to 6
    const std::size_t i = static_cast<std::size_t>(k - 1);
    iceTray->setPicture(numbered("KVTJ_iTray%dkvx.png", k + 1));
    const TrayTap tap = throwCube({.cube = *flyingCube,
                                   .picture = "KVTJ_iice_usekvx.png",
                                   .scale = units.scale(),
                                   .from = traySpots[i],
                                   .to = iceSpots[i],
                                   .bag = *iceBag,
                                   .width = units.fx,
                                   .height = units.fy,
                                   .bagCube = *iceCubes[i]},
                                  i);
    if (i + 1 < trayCubes) {
        run(setCodeAfter(tap.cubeShows, stepCode, code(Step::IceTray)));
        return true;
    }
    // The sixth cube fills the bag: its ring is due.
    stepCode = code(Step::IceTrayFull);
    scheduleTimer("Etc_Method", 1s);
    arrive(Step::IceRing);
    return true;
}

bool Hand_Surgery::dropIceRing(Vec2 p) {
    ringThumb->setPosition(p);
    if (!touches(*ringThumb, *iceTrayRing)) return false;
    // The tray's hint runs on until the fingers' hint replaces it.
    play("bubble_pop 2.mp3");
    stepCode = busy(Step::IceRing);
    trayTaps = 0;
    parkRing(*iceTrayRing);
    ringThumb->setVisible(false);
    flyingCube->setRotation(0);
    tieBag(*iceBag, "KVTJ_iBag_usekvx.png", iceCubes, bagHopHeight, *iceBagLayer);
    scheduleTimer("rendomsound", 1s);
    arrive(Step::IceOnFingers);
    return true;
}

bool Hand_Surgery::coolFingers(Vec2 p) {
    // The bag has no tip of its own: the whole bag must reach the finger's ring.
    filledBagThumb->setPosition(p);
    const auto hit = firstTouched(*filledBagThumb, iceRings, iceSpotDone);
    if (!hit) return false;
    const IceSpot& spot = iceSpotsOnFingers[*hit];
    const DesignUnits& u = units;
    hint.stop();
    iceSpotDone[*hit] = ItemTaken;
    stepCode = busy(Step::IceOnFingers);
    play("open_the_popup.mp3");
    parkRing(*iceRings[*hit]);
    // The bag's way home is a return a pick-up may cut short: the bag may be taken again from
    // the finger once the code is back, and it must then stay in the hand.
    toolReturns.track(*filledBagThumb,
                      filledBagThumb->run(engine::sequence(
                          engine::jumpTo(0.5s, u.at(spot.bag.x, spot.bag.y), hopHeight, 1), engine::delay(2s),
                          engine::moveTo(0.5s, toolHome).eased(Ease::BackIn))));
    for (engine::Sprite* swelling : {iceFingerReds[*hit], iceFingers[*hit]})
        swelling->run(engine::sequence(engine::delay(0.5s), engine::fadeOut(2s)));
    run(soundAfter(0.5s, "Smoke.mp3"));
    run(reopenAfter(2.1s, stepCode, busy(Step::IceOnFingers), code(Step::IceOnFingers)));
    engine::ParticleSystem* ice = *hit == 0 ? iceParticle1 : iceParticle2;
    ice->run(engine::sequence(showAfter(0.5s), hideAfter(2s)));
    scheduleTimer(spot.burst, 2.5s);
    if (!allTaken(iceSpotDone)) return true;

    // Both fingers are cool: the job closes on this very hit, and the syringe comes.
    closeItems(iceSpotDone);
    stepCode = closed(Step::IceOnFingers);
    scheduleTimer("Etc_Method", 2s);
    arrive(Step::Injection);
    return true;
}

bool Hand_Surgery::inject(Vec2 p) {
    const DesignUnits& u = units;
    followFinger(injectionUse, *injectionTip, p, u.at(needleTip.x, needleTip.y));
    const auto hit = firstTouched(*injectionTip, injectionRings, injectionDone);
    if (!hit) return false;
    const Jab& jab = jabs[*hit];
    hint.stop();
    stepCode = busy(Step::Injection);
    injectionDone[*hit] = ItemTaken;
    play("open_the_popup.mp3");
    parkRing(*injectionRings[*hit]);
    scheduleTimer("Injection_Sound", 0.5s);
    jabFrames(injectionUse, {.needle = u.at(jab.needle.x, jab.needle.y),
                             .home = toolHome,
                             .hop = hopHeight,
                             .perFrame = framePress});
    injectionThumb->run(showAfter(2.5s));
    injectionSpots[*hit]->run(engine::sequence(engine::delay(0.75s), engine::scaleTo(1s, 0)));
    scheduleTimer(jab.burst, 2.5s);
    if (jab.hurts) run(soundAfter(0.5s, "Ouch.mp3"));
    run(reopenAfter(2.5s, stepCode, busy(Step::Injection), code(Step::Injection)));
    if (!allTaken(injectionDone)) return true;

    // Both jabs given: the job closes on this very hit, and the wound with the stone waits.
    closeItems(injectionDone);
    stepCode = closed(Step::Injection);
    scheduleTimer("Etc_Method", 2s);
    arrive(Step::StoneWoundTap);
    return true;
}

}  // namespace game
