// The leg, first stretch: the machine cutter saws the branch off, the plucker pulls the stump,
// the trimmer shaves the hair, the cream tube dabs three dots, the hammer knocks two, and the ice
// pop-up fills a bag that cools the two bruises under a clock. The ice and clock pop-ups are
// built here.

#include <array>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/ice_popup.h"
#include "scenes/common/markers.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "scenes/leg/stretches.h"

namespace game {
namespace {

using namespace leg;
using namespace std::chrono_literals;

// --- the panel ----------------------------------------------------------------------------------

constexpr Vec2 machineCutterOnPanel{376.8f, 80.2f};
constexpr Vec2 onPanel{388.8f, 74.8f};
constexpr Vec2 iceBagOnPanel{388.8f, 100};
constexpr Vec2 cutterHintStart{276.0f, 57.7f};
constexpr Vec2 cutterHintEnd{350.4f, 703.1f};
constexpr Vec2 panelHintStart{298.8f, 77.5f};
constexpr Vec2 trimmerHintEnd{327.6f, 559.8f};
constexpr Vec2 iceBagHint{320, 74.8f};

// --- the machine cutter on the branch -------------------------------------------------------------

constexpr Vec2 machineCutterAt{379.2f, 134.3f};
constexpr Vec2 cutterFromFinger{-50, -75};
// Handed to raiseBar on each move that touches the branch while the bar is below 100, so a smaller
// share makes a longer cut.
constexpr float cutShare = 0.444f;
// cutBranch clears the count only when the pain plays, so misses add up even with touches between
// them.
constexpr int missesToHurt = 10;
constexpr float fallTo = -500;

// The branch, or the stump, spins away below the screen.
engine::Action fallAway(const engine::Node& n) { return spinAndFall(n, fallTo); }

// --- the plucker ---------------------------------------------------------------------------------

constexpr Vec2 pluckerFromFinger{-140, 20};
constexpr Vec2 pullAt{567.2f, 703.1f};

// The plucker tugs at the stump: out and back, four times, 2.25 s in all.
engine::Action wiggle(Vec2 at) {
    const Vec2 out = at + Vec2{-20, 10};
    std::vector<engine::Action> steps{engine::moveTo(0.5s, out), engine::moveTo(0.25s, at)};
    // The first round takes 0.75 s and these three take 0.5 s each, 2.25 s together. pullStump
    // times the stump's fall and the thumbnail's return by that sum, so a change here must be
    // carried over there.
    for (int i = 0; i < 3; ++i) {
        steps.push_back(engine::moveTo(0.25s, out));
        steps.push_back(engine::moveTo(0.25s, at));
    }
    return engine::sequence(std::move(steps));
}

// --- the trimmer ---------------------------------------------------------------------------------

constexpr Vec2 trimmerAt{379.2f, 134.3f};
constexpr Vec2 trimmerFromFinger{30, 0};
constexpr Vec2 trimmerTip{-40, 190};
// The hair fades by one at each stroke while it is above 24.
constexpr RubStep shaving{-1, 25};
constexpr float shaveShare = 0.4444f;

// --- the cream tube and the hammer ------------------------------------------------------------------

constexpr Vec2 panelToolAt{367.2f, 62.2f};
constexpr Vec2 tubeTip{-70, 165};
// In the order of tubeDots: creamDot puts the tube at entry i when dot i is hit.
constexpr std::array<Vec2, 3> squeezePoints{{{470.4f, 234.4f}, {590.4f, 559.8f}, {321.6f, 426.4f}}};
constexpr Vec2 hammerTip{-75, 170};
// In the order of hammerDots, one resting place for the swing at each dot.
constexpr std::array<Vec2, 2> swingPoints{{{104.4f, 759.0f}, {297.6f, 441.7f}}};

// --- the ice pop-up ------------------------------------------------------------------------------

constexpr Vec2 trayHint{100, 127.1f};
constexpr float cubeJump = 400;
constexpr float cubeHop = 50;
constexpr Vec2 bagTargetAt{615.6f, 320.0f};
constexpr Vec2 ringHintStart{265.2f, 71.2f};
constexpr Vec2 ringHintEnd{552.0f, 261.4f};
constexpr Vec2 bagHintStart{354.0f, 83.8f};
constexpr Vec2 bagHintEnd{283.2f, 869.0f};
constexpr Vec2 clockAway{1100, 0};
// In the order of bagHands and bruises, since coolBruise uses one index for all three.
constexpr std::array<Vec2, 2> bagOnBruise{{{319.2f, 908.6f}, {447.6f, 558.0f}}};

// The last cube of a job's callbacks: after `wait`, the step code `next`.
engine::Action codeAfter(L& s, engine::Seconds wait, Step next) {
    return setCodeAfter(wait, s.stepCode, code(next));
}

// --- the ice pop-up's and the clock pop-up's nodes ---

constexpr Vec2 screenMiddle{384, 512};

// The clock pop-up: its face and both hands hop in place.
constexpr int clockOrder = 7;
constexpr ClockLayout clockLayout{.face = {394.8f, 585.9f},
                                  .hand1 = {392.4f, 574.2f},
                                  .hand1Hop = {392.4f, 574.2f},
                                  .hand2 = {387.6f, 577.8f},
                                  .hand2Hop = {387.6f, 577.8f}};

// A hand lying on its side bobs 20 left and back.
engine::Action bobLeft(const DesignUnits& u) {
    // The two moves are relative and cancel out, so the hand keeps its place. The loop has no end,
    // so coolBruise stops it before it parks a hand.
    return engine::forever(
        engine::sequence(engine::moveBy(0.5s, {-20 * u.fx, 0}), engine::moveBy(0.5s, {20 * u.fx, 0})));
}

// Cube i leaves from entry i here and lands on entry i of bagLandingDesign, so the two lists must
// keep the same order.
constexpr std::array<Vec2, 6> trayCubeDesign{{{144.0f, 154.1f},
                                              {177.6f, 137.9f},
                                              {218.4f, 119.0f},
                                              {81.6f, 146.0f},
                                              {117.6f, 126.2f},
                                              {159.6f, 106.4f}}};
constexpr std::array<Vec2, 6> bagLandingDesign{{{548.4f, 121.7f},
                                                {639.6f, 128.0f},
                                                {679.2f, 115.4f},
                                                {600.0f, 139.7f},
                                                {562.8f, 178.5f},
                                                {652.8f, 179.4f}}};

}  // namespace

// Handles one move of the cutter and returns whether it touched the branch. Touches raise the bar
// until it is full; the move that fills it still returns early, and the next touching move
// finishes the cut.
bool LegSurgery::cutBranch(Vec2 p) {
    toolInUse->setPosition(p + at(*this, cutterFromFinger));
    // The loop sound is resumed on each move, whether or not the blade meets the branch.
    engine::Director::get().audio().resume(loopId);
    if (!touches(*toolInUse, *branchDot)) {
        // The tenth miss plays the pain and starts the count again, so the next pain needs ten
        // more. The red screen stays until a touch or a release hides it.
        if (++missCounter >= missesToHurt) {
            play("Pain.mp3");
            redScreen->setVisible(true);
            missCounter = 0;
        }
        return false;
    }
    redScreen->setVisible(false);
    targetHand->setVisible(false);
    // Stopping the previous sequence restarts the 4 s, so an older hide can't cut the chips off
    // while the blade is still touching.
    chipParticle->stopAllActions();
    chipParticle->run(engine::sequence(engine::show(), engine::delay(4s), engine::hide()));
    if (rubbingBar->percentage() < 100) {
        raiseBar(*rubbingBar, cutShare);
        return true;
    }
    stopSoundsNow();
    // The code moves on before the animations start, so further moves of the same drag no longer
    // belong to the cutter's step and can't finish the cut twice.
    stepCode = code(Step::Plucker);
    targetHand->stopAllActions();
    targetHand->setVisible(false);
    bobAgain(*this);
    chipParticle->stopAllActions();
    chipParticle->setVisible(false);
    // The sounds are stopped before the creak is played; the other way round, the stop would
    // silence the creak too.
    toolInUse->run(engine::sequence(stopSounds(), engine::call([] { play("woodcreaking.mp3"); }),
                                    toolHomeAndHide(*this)));
    machineCutterThumb->run(
        engine::sequence(engine::delay(0.5s), engine::show(), engine::call([this] { ProgressOut(); })));
    cutterBlade->run(hideAfter(0.5s));
    // The dot is the stump that stays behind when the branch falls. pullStump tests the plucker
    // against it and later drops it.
    branchDot->setVisible(true);
    branch->run(fallAway(*branch));
    praiseAt(*this, branchDot->position(), 0.5s);
    // Half a second after the thumbnail shows again. The other tools' last moves keep the same
    // gap, so a longer animation means moving the thumbnail, the praise and this call together.
    arm("ToolOut", 1s);
    return true;
}

// Moves both halves of the plucker with the finger and returns false until the back one meets the
// stump. That first contact ends the step: the halves leave the finger, tug, and fly home by
// themselves.
bool LegSurgery::pullStump(Vec2 p) {
    const Vec2 grip = p + at(*this, pluckerFromFinger);
    pluckerFront->setPosition(grip);
    pluckerBack->setPosition(grip);
    if (!touches(*pluckerBack, *branchDot)) return false;
    engine::Director::get().audio().play("cutter.mp3", true);
    stepCode = code(Step::Trimmer);
    targetHand->stopAllActions();
    targetHand->setVisible(false);
    // Emptied here because the trimmer's step raises the same bar.
    rubbingBar->setPercentage(0);
    const Vec2 pull = at(*this, pullAt);
    // Recorded by the plucker's pick-up row from pluckerBack's position, so this method relies on
    // that pick-up having run.
    const Vec2 home = toolHome;
    for (engine::Sprite* part : {pluckerFront, pluckerBack}) {
        part->setPosition(pull);
        std::vector<engine::Action> steps{wiggle(pull)};
        // Both halves run the same moves, but only one carries the sounds, or the creak would play
        // twice. The stop ends the cutting sound started above.
        if (part == pluckerBack) {
            steps.push_back(stopSounds());
            steps.push_back(engine::call([] { play("woodcreaking.mp3"); }));
        }
        steps.push_back(backHome(home));
        part->run(engine::sequence(std::move(steps)));
    }
    // 2.25 s of tugging, then 0.5 s left for the flight home.
    pluckerThumb->run(showAfter(2.75s));
    // The stump drops at the moment the tugging ends, together with the creak.
    branchDot->run(engine::sequence(engine::delay(2.25s), fallAway(*branchDot)));
    praiseAt(*this, targetHand->position(), 2.75s);
    arm("ToolOut", 3.25s);
    return true;
}

// Places the tool and a separate probe at its tip, and lets rubWhereItIs fade the hair and raise
// the bar. Once the hair is worn down it calls hairShaved, which ends the step. Returns whether
// the tip met the hair.
bool LegSurgery::shaveHair(Vec2 p) {
    toolInUse->setPosition(p + at(*this, trimmerFromFinger));
    // The probe is offset from the finger, not from the tool, so a change to trimmerFromFinger
    // needs the same change to trimmerTip to keep the tip on the blade.
    tipProbe->setPosition(p + at(*this, trimmerTip));
    hairParticle->setPosition(tipProbe->position());
    // The trimmer hums over the hair whenever it meets it; shaved down to its end, the hair goes.
    return rubWhereItIs({.tip = *tipProbe,
                         .items = std::span(&hair, 1),
                         .step = shaving,
                         .bar = *rubbingBar,
                         .share = shaveShare,
                         .sound = RubSound::OnEveryItem,
                         .loop = loopId,
                         .onRub = [this](std::size_t) { targetHand->setVisible(false); },
                         .worn =
                             [this](std::size_t) {
                                 hairShaved();
                                 return true;
                             }})
               .met > 0;
}

void LegSurgery::hairShaved() {
    engine::Director::get().audio().stop(loopId);
    stepCode = code(Step::Tube);
    // Shaving stops while the hair is still faintly visible, so the rest is cleared here.
    hair->setOpacity(0);
    // The hair's opacity decides when the step ends, not the bar, so the bar is filled whatever
    // value it has reached.
    rubbingBar->setPercentage(100);
    ProgressOut();
    targetHand->stopAllActions();
    targetHand->setVisible(false);
    park(*hairParticle);
    toolInUse->run(toolHomeAndHide(*this));
    trimmerThumb->run(showAfter(0.5s));
    praiseAt(*this, hair->position(), 0.5s);
    arm("ToolOut", 1s);
}

// Carries the tube with the finger until its tip meets a dot that has no cream yet, then takes the
// tube over for the squeeze and the flight home. Returns true only on the move that hits a dot.
bool LegSurgery::creamDot(Vec2 p) {
    toolInUse->setPosition(p);
    tipProbe->setPosition(p + at(*this, tubeTip));
    if (const auto hit = firstPending(tubeDots, creamMark,
                                      [this](std::size_t i) { return touches(*tipProbe, *tubeDots[i]); })) {
        const std::size_t i = *hit;
        engine::Sprite& dot = *tubeDots[i];
        play("cream_squeez.mp3");
        // Set to the next step after each dot, which keeps further moves from squeezing again
        // while the tube is busy. With dots left, the code goes back to Tube once the tube is
        // home; after the third it stays.
        stepCode = code(Step::Hammer);
        const bool last = ++itemCounter == 3;
        tubeHands[i]->stopAllActions();
        tubeHands[i]->setVisible(false);
        // The pick-up row shows all three hands again, so a used hand is parked out of the way to
        // keep it from pointing at a finished dot.
        park(*tubeHands[i], parked);
        for (engine::Sprite* hand : tubeHands) hand->setVisible(false);
        // The mark is what makes firstPending pass over this dot from now on.
        creamMark.markDone(dot);
        toolInUse->setPosition(at(*this, squeezePoints[i]));
        dot.run(engine::sequence(engine::fadeTo(0.5s, 255), engine::delay(1.5s), engine::fadeOut(0.5s)));
        tubeDrop->run(engine::sequence(engine::show(), engine::delay(0.5s), engine::hide()));
        tubeThumb->run(showAfter(1s));
        std::vector<engine::Action> back{engine::delay(0.5s), toolHomeAndHide(*this)};
        if (!last) back.push_back(codeAfter(*this, 0s, Step::Tube));
        toolInUse->run(engine::sequence(std::move(back)));
        praiseAt(*this, dot.position(), 1s);
        // After dots one and two the same step goes on at 1 s. After the third the tool leaves at
        // 1.5 s, half a second after its thumbnail is back.
        arm(last ? "ToolOut" : "TouchMethod", last ? 1.5s : 1s);
        return true;
    }
    return false;
}

// Works like creamDot, with two dots and a swing. The tip is tested against hammerDots, while the
// done mark is kept on the hand of the same index, so both arrays must keep one order.
bool LegSurgery::hammerDot(Vec2 p) {
    toolInUse->setPosition(p);
    tipProbe->setPosition(p + at(*this, hammerTip));
    if (const auto hit = firstPending(hammerHands, knockMark,
                                      [this](std::size_t i) { return touches(*tipProbe, *hammerDots[i]); })) {
        const std::size_t i = *hit;
        engine::Sprite& hand = *hammerHands[i];
        play("bubble_pop 2.mp3");
        stepCode = code(Step::IcePopup);
        const bool last = ++itemCounter == 2;
        hand.stopAllActions();
        hand.setVisible(false);
        park(hand, parked);
        knockMark.markDone(hand);
        for (engine::Sprite* h : hammerHands) h->setVisible(false);
        toolInUse->setPosition(at(*this, swingPoints[i]));
        auto knock = [] { play("hammersound.mp3"); };
        // Six turns of 0.25 s with knocks at 0.25, 0.75 and 1.25 s. The last turn ends at -90, the
        // angle the hammer was taken at.
        toolInUse->run(
            engine::sequence(engine::rotateTo(0.25s, 0), engine::call(knock), engine::rotateTo(0.25s, -45),
                             engine::rotateTo(0.25s, 0), engine::call(knock), engine::rotateTo(0.25s, -45),
                             engine::call([] { play("ouchh_sound.mp3"); }), engine::rotateTo(0.25s, 0),
                             engine::call(knock), engine::rotateTo(0.25s, -90)));
        // A second sequence that runs beside the swing. Its 1.5 s wait equals the six turns, so
        // the hammer flies home only when the swing is over.
        std::vector<engine::Action> back{engine::delay(1.5s), toolHomeAndHide(*this)};
        if (!last) back.push_back(codeAfter(*this, 0s, Step::Hammer));
        toolInUse->run(engine::sequence(std::move(back)));
        // The dot brightens in three stages, 150, 200 and 255, one after each knock. It fades out
        // from 2.8 s, while the bruise, which started at 2 s, is still fading in.
        hammerDots[i]->run(engine::sequence(
            engine::delay(0.5s), engine::fadeTo(0.1s, 150), engine::delay(0.5s), engine::fadeTo(0.1s, 200),
            engine::delay(0.5s), engine::fadeTo(0.1s, 255), engine::delay(1s), engine::fadeOut(1.5s)));
        bruises[i]->run(engine::sequence(engine::delay(2s), engine::fadeTo(2s, 255)));
        hammerThumb->run(showAfter(2s));
        praiseAt(*this, hammerDots[i]->position(), 2s);
        arm(last ? "ToolOut" : "TouchMethod", last ? 2.5s : 1s);
        return true;
    }
    return false;
}

// A tap off the bag's thumbnail returns false and changes nothing.
bool LegSurgery::openIcePopup(Vec2 p) {
    if (!iceBagThumb->boundingBox().contains(p)) return false;
    play("open_the_popup.mp3");
    stepCode = code(Step::TrayTaps);
    // Starts at 1 to match the tray's first picture, so the first counted tap gives 2 and shows
    // tray picture 2. tapTray works out its cube index from this start.
    itemCounter = 1;
    touchLock = locked;
    stopHint(*this);
    icePopup->run(popupOpens(units.scale()));
    openAndHint(*this, Step::TrayTaps, 0.7s);
    return true;
}

// Each counted tap throws one cube from the tray into the bag; a tap off the tray returns false.
// The tray belongs to the pop-up, so the point is converted into the pop-up's space first.
bool LegSurgery::tapTray(Vec2 p) {
    const auto tapped =
        countTap(*this, *tray, icePopup->toNodeSpace(toWorldSpace(p)), "jump_once.mp3", Step::Ring);
    if (!tapped) return false;
    const int c = *tapped;
    // The first tap counts 2 and gives cube 0; the sixth counts 7 and gives cube 5. A count below
    // 2 would wrap to a huge index, so openIcePopup must have set the counter.
    const std::size_t cube = static_cast<std::size_t>(c - 2);
    hintHand->setVisible(false);
    tray->setPicture(numbered("KVTJ_iTray%d.png", c));
    // The tool in use is the cube.
    toolInUse->stopAllActions();
    // The hammer leaves this shared sprite turned to -90, so it is straightened before it becomes
    // a cube.
    toolInUse->setRotation(0);
    const float fy = units.fy;
    const bool last = cube + 1 == trayCubes;
    std::vector<engine::Action> then;
    // With cubes left, the throw ends by putting the code back to TrayTaps, so the next tap is
    // taken only after that.
    if (!last) then.push_back(codeAfter(*this, 0s, Step::TrayTaps));
    const TrayTap tap = throwCube({.cube = *toolInUse,
                                   .picture = "KVTJ_iice_use.png",
                                   .scale = units.scale(),
                                   .from = trayCubePoints[cube],
                                   .to = bagLandingPoints[cube],
                                   .heights = {.thrown = cubeJump * fy, .bounce = cubeHop * fy},
                                   .bag = *iceBag,
                                   .width = units.scale(),
                                   .height = fy,
                                   .bagCube = *bagCubes[cube]},
                                  cube, std::move(then));
    // The last cube's ring comes once the bag has settled.
    const engine::Seconds open = last ? 2s : tap.cubeShows;
    openAndHint(*this, last ? Step::Ring : Step::TrayTaps, open);
    if (last) {
        sparklePoint = bagCubes[0]->position();
        targetHand->stopAllActions();
        // The hand is moved onto the bag because tieBag tests the ring against it: its place is
        // the ring's target as well as the hint.
        targetHand->setPosition(at(*this, bagTargetAt));
        bobAgain(*this);
        arm("Sound_Play", 1.5s);
        arm("Particle_Method", 1.5s);
    }
    return true;
}

// The ring's thumbnail is itself the tool. It follows the finger in the pop-up's space, and the
// bag is tied on the first move that meets the target hand.
bool LegSurgery::tieBag(Vec2 p) {
    ringThumb->setPosition(icePopup->toNodeSpace(toWorldSpace(p)));
    if (!touches(*ringThumb, *targetHand)) return false;
    play("bubble_pop 2.mp3");
    stepCode = code(Step::IceBag);
    // coolBruise counts the two bruises from zero, and the tray taps have left a higher count.
    itemCounter = 0;
    targetHand->stopAllActions();
    targetHand->setVisible(false);
    ringThumb->setVisible(false);
    toolInUse->setRotation(0);
    // The qualifier is needed: inside this method a plain tieBag would find the member of the same
    // name and hide the shared function.
    game::tieBag(*iceBag, "KVTJ_iBag_use.png", bagCubes, 50 * units.fy, *icePopup);
    sparklePoint = iceBag->position();
    armJumps(0.5s, 0.5s, 3);
    arm("Particle_Method", 0.1s);
    arm("Sound_Play", 0.1s);
    openAndHint(*this, Step::IceBag, 3s);
    return true;
}

bool LegSurgery::coolBruise(Vec2 p) {
    iceBagThumb->setPosition(p);
    // Kept below the clock pop-up's 7, so the clock covers the bag when it slides in.
    iceBagThumb->setLocalZOrder(6);
    if (const auto hit = firstPending(
            bagHands, spotMark, [this](std::size_t i) { return touches(*iceBagThumb, *bagHands[i]); })) {
        const std::size_t i = *hit;
        engine::Sprite& hand = *bagHands[i];
        play("bubble_pop 2.mp3");
        // As with the cream, the next step's code blocks further moves; the first bruise puts
        // IceBag back after 7.5 s and the second leaves it.
        stepCode = code(Step::Scanner);
        const bool last = ++itemCounter == 2;
        hand.stopAllActions();
        hand.setVisible(false);
        spotMark.markDone(hand);
        park(hand, parked);
        for (engine::Sprite* h : bagHands) h->setVisible(false);
        const Vec2 on = at(*this, bagOnBruise[i]);
        iceBagThumb->setPosition(on);
        iceBagParticle->setPosition(bruises[i]->position());
        iceBagParticle->run(engine::sequence(engine::hide(), engine::delay(4.5s), engine::show(),
                                             engine::delay(2.5s), engine::hide()));
        // Starts when the clock has left: 0.5 s in, 0.5 s pause, 3 s of ticking and 0.5 s out make
        // 4.5 s.
        bruises[i]->run(engine::sequence(engine::delay(4.5s), engine::fadeTo(2.5s, 0)));
        // The pop-up comes in, ticks while its hand goes once round, and leaves.
        clockPopup->run(
            engine::sequence(engine::moveTo(0.5s, {0, 0}), engine::delay(0.5s), engine::call([] {
                                 engine::Director::get().audio().play("timer_clock_tick_loop12.mp3", true);
                                 play("ice_on_head 2203245.mp3");
                             }),
                             engine::delay(3s), stopSounds(), engine::call([] { play("woosh.mp3"); }),
                             engine::moveTo(0.5s, at(*this, clockAway))));
        // Starts at 1 s and lasts 3 s to match the ticking. The callbacks are empty because the
        // pop-up's own sequence plays and stops the sounds, and only the first hand turns.
        clock.turn(
            1s, 3s, [] {}, [] {}, {.hand1 = 360, .hand2 = 0});
        std::vector<engine::Action> bag{engine::delay(4.5s), engine::call([] { play("ice_on_head 2.mp3"); }),
                                        engine::jumpBy(2.5s, {0, 0}, 50 * units.fy, 4), engine::delay(0.5s)};
        if (!last) bag.push_back(codeAfter(*this, 0s, Step::IceBag));
        iceBagThumb->run(engine::sequence(std::move(bag)));
        // Runs beside the sequence above. The jumps there end at 7 s, just as this flight begins,
        // and the closing 0.5 s delay there covers the flight, so the code returns as the bag
        // lands.
        iceBagThumb->run(
            engine::sequence(engine::delay(7s), engine::moveTo(0.5s, toolHome).eased(engine::Ease::BackIn)));
        praiseAt(*this, on, 7.5s);
        arm(last ? "ToolOut" : "TouchMethod", last ? 8s : 7s);
        return true;
    }
    return false;
}

// Writes the rows for the steps from the cutter to the ice bag: first the tools with their drags
// and taps, then the arrivals and hints. It reads node positions and stores node pointers, so the
// scene's nodes must exist before the call, and the scene must outlive the rows.
leg::Rows leg::branchToIce(LegSurgery& s) {
    Rows r;
    tool(r, s, Step::MachineCutter,
         {.thumb = s.machineCutterThumb,
          .shown = {s.targetHand, s.cutterBlade},
          .loop = &L::loopId,
          .loopFile = "cutter_1.mp3",
          .letGo =
              [](L& s) {
                  s.ProgressOut();
                  L::afterRelease(s);
              },
          .hideAtOnce = {s.redScreen, s.targetHand, s.chipParticle},
          .then =
              [](L& s) {
                  // The progress frame comes in at each pick-up and goes out at each release, so
                  // the two calls must stay paired.
                  s.ProgressCome();
                  s.cutterBlade->setPicture("KVTJ_plate_Cutter.png");
                  takeTool(s, "KVTJ_iMachin_up.png", machineCutterAt, {0.5f, 0.5f});
              }});
    steps::drag(r, Step::MachineCutter, &L::cutBranch);
    // The plucker has its own two sprites instead of the shared tool, so both are listed as shown
    // and as frames. Its home is noted at pick-up for pullStump to use later.
    tool(r, s, Step::Plucker,
         {.thumb = s.pluckerThumb,
          .shown = {s.targetHand, s.pluckerFront, s.pluckerBack},
          .frames = {s.pluckerFront, s.pluckerBack},
          .hideAtOnce = {s.targetHand},
          .then = [](L& s) { s.toolHome = s.pluckerBack->position(); }});
    steps::drag(r, Step::Plucker, &L::pullStump);
    tool(r, s, Step::Trimmer,
         {.thumb = s.trimmerThumb,
          .shown = {s.targetHand},
          .loop = &L::loopId,
          .loopFile = "Trimmer.mp3",
          .letGo =
              [](L& s) {
                  s.ProgressOut();
                  // The hair particles follow the trimmer's tip, so a release has to move them
                  // away as well.
                  park(*s.hairParticle);
                  L::afterRelease(s);
              },
          .hideAtOnce = {s.targetHand, s.chipParticle},
          .then =
              [](L& s) {
                  s.ProgressCome();
                  takeTool(s, "KVTJ_iTrimmer_Use.png", trimmerAt, {0.9f, 0.2f});
              }});
    steps::drag(r, Step::Trimmer, &L::shaveHair);
    tool(r, s, Step::Tube,
         {.thumb = s.tubeThumb,
          .shown = {s.tubeHands.begin(), s.tubeHands.end()},
          .hideAtOnce = {s.tubeHands.begin(), s.tubeHands.end()},
          .then = [](L& s) {
              takeTool(s, "KVTJ_iTube_use.png", panelToolAt, {0.5f, 0.2f});
          }});
    steps::drag(r, Step::Tube, &L::creamDot);
    tool(r, s, Step::Hammer,
         {.thumb = s.hammerThumb,
          .shown = {s.hammerHands.begin(), s.hammerHands.end()},
          .hideAtOnce = {s.hammerHands.begin(), s.hammerHands.end()},
          .then = [](L& s) {
              takeTool(s, "KVTJ_iHammer_use.png", panelToolAt, {0.2f, 0.2f}, -90);
          }});
    steps::drag(r, Step::Hammer, &L::hammerDot);
    steps::tap(r, Step::IcePopup, &L::openIcePopup);
    steps::tap(r, Step::TrayTaps, &L::tapTray);
    // The ring and the ice bag are dragged by their own thumbnails, so these rows dress no tool in
    // use.
    own(r, Step::Ring, {.thumb = s.ringThumb, .shown = {s.targetHand}, .hideAtOnce = {s.targetHand}});
    steps::drag(r, Step::Ring, &L::tieBag);
    own(r, Step::IceBag,
        {.thumb = s.iceBagThumb,
         .shown = {s.bagHands.begin(), s.bagHands.end()},
         .hideAtOnce = {s.bagHands.begin(), s.bagHands.end()}});
    steps::drag(r, Step::IceBag, &L::coolBruise);

    comes(r, s, {.waiting = Step::MachineCutter, .thumb = s.machineCutterThumb, .to = machineCutterOnPanel});
    dragHintOf(r, Step::MachineCutter, cutterHintStart, cutterHintEnd);
    comes(r, s, {.waiting = Step::Plucker, .thumb = s.pluckerThumb, .to = onPanel, .also = [&s] {
                     s.cutterBlade->setVisible(false);
                 }});
    // The plucker goes where the cutter went.
    dragHintOf(r, Step::Plucker, cutterHintStart, cutterHintEnd);
    comes(r, s, {.waiting = Step::Trimmer, .thumb = s.trimmerThumb, .to = onPanel});
    dragHintOf(r, Step::Trimmer, panelHintStart, trimmerHintEnd);
    comes(r, s, {.waiting = Step::Tube, .thumb = s.tubeThumb, .to = onPanel});
    // The dot's position is in scene units and the hint takes design points, so it is converted
    // back. The 30 is taken off before the conversion.
    dragHintOf(r, Step::Tube, panelHintStart, designOf(s, s.tubeDots[0]->position() - Vec2{30, 0}));
    comes(r, s, {.waiting = Step::Hammer, .thumb = s.hammerThumb, .to = onPanel, .also = [&s] {
                     // The cream leaves the counter at 3, and hammerDot needs it to start from
                     // zero to see its second dot as the last.
                     s.itemCounter = 0;
                 }});
    dragHintOf(r, Step::Hammer, panelHintStart, designOf(s, s.hammerDots[0]->position()));
    comes(r, s, {.waiting = Step::IcePopup, .thumb = s.iceBagThumb, .to = iceBagOnPanel, .also = [&s] {
                     s.itemCounter = 0;
                 }});
    tapHintOf(r, Step::IcePopup, iceBagHint);
    // The ice pop-up's hints come with its own taps and drags.
    tapHintOf(r, Step::TrayTaps, trayHint);
    dragHintOf(r, Step::Ring, ringHintStart, ringHintEnd);
    dragHintOf(r, Step::IceBag, bagHintStart, bagHintEnd);
    return r;
}

// Builds the closed pop-up and fills the two point lists tapTray throws between. The tray, bag,
// cubes and ring are placed in the pop-up's own space, which is why the taps and the ring's drag
// convert their points.
void LegSurgery::buildIcePopup() {
    const DesignUnits& u = units;
    icePopup = addClosedLayer(*this, 3);
    engine::Node& p = *icePopup;
    iceBackdrop = addSprite(p, "KVTJ_iTrans_Bg.png", screenMiddle, design(), u);
    iceTable = addSprite(p, "KVTJ_iTable_Ice.png", Vec2{384, 80.2f}, design(), u);
    tray = addSprite(p, "KVTJ_iTray1.png", Vec2{153.6f, 98.3f}, design(), u);
    iceBag = addSprite(p, "KVTJ_ibag01.png", Vec2{615.6f, 54}, design(), u);
    // Anchored at the middle of its foot, so the bag stays standing on the same spot when its size
    // changes.
    iceBag->setAnchor({0.5f, 0});
    for (std::size_t i = 0; i < 6; ++i) {
        trayCubePoints[i] = u.at(trayCubeDesign[i].x, trayCubeDesign[i].y);
        bagLandingPoints[i] = u.at(bagLandingDesign[i].x, bagLandingDesign[i].y);
    }
    for (std::size_t i = 0; i < bagCubes.size(); ++i) {
        // Any cube past the sixth has no landing point and is put far off the screen.
        const Vec2 at = i < 6 ? bagLandingDesign[i] : Vec2{4820.4f, 512};
        bagCubes[i] = hidden(addSprite(p, "KVTJ_iice_use.png", at, design(), u, 2));
    }
    const std::array<Vec2, 2> bagHandPlaces{{{394.8f, 884.3f}, {531.6f, 512}}};
    for (std::size_t i = 0; i < bagHands.size(); ++i) {
        // Added to the scene and not to the pop-up, because the hands mark the bruises and are
        // tested against the bag's thumbnail there.
        bagHands[i] = hidden(addSprite(*this, "Hand_Indicator.png", bagHandPlaces[i], design(), u, 2));
        bagHands[i]->setRotation(-90);
        bagHands[i]->run(bobLeft(u));
    }
    ringThumb = addSprite(p, "KVTJ_iRing_thumb.png", Vec2{374.4f, 74.8f}, design(), u);
}

void LegSurgery::buildClockPopup() {
    const DesignUnits& u = units;
    clockPopup = addChild(engine::make<engine::Layer>(), 7);
    // The same design point as clockAway, so after each use the pop-up returns to where it first
    // waited and can come in again for the second bruise.
    clockPopup->setPosition(u.at(1100, 0));
    clock.build(*clockPopup, clockLayout, u, clockOrder,
                {.backdrop = "KVTJ_iTrans_Bg.png",
                 .face = "clock_part_01.png",
                 .hand1 = "clock_part_1.png",
                 .hand2 = "clock_part_2.png"});
    // The pop-up waits beside the screen with everything on it in sight; its backdrop lies under
    // the clock.
    for (engine::Sprite* piece : {clock.clockBackdrop, clock.clockFace, clock.clockHand1, clock.clockHand2}) {
        piece->setVisible(true);
    }
    clock.clockBackdrop->setLocalZOrder(0);
}

}  // namespace game
