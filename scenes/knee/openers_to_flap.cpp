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

// Plays the stretch from the first opener to the closing of the flap, as handlers that the rows at
// the end tie to step codes. A drag handler moves its tool to the finger and returns false until
// the tool meets its target; then it starts the animations, brings the next tool, moves `step` on
// and arms `touch_manage` to open the lock once the new tool is there. The waits are counted from
// the moment of the hit and depend on one another, so changing one length means checking the
// others in the same handler. `cut_count` and `plates_placed` carry progress between touches, and
// `bone_popup`'s scale links the close-up's nodes to the tools outside it.
constexpr Vec2 openersHome{359, 66};
constexpr Vec2 openerTapHint{387, 508};
// Two points in design units; `holdsAny` is given both, so the opener can be laid at either.
constexpr std::array<Vec2, 2> firstOpenerSpot{{{329, 560}, {343, 604}}};
constexpr std::array<Vec2, 2> secondOpenerSpot{{{362, 649}, {348, 602}}};
constexpr Vec2 scissorsThumbUp{384, 63};
constexpr Vec2 scissorsHome{417, 77};
// The resting height less 1000: 63 - 1000 = -937. The saw's and the plates' away points follow the
// same sum, which puts them below the screen.
constexpr Vec2 scissorsThumbAway{384, -937};
constexpr std::array<Vec2, 2> flapEdge{{{464, 544}, {429, 518}}};
constexpr Vec2 sawThumbUp{370, 81};
constexpr Vec2 sawThumbAway{370, -919};
constexpr Vec2 sawHome{376, 127};
// From the finger to the saw's working point. On a window at design size, a finger at (485, 631)
// puts the probe at (455, 541), exactly the point of the first cut.
constexpr Vec2 sawTip{-30, -90};
constexpr Vec2 plateHome{370, 70};
constexpr Vec2 plateAway{370, -930};
constexpr Vec2 driverThumbUp{370, 70};
constexpr Vec2 driverThumbAway{374, -938};
constexpr Vec2 driverHome{372, 135};
constexpr Vec2 flapCloseSpot{257, 607};
constexpr int pairOfPlates = 2;
constexpr float pointBox = 3;
// The screws have to be parked this many design units above their places, since `screwsFlyIn`
// brings them down by the same distance.
constexpr float screwsWaitAbove = 1000;
// One below full opacity: no visible change, but `driveSet` looks for exactly 255 and so passes
// over a screw marked this way.
constexpr int screwDriven = 254;

// A cut of the bone saw: where it meets the bone, which piece it frees, its hint and its path.
struct BoneCut {
    Vec2 at;
    // Index into both `cutPieces` and `bonesUnderCuts`, so the two arrays have to keep the same
    // order.
    std::size_t piece;
    // Copied to `cut_state`, by which the saw's release row chooses its hint: 0 gives (502, 582),
    // any other value (481, 483).
    int state;
    // End of the hint shown after this cut. It has to agree with the point the release row picks
    // for `state`, or letting go of the saw would send the hand elsewhere.
    Vec2 hintEnd;
    // The saw is put on the first point and takes one second to reach each of the other four. The
    // resulting 4 s are also the length of the fades and of the dust.
    std::array<Vec2, 5> path;
};
// The cuts can be made in either order, because `cutBone` tests both entries on each move.
constexpr std::array<BoneCut, 2> sawCuts{{
    {{455, 541}, 0, 0, {502, 582}, {{{525, 551}, {456, 597}, {525, 551}, {456, 597}, {525, 551}}}},
    {{483, 631}, 1, 1, {481, 483}, {{{538, 795}, {457, 754}, {538, 795}, {457, 754}, {538, 795}}}},
}};

// The driver's four stations over a set of screws; the third is drawn over the plate.
struct ScrewSet {
    // Design points where the driver starts on each screw; it sinks 40 from there.
    std::array<Vec2, 4> stations;
};
constexpr ScrewSet firstStations{{{{390, 887}, {461, 894}, {389, 855}, {466, 855}}}};
constexpr ScrewSet secondStations{{{{311, 661}, {371, 645}, {288, 633}, {368, 611}}}};

// A node of the close-up's box in the scene's space: the close-up opens at the scene's origin.
engine::Rect inScene(const K& s, const engine::Node& n) {
    const engine::Rect b = n.boundingBox();
    // One factor serves both axes, so the close-up has to be scaled evenly. At a scale of 0.5, a
    // box at (200, 100) of 40 by 20 becomes one at (100, 50) of 20 by 10.
    const float k = s.bone_popup->scaleX();
    return {{b.origin.x * k, b.origin.y * k}, {b.size.width * k, b.size.height * k}};
}

// The same conversion for a position: at a scale of 0.5, (300, 200) becomes (150, 100). Tools move
// in the scene's space, so a raw position from the close-up would send them to the wrong place.
engine::Vec2 placeInScene(const K& s, const engine::Node& n) { return n.position() * s.bone_popup->scaleX(); }

// The point becomes the lower left corner of a small box, so (455, 541) on a design-size window
// reaches to (458, 544). `n` has to lie in the scene's own space, as nothing is converted by the
// close-up's scale here.
bool meetsPoint(const K& s, const engine::Node& n, Vec2 corner) {
    const Vec2 at = s.pt(corner.x, corner.y);
    return n.boundingBox().intersects({at, {pointBox, pointBox}});
}

// The plate in hand goes onto its target, which shows as it lands, with a sparkle.
void placePlate(K& s, engine::Sprite& plate, engine::Sprite& target) {
    // Worked out now, while the sparkle comes half a second later, just as the plate lands.
    s.particlePoint = placeInScene(s, target);
    s.arm("Particle_Method", 0.5s);
    // The plate hides at 0.5 s, the moment the target shows, so the two appear to be one plate.
    // The target stays invisible until then.
    plate.run(engine::sequence(engine::moveTo(0.5s, placeInScene(s, target)), engine::hide()));
    target.run(showAfter(0.5s));
}

// The snips of the scissors: three times to `open` and back to `shut`.
engine::Action snips(float open, float shut) {
    // Each round takes 1 s, so the whole lasts 3 s. The flap's change of pictures and the delay in
    // `scissorsLeave` count on that length.
    return engine::repeat(3, engine::sequence(engine::rotateTo(0.5s, open), engine::rotateTo(0.5s, shut)));
}

// The scissors done with the flap go home after their snips; their thumbnail shows a moment and
// leaves the panel.
void scissorsLeave(K& s) {
    // Runs beside the snips the caller has started; the 3 s let them finish before the scissors
    // move off.
    s.scissor->run(engine::sequence(engine::delay(3s), homeAndHide(s, scissorsHome)));
    s.scissor_thumb->run(thumbLeaves(s, 3.5s, scissorsThumbAway));
    after(s, 4s, [] { play("tool_fly_back.mp3"); });
}

// The screws of a set fly down onto their places, half a second apart, and the driver comes.
void screwsFlyIn(K& s, const std::array<engine::Sprite*, 4>& set) {
    // The screws set off at 2, 2.5, 3 and 3.5 s, so the last one lands at 4 s, just before the
    // lock opens at 4.1 s.
    for (std::size_t i = 0; i < set.size(); ++i) {
        engine::Sprite& screw = *set[i];
        // The parked position is read at the call, so this may run once for a set: a second run
        // would take the screws another 1000 down.
        const Vec2 at = screw.position();
        screw.run(engine::sequence(
            engine::delay(2s + 0.5s * static_cast<double>(i)), engine::call([] { play("woosh.mp3"); }),
            engine::moveTo(0.5s, {at.x, at.y - screwsWaitAbove * s.units.fy}).eased(engine::Ease::BackIn)));
    }
    toolComes(s, *s.driver_thumb, driverThumbUp, *s.driver, driverHome, 3s);
    s.arm("touch_manage", 4.1s);
}

// A plate B on a target of the pair: the thumbnail comes back after the first, the screws come
// after the second.
struct Pair {
    std::array<engine::Sprite*, 2> targets;
    // Indexed by the target just filled, like `hintEnds`, so the hint can depend on which one is
    // still free.
    std::array<Vec2, 2> hintStarts;
    std::array<Vec2, 2> hintEnds;
    engine::Seconds hintAfter;
    // The code the step returns to after the first plate; `next` takes its place after the second.
    Step waiting;
    Step next;
    Vec2 nextHintStart;
    Vec2 nextHintEnd;
    // Points at the scene's own array and owns nothing.
    const std::array<engine::Sprite*, 4>* screws;
};

bool layPlateB(K& s, const Pair& pair) {
    bool laid = false;
    // Over both targets at once, the plate is laid on both.
    for (std::size_t i = 0; i < pair.targets.size(); ++i) {
        engine::Sprite& target = *pair.targets[i];
        // A visible target already has its plate. Skipping it keeps one plate from being counted
        // twice and leaves the free target for the second.
        if (target.isVisible() || !s.plate3->boundingBox().intersects(inScene(s, target))) continue;
        laid = true;
        s.nextHint(s.pt(pair.hintStarts[i].x, pair.hintStarts[i].y),
                   s.pt(pair.hintEnds[i].x, pair.hintEnds[i].y), pair.hintAfter);
        ++s.plates_placed;
        placePlate(s, *s.plate3, target);
        s.plate3->run(engine::sequence(engine::delay(0.5s), engine::place(s.pt(plateAway.x, plateAway.y))));
        // After the first plate, the thumbnail is put below the screen and rises again, ready for
        // another pick-up. After the second it is no longer needed.
        if (s.plates_placed != pairOfPlates) {
            after(s, 1s, [] { play("panel_come.mp3"); });
            s.plate3_thumb->run(engine::sequence(
                engine::delay(0.5s), engine::place(s.pt(plateAway.x, plateAway.y)), engine::delay(0.5s),
                engine::show(),
                engine::moveTo(0.5s, s.pt(plateHome.x, plateHome.y)).eased(engine::Ease::BackOut)));
        }
        // The step is busy until this fires, so no drag can lay another plate while this one is
        // still flying to its target.
        s.run(setCodeAfter(1.5s, s.step, code(pair.waiting)));
        s.arm("touch_manage", 1.7s);
        s.step = steps::busy(pair.waiting);
        if (s.plates_placed == pairOfPlates) {
            s.nextHint(s.pt(pair.nextHintStart.x, pair.nextHintStart.y),
                       s.pt(pair.nextHintEnd.x, pair.nextHintEnd.y), 4s);
            // The lines above have armed the lock to open at 1.7 s, too early for the falling
            // screws. That timer is dropped here, and `screwsFlyIn` arms it afresh for 4.1 s;
            // dropping it after that call would leave the lock closed.
            s.touch_lock = 1;
            s.disarm("touch_manage");
            // Back to zero so that the second pair is counted from the start.
            s.plates_placed = 0;
            // Due at the same 1.5 s as the return to `waiting` started above. It is started later
            // because `next` has to be the value that remains.
            s.run(setCodeAfter(1.5s, s.step, code(pair.next)));
            // When both targets are filled in one move, the first pass has already started the
            // thumbnail's return; this cancels it.
            s.plate3_thumb->stopAllActions();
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
    audio.resume(s.screw_loop_id);
    // The loop's id is copied into the callback, so a newer loop stored in `screw_loop_id`
    // meanwhile is not the one stopped.
    after(s, 5s, [&s, loop = s.screw_loop_id] { engine::Director::get().audio().stop(loop); });
    const float sink = 40 * s.units.fy;
    std::vector<engine::Action> visit;
    for (std::size_t i = 0; i < stations.stations.size(); ++i) {
        const Vec2 at = s.pt(stations.stations[i].x, stations.stations[i].y);
        // The driver jumps to a station and sinks for 1.2 s, so the stations begin at 0, 1.2, 2.4
        // and 3.6 s and the round ends at 4.8 s.
        visit.push_back(engine::place(at));
        // Raised just before the third screw, because from there on the driver has to be drawn
        // over the plate.
        if (i == 2) visit.push_back(engine::call([&d] { d.setLocalZOrder(4); }));
        visit.push_back(engine::moveTo(1.2s, {at.x, at.y - sink}));
    }
    visit.push_back(homeAndHide(s, driverHome));
    visit.push_back(engine::call([&s] { s.driver_thumb->setVisible(true); }));
    d.run(engine::sequence(std::move(visit)));
    // Half a second after the driver reaches each station: 1.2 + 0.5 = 1.7 for the second screw,
    // 2.4 + 0.5 = 2.9 for the third. A new sinking time has to be carried over to these numbers.
    constexpr std::array<double, 4> turns{0.5, 1.7, 2.9, 4.1};
    for (std::size_t i = 0; i < set.size(); ++i) {
        set[i]->run(engine::sequence(
            engine::delay(engine::Seconds{turns[i]}),
            engine::animate({"Screw1KS.png", "Screw2KS.png", "Screw3KS.png", "Screw4KS.png"}, 0.15s)));
    }
    after(s, 5.8s, [] { play("tool_fly_back.mp3"); });
    s.driver_thumb->run(engine::sequence(engine::delay(5.8s), backInTo(s, driverThumbAway)));
    // Goes with the next tools, which both callers bring in after 7 s; the lock opens at 7.6 s,
    // when they can be taken.
    after(s, 7s, [] { play("panel_come.mp3"); });
    s.arm("touch_manage", 7.6s);
    return true;
}

}  // namespace

// Lays the opener as soon as it reaches its spot, without waiting for the finger to lift. Until
// then it returns false and the opener simply follows.
bool KneeSurgery::setFirstOpener(Vec2 p) {
    opener_a->setPosition(p);
    if (!holdsAny(*this, *opener_a, firstOpenerSpot)) return false;
    // The same two points stand in the release row of the step that follows, so a hint moved here
    // has to be moved there as well. The other hints of this stretch are paired in the same way.
    nextHint(pt(397, 24), pt(353, 563), 0.4s);
    opener_a->setPosition(pt(405, 574));
    // With the code past its in-hand value, the opener no longer follows the finger and stays
    // where it was put.
    step = code(Step::SecondOpener);
    arm("touch_manage", 0.5s);
    return true;
}

bool KneeSurgery::setSecondOpener(Vec2 p) {
    opener_b->setPosition(p);
    if (!holdsAny(*this, *opener_b, secondOpenerSpot)) return false;
    // Uses the hint row from `openerRows`, since this step wants a tap hint and `nextHint` can
    // show only a drag.
    hintAt(code(Step::OpenerTap), 0.4s);
    opener_b->setPosition(pt(277, 619));
    step = code(Step::OpenerTap);
    arm("touch_manage", 0.5s);
    return true;
}

bool KneeSurgery::tapOpener(Vec2 p) {
    // One opening a tap, whichever opener the finger is on.
    if (!opener_a->boundingBox().contains(p) && !opener_b->boundingBox().contains(p)) return false;
    play("button_touch.mp3");
    play("JOQ_Heart_Click.mp3");
    cut_line->setVisible(false);
    woundOpening->setVisible(true);
    woundOpening->run(
        engine::animate({"Fame_Animation_2.png", "Fame_Animation_3.png", "Fame_Animation_4.png"}, 0.2s));
    // Ends whatever still moves the openers, so that nothing competes with the moves below.
    for (engine::Sprite* o : {opener_a, opener_b}) o->stopAllActions();
    opener_a->run(engine::moveTo(0.4s, pt(576, 533)));
    opener_b->run(engine::moveTo(0.4s, pt(160, 591)));
    after(*this, 1s, [] { play("pop_up_open.mp3"); });
    // The close-up grows from 1 s to 1.5 s. Its scale then enters `inScene` and `placeInScene`, so
    // the tools that use them come later.
    bone_popup->run(engine::sequence(engine::delay(1s),
                                     engine::scaleTo(0.5s, units.scale()).eased(engine::Ease::BackIn)));
    scissor_thumb->stopAllActions();
    scissor->stopAllActions();
    toolComes(*this, *scissor_thumb, scissorsThumbUp, *scissor, scissorsHome, 2s);
    arm("touch_manage", 2.6s);
    nextHint(pt(387, 26), pt(492, 513), 2.5s);
    toolPanel->setLocalZOrder(2);
    step = code(Step::FlapScissors);
    // Closed here until `touch_manage` fires at 2.6 s, after the close-up has opened and the
    // scissors have begun to come at 2 s.
    touch_lock = 1;
    return true;
}

bool KneeSurgery::openFlap(Vec2 p) {
    scissor->setPosition(p);
    if (!holdsAny(*this, *scissor, flapEdge)) return false;
    nextHint(pt(389, 38), pt(481, 483), 5.5s);
    scissor->setPosition(pt(534, 494));
    play("snd_Hit_Stone.mp3");
    scissor->run(snips(45, 50));
    // Both pictures change at 3 s, as the third snip ends; `closeFlap` swaps them back.
    bone_top_2->run(hideAfter(3s));
    bone_top_1->run(showAfter(3s));
    scissorsLeave(*this);
    toolComes(*this, *cut_machine_thumb, sawThumbUp, *cut_machine, sawHome, 5s);
    arm("touch_manage", 5.6s);
    step = code(Step::Saw);
    return true;
}

// The saw is picked up by a tap handler rather than a pick-up row, so the loop, the pictures and
// the in-hand code are set here. The loop's id goes into `stapler_loop_id`, which the saw's
// release row names as the loop to stop.
bool KneeSurgery::pickSaw(Vec2 p) {
    if (!takenWhereItLies(*this, *cut_machine_thumb, p)) return false;
    // The saw runs from the pick-up on.
    stapler_loop_id = engine::Director::get().audio().play("cutter_1.mp3", true);
    cut_machine_thumb->setVisible(false);
    sawBlade->setPicture("KVTJ_plate_Cutter.png");
    sawBlade->setVisible(true);
    cut_machine->setPicture("KVTJ_iMachin_up.png");
    cut_machine->setVisible(true);
    cut_machine->setPosition(pt(379.2f, 134.3f));
    cut_machine->setAnchor({0.5f, 0.5f});
    return nowInHand(*this, Step::SawInHand);
}

bool KneeSurgery::cutBone(Vec2 p) {
    cut_machine->setPosition(p);
    // The probe, not the saw's own box, is tested against the cuts, so only the working point
    // counts.
    tipProbe->setPosition(p + pt(sawTip.x, sawTip.y));
    bool cut = false;
    for (const BoneCut& c : sawCuts) {
        engine::Sprite& piece = *cutPieces[c.piece];
        // An opacity of 0 means the piece is still uncut. The fade below raises it, which rules
        // the same cut out afterwards.
        if (piece.opacity() != 0 || !meetsPoint(*this, *tipProbe, c.at)) continue;
        cut = true;
        cut_state = c.state;
        nextHint(pt(389, 38), pt(c.hintEnd.x, c.hintEnd.y), 4.5s);
        if (c.piece == 0) engine::Director::get().audio().play("cutter_1.mp3", true);
        ++cut_count;
        cut_dust->run(engine::sequence(engine::show(), engine::delay(4s), engine::hide()));
        piece.run(engine::fadeTo(4s, 255));
        bonesUnderCuts[c.piece]->run(engine::fadeTo(4s, 0));
        cut_machine->setPosition(pt(c.path[0].x, c.path[0].y));
        std::vector<engine::Action> way;
        for (std::size_t i = 1; i < c.path.size(); ++i)
            way.push_back(engine::moveTo(1s, pt(c.path[i].x, c.path[i].y)));
        way.push_back(stopSounds());
        way.push_back(backInTo(*this, sawHome));
        way.push_back(engine::hide());
        // The saw can be taken again only after it has flown home; until then the step stays at
        // `Sawing`.
        way.push_back(engine::call([this] { step = code(Step::Saw); }));
        cut_machine->run(engine::sequence(std::move(way)));
        cut_machine_thumb->run(showAfter(4.5s));
        arm("touch_manage", 4.6s);
        step = code(Step::Sawing);
    }
    // On the second cut, this replaces the hint due at 4.5 s and the lock due at 4.6 s by ones at
    // 6.5 s and 6.7 s, leaving time for the saw to go and the plate to arrive.
    if (cut_count == 2) {
        cut_state = 10;
        nextHint(pt(383, 35), pt(471, 614), 6.5s);
        touch_lock = 1;
        disarm("touch_manage");
        cut_machine_thumb->run(engine::sequence(engine::delay(5s), backInTo(*this, sawThumbAway)));
        // The code changes late on purpose: the saw's own sequence writes `Step::Saw` when it gets
        // home, after its 4 s of cutting, and would overwrite a value set at once.
        after(*this, 5s, [this] {
            play("tool_fly_back.mp3");
            step = code(Step::PlateA);
        });
        toolComes(*this, *plate2_thumb, plateHome, *plate2, plateHome, 6s);
        arm("touch_manage", 6.7s);
        // Moves the count past 2 so that this block cannot run a second time.
        cut_count = 3;
    }
    return cut;
}

bool KneeSurgery::layPlateA(Vec2 p) {
    plate2->setPosition(p);
    // The plate lies in the scene and its target in the close-up, so the target's box is converted
    // before the two are compared.
    if (!plate2->boundingBox().intersects(inScene(*this, *plate2_zone))) return false;
    nextHint(pt(376, 34), pt(442, 640), 1.6s);
    placePlate(*this, *plate2, *plate2_zone);
    toolComes(*this, *plate3_thumb, plateHome, *plate3, plateHome, 1s);
    arm("touch_manage", 1.7s);
    step = code(Step::FirstPairB);
    return true;
}

bool KneeSurgery::layFirstPair(Vec2 p) {
    plate3->setPosition(p);
    return layPlateB(*this, {.targets = {plate3_zones_1[0], plate3_zones_1[1]},
                             .hintStarts = {{{397, 24}, {376, 34}}},
                             .hintEnds = {{{536, 626}, {442, 640}}},
                             .hintAfter = 1.6s,
                             .waiting = Step::FirstPairB,
                             .next = Step::FirstDriver,
                             .nextHintStart = {361, 29},
                             .nextHintEnd = {436, 697},
                             .screws = &screws_1});
}

bool KneeSurgery::driveFirstSet(Vec2 p) {
    driver->setPosition(p);
    if (!driveSet(*this, screws_1, firstStations)) return false;
    // Both start at 7 s, together with the panel sound that `driveSet` plays. The hint at 7.5 s
    // and the lock at 7.6 s follow their arrival.
    plate1_thumb->run(backOutTo(*this, plateHome, 7s));
    plate1->run(backOutTo(*this, plateHome, 7s));
    nextHint(pt(401, 33), pt(430, 436), 7.5s);
    step = code(Step::PlateC);
    return true;
}

bool KneeSurgery::layPlateC(Vec2 p) {
    plate1->setPosition(p);
    if (!plate1->boundingBox().intersects(inScene(*this, *plate1_zone))) return false;
    nextHint(pt(378, 26), pt(447, 418), 1.5s);
    placePlate(*this, *plate1, *plate1_zone);
    // The sound, the thumbnail and the plate share the 1 s delay, which leaves plate C time to
    // land at 0.5 s.
    after(*this, 1s, [] { play("panel_come.mp3"); });
    plate3_thumb->setLocalZOrder(10);
    plate3_thumb->run(
        engine::sequence(engine::delay(1s), engine::show(),
                         engine::moveTo(0.5s, pt(plateHome.x, plateHome.y)).eased(engine::Ease::BackOut)));
    plate3->run(backOutTo(*this, plateHome, 1s));
    arm("touch_manage", 1.7s);
    step = code(Step::SecondPairB);
    return true;
}

bool KneeSurgery::laySecondPair(Vec2 p) {
    plate3->setPosition(p);
    return layPlateB(*this, {.targets = {plate3_zones_2[0], plate3_zones_2[1]},
                             .hintStarts = {{{378, 26}, {378, 26}}},
                             .hintEnds = {{{447, 418}, {343, 407}}},
                             .hintAfter = 1.5s,
                             .waiting = Step::SecondPairB,
                             .next = Step::SecondDriver,
                             .nextHintStart = {409, 41},
                             .nextHintEnd = {364, 459},
                             .screws = &screws_2});
}

bool KneeSurgery::driveSecondSet(Vec2 p) {
    driver->setPosition(p);
    if (!driveSet(*this, screws_2, secondStations)) return false;
    for (engine::Sprite* n : {scissor_thumb, scissor}) {
        // The pointer is captured by value, as the loop variable is gone when this runs at 7 s.
        // The order changes just as the scissors start to come back.
        n->run(engine::sequence(engine::delay(7s), engine::call([n] { n->setLocalZOrder(5); })));
    }
    scissor_thumb->run(backOutTo(*this, scissorsThumbUp, 7s));
    scissor->run(backOutTo(*this, scissorsHome, 7s));
    nextHint(pt(367, 24), pt(249, 558), 7.5s);
    step = code(Step::FlapClosing);
    return true;
}

bool KneeSurgery::closeFlap(Vec2 p) {
    scissor->setPosition(p);
    if (!meetsPoint(*this, *scissor, flapCloseSpot)) return false;
    play("snd_Hit_Stone.mp3");
    scissor->setPosition(pt(151, 631));
    scissor->run(snips(-5, -10));
    // The reverse of `openFlap`, again at 3 s when the snips end. The global order is set only
    // once the flap is shown.
    bone_top_2->run(engine::sequence(engine::delay(3s), engine::show(),
                                     engine::call([this] { bone_top_2->setGlobalZOrder(1); })));
    bone_top_1->run(hideAfter(3s));
    particlePoint = placeInScene(*this, *bone_top_2);
    // Timed with the flap's return, so the sparkle appears over the closed flap.
    arm("Particle_Method", 3s);
    scissorsLeave(*this);
    after(*this, 5s, [] { play("panel_come.mp3"); });
    hintAt(code(Step::Retractor), 5.5s);
    arm("touch_manage", 5.6s);
    step = code(Step::Retractor);
    return true;
}

// --- the rows ------------------------------------------------------------------------------------

namespace {

/// The two openers laid in the cut and the tap that opens them.
void openerRows(Rows& r, KneeSurgery& s) {
    r.hints.push_back(
        {.waiting = code(Step::OpenerTap), .start = openerTapHint, .kind = steps::HintKind::Tap});
    // The opener thumbnail stays on the panel under each opener.
    for (const auto& [waiting, opener] :
         {std::pair{Step::FirstOpener, s.opener_a}, std::pair{Step::SecondOpener, s.opener_b}}) {
        // Both rows answer to the same thumbnail; the step code alone decides which opener
        // appears.
        r.pickUps.push_back({.waiting = code(waiting),
                             .inHand = inHand(waiting),
                             .tool = {.touched = s.opener_thumb,
                                      .thumb = s.opener_thumb,
                                      .thumbStays = true,
                                      .shown = {opener},
                                      .frames = {opener}}});
    }
    drag(r, Step::FirstOpener, &K::setFirstOpener, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::FirstOpener,
           .frames = {s.opener_a},
           .home = openersHome,
           .hidesAtHome = true,
           .also = [](K& k) { k.released(k.pt(397, 24), k.pt(365, 521)); }});
    drag(r, Step::SecondOpener, &K::setSecondOpener, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::SecondOpener,
           .frames = {s.opener_b},
           .home = openersHome,
           .hidesAtHome = true,
           .also = [](K& k) { k.released(k.pt(397, 24), k.pt(353, 563)); }});
    tap(r, Step::OpenerTap, &K::tapOpener);
}

/// The scissors that open the flap, and the bone saw.
void flapAndSawRows(Rows& r, KneeSurgery& s) {
    thumbTool(r, Step::FlapScissors, s.scissor_thumb, s.scissor);
    drag(r, Step::FlapScissors, &K::openFlap, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::FlapScissors,
           .frames = {s.scissor},
           .home = scissorsHome,
           .hidesAtHome = true,
           .thumb = s.scissor_thumb,
           .also = [](K& k) { k.released(k.pt(387, 26), k.pt(492, 513)); }});
    // The same waiting code serves both rows: the tap takes the saw, and the drag handler works
    // once it is in hand.
    tap(r, Step::Saw, &K::pickSaw);
    drag(r, Step::Saw, &K::cutBone, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::Saw,
           .frames = {s.cut_machine},
           .home = sawHome,
           .hidesAtHome = true,
           .thumb = s.cut_machine_thumb,
           .loop = &K::stapler_loop_id,
           .also = [](K& k) {
               // Before a cut, `cut_state` is 50 and gives the hint `openFlap` showed first. After
               // the cut with state 0, the hand leads to (502, 582) instead.
               k.released(k.pt(389, 38), k.cut_state == 0 ? k.pt(502, 582) : k.pt(481, 483));
               // Stops the timed show and hide first, so that neither can change the dust after it
               // is hidden here.
               k.cut_dust->stopAllActions();
               k.cut_dust->setVisible(false);
           }});
}

/// The plates laid on the bone and the driver on their screws.
void plateAndScrewRows(Rows& r, KneeSurgery& s) {
    thumbTool(r, Step::PlateA, s.plate2_thumb, s.plate2);
    drag(r, Step::PlateA, &K::layPlateA, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::PlateA,
           .frames = {s.plate2},
           .home = plateHome,
           .hidesAtHome = true,
           .thumb = s.plate2_thumb,
           .also = [](K& k) { k.released(k.pt(383, 35), k.pt(471, 614)); }});
    // Both pairs use the same plate and thumbnail, but differ in handler and hint; hence the two
    // release rows below.
    for (Step pair : {Step::FirstPairB, Step::SecondPairB}) {
        thumbTool(r, pair, s.plate3_thumb, s.plate3);
        drag(r, pair, pair == Step::FirstPairB ? &K::layFirstPair : &K::laySecondPair,
             steps::Walk::StopAtStep);
    }
    letGo(r, s,
          {.waiting = Step::FirstPairB,
           .frames = {s.plate3},
           .home = plateHome,
           .hidesAtHome = true,
           .thumb = s.plate3_thumb,
           .also = [](K& k) { k.released(k.pt(376, 34), k.pt(442, 640)); }});
    letGo(r, s,
          {.waiting = Step::SecondPairB,
           .frames = {s.plate3},
           .home = plateHome,
           .hidesAtHome = true,
           .thumb = s.plate3_thumb,
           .also = [](K& k) { k.released(k.pt(378, 26), k.pt(447, 418)); }});
    for (Step set : {Step::FirstDriver, Step::SecondDriver}) {
        // Written out rather than made by `thumbTool`, because the driver needs a loop. Its id is
        // kept in `screw_loop_id`, which `driveSet` and the release rows use.
        r.pickUps.push_back({.waiting = code(set),
                             .inHand = inHand(set),
                             .tool = {.touched = s.driver_thumb,
                                      .thumb = s.driver_thumb,
                                      .shown = {s.driver},
                                      .frames = {s.driver},
                                      .loop = &K::screw_loop_id,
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
           .thumb = s.driver_thumb,
           .loop = &K::screw_loop_id,
           .also = [](K& k) { k.released(k.pt(361, 29), k.pt(436, 697)); }});
    letGo(r, s,
          {.waiting = Step::SecondDriver,
           .frames = {s.driver},
           .home = driverHome,
           .hidesAtHome = true,
           .thumb = s.driver_thumb,
           .loop = &K::screw_loop_id,
           .also = [](K& k) { k.released(k.pt(409, 41), k.pt(364, 459)); }});
    thumbTool(r, Step::PlateC, s.plate1_thumb, s.plate1);
    drag(r, Step::PlateC, &K::layPlateC, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::PlateC,
           .frames = {s.plate1},
           .home = plateHome,
           .hidesAtHome = true,
           .thumb = s.plate1_thumb,
           .also = [](K& k) { k.released(k.pt(401, 33), k.pt(430, 436)); }});
}

/// The scissors again, closing the flap.
void flapClosingRows(Rows& r, KneeSurgery& s) {
    r.pickUps.push_back({.waiting = code(Step::FlapClosing),
                         .inHand = inHand(Step::FlapClosing),
                         .tool = {.touched = s.scissor_thumb,
                                  .thumb = s.scissor_thumb,
                                  .shown = {s.scissor},
                                  .frames = {s.scissor}},
                         .then = [](K& k) {
                             k.scissor->setFlippedX(false);
                             // Matches the closed angle of `snips(-5, -10)` in `closeFlap`, so the
                             // first snip starts from closed blades.
                             k.scissor->setRotation(-10);
                         }});
    drag(r, Step::FlapClosing, &K::closeFlap, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::FlapClosing,
           .frames = {s.scissor},
           .home = scissorsHome,
           .hidesAtHome = true,
           .thumb = s.scissor_thumb,
           .also = [](K& k) { k.released(k.pt(367, 24), k.pt(249, 558)); }});
}

}  // namespace

// The rows copy sprite pointers out of `s`, so the stage has to be built before this is called.
knee::Rows knee::openersToFlap(KneeSurgery& s) {
    Rows r;
    openerRows(r, s);
    flapAndSawRows(r, s);
    plateAndScrewRows(r, s);
    flapClosingRows(r, s);
    return r;
}

}  // namespace game
