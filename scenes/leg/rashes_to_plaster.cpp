// The leg, last stretch: the rash pop-up, where a dropper lets a drop on each of six rashes and
// each bursts into a germ that is tapped away; the opener closes the wound in three taps; the
// stitch gun sweeps down ten marks; and the plaster roll wraps the leg in eight taps, which
// brings the finale and the next button. The rash pop-up is built here.

#include <array>
#include <cstdint>
#include <span>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/bursts.h"
#include "scenes/common/ice_popup.h"
#include "scenes/common/markers.h"
#include "scenes/common/placing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/staples.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "scenes/leg/stretches.h"

namespace game {
namespace {

using namespace leg;
using namespace std::chrono_literals;
using Gun = StitchGunState;

// Both the drops and the tapped germs are counted up to this number, and the arrays of places,
// scales and dropper positions hold one entry per index below it, so they have to change together.
constexpr int rashCount = 6;

constexpr Vec2 panelPick{404.4f, 131.6f};

// --- the panel ----------------------------------------------------------------------------------

constexpr Vec2 onPanel{388.8f, 90};
constexpr Vec2 rashHint{248.4f, 658.9f};
constexpr Vec2 stitchHintStart{286.8f, 75.7f};
constexpr Vec2 stitchHintEnd{351.6f, 677.0f};
constexpr Vec2 stitchTarget{415.2f, 753.6f};

// --- the rash pop-up -----------------------------------------------------------------------------

constexpr Vec2 dropperHintStart{375.6f, 112.7f};
// Added to the finger's point, so the probe that looks for a rash sits 80 design units under the
// point where the dropper is held.
constexpr Vec2 dropperTip{0, -80};
// Indexed like rashPlaces: each entry lies about 148 to 186 units above the rash of the same
// index. Rash 0 is at y 651.5 and its dropper hops at y 837.0.
constexpr std::array<Vec2, 6> dropperOverRash{{{145.2f, 837.0f},
                                               {382.8f, 767.3f},
                                               {613.2f, 646.3f},
                                               {134.4f, 655.3f},
                                               {392.4f, 883.4f},
                                               {631.2f, 819.4f}}};
constexpr Vec2 dropBelowDropper{-5, -120};
constexpr Vec2 dropHintBy{-70, 0};
// Scaled by units.fy in letDrop, where the first fall covers this distance once and the second
// covers it twice.
constexpr float dropFall = 30;
constexpr int dropperOverPopup = 10;

// The germs' bursts: blue, green and yellow, twice round.
constexpr std::array<engine::Color4F, 3> germColours{{{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}}};
constexpr float germBurstScale = 1.5f;
constexpr int germBurstOrder = 12;
constexpr Vec2 closingHint{350, 849.1f};

// --- closing, stitches and plaster ------------------------------------------------------------------

constexpr float closeShare = 0.33f;
constexpr Vec2 openerAway{376.8f, 80.2f};
constexpr Vec2 secondOpenerOnPanel{388.8f, 90};
constexpr Vec2 gunPlacedAt{446.4f, 603.0f};
constexpr Vec2 gunHintBy{-100, 0};
constexpr Vec2 gunHintEndBy{-100, -300};
// The gun may slide down the cut from where it was placed, never above it.
constexpr GunTrack gunTrack{.high = {.test = 603.042236f, .set = 602.042236f}};
constexpr float stitchProbeX = 416;
// Added to the finger's y, and y grows upward here, so the probe runs this far above the finger.
constexpr float stitchProbeBelow = 90;
constexpr int workingOrder = 20;
// One above workingOrder, so that the hint hand is drawn over the tool it points at.
constexpr int hintOverWork = 21;

constexpr Vec2 plasterPlacedAt{249.6f, 768.9f};
constexpr Vec2 plasterHintBy{-40, 0};
struct Roll {
    float across;    // the x it rolls to, at its own height
    bool flipped;    // after the roll
    Vec2 settlesAt;  // 0.1 s later
};
// Read by tap number less one for taps one to seven; the eighth tap uses the two constants below
// instead. Tap 1 rolls to x 628.8 at the height where the roll stands, flips the picture, then
// settles at (508.8, 677.0). The flips alternate, and each settling point lies some 68 to 81 units
// below the one before it.
constexpr std::array<Roll, 7> rolls{{
    {628.8f, true, {508.8f, 677.0f}},
    {256.8f, false, {256.8f, 596.7f}},
    {610.8f, true, {474.0f, 523.7f}},
    {273.6f, false, {273.6f, 450.7f}},
    {579.6f, true, {458.4f, 382.2f}},
    {284.4f, false, {284.4f, 307.4f}},
    {564.0f, true, {450.0f, 235.3f}},
}};
constexpr float lastRollAcross = 253;
constexpr float rollOffTo = 1200;
constexpr Vec2 oddHintBy{170, -80};
constexpr Vec2 evenHintBy{-220, -80};

// The point `p` of the scene in the rash pop-up's own space.
Vec2 inPopup(const L& s, Vec2 p) { return s.rashPopup->toNodeSpace(s.toWorldSpace(p)); }

// The parts of the opened leg, in the order they close.
std::array<engine::Sprite*, 12> closingParts(const L& s) {
    return {s.woundOpening, s.halfBone,        s.metalFixation,   s.screws[0], s.screws[1], s.boneInjury,
            s.rashPatch,    s.boneCutLines[0], s.boneCutLines[1], s.holes[0],  s.holes[1],  s.lowerBonePiece};
}

// --- the rash pop-up's nodes ---

constexpr Vec2 screenMiddle{384, 512};

// The six rashes and germs, in the pop-up, clear of the table.
constexpr std::array<Vec2, 6> rashPlaces{{{151.2f, 651.5f},
                                          {380.4f, 588.8f},
                                          {600.0f, 473.5f},
                                          {135.6f, 500.5f},
                                          {396.0f, 735.8f},
                                          {642.0f, 668.2f}}};
// Applied to the rash pictures alone; the germs stand on the same places at the default design
// scale.
constexpr std::array<float, 6> rashScales{1, 1, 1, 0.9f, 0.8f, 1};

}  // namespace

// A tap on the pointing hand counts as well as one on the patch, since the hand may cover the
// patch. Returning false leaves the scene as it was.
bool LegSurgery::openRashPopup(Vec2 p) {
    if (!rashPatch->boundingBox().contains(p) && !hintHand->boundingBox().contains(p)) return false;
    play("open_the_popup.mp3");
    // Driving the second screw leaves this count at 4. The drops are numbered from zero, so a
    // leftover would make letDrop take an earlier drop for the sixth.
    itemCounter = 0;
    stepCode = code(Step::Dropper);
    touchLock = locked;
    stopHint(*this);
    rashPopup->run(popupOpens(units.scale()));
    toolPanel->run(hideAfter(0.5s));
    openAndHint(*this, Step::Dropper, 0.7s);
    return true;
}

// Two sprites stand for one dropper: the one at rest and the one that is carried. Taking it hides
// the first and shows the second, which lies at the same place until it is dragged.
bool LegSurgery::takeDropper(Vec2 p) {
    if (!dropperInUse->boundingBox().contains(inPopup(*this, p))) return false;
    play("button_mathutaru_2.mp3");
    touchLock = locked;
    stepCode = code(Step::DropperInHand);
    stopHint(*this);
    // A flight home started by an earlier release may still hold actions for these two sprites; it
    // is called off before their visibility is set, or it could undo the swap.
    returns.cancel(std::array<engine::Node*, 2>{dropperInUse, dropper});
    dropperInUse->setVisible(true);
    dropper->setVisible(false);
    dropperInUse->setLocalZOrder(dropperOverPopup);
    // letDrop sends the dropper back to this point, so it has to be read before the first drag
    // moves the sprite.
    toolHome = dropperInUse->position();
    return true;
}

// Runs on the moves of the drag and returns false until the probe under the dropper meets a rash
// that has had no drop. On a hit the dropper jumps to its fixed spot over that rash, and the next
// tap belongs to letDrop.
bool LegSurgery::dropOverRash(Vec2 p) {
    const Vec2 q = inPopup(*this, p);
    dropperInUse->setPosition(q);
    tipProbe->setPosition(p + at(*this, dropperTip));
    // The probe lies on the scene, the rashes in the pop-up: they meet in the pop-up's space.
    const engine::Rect probe = tipProbe->boundingBox();
    const engine::Rect probeThere{inPopup(*this, probe.origin), probe.size};
    // Rashes already marked are skipped, so dragging across a treated one on the way to another
    // does nothing. If the probe meets two at once, the lower index is taken.
    if (const auto hit = firstPending(rashes, spotMark, [this, &probeThere](std::size_t i) {
            return probeThere.intersects(rashes[i]->boundingBox());
        })) {
        const std::size_t i = *hit;
        engine::Sprite& rash = *rashes[i];
        play("bubble_pop 2.mp3");
        stepCode = code(Step::Drop);
        // Stored counting from one: a hit on rashes[2] stores 3, and the hint for Step::Drop takes
        // one off again to read dropperOverRash[2].
        rashIndex = static_cast<int>(i) + 1;
        spotMark.markDone(rash);
        rashPatch->setVisible(false);
        openAndHint(*this, Step::Drop, 0.5s);
        fallingDrop = addChild(engine::make<engine::Sprite>("KVTJ_Drop.png"), 20);
        fallingDrop->setScale(units.scale());
        fallingDrop->setVisible(false);
        const Vec2 over = at(*this, dropperOverRash[i]);
        dropperInUse->setPosition(over);
        dropperInUse->run(engine::jumpBy(0.5s, {0, 0}, 50 * units.fy, 1));
        fallingDrop->setPosition(over + dropBelowDropper);
        return true;
    }
    return false;
}

// The tap on the hovering dropper advances the count of drops. Step::Germs, handed over here, is
// the step that holds after the sixth drop; after an earlier one the dropper's own sequence puts
// Step::Dropper back.
bool LegSurgery::letDrop(Vec2 p) {
    const auto tapped = countTap(*this, *dropperInUse, inPopup(*this, p), "drop.mp3", Step::Germs);
    if (!tapped) return false;
    const bool last = *tapped == rashCount;
    stopHint(*this);
    const Vec2 from = fallingDrop->position();
    const float fall = dropFall * units.fy;
    // The drop falls twice, a quarter of a second each time. With fy at 1 and a start at y 700, it
    // first goes from 700 to 670, then is placed at 730 while hidden and falls to 670 again.
    fallingDrop->run(engine::sequence(engine::show(), engine::moveTo(0.25s, from - Vec2{0, fall}),
                                      engine::hide(), engine::place(from + Vec2{0, fall}),
                                      engine::call([] { play("drop.mp3"); }), engine::show(),
                                      engine::moveTo(0.25s, from - Vec2{0, fall}), engine::hide()));
    // This local list has the same name as the member sprite, which is why the sprite is reached
    // through this-> further down.
    std::vector<engine::Action> dropper{
        engine::animate({"KVTJ_iDroper_Ani2.png", "KVTJ_iDroper_Ani1.png"}, 0.1s), engine::delay(0.5s),
        engine::moveTo(0.5s, toolHome).eased(engine::Ease::BackIn)};
    if (!last) {
        // The step returns to Step::Dropper only when the dropper has arrived. If it could be
        // taken in mid-flight, takeDropper would record a point on the way as its home.
        dropper.push_back(engine::call([this] {
            dropperInUse->setLocalZOrder(0);
            stepCode = code(Step::Dropper);
        }));
    }
    dropper.push_back(engine::hide());
    dropperInUse->run(engine::sequence(std::move(dropper)));
    if (last) {
        // After the sixth drop the bottle and what belongs to it disappear, as no further drop
        // will be taken.
        after(*this, 1s, [this] {
            drop->setVisible(false);
            bottle->setVisible(false);
            this->dropper->setVisible(false);
        });
    } else {
        // The resting dropper reappears shortly before the carried one arrives and is hidden, so
        // there is no gap between the two.
        this->dropper->run(showAfter(1s));
    }
    arm("BlastParticleMethod", 0.5s);
    return true;
}

// Takes one visible, unmarked germ per tap. The sixth one closes the pop-up and hands over to the
// closing taps on the leg.
bool LegSurgery::tapGerm(Vec2 p) {
    const Vec2 q = inPopup(*this, p);
    // The sixth drop leaves itemCounter at 6, so no germ answers until the count has been set back
    // to zero for counting the germs.
    if (itemCounter >= rashCount) return false;
    if (const auto hit = firstPending(germs, spotMark, [this, q](std::size_t i) {
            return germs[i]->isVisible() && germs[i]->boundingBox().contains(q);
        })) {
        const std::size_t i = *hit;
        engine::Sprite& germ = *germs[i];
        // Counted once: the germ takes a while to shrink, and a second tap on it must find it gone.
        spotMark.markDone(germ);
        ++itemCounter;
        const std::uint32_t r = engine::Director::get().random().next32();
        // The two low bits give 0 to 3, and one is added for the file number: a random value of 7
        // gives 3 and plays germs_out_4.mp3.
        play(numbered("germs_out_%d.mp3", static_cast<int>(r & 3u) + 1).c_str());
        stopHint(*this);
        // The germ wobbles and hops in endless actions. The wobble sets the scale too and would
        // work against the shrinking if it went on.
        germ.stopAllActions();
        germ.run(engine::scaleTo(0.25s, 0));
        engine::ParticleSystem* burst = addBurst(*this, "Multi_germs.plist", germ.position(),
                                                 {.k = germBurstScale, .order = germBurstOrder});
        // Start and end get the same colour, so a particle keeps its hue. Germ indices 0 and 3 are
        // blue, 1 and 4 green, 2 and 5 yellow.
        burst->setStartColor(germColours[i % 3]);
        burst->setEndColor(germColours[i % 3]);
        if (itemCounter == rashCount) {
            // closeWound counts its three taps in the same member and needs it to start from zero.
            itemCounter = 0;
            touchLock = locked;
            stepCode = code(Step::ClosingTaps);
            rashPopup->run(popupCloses(2.5s));
            toolPanel->run(showAfter(3s));
            arm("LayerCmpltParticle", 0.5s);
            openAndHint(*this, Step::ClosingTaps, 3s);
        }
        return true;
    }
    return false;
}

// The first two taps narrow the opened parts by steps. The third plays the final shrinking with a
// different end for each kind of part, then sends the opener off and brings in the next thumbnail.
bool LegSurgery::closeWound(Vec2 p) {
    // The sprite exists only once placeOpener has made it, earlier in the scene; before that there
    // is nothing to tap.
    if (!placedOpener) return false;
    const auto tapped = countTap(*this, *placedOpener, p, "put_sfx.mp3", Step::StitchGun);
    if (!tapped) return false;
    const int c = *tapped;
    openerSqueezes(*this);
    const float fx = units.fx;
    // With fx at 1 the widths become 0.67 and then 0.34. Step::ClosingTaps is passed on so that
    // another closing tap can follow.
    if (c < 3) {
        openerTurn(*this, closingParts(*this), (1 - static_cast<float>(c) * closeShare) * fx,
                   Step::ClosingTaps);
        return true;
    }
    stopHint(*this);
    for (engine::Sprite* screw : screws) {
        screw->setVisible(false);
        screw->run(engine::scaleTo(0.5s, 0, screw->scaleY()));
    }
    // The holes keep a hundredth of their width and their full height, while most other parts
    // shrink to nothing.
    const float left = (1 - 3 * closeShare) * fx;
    for (engine::Sprite* hole : holes) hole->run(engine::scaleTo(0.5s, left, hole->scaleY()));
    for (engine::Sprite* part : {halfBone, metalFixation, woundOpening, fullBone, rashPatch, boneCutLines[0],
                                 boneCutLines[1], lowerBonePiece}) {
        part->run(engine::scaleTo(0.5s, 0));
    }
    // The injury goes flat instead: its height runs to zero while it spreads to ten times the unit
    // width.
    boneInjury->run(engine::scaleTo(0.5s, 10 * fx, 0));
    placedOpener->run(engine::sequence(
        engine::delay(0.5s), engine::moveTo(0.5s, at(*this, openerAway)).eased(engine::Ease::BackIn),
        engine::hide()));
    // Hidden after 0.1 s and shown a second later, so the thumbnail appears just after the
    // opener's departure, which ends at 1.0 s.
    secondOpenerThumb->run(
        engine::sequence(engine::moveTo(0.1s, at(*this, secondOpenerOnPanel)).eased(engine::Ease::BackOut),
                         engine::hide(), engine::delay(1s), engine::show()));
    praiseAt(*this, fullBone->position(), 1s);
    arm("ToolOut", 1.5s);
    return true;
}

// Step::StitchSweep covers several phases, told apart by stitchGunState: this drag runs at zero, a
// touch may start the sweep at Placed, the sweep itself runs at Sweeping, and the plaster can be
// taken at Done.
bool LegSurgery::placeStitchGun(Vec2 p) {
    toolInUse->setLocalZOrder(workingOrder);
    hintHand->setLocalZOrder(hintOverWork);
    if (!placeOnMark({.tool = std::span(&toolInUse, 1),
                      .mark = *targetHand,
                      .rest = at(*this, gunPlacedAt),
                      .hop = 0s,
                      .sound = nullptr,
                      .markGoes = MarkGoes::OutOfSight,
                      .code = &stepCode,
                      .placed = code(Step::StitchSweep)},
                     p)) {
        return false;
    }
    stitchGunState = static_cast<int>(Gun::Placed);
    itemCounter = 0;
    play("bubble_pop 2.mp3");
    targetHand->stopAllActions();
    openAndHint(*this, Step::StitchSweep, 0.5s);
    return true;
}

bool LegSurgery::startSweep(Vec2 p) {
    if (!toolInUse->boundingBox().contains(p)) return true;  // at the placed gun, only the gun answers
    play("button_mathutaru_2.mp3");
    // The loop is created paused and resumed by the first move, so a finger that only rests on the
    // gun makes no noise. The id is kept because both the lift and the finished row stop the loop
    // by it.
    loopId = pausedLoop("Stapler.mp3");
    stitchGunState = static_cast<int>(Gun::Sweeping);
    touchLock = locked;
    stopHint(*this);
    return true;
}

// The gun follows the finger in height alone. Marks met by the probe appear as it passes, and the
// method returns false until the whole row is shown, which keeps the drag going.
bool LegSurgery::sweepStitches(Vec2 p) {
    engine::Director::get().audio().resume(loopId);
    toolInUse->setPosition({toolInUse->position().x, p.y});
    holdOnTrack(std::span(&toolInUse, 1), *tipProbe, gunTrack, units);
    toolInUse->setLocalZOrder(workingOrder);
    tipProbe->setScale(units.scale() * 0.5f);
    // The probe only lends its box for the test against the marks and is not meant to be seen.
    // With units at 1, a finger at y 500 puts it at (416, 590).
    tipProbe->setVisible(false);
    tipProbe->setLocalZOrder(hintOverWork);
    tipProbe->setPosition({at(*this, {stitchProbeX, 0}).x, p.y + stitchProbeBelow * units.fy});
    // A mark shows once: the sweep passes over the stitches already set.
    staplesUnderTip(
        {.gun = std::span(&toolInUse, 1), .tip = *tipProbe, .marks = stitchMarks, .loop = 0, .once = true});
    if (!rowStapled(stitchMarks)) return false;
    engine::Director::get().audio().stop(loopId);
    // Done is the state that the plaster's pick-up row waits for; while it is Placed or Sweeping
    // the plaster can't be taken.
    stitchGunState = static_cast<int>(Gun::Done);
    stopHint(*this);
    toolInUse->run(toolHomeAndHide(*this));
    stitchGunThumb->run(showAfter(0.5s));
    praiseAt(*this, stitchLine->position(), 1s);
    arm("ToolOut", 1.5s);
    return true;
}

// Going back to Placed lets startSweep answer the next touch and create a fresh loop in place of
// the one stopped here. The marks already shown stay, so the row can be finished in several
// strokes.
void LegSurgery::sweepLifted() {
    engine::Director::get().audio().stop(loopId);
    stitchGunState = static_cast<int>(Gun::Placed);
    openAndHint(*this, Step::StitchSweep, 0.1s);
}

bool LegSurgery::placePlaster(Vec2 p) {
    toolInUse->setLocalZOrder(workingOrder);
    if (!placeOnMark({.tool = std::span(&toolInUse, 1),
                      .mark = *targetHand,
                      .rest = at(*this, plasterPlacedAt),
                      .hop = 0s,
                      .sound = "bubble_pop 2.mp3",
                      .markGoes = MarkGoes::Hidden,
                      .code = &stepCode,
                      .placed = code(Step::PlasterTaps)},
                     p)) {
        return false;
    }
    itemCounter = 0;
    targetHand->stopAllActions();
    hintHand->setLocalZOrder(hintOverWork);
    // The panel is moved to 500 design units below the bottom edge, out of the way of the
    // wrapping.
    toolPanel->setPosition({toolPanel->position().x, at(*this, {0, -500}).y});
    openAndHint(*this, Step::PlasterTaps, 0.1s);
    return true;
}

// Each tap sends the roll across the leg and half a second later changes the wrap to the picture
// numbered like the tap. The step stays at Step::PlasterTaps until the eighth tap.
bool LegSurgery::rollPlaster(Vec2 p) {
    const auto tapped = countTap(*this, *toolInUse, p, "paper-rip.mp3");
    if (!tapped) return false;
    const int c = *tapped;
    stopHint(*this);
    const Vec2 from = toolInUse->position();
    if (c < 8) {
        const Roll& roll = rolls[static_cast<std::size_t>(c - 1)];
        toolInUse->run(engine::sequence(engine::moveTo(0.5s, {at(*this, {roll.across, 0}).x, from.y}),
                                        engine::flipX(roll.flipped),
                                        engine::moveTo(0.1s, at(*this, roll.settlesAt))));
        // The 0.6 s is the roll's whole move, 0.5 s across and 0.1 s to settle.
        openAndHint(*this, Step::PlasterTaps, 0.6s);
    } else {
        // Set at once, before the roll has left, so that a further tap isn't taken for a ninth
        // roll.
        stepCode = code(Step::Finished);
        toolInUse->run(engine::sequence(
            engine::moveTo(0.5s, {at(*this, {lastRollAcross, 0}).x, from.y}),
            engine::moveTo(0.5s, {at(*this, {rollOffTo, 0}).x, from.y}).eased(engine::Ease::BackIn)));
        sparklePoint = plasterWrap->position();
        arm("Particle_Method", 1s);
        arm("TouchMethod", 1s);
        arm("FullScreenParticle", 2s);
    }
    const std::string frame = numbered("KVTJ_iPlaster_Ani%d.png", c);
    // The picture changes when the roll reaches the far side. The name is captured by value
    // because the call runs after this method has returned.
    plasterWrap->run(engine::sequence(engine::delay(0.5s), engine::show(),
                                      engine::call([this, frame] { plasterWrap->setPicture(frame); })));
    arm("Sound_Play", 0.5s);
    return true;
}

// Fills the table that ties each step to its handlers, arrivals and hints. Many of its functions
// hold a reference to the scene, so the rows must not outlive it.
leg::Rows leg::rashesToPlaster(LegSurgery& s) {
    Rows r;
    steps::tap(r, Step::RashPopup, &L::openRashPopup);
    steps::tap(r, Step::Dropper, &L::takeDropper);
    steps::drag(r, Step::Dropper, &L::dropOverRash);
    r.flyBacks.push_back({.inHand = code(Step::DropperInHand),
                          .waiting = code(Step::Dropper),
                          .frames = {s.dropperInUse},
                          .thumb = s.dropper,
                          .thumbBack = steps::ThumbBack::AfterFlight,
                          .hintBack = steps::HintBack::None,
                          .also = [](L& s) {
                              // The raised drawing order is kept for the half second of the
                              // flight, so the dropper doesn't slip under the pop-up's other
                              // sprites on its way back.
                              s.dropperInUse->run(orderAfter(0.5s, *s.dropperInUse, 0));
                              // Before the first drop the dropper's hint comes back.
                              if (s.itemCounter == 0) {
                                  openAndHint(s, Step::Dropper, 0.5s);
                              } else {
                                  s.arm("TouchMethod", 0.5s);
                              }
                          }});
    steps::tap(r, Step::Drop, &L::letDrop);
    steps::tap(r, Step::Germs, &L::tapGerm);
    steps::tap(r, Step::ClosingTaps, &L::closeWound);
    tool(r, s, Step::StitchGun,
         {.thumb = s.stitchGunThumb, .shown = {s.targetHand}, .hideAtOnce = {s.targetHand}, .then = [](L& s) {
              takeTool(s, "KVTJ_iGun_use1.png", panelPick, {0.5f, 0.5f});
          }});
    // The state has to be zero here, which stops this drag from placing the gun again once
    // placeStitchGun has set Placed.
    r.drags.push_back({.inHand = code(Step::StitchGunInHand),
                       .drag = &L::placeStitchGun,
                       .also = [](const L& s) { return s.stitchGunState == 0; }});
    // At the placed gun a touch on it starts the sweep, and nothing else answers.
    r.pickUps.push_back({.waiting = code(Step::StitchSweep), .take = &L::startSweep, .also = [](const L& s) {
                             return s.stitchGunState == static_cast<int>(Gun::Placed);
                         }});
    r.drags.push_back({.inHand = code(Step::StitchSweep), .drag = &L::sweepStitches, .also = [](const L& s) {
                           return s.stitchGunState == static_cast<int>(Gun::Sweeping);
                       }});
    // A lift during the sweep leaves the gun where it is; the sweep waits for the next touch.
    r.flyBacks.push_back(
        {.inHand = code(Step::StitchSweep),
         .waiting = code(Step::StitchSweep),
         .flies = false,
         .also = [](L& s) { s.sweepLifted(); },
         .held = [](const L& s) { return s.stitchGunState == static_cast<int>(Gun::Sweeping); }});
    tool(r, s, Step::StitchSweep,
         {.thumb = s.plasterThumb, .shown = {s.targetHand}, .hideAtOnce = {s.targetHand}, .then = [](L& s) {
              takeTool(s, "KVTJ_iPlaster_use.png", panelPick, {0.5f, 0.5f});
          }});
    // Changes the row that the tool call just above has added, so nothing that adds a pick-up may
    // come between the two. Without the condition the plaster could be taken at this step before
    // the stitches are done.
    r.pickUps.back().also = [](const L& s) { return s.stitchGunState == static_cast<int>(Gun::Done); };
    steps::drag(r, Step::StitchSweep, &L::placePlaster);
    steps::tap(r, Step::PlasterTaps, &L::rollPlaster);

    // The rash pop-up's hint comes with no tool, at once.
    comes(r, s, {.waiting = Step::RashPopup, .sounds = false, .wait = 0.1s});
    tapHintOf(r, Step::RashPopup, rashHint);
    comes(r, s, {.waiting = Step::StitchGun, .thumb = s.stitchGunThumb, .to = onPanel, .also = [&s] {
                     pointTargetHand(s, at(s, stitchTarget), true, true);
                 }});
    comes(r, s, {.waiting = Step::StitchSweep, .thumb = s.plasterThumb, .to = onPanel, .also = [&s] {
                     pointTargetHand(s, at(s, stitchTarget) - Vec2{50, 0}, true, true);
                 }});
    // The pop-up's hints and the closing taps', as their handlers bring them.
    r.hints.push_back({.waiting = code(Step::Dropper), .start = dropperHintStart, .endAt = [&s] {
                           return s.rashes[0]->position();
                       }});
    // rashIndex must be at least 1 here, which dropOverRash sees to before it asks for this hint;
    // zero would wrap round to a huge index.
    tapHintAt(r, Step::Drop, [&s] {
        return at(s, dropperOverRash[static_cast<std::size_t>(s.rashIndex - 1)]) + dropHintBy;
    });
    tapHintAt(r, Step::Germs, [&s] { return s.germs[0]->position() - Vec2{30, 0}; });
    tapHintOf(r, Step::ClosingTaps, closingHint);
    // The placed gun's hint, beside it; once the gun is done the plaster's comes at the same step.
    r.hints.push_back({.waiting = code(Step::StitchSweep),
                       .when = [&s] { return s.stitchGunState == static_cast<int>(Gun::Placed); },
                       .startAt = [&s] { return s.toolInUse->position() + gunHintBy; },
                       .endAt = [&s] { return s.toolInUse->position() + gunHintEndBy; }});
    for (const Step step : {Step::StitchGun, Step::StitchSweep})
        dragHintOf(r, step, stitchHintStart, stitchHintEnd);
    // The plaster's first tap is beside where it was placed; each roll's, beside where it set off.
    tapHintAt(r, Step::PlasterTaps, [&s] {
        const Vec2 from = s.toolInUse->position();
        // From a start at (249.6, 768.9) with no roll made, the hint stands 40 to the left. After
        // one roll the odd offset gives (419.6, 688.9), close to where that roll settles at
        // (508.8, 677.0).
        if (s.itemCounter == 0) return from + plasterHintBy;
        return from + (s.itemCounter % 2 == 1 ? oddHintBy : evenHintBy);
    });
    return r;
}

// Builds the pop-up closed, with the germs and the carried dropper hidden; openRashPopup brings it
// in later. The handlers rely on rashes and germs sharing their indices.
void LegSurgery::buildRashPopup() {
    const DesignUnits& u = units;
    rashPopup = addClosedLayer(*this, 7);
    engine::Node& p = *rashPopup;
    rashBackdrop = addSprite(p, "KVTJ_iRashes_bg.png", screenMiddle, design(), u);
    rashTable = addSprite(p, "KVTJ_iTable.png", Vec2{384, 44.2f}, design(), u);
    const float fx = u.fx;
    const float fy = u.fy;
    // The cycle takes 0.6 s and ends on the plain scale (fx, fy), so it repeats without a jump in
    // size.
    const engine::Action wobble = engine::forever(
        engine::sequence(engine::scaleTo(0.1s, 0.8f * fx, fy), engine::scaleTo(0.1s, fx, 0.8f * fy),
                         engine::scaleTo(0.1s, fx, fy), engine::scaleTo(0.1s, 1.1f * fx, 0.9f * fy),
                         engine::scaleTo(0.1s, 0.9f * fx, fy), engine::scaleTo(0.1s, fx, fy)));
    for (std::size_t i = 0; i < germs.size(); ++i) {
        germs[i] = hidden(addSprite(p, numbered("KVTJ_igerm_Rass%d.png", static_cast<int>(i) + 1),
                                    rashPlaces[i], design(), u));
        germs[i]->run(wobble);
        const Vec2 at = germs[i]->position();
        // The hop ends at the germ's own place, so it never wanders. The pause grows by a quarter
        // second per germ, 0.25 s for the first and 1.5 s for the sixth, which keeps them out of
        // step.
        germs[i]->run(engine::forever(engine::sequence(engine::delay(engine::Seconds{0.25 * double(i + 1)}),
                                                       engine::jumpTo(0.5s, at, 20 * u.fy, 1))));
    }
    for (std::size_t i = 0; i < rashes.size(); ++i) {
        rashes[i] = addSprite(p, numbered("KVTJ_iRass%d.png", static_cast<int>(i) + 1), rashPlaces[i],
                              design(rashScales[i]), u);
    }
    bottle = addSprite(p, "KVTJ_iback_bottle.png", Vec2{384, 131.6f}, design(), u);
    dropper = addSprite(p, "KVTJ_iDroper_Ani1.png", Vec2{385.2f, 229.9f}, design(), u);
    // Lies exactly on the resting dropper, so the swap in takeDropper doesn't show.
    dropperInUse = hidden(addSprite(p, "KVTJ_iDroper_Ani1.png", Vec2{385.2f, 229.9f}, design(), u));
    // A child of the carried dropper, so it moves and hides with it; the negative order draws it
    // behind.
    backer = dropperInUse->addChild(engine::make<engine::Sprite>("KVTJ_iBacker.png"), -1);
    backer->setPosition({51.6f, 0.9f});
    backer->setAnchor({0.5f, 0});
    drop = addSprite(p, "KVTJ_iup_Drop.png", Vec2{384, 131.6f}, design(), u);
}

}  // namespace game
