// Stages 1, 23 and 2: the scissors cut the four vines; the empty ice bag on the first red finger
// opens the ice pop-up, where six taps on the tray fill the bag and the ring closes it; then the
// filled bag cools both red fingers.

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/scene_kit.h"
#include "scenes/foot/foot_care_view.h"
#include "scenes/foot/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Where the scissors end up after a cut; a release without a cut sends them to scissorsReleaseHome
// instead.
constexpr engine::Vec2 scissorsHome{386.4f, 65.8f};
constexpr engine::Vec2 scissorsReleaseHome{362.4f, 91.9f};
// Offset from the scissors' position to the point that cuts. It is added as it stands, without
// going through at(), so it is in the same units as the sprite's position.
constexpr engine::Vec2 scissorsTip{110, 80};
constexpr engine::Vec2 bagHome{387.6f, 104.6f};
constexpr engine::Vec2 bagTip{-20, 20};
constexpr engine::Vec2 ringHome{362.4f, 91.9f};
constexpr engine::Vec2 bagNeck{604.8f, 245.2f};
constexpr engine::Vec2 iceBurstAt{602.4f, 170.4f};
constexpr engine::Vec2 ringZone{608.4f, 237.1f};
// Taps needed to fill the bag. Each tap uses entry n - 1 of trayIce and bagIce, so both need at
// least this many cubes.
constexpr int trayCubes = 6;

}  // namespace

// --- stage 1: the vines ----------------------------------------------------------------------------

bool footCareView::dragScissors(engine::Vec2 p) {
    // Runs on each move of the held scissors. The shared tipProbe is moved to the blades first,
    // because the overlap test reads the probe and not the scissors sprite. True means this move
    // cut a vine.
    stopHint();
    scissors->setPosition(p);
    tipProbe->setPosition(scissors->position() + scissorsTip);
    for (std::size_t k = 0; k < vineZone.size(); ++k) {
        if (!overlaps(*tipProbe, *vineZone[k]) || !pending(*vineZone[k])) continue;
        cutVine(k);
        // One cut a move: the scissors are busy with it.
        return true;
    }
    return false;
}

// Starts two timelines that run side by side: the scissors' own (snip at 0.8s, open again at 1.1s,
// home at about 1.9s) and the scene's (praise at 2.2s, end check at 2.9s). The state changes come
// before both, so the next move already sees the vine as taken.
void footCareView::cutVine(std::size_t k) {
    engine::Sprite* zone = vineZone[k];
    engine::Sprite* cut = vine[k];
    scissors->setOpacity(foot::Done);
    // Rotation serves as a flag on the zone: once Marked, it no longer passes the pending() test
    // in dragScissors, so a vine is cut and counted once.
    zone->setRotation(foot::Marked);
    vineMarker[k]->setVisible(false);
    // Keeps this cut's own number. The scissors are usable again at 1.9s, before the check at
    // 2.9s, so vinesCut may have moved on by then. With cut 3 at 0s and cut 4 at 2s, the check at
    // 2.9s still holds 3 and returns, and the one at 4.9s holds 4 and ends the stage.
    const int count = ++vinesCut;
    scissors->setPosition(zone->position() + engine::Vec2{10, 0});
    scissors->run(engine::sequence(
        engine::delay(0.2s), engine::jumpTo(0.3s, zone->position() + engine::Vec2{-60, -30}, 30, 1),
        engine::scaleTo(0.3s, 0.9f), engine::call([this, cut] {
            scissors->setPicture("2scissor_02.png");
            play("art_paper_scissors.mp3");
            cut->run(engine::sequence(engine::delay(0.3s),
                                      engine::jumpTo(0.3s, cut->position() - engine::Vec2{0, 1000}, 80, 1),
                                      engine::hide()));
        }),
        engine::scaleTo(0.3s, 1.0f), engine::call([this] { scissors->setPicture("2scissor_01.png"); }),
        engine::delay(0.5s), engine::call([this] {
            scissors->run(
                engine::sequence(engine::moveTo(0.3s, at(*this, scissorsHome)), engine::call([this] {
                                     play("tool_fly_back.mp3");
                                     scissorsThumb->setOpacity(foot::Available);
                                     scissors->setVisible(false);
                                     // Reads the live total: after cuts 1 to 3 the scissors can be
                                     // used again, after the fourth they stay Done.
                                     if (vinesCut <= 3) scissors->setOpacity(foot::Available);
                                 })));
        })));
    // Only the fourth cut's own chain ends the stage, however soon after the third it comes.
    run(engine::sequence(engine::delay(2.2s), engine::call([this, zone] { praiseAt(zone->position()); }),
                         engine::delay(0.7s), engine::call([this, count] {
                             // vineStageEnded is a latch, so the departure and the next stage are
                             // started once.
                             if (count != static_cast<int>(vine.size()) || vineStageEnded != 0) return;
                             vineStageEnded = 1;
                             toolsGoes(foot::Away::Vines);
                             run(engine::sequence(engine::delay(0.7s), engine::call([this] {
                                                      toolsComes(foot::Stage::EmptyIceBag);
                                                  })));
                         })));
}

// --- stage 23: the empty bag and the ice pop-up ----------------------------------------------------

bool footCareView::dragEmptyBag(engine::Vec2 p) {
    stopHint();
    stage23IceBag->setPosition(p);
    tipProbe->setPosition(stage23IceBag->position() + bagTip);
    // Only the first finger takes the empty bag. It is tested but not marked, because dragFullBag
    // must still find it pending in stage 2.
    if (!overlaps(*tipProbe, *redFinger[0]) || !pending(*redFinger[0])) return false;
    stage23IceBag->setOpacity(foot::Done);
    play("popcorn_out.mp3");
    // The pop-up opens from the bounce's callback, so the bag is gone before the panel drops. The
    // tray accepts taps 0.9s later (0.2s wait and 0.7s scaling), not while the pop-up is still
    // growing.
    bounceAndHide(*stage23IceBag, redFinger[0]->position() + engine::Vec2{0, 30}, 50, 0.5s, 2, 0.2s, [this] {
        mainToolPanel->run(engine::moveBy(0.5s, {0, -1000}));
        icePopup->setPosition({0, 0});
        icePopup->run(engine::sequence(
            engine::delay(0.2s),
            engine::together(engine::scaleTo(0.7s, 1), engine::call([] { play("pop_up_open.mp3"); })),
            engine::call([this] {
                iceTray->setOpacity(foot::Available);
                secondHintHand->setVisible(true);
            })));
    });
    return true;
}

// One tap sends one cube. The tray's opacity holds its state: InHand refuses further taps until
// trayReady sets Available again, 1.3s later when the cube has landed.
bool footCareView::tapIceTray(engine::Vec2 p) {
    if (state(*iceTray) != foot::Available || !touched(*iceTray, p)) return false;
    // Runs from 1 to 6. After the sixth tap trayReady leaves the tray InHand, which keeps the n -
    // 1 indexes below within trayCubes.
    const int n = ++iceTrayTaps;
    secondHintHand->setVisible(false);
    stopHint();
    iceTray->setOpacity(foot::InHand);
    iceTray->setPicture(numbered("legcare_iTray%d.png", n));
    // The bag's resting scale is the design scale, not 1, so each stretch is a multiple of k and
    // the last step returns to k. The wobble runs from 1s to 1.8s; the next tap can come at 1.3s
    // at the earliest and wobbles from 2.3s, so two never overlap.
    const float k = units.scale();
    for (engine::Sprite* bag : {iceBagFront, iceBagBack}) {
        bag->run(
            engine::sequence(engine::delay(1s),
                             engine::together(engine::scaleTo(0.2s, k, 1.1f * k), engine::rotateTo(0.2s, -2)),
                             engine::together(engine::scaleTo(0.2s, k, 1.2f * k), engine::rotateTo(0.2s, 0)),
                             engine::together(engine::scaleTo(0.2s, k, 1.1f * k), engine::rotateTo(0.2s, 2)),
                             engine::together(engine::scaleTo(0.2s, k, k), engine::rotateTo(0.2s, 0))));
    }
    engine::Sprite* cube = trayIce[static_cast<std::size_t>(n - 1)];
    cube->setVisible(true);
    // The hidden cubes in the bag give the landing places: cube n flies to the position of
    // bagIce[n - 1].
    cube->run(engine::sequence(
        engine::together(engine::jumpTo(1s, bagIce[static_cast<std::size_t>(n - 1)]->position(), 400, 1),
                         engine::rotateBy(1s, 360)),
        engine::call([] { play("ice-block-drop.mp3"); }),
        engine::call([this] { praiseAt(at(*this, iceBurstAt)); }), engine::delay(0.3s),
        engine::call([this] { trayReady(); })));
    play("Button_Click.mp3");
    stopHint();
    return true;
}

// Called when a cube has landed. Below six it reopens the tray; at six it leaves the tray shut and
// hands over to the ring.
void footCareView::trayReady() {
    if (iceTrayTaps < trayCubes) {
        iceTray->setOpacity(foot::Available);
        secondHintHand->setVisible(true);
    } else if (iceTrayTaps == trayCubes) {
        iceRingThumb->setOpacity(foot::Available);
        handAction(foot::Hint::RingToBag);
        // Parks the probe on the bag's neck as the ring's target. dragIceRing does not move the
        // probe, so without this line it would test against wherever the last tool left it.
        tipProbe->setPosition(at(*this, ringZone));
    }
}

// Here the roles are reversed: the ring itself is the moving part and tipProbe the fixed target
// set by trayReady.
bool footCareView::dragIceRing(engine::Vec2 p) {
    stopHint();
    iceRingThumb->setPosition(p);
    if (!overlaps(*iceRingThumb, *tipProbe)) return false;
    iceRingThumb->setOpacity(foot::Done);
    play("drop.mp3");
    iceRingThumb->setRotation(foot::Marked);
    const engine::Vec2 neck = at(*this, bagNeck);
    iceRingThumb->setPosition(neck);
    // The ring hops on the spot, pulses twice and hides at 1.7s; only then does the bag change to
    // its closed picture. The filled bag's stage starts from closePopup's callback, once the
    // pop-up is done.
    iceRingThumb->run(engine::sequence(
        engine::delay(0.2s), engine::jumpTo(0.3s, neck, 30, 1),
        engine::repeat(2, engine::sequence(engine::scaleTo(0.3s, 1.1f), engine::scaleTo(0.3s, 1.0f))),
        engine::hide(), engine::call([this] {
            iceBagFront->setPicture("legcare_ibag02.png");
            iceBagBack->setVisible(false);
            praiseAt(at(*this, iceBurstAt));
        }),
        engine::delay(0.4s),
        engine::call([this] { closePopup(*icePopup, [this] { toolsComes(foot::Stage::IceBag); }); })));
    return true;
}

// --- stage 2: the filled bag on both red fingers ----------------------------------------------------

bool footCareView::dragFullBag(engine::Vec2 p) {
    stopHint();
    stage2IceBag->setPosition(p);
    tipProbe->setPosition(stage2IceBag->position() + bagTip);
    for (std::size_t k = 0; k < redFinger.size(); ++k) {
        engine::Sprite* finger = redFinger[k];
        if (!overlaps(*tipProbe, *finger) || !pending(*finger)) continue;
        stage2IceBag->setOpacity(foot::Done);
        finger->setRotation(foot::Marked);
        // The first vine markers are reused for the fingers; markersOnFingers put them there.
        vineMarker[k]->setVisible(false);
        ++icedFingers;
        stage2IceBag->setPosition(finger->position());
        const engine::Vec2 on = finger->position() + engine::Vec2{0, 30};
        // One press with its sound, built once and played three times in the sequence below.
        const engine::Action press = engine::sequence(engine::jumpTo(0.3s, on, 30, 1),
                                                      engine::call([] { play("category_selection_3.mp3"); }));
        // The finger starts to shrink at 1.4s and the bag flies home at 2.3s. Scaling to 0 leaves
        // the finger's position intact, which the burst at 3.2s still needs.
        stage2IceBag->run(engine::sequence(
            engine::delay(0.2s), engine::jumpTo(0.3s, on, 30, 1), press, press, press,
            engine::call([finger] { finger->run(engine::scaleTo(0.3s, 0)); }), engine::delay(0.9s),
            engine::call([this] {
                stage2IceBag->run(engine::sequence(engine::moveTo(0.3s, at(*this, bagHome)),
                                                   engine::call([] { play("tool_fly_back.mp3"); })));
            })));
        // After the first finger the bag can be taken again at 4s. After the second it stays Done,
        // since the stage is about to leave.
        if (icedFingers <= 1) {
            run(engine::sequence(engine::delay(4s),
                                 engine::call([this] { stage2IceBag->setOpacity(foot::Available); })));
        }
        run(engine::sequence(engine::delay(3.2s), engine::call([this, finger] {
                                 auto* ice = burst("IceBagParticle.plist", {0, 0});
                                 ice->setPosition(finger->position());
                                 randomSound();
                                 play("ice_on_head 2.mp3");
                             }),
                             engine::delay(0.7s), engine::call([this] {
                                 // Traced for the second finger: at 3.9s icedFingers is 2 and the
                                 // bag is sent away, whose departure row runs icedFingersDone and
                                 // sets 3. The check at 4.7s then finds 3 and brings the
                                 // injection. For the first finger neither test holds, as the
                                 // second cannot be iced before 4s.
                                 if (icedFingers == 2) toolsGoes(foot::Away::IceBag);
                             }),
                             engine::delay(0.8s), engine::call([this] {
                                 if (icedFingers != 3) return;
                                 run(engine::sequence(engine::delay(0.8s), engine::call([this] {
                                                          toolsComes(foot::Stage::Injection);
                                                      })));
                             })));
        // One finger a move: the bag is busy with it.
        return true;
    }
    return false;
}

// --- the stages' extras, run as a stage's node arrives or before it moves ------------------------

void footCareView::showVineMarkers() {
    for (engine::Sprite* marker : vineMarker) marker->setVisible(true);
}

// Moves as many vine markers as there are fingers, so vineMarker must not be shorter than
// redFinger. The markers were hidden one by one in cutVine and are shown again here.
void footCareView::markersOnFingers() {
    for (std::size_t k = 0; k < redFinger.size(); ++k) {
        vineMarker[k]->setPosition(redFinger[k]->position());
        vineMarker[k]->setVisible(true);
    }
}

void footCareView::stopEmptyBagStage() {
    stage23IceBag->stopAllActions();
    mainToolPanel->stopAllActions();
}

// The 3 is not a third finger but a sign that the bag's departure has begun; dragFullBag waits for
// it before it brings the next stage.
void footCareView::icedFingersDone() { icedFingers = 3; }

// --- the stages ----------------------------------------------------------------------------------

namespace foot {
namespace {

/// What this stretch brings on screen and sends away at its stages, and its drag hints.
Stages stages() {
    using S = footCareView;
    Stages st;
    // In each stage one row carries the sound, the hint and any extra; the other rows only move
    // their node, so nothing is played or shown twice.
    st.arrivals = {
        {Stage::Vines, &S::mainToolPanel, up, sound, Hint::ScissorsToVines, &S::showVineMarkers},
        {Stage::Vines, &S::scissorsThumb, up},
        {Stage::Vines, &S::scissors, up},
        {Stage::IceBag, &S::mainToolPanel, up, sound, Hint::BagToFinger, &S::markersOnFingers},
        {Stage::IceBag, &S::stage2IceBag, up},
        {Stage::PanelOnly, &S::mainToolPanel, up, sound, Hint::FirstLens},
        // The bag and the panel drop whatever still moves them first.
        {Stage::EmptyIceBag, &S::stage23IceBag, up, sound, Hint::BagToFinger, nullptr, &S::stopEmptyBagStage},
        {Stage::EmptyIceBag, &S::mainToolPanel, up},
    };
    // The empty bag needs no row here: dragEmptyBag hides it and drops the panel itself.
    st.departures = {
        {Away::Vines, &S::mainToolPanel, down, sound},
        {Away::Vines, &S::scissorsThumb, down},
        {Away::Vines, &S::scissors, down},
        {Away::IceBag, &S::mainToolPanel, down, sound},
        {Away::IceBag, &S::stage2IceBag, down, sound, Hint::None, &S::icedFingersDone},
    };
    // BagToFinger serves both the empty and the filled bag, as both rest at bagHome and go to the
    // first finger.
    st.hints = {
        {Hint::RingToBag, {373.2f, 119.9f}, {601.2f, 251.5f}, sideways},
        {Hint::ScissorsToVines, {364.8f, 93.7f}, {298.8f, 547.2f}, sideways},
        {Hint::BagToFinger, {387.6f, 104.6f}, {284.4f, 892.4f}, sideways},
    };
    return st;
}

}  // namespace
}  // namespace foot

// --- the rows ------------------------------------------------------------------------------------

foot::Stretch foot::iceTaps(footCareView& scene) {
    using S = footCareView;
    Rows r;
    pick(r, &S::tapIceTray);
    take(r, own(scene.iceRingThumb));
    drag(r, held<&S::iceRingThumb>, &S::dragIceRing);
    // A ring let go off the neck becomes Available and Pending again, so it can be taken for
    // another try.
    flyBack(r, scene, held<&S::iceRingThumb>, scene.iceRingThumb, ringHome, [](S& s) {
        s.iceRingThumb->setOpacity(Available);
        s.iceRingThumb->setRotation(Pending);
    });
    return {std::move(r)};
}

foot::Stretch foot::vinesAndBags(footCareView& scene) {
    using S = footCareView;
    Rows r;
    take(r, fromThumb(scene.scissorsThumb, scene.scissors), [](S& s) {
        s.scissors->run(engine::sequence(engine::scaleTo(0.3s, 0.95f), engine::scaleTo(0.3s, 1.1f)));
    });
    take(r, own(scene.stage2IceBag));
    drag(r, held<&S::scissors>, &S::dragScissors);
    drag(r, held<&S::stage2IceBag>, &S::dragFullBag);
    // Together the two callbacks leave the same state as a cut with vines still to go: scissors
    // hidden but Available, and the thumb ready to be picked.
    flyBack(
        r, scene, held<&S::scissors>, scene.scissors, scissorsReleaseHome,
        [](S& s) { s.scissors->setOpacity(Available); },
        [](S& s) {
            s.scissors->setVisible(false);
            s.scissorsThumb->setOpacity(Available);
        });
    flyBack(r, scene, held<&S::stage2IceBag>, scene.stage2IceBag, bagHome,
            [](S& s) { s.stage2IceBag->setOpacity(Available); });
    // The stage table for all three stretches is handed over here, once; iceTaps and emptyBag
    // return rows alone.
    return {std::move(r), stages()};
}

foot::Stretch foot::emptyBag(footCareView& scene) {
    using S = footCareView;
    Rows r;
    take(r, own(scene.stage23IceBag));
    drag(r, held<&S::stage23IceBag>, &S::dragEmptyBag);
    // dragEmptyBag stops the hint on its first move, so a bag that flies back without reaching the
    // finger has to bring the hint back.
    flyBack(
        r, scene, held<&S::stage23IceBag>, scene.stage23IceBag, bagHome,
        [](S& s) { s.stage23IceBag->setOpacity(Available); }, [](S& s) { s.handAction(Hint::BagToFinger); });
    return {std::move(r)};
}

}  // namespace game
