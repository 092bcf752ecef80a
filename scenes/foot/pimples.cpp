// Stages 4 to 6: the injection settles beside each of three pimples and is tapped three times,
// coming back re-armed for the next; then the tube's cap comes off and the tube squeezes cream on
// the four spots.

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/scene_kit.h"
#include "scenes/foot/foot_care_view.h"
#include "scenes/foot/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Runs two tools of the leg scene through touches and timed chains. A dragged injection settles on
// an untreated pimple it overlaps, is armed after a wait, takes its taps, then leaves and returns
// with its counters reset. The tube works in a similar way on the cream spots once its cap has
// been tapped. A sprite's opacity doubles as its tool state and its rotation as a treated mark, so
// changing either for looks changes the logic. Stage changes are timed on the view, so stopping a
// tool's own actions does not cancel them.
constexpr engine::Vec2 injectionHome{399.6f, 90.1f};
constexpr engine::Vec2 besidePimple{100, 70};
constexpr engine::Vec2 tapHintGone{12222, 21212};
constexpr int tapsAPimple = 3;
constexpr int pimplesToTreat = 3;
// Three steps take the pimple's scale from 1 to 0.67, 0.34 and 0.01 while the dark spot grows from
// 0 to 0.33, 0.66 and 0.99. Change it together with tapsAPimple, or the swap stops halfway or the
// scale drops below zero.
constexpr double shrinkStep = 0.33;
constexpr engine::Vec2 tubeHome{387.6f, 104.6f};
// Offset from the tube to the point tested against the spots: a tube at (400, 300) probes at (355,
// 400).
constexpr engine::Vec2 tubeTip{-45, 100};
// For a cream at (300, 400) the tube lands at (380, 310), which puts its tip at (335, 410), close
// to the spot.
constexpr engine::Vec2 besideSpot{80, -90};
constexpr int spotsToCream = 4;
constexpr engine::Vec2 finalAt{382.8f, 608.5f};

}  // namespace

// --- stage 4: the injection ------------------------------------------------------------------------

bool footCareView::dragInjection(engine::Vec2 p) {
    injection->setPosition(p);
    stopHint();
    for (std::size_t k = 0; k < pimple.size(); ++k) {
        engine::Sprite* target = pimple[k];
        // A marked pimple is passed over, so each is counted once. If two overlap the injection,
        // the lower index wins.
        if (!overlaps(*injection, *target) || !pending(*target)) continue;
        injection->setOpacity(foot::Done);
        target->setRotation(foot::Marked);
        pimpleRing[k]->setVisible(false);
        // Kept counting from 1, so index 0 is stored as 1 and tapInjection subtracts one again.
        injectionPimple = static_cast<int>(k) + 1;
        ++pimplesInjected;
        injection->setPosition(target->position() + besidePimple);
        play("tools_picked.mp3");
        engine::Sprite* hint = pimpleTapHint[k];
        // The chain runs on the view because its own call stops the injection's actions. Taps are
        // refused until it sets Armed, 0.8 seconds after the catch.
        run(engine::sequence(engine::delay(0.8s), engine::call([this, hint] {
                                 injection->stopAllActions();
                                 injection->setOpacity(foot::Armed);
                                 hint->setVisible(true);
                             })));
        // One pimple a move: the injection settles on it.
        return true;
    }
    return false;
}

bool footCareView::tapInjection(engine::Vec2 p) {
    // In this file Armed is set only after dragInjection has stored a pimple, which is what makes
    // the index below valid.
    if (state(*injection) != foot::Armed || !touched(*injection, p)) return false;
    const auto k = static_cast<std::size_t>(injectionPimple - 1);
    // Leaving Armed at once keeps a quick second tap from counting before the re-arming 0.5
    // seconds later.
    injection->setOpacity(foot::Tapped);
    stopHint();
    ++injectionFrame;
    ++injectionTaps;
    pimpleScale = static_cast<float>(pimpleScale - shrinkStep);
    darkPimpleScale = static_cast<float>(darkPimpleScale + shrinkStep);
    pimple[k]->run(engine::scaleTo(0.3s, pimpleScale));
    pimpleDark[k]->run(engine::scaleTo(0.3s, darkPimpleScale));
    injection->run(engine::sequence(engine::scaleTo(0.2s, 0.95f), engine::scaleTo(0.2s, 1.0f)));
    // The frame is raised before it is used, so from the reset value of 1 the three taps show
    // pictures 02, 03 and 04.
    injection->setPicture(numbered("injection_use_0%d.png", injectionFrame));
    play("injection_cut.mp3");
    engine::Sprite* hint = pimpleTapHint[k];
    hint->setVisible(false);
    if (injectionTaps < tapsAPimple) {
        // Re-armed for the next tap; not after the third, when the injection leaves the pimple.
        run(engine::sequence(engine::delay(0.5s), engine::call([this, hint] {
                                 injection->setOpacity(foot::Armed);
                                 hint->setVisible(true);
                             })));
        return true;
    }
    hint->setVisible(false);
    hint->setPosition(tapHintGone);
    injectionParticle = burst("Cavity.plist", {0, 0});
    injectionParticle->setPosition(pimple[k]->position());
    play("ouchh_sound.mp3");
    play("Change_Sound.mp3");
    injection->run(engine::sequence(engine::moveTo(0.3s, at(*this, injectionHome)),
                                    engine::call([] { play("tool_fly_back.mp3"); })));
    // The injection is home after 0.3 seconds, leaves at 0.8 and is called back at 1.6. The tap
    // counters and scales are reset with that call, so the next pimple starts from full size;
    // pimplesInjected is kept, as it counts across pimples.
    run(engine::sequence(engine::delay(0.8s), engine::call([this] { toolsGoes(foot::Away::Injection); }),
                         engine::delay(0.8s), engine::call([this] {
                             toolsComes(foot::Stage::InjectionAgain);
                             injectionFrame = 1;
                             injectionTaps = 0;
                             pimpleScale = 1.0f;
                             darkPimpleScale = 0.0f;
                         })));
    // This chain runs beside the one above. After the last pimple the injection departs at 0.8 and
    // again at 1 second, is still called back once at 1.6, and the tube's tools come at 1.8.
    if (pimplesInjected == pimplesToTreat) {
        run(engine::sequence(engine::delay(1s), engine::call([this] {
                                 toolsGoes(foot::Away::InjectionStage);
                                 burst("FinalParticle.plist", finalAt);
                                 play("Change_Sound.mp3");
                             }),
                             engine::delay(0.8s), engine::call([this] { toolsComes(foot::Stage::Tube); })));
    }
    return true;
}

// --- stage 6: the tube -------------------------------------------------------------------------------

bool footCareView::tapTubeCap(engine::Vec2 p) {
    if (state(*tubeCap) != foot::Available || !touched(*tubeCap, p)) return false;
    secondHintHand->setVisible(false);
    hintHand->setVisible(false);
    tubeCap->setOpacity(foot::InHand);
    play("Button_Click.mp3");
    tubeCap->run(
        engine::sequence(engine::moveTo(0.3s, tubeCap->position() + engine::Vec2{-30, 20}), engine::hide()));
    // The 0.6 second wait outlasts the cap's 0.3 second move, so the tube becomes ready after the
    // cap is hidden.
    run(engine::sequence(engine::delay(0.6s), engine::call([this] {
                             tube->setOpacity(foot::TubeReady);
                             handAction(foot::Hint::InjectionToPimple);
                             // The rings move onto the dark spots and become dragTube's targets,
                             // so pimpleDark needs an entry for each ring.
                             for (std::size_t k = 0; k < pimpleRing.size(); ++k) {
                                 pimpleRing[k]->setVisible(true);
                                 pimpleRing[k]->setPosition(pimpleDark[k]->position());
                             }
                         })));
    return true;
}

bool footCareView::dragTube(engine::Vec2 p) {
    stopHint();
    tube->setPosition(p);
    tipProbe->setPosition(tube->position() + tubeTip);
    for (std::size_t k = 0; k < pimpleCream.size(); ++k) {
        engine::Sprite* cream = pimpleCream[k];
        // The ring is what the tip must meet, while the cream carries the treated mark. The arrays
        // share one index, so rings and dark spots must be at least as many as creams.
        if (!overlaps(*tipProbe, *pimpleRing[k]) || !pending(*cream)) continue;
        tube->setOpacity(foot::TubeSqueezing);
        cream->setRotation(foot::Marked);
        pimpleRing[k]->setVisible(false);
        // The copy tells this spot's delayed calls which cream they belong to, since creamsApplied
        // may have grown by the time they run.
        const int count = ++creamsApplied;
        cream->run(engine::scaleTo(2s, 1.0f));
        tube->setPosition(cream->position());
        const engine::Action squeeze = engine::sequence(
            engine::scaleTo(0.3s, 0.9f), engine::call([] { play("drop.mp3"); }), engine::scaleTo(0.3s, 1.0f));
        // The tube is busy for 4.8 seconds: 0.2 waiting, 0.3 jumping, four squeezes of 0.6, 1.6
        // resting and 0.3 flying home.
        tube->run(engine::sequence(engine::delay(0.2s),
                                   engine::jumpTo(0.3s, cream->position() + besideSpot, 30, 1),
                                   engine::repeat(4, squeeze), engine::delay(1.6s),
                                   engine::moveTo(0.3s, at(*this, tubeHome)), engine::call([this] {
                                       play("tool_fly_back.mp3");
                                       tube->setVisible(false);
                                       tubeBack->setOpacity(foot::Available);
                                       // After the fourth cream the tube stays in TubeSqueezing,
                                       // so it is not offered again while the stage ends.
                                       if (creamsApplied <= 3) tube->setOpacity(foot::TubeReady);
                                   })));
        engine::Sprite* dark = pimpleDark[k];
        // Only the fourth spot's own chain ends the stage, however soon after the third it comes.
        run(engine::sequence(engine::delay(3.2s),
                             engine::call([this, cream] { praiseAt(cream->position()); }),
                             engine::delay(1.4s), engine::call([dark, cream] {
                                 dark->run(engine::scaleTo(0.3s, 0));
                                 cream->run(engine::scaleTo(0.3s, 0));
                             }),
                             engine::delay(0.7s), engine::call([this, count] {
                                 // If the fourth spot is caught 5 seconds after the third, the
                                 // third's call at 5.3 seconds already sees creamsApplied at 4;
                                 // its own count of 3 stops it.
                                 if (count != spotsToCream || creamsApplied != spotsToCream) return;
                                 toolsGoes(foot::Away::Tube);
                                 // Going one past the total records that the tools were sent away,
                                 // and the next call needs this before it brings the plucker.
                                 creamsApplied = spotsToCream + 1;
                             }),
                             engine::delay(0.7s), engine::call([this, count] {
                                 if (count == spotsToCream && creamsApplied == spotsToCream + 1) {
                                     toolsComes(foot::Stage::Plucker);
                                 }
                             })));
        // One spot a move: the tube is busy with it.
        return true;
    }
    return false;
}

// --- the stages' extras, run as a stage's node arrives or before it moves ------------------------

void footCareView::showPimpleRings() {
    for (std::size_t k = 0; k < 3; ++k) {
        pimpleRing[k]->setVisible(true);
        pimpleRing[k]->setPosition(pimple[k]->position());
    }
}

// Runs before the injection rises again, so the last tap's picture is not seen coming back.
void footCareView::resetInjection() { injection->setPicture("injection_use_01.png"); }
// Runs on arrival, replacing the Tapped state left by the third tap.
void footCareView::injectionReady() { injection->setOpacity(foot::Available); }

void footCareView::tubeCapReady() {
    secondHintHand->setPosition(at(*this, {300.0f, 73.0f}));
    secondHintHand->setVisible(true);
    tubeCap->setOpacity(foot::Available);
}

// --- the stages ----------------------------------------------------------------------------------

namespace foot {
namespace {

/// What this stretch brings on screen and sends away at its stages, and its drag hints.
Stages stages() {
    using S = footCareView;
    Stages st;
    // InjectionAgain has a single row because Away::Injection sends off the injection alone and
    // the panel stays up between pimples.
    st.arrivals = {
        {Stage::Injection, &S::mainToolPanel, up, sound, Hint::InjectionToPimple, &S::showPimpleRings},
        {Stage::Injection, &S::injection, up},
        {Stage::InjectionAgain, &S::injection, up, sound, Hint::None, &S::injectionReady, &S::resetInjection},
        {Stage::Tube, &S::mainToolPanel, up, sound},
        {Stage::Tube, &S::tubeBack, up},
        {Stage::Tube, &S::tube, up},
        {Stage::Tube, &S::tubeCap, up, silent, Hint::None, &S::tubeCapReady},
    };
    st.departures = {
        {Away::Injection, &S::injection, down},
        {Away::InjectionStage, &S::mainToolPanel, down, sound},
        {Away::InjectionStage, &S::injection, down},
        {Away::Tube, &S::mainToolPanel, down, sound},
        {Away::Tube, &S::tubeBack, down},
        {Away::Tube, &S::tube, down},
        {Away::Tube, &S::tubeCap, downBackOut},
    };
    st.hints = {
        {Hint::InjectionToPimple, {399.6f, 90.1f}, {526.8f, 402.9f}, sideways},
    };
    return st;
}

}  // namespace
}  // namespace foot

// --- the rows ------------------------------------------------------------------------------------

foot::Stretch foot::pimples(footCareView& scene) {
    using S = footCareView;
    Rows r;
    take(r, own(scene.injection));
    pick(r, &S::tapInjection);
    // The tube has its own ready and held states: tapTubeCap must set TubeReady first, and
    // dragTube's TubeSqueezing is neither of them.
    take(r, fromThumb(scene.tubeBack, scene.tube, nullptr, nullptr, nullptr, TubeReady, TubeHeld));
    pick(r, &S::tapTubeCap);
    drag(r, held<&S::injection>, &S::dragInjection);
    drag(r, held<&S::tube, TubeHeld>, &S::dragTube);
    flyBack(r, scene, held<&S::injection>, scene.injection, injectionHome,
            [](S& s) { s.injection->setOpacity(Available); });
    // A tube released without a catch is ready again as it sets off; on landing it is hidden and
    // tubeBack takes its place.
    flyBack(
        r, scene, held<&S::tube, TubeHeld>, scene.tube, tubeHome, [](S& s) { s.tube->setOpacity(TubeReady); },
        [](S& s) {
            s.tube->setVisible(false);
            s.tubeBack->setOpacity(Available);
        });
    return {std::move(r), stages()};
}

}  // namespace game
