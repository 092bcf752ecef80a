// The knee, third stretch: two openers are laid into the cut and one is tapped, the wound opens
// into the bone close-up; the scissors open the tissue flap, the bone saw makes two cuts, six
// plates are laid (one, a pair, one, a pair) with four screws driven after each pair, and the
// scissors close the flap again.

#include <array>

#include "engine/director.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_drag.h"
#include "scenes/knee/stretches.h"

namespace game {
namespace {

using namespace knee;
using namespace std::chrono_literals;
using engine::Vec2;
using Step = KneeStep;
using K = KneeSurgery;

constexpr Vec2 openersHome{359, 66};
constexpr std::array<Vec2, 2> firstOpenerSpot{{{329, 560}, {343, 604}}};
constexpr std::array<Vec2, 2> secondOpenerSpot{{{362, 649}, {348, 602}}};
constexpr Vec2 scissorsThumbUp{384, 63};
constexpr Vec2 scissorsHome{417, 77};
constexpr Vec2 scissorsThumbAway{384, -937};
constexpr std::array<Vec2, 2> flapEdge{{{464, 544}, {429, 518}}};
constexpr Vec2 sawThumbUp{370, 81};
constexpr Vec2 sawThumbAway{370, -919};
constexpr Vec2 sawHome{376, 127};
constexpr Vec2 sawTip{-30, -90};
constexpr Vec2 plateHome{370, 70};
constexpr Vec2 plateAway{370, -930};
constexpr Vec2 driverThumbUp{370, 70};
constexpr Vec2 driverThumbAway{374, -938};
constexpr Vec2 driverHome{372, 135};
constexpr Vec2 flapCloseSpot{257, 607};
constexpr int pairOfPlates = 2;
constexpr float pointBox = 3;
constexpr float screwsWaitAbove = 1000;
constexpr int screwDriven = 254;

// A cut of the bone saw: where it meets the bone, which piece it frees, its hint and its path.
struct BoneCut {
    Vec2 at;
    std::size_t piece;
    int state;
    Vec2 hintEnd;
    std::array<Vec2, 5> path;
};
constexpr std::array<BoneCut, 2> sawCuts{{
    {{455, 541}, 0, 0, {502, 582}, {{{525, 551}, {456, 597}, {525, 551}, {456, 597}, {525, 551}}}},
    {{483, 631}, 1, 1, {481, 483}, {{{538, 795}, {457, 754}, {538, 795}, {457, 754}, {538, 795}}}},
}};

// The driver's four stations over a set of screws; the third is drawn over the plate.
struct ScrewSet {
    std::array<Vec2, 4> stations;
};
constexpr ScrewSet firstStations{{{{390, 887}, {461, 894}, {389, 855}, {466, 855}}}};
constexpr ScrewSet secondStations{{{{311, 661}, {371, 645}, {288, 633}, {368, 611}}}};

// A node of the close-up's box in the scene's space: the close-up opens at the scene's origin.
engine::Rect inScene(const K& s, const engine::Node& n) {
    const engine::Rect b = n.boundingBox();
    const float k = s.woundLayer->scaleX();
    return {{b.origin.x * k, b.origin.y * k}, {b.size.width * k, b.size.height * k}};
}

engine::Vec2 placeInScene(const K& s, const engine::Node& n) { return n.position() * s.woundLayer->scaleX(); }

bool meetsPoint(const K& s, const engine::Node& n, Vec2 corner) {
    const Vec2 at = s.pt(corner.x, corner.y);
    return n.boundingBox().intersects({at, {pointBox, pointBox}});
}

// The plate in hand goes onto its target, which shows as it lands, with a sparkle.
void placePlate(K& s, engine::Sprite& plate, engine::Sprite& target) {
    s.particlePoint = placeInScene(s, target);
    s.arm("Particle_Method", 0.5s);
    plate.run(engine::sequence(engine::moveTo(0.5s, placeInScene(s, target)), engine::hide()));
    target.run(showAfter(0.5s));
}

// The snips of the scissors: three times to `open` and back to `shut`.
engine::Action snips(float open, float shut) {
    return engine::repeat(3, engine::sequence(engine::rotateTo(0.5s, open), engine::rotateTo(0.5s, shut)));
}

// The screws of a set fly down onto their places, half a second apart, and the driver comes.
void screwsFlyIn(K& s, const std::array<engine::Sprite*, 4>& set) {
    for (std::size_t i = 0; i < set.size(); ++i) {
        engine::Sprite& screw = *set[i];
        const Vec2 at = screw.position();
        screw.run(engine::sequence(
            engine::delay(2s + 0.5s * static_cast<double>(i)), engine::call([] { play("woosh.mp3"); }),
            engine::moveTo(0.5s, {at.x, at.y - screwsWaitAbove * s.units.fy}).eased(engine::Ease::BackIn)));
    }
    after(s, 3s, [] { play("panel_come.mp3"); });
    s.driverThumb->run(backOutTo(s, driverThumbUp, 3s));
    s.driver->run(backOutTo(s, driverHome, 3s));
    s.arm("touch_manage", 4.1s);
}

// A plate B on a target of the pair: the thumbnail comes back after the first, the screws come
// after the second.
struct Pair {
    std::array<engine::Sprite*, 2> targets;
    std::array<Vec2, 2> hintStarts;
    std::array<Vec2, 2> hintEnds;
    engine::Seconds hintAfter;
    Step waiting;
    Step next;
    Vec2 nextHintStart;
    Vec2 nextHintEnd;
    const std::array<engine::Sprite*, 4>* screws;
};

bool layPlateB(K& s, const Pair& pair) {
    bool laid = false;
    // Over both targets at once, the plate is laid on both.
    for (std::size_t i = 0; i < pair.targets.size(); ++i) {
        engine::Sprite& target = *pair.targets[i];
        if (target.isVisible() || !s.plateB->boundingBox().intersects(inScene(s, target))) continue;
        laid = true;
        s.nextHint(s.pt(pair.hintStarts[i].x, pair.hintStarts[i].y),
                   s.pt(pair.hintEnds[i].x, pair.hintEnds[i].y), pair.hintAfter);
        ++s.platesLaid;
        placePlate(s, *s.plateB, target);
        s.plateB->run(engine::sequence(engine::delay(0.5s), engine::place(s.pt(plateAway.x, plateAway.y))));
        if (s.platesLaid != pairOfPlates) {
            after(s, 1s, [] { play("panel_come.mp3"); });
            s.plateThumbB->run(engine::sequence(
                engine::delay(0.5s), engine::place(s.pt(plateAway.x, plateAway.y)), engine::delay(0.5s),
                engine::show(),
                engine::moveTo(0.5s, s.pt(plateHome.x, plateHome.y)).eased(engine::Ease::BackOut)));
        }
        s.run(setCodeAfter(1.5s, s.stepCode, code(pair.waiting)));
        s.arm("touch_manage", 1.7s);
        s.stepCode = steps::busy(pair.waiting);
        if (s.platesLaid == pairOfPlates) {
            s.nextHint(s.pt(pair.nextHintStart.x, pair.nextHintStart.y),
                       s.pt(pair.nextHintEnd.x, pair.nextHintEnd.y), 4s);
            s.touchLock = 1;
            s.disarm("touch_manage");
            s.platesLaid = 0;
            s.run(setCodeAfter(1.5s, s.stepCode, code(pair.next)));
            s.plateThumbB->stopAllActions();
            screwsFlyIn(s, *pair.screws);
        }
    }
    return laid;
}

// The driver set on any screw of a set drives all four by itself, then leaves for `next`.
bool driveSet(K& s, const std::array<engine::Sprite*, 4>& set, const ScrewSet& stations) {
    engine::Sprite* hit = nullptr;
    // One screw a move: two under the driver would start the driving twice over.
    for (engine::Sprite* screw : set) {
        if (screw->opacity() == 255 && screw->boundingBox().intersects(s.driver->boundingBox())) {
            hit = screw;
            break;
        }
    }
    if (!hit) return false;
    hit->setOpacity(screwDriven);
    engine::Sprite& d = *s.driver;
    d.run(engine::repeat(20, engine::animate({"Driver_use1KS.png", "Driver_use2KS.png"}, 0.25s)));
    auto& audio = engine::Director::get().audio();
    audio.resume(s.driverLoop);
    after(s, 5s, [&s, loop = s.driverLoop] { engine::Director::get().audio().stop(loop); });
    const float sink = 40 * s.units.fy;
    std::vector<engine::Action> visit;
    for (std::size_t i = 0; i < stations.stations.size(); ++i) {
        const Vec2 at = s.pt(stations.stations[i].x, stations.stations[i].y);
        visit.push_back(engine::place(at));
        if (i == 2) visit.push_back(engine::call([&d] { d.setLocalZOrder(4); }));
        visit.push_back(engine::moveTo(1.2s, {at.x, at.y - sink}));
    }
    visit.push_back(homeAndHide(s, driverHome));
    visit.push_back(engine::call([&s] { s.driverThumb->setVisible(true); }));
    d.run(engine::sequence(std::move(visit)));
    constexpr std::array<double, 4> turns{0.5, 1.7, 2.9, 4.1};
    for (std::size_t i = 0; i < set.size(); ++i) {
        set[i]->run(engine::sequence(
            engine::delay(engine::Seconds{turns[i]}),
            engine::animate({"Screw1KS.png", "Screw2KS.png", "Screw3KS.png", "Screw4KS.png"}, 0.15s)));
    }
    after(s, 5.8s, [] { play("tool_fly_back.mp3"); });
    s.driverThumb->run(engine::sequence(engine::delay(5.8s), backInTo(s, driverThumbAway)));
    after(s, 7s, [] { play("panel_come.mp3"); });
    s.arm("touch_manage", 7.6s);
    return true;
}

}  // namespace

bool KneeSurgery::setFirstOpener(Vec2 p) {
    openers[0]->setPosition(p);
    if (!holdsAny(*this, *openers[0], firstOpenerSpot)) return false;
    nextHint(pt(397, 24), pt(353, 563), 0.4s);
    openers[0]->setPosition(pt(405, 574));
    stepCode = code(Step::SecondOpener);
    arm("touch_manage", 0.5s);
    return true;
}

bool KneeSurgery::setSecondOpener(Vec2 p) {
    openers[1]->setPosition(p);
    if (!holdsAny(*this, *openers[1], secondOpenerSpot)) return false;
    hint.stop();
    hintStart = pt(387, 508);
    arm("Scallhandpointer", 0.4s);
    openers[1]->setPosition(pt(277, 619));
    stepCode = code(Step::OpenerTap);
    arm("touch_manage", 0.5s);
    return true;
}

bool KneeSurgery::tapOpener(Vec2 p) {
    // One opening a tap, whichever opener the finger is on.
    if (!openers[0]->boundingBox().contains(p) && !openers[1]->boundingBox().contains(p)) return false;
    play("button_touch.mp3");
    play("JOQ_Heart_Click.mp3");
    cutLine->setVisible(false);
    woundOpening->setVisible(true);
    woundOpening->run(
        engine::animate({"Fame_Animation_2.png", "Fame_Animation_3.png", "Fame_Animation_4.png"}, 0.2s));
    for (engine::Sprite* o : openers) o->stopAllActions();
    openers[0]->run(engine::moveTo(0.4s, pt(576, 533)));
    openers[1]->run(engine::moveTo(0.4s, pt(160, 591)));
    after(*this, 1s, [] { play("pop_up_open.mp3"); });
    woundLayer->run(engine::sequence(engine::delay(1s),
                                     engine::scaleTo(0.5s, units.scale()).eased(engine::Ease::BackIn)));
    scissorsThumb->stopAllActions();
    scissors->stopAllActions();
    after(*this, 2s, [] { play("panel_come.mp3"); });
    scissorsThumb->run(backOutTo(*this, scissorsThumbUp, 2s));
    scissors->run(backOutTo(*this, scissorsHome, 2s));
    arm("touch_manage", 2.6s);
    nextHint(pt(387, 26), pt(492, 513), 2.5s);
    toolPanel->setLocalZOrder(2);
    stepCode = code(Step::FlapScissors);
    touchLock = 1;
    return true;
}

bool KneeSurgery::openFlap(Vec2 p) {
    scissors->setPosition(p);
    if (!holdsAny(*this, *scissors, flapEdge)) return false;
    nextHint(pt(389, 38), pt(481, 483), 5.5s);
    scissors->setPosition(pt(534, 494));
    play("snd_Hit_Stone.mp3");
    scissors->run(snips(45, 50));
    flapClosed->run(hideAfter(3s));
    flapOpen->run(showAfter(3s));
    scissors->run(engine::sequence(engine::delay(3s), homeAndHide(*this, scissorsHome)));
    scissorsThumb->run(engine::sequence(engine::delay(3.5s), engine::show(), engine::delay(0.5s),
                                        backInTo(*this, scissorsThumbAway)));
    after(*this, 4s, [] { play("tool_fly_back.mp3"); });
    after(*this, 5s, [] { play("panel_come.mp3"); });
    sawThumb->run(backOutTo(*this, sawThumbUp, 5s));
    saw->run(backOutTo(*this, sawHome, 5s));
    arm("touch_manage", 5.6s);
    stepCode = code(Step::Saw);
    return true;
}

bool KneeSurgery::pickSaw(Vec2 p) {
    if (!sawThumb->boundingBox().contains(p)) return false;
    hint.stop();
    play("button_touch.mp3");
    // The saw runs from the pick-up on.
    machineLoop = engine::Director::get().audio().play("cutter_1.mp3", true);
    sawThumb->setVisible(false);
    sawBlade->setPicture("KVTJ_plate_Cutter.png");
    sawBlade->setVisible(true);
    saw->setPicture("KVTJ_iMachin_up.png");
    saw->setVisible(true);
    saw->setPosition(pt(379.2f, 134.3f));
    saw->setAnchor({0.5f, 0.5f});
    stepCode = code(Step::SawInHand);
    touchLock = 1;
    return true;
}

bool KneeSurgery::cutBone(Vec2 p) {
    saw->setPosition(p);
    tipProbe->setPosition(p + pt(sawTip.x, sawTip.y));
    bool cut = false;
    for (const BoneCut& c : sawCuts) {
        engine::Sprite& piece = *cutPieces[c.piece];
        if (piece.opacity() != 0 || !meetsPoint(*this, *tipProbe, c.at)) continue;
        cut = true;
        sawState = c.state;
        nextHint(pt(389, 38), pt(c.hintEnd.x, c.hintEnd.y), 4.5s);
        if (c.piece == 0) engine::Director::get().audio().play("cutter_1.mp3", true);
        ++boneCuts;
        sawSparks->run(engine::sequence(engine::show(), engine::delay(4s), engine::hide()));
        piece.run(engine::fadeTo(4s, 255));
        bonesUnderCuts[c.piece]->run(engine::fadeTo(4s, 0));
        saw->setPosition(pt(c.path[0].x, c.path[0].y));
        std::vector<engine::Action> way;
        for (std::size_t i = 1; i < c.path.size(); ++i)
            way.push_back(engine::moveTo(1s, pt(c.path[i].x, c.path[i].y)));
        way.push_back(stopSounds());
        way.push_back(backInTo(*this, sawHome));
        way.push_back(engine::hide());
        way.push_back(engine::call([this] { stepCode = code(Step::Saw); }));
        saw->run(engine::sequence(std::move(way)));
        sawThumb->run(showAfter(4.5s));
        arm("touch_manage", 4.6s);
        stepCode = code(Step::Sawing);
    }
    if (boneCuts == 2) {
        sawState = 10;
        nextHint(pt(383, 35), pt(471, 614), 6.5s);
        touchLock = 1;
        disarm("touch_manage");
        sawThumb->run(engine::sequence(engine::delay(5s), backInTo(*this, sawThumbAway)));
        after(*this, 5s, [this] {
            play("tool_fly_back.mp3");
            stepCode = code(Step::PlateA);
        });
        after(*this, 6s, [] { play("panel_come.mp3"); });
        plateThumbA->run(backOutTo(*this, plateHome, 6s));
        plateA->run(backOutTo(*this, plateHome, 6s));
        arm("touch_manage", 6.7s);
        boneCuts = 3;
    }
    return cut;
}

bool KneeSurgery::layPlateA(Vec2 p) {
    plateA->setPosition(p);
    if (!plateA->boundingBox().intersects(inScene(*this, *targetA1))) return false;
    nextHint(pt(376, 34), pt(442, 640), 1.6s);
    placePlate(*this, *plateA, *targetA1);
    after(*this, 1s, [] { play("panel_come.mp3"); });
    plateThumbB->run(backOutTo(*this, plateHome, 1s));
    plateB->run(backOutTo(*this, plateHome, 1s));
    arm("touch_manage", 1.7s);
    stepCode = code(Step::FirstPairB);
    return true;
}

bool KneeSurgery::layFirstPair(Vec2 p) {
    plateB->setPosition(p);
    return layPlateB(*this, {.targets = {targetsB[0], targetsB[1]},
                             .hintStarts = {{{397, 24}, {376, 34}}},
                             .hintEnds = {{{536, 626}, {442, 640}}},
                             .hintAfter = 1.6s,
                             .waiting = Step::FirstPairB,
                             .next = Step::FirstDriver,
                             .nextHintStart = {361, 29},
                             .nextHintEnd = {436, 697},
                             .screws = &screwsFirst});
}

bool KneeSurgery::driveFirstSet(Vec2 p) {
    driver->setPosition(p);
    if (!driveSet(*this, screwsFirst, firstStations)) return false;
    plateThumbC->run(backOutTo(*this, plateHome, 7s));
    plateC->run(backOutTo(*this, plateHome, 7s));
    nextHint(pt(401, 33), pt(430, 436), 7.5s);
    stepCode = code(Step::PlateC);
    return true;
}

bool KneeSurgery::layPlateC(Vec2 p) {
    plateC->setPosition(p);
    if (!plateC->boundingBox().intersects(inScene(*this, *targetC1))) return false;
    nextHint(pt(378, 26), pt(447, 418), 1.5s);
    placePlate(*this, *plateC, *targetC1);
    after(*this, 1s, [] { play("panel_come.mp3"); });
    plateThumbB->setLocalZOrder(10);
    plateThumbB->run(
        engine::sequence(engine::delay(1s), engine::show(),
                         engine::moveTo(0.5s, pt(plateHome.x, plateHome.y)).eased(engine::Ease::BackOut)));
    plateB->run(backOutTo(*this, plateHome, 1s));
    arm("touch_manage", 1.7s);
    stepCode = code(Step::SecondPairB);
    return true;
}

bool KneeSurgery::laySecondPair(Vec2 p) {
    plateB->setPosition(p);
    return layPlateB(*this, {.targets = {targetsB[2], targetsB[3]},
                             .hintStarts = {{{378, 26}, {378, 26}}},
                             .hintEnds = {{{447, 418}, {343, 407}}},
                             .hintAfter = 1.5s,
                             .waiting = Step::SecondPairB,
                             .next = Step::SecondDriver,
                             .nextHintStart = {409, 41},
                             .nextHintEnd = {364, 459},
                             .screws = &screwsSecond});
}

bool KneeSurgery::driveSecondSet(Vec2 p) {
    driver->setPosition(p);
    if (!driveSet(*this, screwsSecond, secondStations)) return false;
    for (engine::Sprite* n : {scissorsThumb, scissors}) {
        n->run(engine::sequence(engine::delay(7s), engine::call([n] { n->setLocalZOrder(5); })));
    }
    scissorsThumb->run(backOutTo(*this, scissorsThumbUp, 7s));
    scissors->run(backOutTo(*this, scissorsHome, 7s));
    nextHint(pt(367, 24), pt(249, 558), 7.5s);
    stepCode = code(Step::FlapClosing);
    return true;
}

bool KneeSurgery::closeFlap(Vec2 p) {
    scissors->setPosition(p);
    if (!meetsPoint(*this, *scissors, flapCloseSpot)) return false;
    play("snd_Hit_Stone.mp3");
    scissors->setPosition(pt(151, 631));
    scissors->run(snips(-5, -10));
    flapClosed->run(engine::sequence(engine::delay(3s), engine::show(),
                                     engine::call([this] { flapClosed->setGlobalZOrder(1); })));
    flapOpen->run(hideAfter(3s));
    particlePoint = placeInScene(*this, *flapClosed);
    arm("Particle_Method", 3s);
    scissors->run(engine::sequence(engine::delay(3s), homeAndHide(*this, scissorsHome)));
    scissorsThumb->run(engine::sequence(engine::delay(3.5s), engine::show(), engine::delay(0.5s),
                                        backInTo(*this, scissorsThumbAway)));
    after(*this, 4s, [] { play("tool_fly_back.mp3"); });
    after(*this, 5s, [] { play("panel_come.mp3"); });
    hint.stop();
    hintStart = pt(647, 637);
    arm("Scallhandpointer", 5.5s);
    arm("touch_manage", 5.6s);
    stepCode = code(Step::Retractor);
    return true;
}

knee::Rows knee::openersToFlap(KneeSurgery& s) {
    Rows r;
    // The opener thumbnail stays on the panel under each opener.
    for (const auto& [waiting, opener] :
         {std::pair{Step::FirstOpener, s.openers[0]}, std::pair{Step::SecondOpener, s.openers[1]}}) {
        r.pickUps.push_back({.waiting = code(waiting),
                             .inHand = inHand(waiting),
                             .tool = {.touched = s.openerThumb,
                                      .thumb = s.openerThumb,
                                      .thumbStays = true,
                                      .shown = {opener},
                                      .frames = {opener}}});
    }
    drag(r, Step::FirstOpener, &K::setFirstOpener, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::FirstOpener,
           .frames = {s.openers[0]},
           .home = openersHome,
           .hidesAtHome = true,
           .also = [](K& k) { k.released(k.pt(397, 24), k.pt(365, 521)); }});
    drag(r, Step::SecondOpener, &K::setSecondOpener, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::SecondOpener,
           .frames = {s.openers[1]},
           .home = openersHome,
           .hidesAtHome = true,
           .also = [](K& k) { k.released(k.pt(397, 24), k.pt(353, 563)); }});
    tap(r, Step::OpenerTap, &K::tapOpener);
    thumbTool(r, Step::FlapScissors, s.scissorsThumb, s.scissors);
    drag(r, Step::FlapScissors, &K::openFlap, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::FlapScissors,
           .frames = {s.scissors},
           .home = scissorsHome,
           .hidesAtHome = true,
           .thumb = s.scissorsThumb,
           .also = [](K& k) { k.released(k.pt(387, 26), k.pt(492, 513)); }});
    tap(r, Step::Saw, &K::pickSaw);
    drag(r, Step::Saw, &K::cutBone, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::Saw,
           .frames = {s.saw},
           .home = sawHome,
           .hidesAtHome = true,
           .thumb = s.sawThumb,
           .loop = &K::machineLoop,
           .also = [](K& k) {
               k.released(k.pt(389, 38), k.sawState == 0 ? k.pt(502, 582) : k.pt(481, 483));
               k.sawSparks->stopAllActions();
               k.sawSparks->setVisible(false);
           }});
    thumbTool(r, Step::PlateA, s.plateThumbA, s.plateA);
    drag(r, Step::PlateA, &K::layPlateA, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::PlateA,
           .frames = {s.plateA},
           .home = plateHome,
           .hidesAtHome = true,
           .thumb = s.plateThumbA,
           .also = [](K& k) { k.released(k.pt(383, 35), k.pt(471, 614)); }});
    for (Step pair : {Step::FirstPairB, Step::SecondPairB}) {
        thumbTool(r, pair, s.plateThumbB, s.plateB);
        drag(r, pair, pair == Step::FirstPairB ? &K::layFirstPair : &K::laySecondPair,
             steps::Walk::StopAtStep);
    }
    letGo(r, s,
          {.waiting = Step::FirstPairB,
           .frames = {s.plateB},
           .home = plateHome,
           .hidesAtHome = true,
           .thumb = s.plateThumbB,
           .also = [](K& k) { k.released(k.pt(376, 34), k.pt(442, 640)); }});
    letGo(r, s,
          {.waiting = Step::SecondPairB,
           .frames = {s.plateB},
           .home = plateHome,
           .hidesAtHome = true,
           .thumb = s.plateThumbB,
           .also = [](K& k) { k.released(k.pt(378, 26), k.pt(447, 418)); }});
    for (Step set : {Step::FirstDriver, Step::SecondDriver}) {
        r.pickUps.push_back({.waiting = code(set),
                             .inHand = inHand(set),
                             .tool = {.touched = s.driverThumb,
                                      .thumb = s.driverThumb,
                                      .shown = {s.driver},
                                      .frames = {s.driver},
                                      .loop = &K::driverLoop,
                                      .loopFile = "Remok_Screw_Fitting.mp3"}});
        drag(r, set, set == Step::FirstDriver ? &K::driveFirstSet : &K::driveSecondSet,
             steps::Walk::StopAtStep);
    }
    // A driver let go early stops its loop, and its hint comes back.
    letGo(r, s,
          {.waiting = Step::FirstDriver,
           .frames = {s.driver},
           .home = driverHome,
           .hidesAtHome = true,
           .thumb = s.driverThumb,
           .loop = &K::driverLoop,
           .also = [](K& k) { k.released(k.pt(361, 29), k.pt(436, 697)); }});
    letGo(r, s,
          {.waiting = Step::SecondDriver,
           .frames = {s.driver},
           .home = driverHome,
           .hidesAtHome = true,
           .thumb = s.driverThumb,
           .loop = &K::driverLoop,
           .also = [](K& k) { k.released(k.pt(409, 41), k.pt(364, 459)); }});
    thumbTool(r, Step::PlateC, s.plateThumbC, s.plateC);
    drag(r, Step::PlateC, &K::layPlateC, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::PlateC,
           .frames = {s.plateC},
           .home = plateHome,
           .hidesAtHome = true,
           .thumb = s.plateThumbC,
           .also = [](K& k) { k.released(k.pt(401, 33), k.pt(430, 436)); }});
    r.pickUps.push_back({.waiting = code(Step::FlapClosing),
                         .inHand = inHand(Step::FlapClosing),
                         .tool = {.touched = s.scissorsThumb,
                                  .thumb = s.scissorsThumb,
                                  .shown = {s.scissors},
                                  .frames = {s.scissors}},
                         .then = [](K& k) {
                             k.scissors->setFlippedX(false);
                             k.scissors->setRotation(-10);
                         }});
    drag(r, Step::FlapClosing, &K::closeFlap, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::FlapClosing,
           .frames = {s.scissors},
           .home = scissorsHome,
           .hidesAtHome = true,
           .thumb = s.scissorsThumb,
           .also = [](K& k) { k.released(k.pt(367, 24), k.pt(249, 558)); }});
    return r;
}

}  // namespace game
