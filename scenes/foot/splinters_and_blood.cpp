// Stages 7 and 8: the plucker pulls the seven glass splinters out one by one; then the cotton rubs
// the six blood spots away while the progress bar fills.

#include "engine/director.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/foot/foot_care_view.h"
#include "scenes/foot/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Pulls splinters with a dragged plucker, then wears blood spots away with a dragged cotton. Each
// catch marks its splinter by rotation, locks the plucker through its opacity state and leaves the
// rest to delayed chains on the view; the last catch also clears the tools and calls the cotton
// stage. The cotton hands its rubbing to a shared helper and supplies what happens when a spot is
// worn. Both stages use the same rings, so ringsOnBlood must move them before the cotton is used.
constexpr engine::Vec2 pluckerHome{445.2f, 60.4f};
constexpr engine::Vec2 pluckerTip{-55, 70};
// For glass at (300, 400) the plucker stands at (375, 340), and pluckerTip then puts its tip at
// (320, 410), close to the glass.
constexpr engine::Vec2 onSplinter{75, -60};
constexpr engine::Vec2 pluckerPanelAway{608.4f, -921.6f};
constexpr float splinterGone = 1200;
constexpr int splinterCount = 7;

constexpr engine::Vec2 cottonHome{384.0f, 64.9f};
constexpr engine::Vec2 cottonTip{-65, 30};
constexpr float cottonProbeScale = 2.0f;
constexpr RubStep bloodStep{.by = -2, .until = 5};
constexpr float bloodShare = 0.13f;
constexpr int bloodSpots = 6;
constexpr engine::Vec2 finalAt{382.8f, 608.5f};

// Back easing swings a little past both ends of the path, so the plucker draws back before it
// leaves and overshoots before it settles.
engine::Action homeEased(engine::Vec2 home) {
    return engine::moveTo(0.3s, home).eased(engine::Ease::BackInOut);
}

}  // namespace

// --- stage 7: the splinters --------------------------------------------------------------------------

bool footCareView::dragPlucker(engine::Vec2 p) {
    plucker->setPosition(p);
    pluckerZone->setPosition(plucker->position() + pluckerTip);
    for (std::size_t k = 0; k < splinter.size(); ++k) {
        engine::Sprite* glass = splinter[k];
        // A marked splinter is refused, so splintersPlucked rises once for each. When several
        // overlap, the lowest index is taken.
        if (!overlaps(*pluckerZone, *glass) || !pending(*glass)) continue;
        splinterIndex = static_cast<int>(k) + 1;
        ++splintersPlucked;
        glass->setRotation(foot::Marked);
        // Done keeps the plucker from being dragged during the pull; the flight home makes it
        // Available again while splinters remain.
        plucker->setOpacity(foot::Done);
        splinterRing[k]->setVisible(false);
        plucker->setPosition(glass->position() + onSplinter);
        pluckerBack->setVisible(true);
        const engine::Action wiggle = engine::sequence(
            engine::rotateTo(0.3s, 1.5f), engine::call([] { play("tweezers_close_on_thorm.mp3"); }),
            engine::rotateTo(0.3s, -1.5f));
        // Three wiggles of 0.6 seconds and a pull of 0.3 last 2.1 seconds, so the glass changes
        // over at 2 seconds, just as the pull ends.
        plucker->run(engine::sequence(engine::repeat(3, wiggle), engine::moveBy(0.3s, {30, 30})));
        // The caught splinter is the one this catch names, whatever comes after it.
        run(engine::sequence(
            engine::delay(2s), engine::call([this, k] {
                engine::Sprite* held = pluckedSplinter[k];
                splinter[k]->setVisible(false);
                held->setVisible(true);
                // The pulled glass shows for half a second, then drops 800 units in an arc and is
                // hidden.
                held->run(engine::sequence(
                    engine::delay(0.5s),
                    engine::jumpTo(0.5s, held->position() - engine::Vec2{0, 800}, 100, 1), engine::hide()));
                plucker->setPicture("plucker_2.png");
                // Only x changes: the emptied splinter is put aside at its old height, out of the
                // plucker's reach.
                splinter[k]->setPosition({at(*this, {splinterGone, 0}).x, splinter[k]->position().y});
                play("ouchh_sound.mp3");
            }),
            engine::delay(1.5s), engine::call([this, k] {
                plucker->setPicture("plucker_1.png");
                burstAt(splinterRing[k]->position());
                play("Change_Sound.mp3");
                // The last catch skips this flight, because the chain started for it below has
                // already sent the plucker home at 3 seconds.
                if (splintersPlucked < splinterCount) {
                    plucker->run(engine::sequence(homeEased(at(*this, pluckerHome)), engine::call([this] {
                                                      play("tool_fly_back.mp3");
                                                      pluckerThumb->setOpacity(foot::Available);
                                                      plucker->setOpacity(foot::Available);
                                                      plucker->setVisible(false);
                                                      pluckFinished = 0;
                                                  })));
                }
                // Set as the flight begins, at 3.5 seconds, and cleared on landing 0.3 seconds
                // later. After the last splinter it stays 1.
                pluckFinished = 1;
            })));
        play("jump_once.mp3");
        if (splintersPlucked == splinterCount) {
            plucker->setOpacity(foot::Done);
            // The last catch runs this beside the chain above: home at 3 seconds, tools away at
            // 3.7, cotton at 4.5. The burst at 3.5 seconds therefore still comes before the tools
            // leave.
            run(engine::sequence(
                engine::delay(3s), engine::call([this] {
                    plucker->run(engine::sequence(homeEased(at(*this, pluckerHome)), engine::call([this] {
                                                      play("tool_fly_back.mp3");
                                                      pluckerThumb->setOpacity(foot::Available);
                                                      plucker->setVisible(false);
                                                  })));
                }),
                engine::delay(0.7s), engine::call([this] {
                    // Moves still running would add to the departures below. The chain itself is
                    // on the view, so it goes on after this stop.
                    for (engine::Sprite* n : {mainToolPanel, pluckerThumb, plucker}) n->stopAllActions();
                    // The panel goes to a fixed point, while the thumb and the plucker move by an
                    // offset from where they stand.
                    mainToolPanel->run(engine::moveTo(0.5s, at(*this, pluckerPanelAway)));
                    pluckerThumb->run(engine::sequence(engine::moveBy(0.5s, {0, -1000}), engine::delay(0.3s),
                                                       engine::call([] { play("tool_fly_back.mp3"); }),
                                                       engine::delay(0.2s),
                                                       engine::call([this] { plucker->setVisible(false); })));
                    plucker->run(engine::moveBy(0.5s, {0, -1000}));
                }),
                engine::delay(0.8s), engine::call([this] {
                    toolsComes(foot::Stage::Cotton);
                    progressBarComesOut(panel::barSlidesIn);
                })));
        }
        // One splinter a move: the plucker is busy with it.
        return true;
    }
    return false;
}

// --- stage 8: the blood ------------------------------------------------------------------------------

bool footCareView::rubCotton(engine::Vec2 p) {
    // The cotton is moved before the job runs, so the rubbing is tested at this touch's place and
    // not the last one's.
    rubMove(*cotton, p, at(*this, cottonTip), cottonProbeScale);
    RubJob job{.tip = *tipProbe,
               .items = blood,
               .step = bloodStep,
               .takes = [](const engine::Sprite& spot) { return pending(spot); },
               .bar = *bar,
               .share = bloodShare,
               .sound = RubSound::OnEveryItem,
               .loop = cottonLoopId,
               .worn =
                   [this](std::size_t k) {
                       // Paused and not stopped, as other spots may be left to rub. The loop is
                       // stopped on release or after the last spot.
                       engine::Director::get().audio().pause(cottonLoopId);
                       // Without the mark, takes would go on accepting the worn spot and it could
                       // be counted again.
                       blood[k]->setRotation(foot::Marked);
                       ParticleCallTools(panel::stepDoneKind);
                       splinterRing[k]->setVisible(false);
                       randomSound();
                       // Must follow ParticleCallTools, so that the latest burst of this kind is
                       // the one just made for this spot.
                       toolBursts.latest(panel::stepDoneKind)->setPosition(blood[k]->position());
                       ++bloodCleared;
                       return true;
                   }};
    rubWhereItIs(job);
    // Nothing here resets bloodCleared, so the Done state set next is what keeps the ending from
    // starting again on another move.
    if (bloodCleared != bloodSpots) return false;
    cotton->setOpacity(foot::Done);
    // Fills the bar whatever the shares added up to on the way.
    bar->setPercentage(100);
    engine::Director::get().audio().stop(cottonLoopId);
    // Has to come before the run below, or it would cancel the ending too.
    cotton->stopAllActions();
    // This chain runs on the cotton itself, even once hidden. Stopping the cotton's actions within
    // its 2 seconds would also lose the bar's exit at 1.3 seconds and the call for the strips.
    cotton->run(engine::sequence(engine::moveTo(0.3s, at(*this, cottonHome)), engine::call([this] {
                                     play("tool_fly_back.mp3");
                                     burst("FinalParticle.plist", finalAt);
                                     cotton->setVisible(false);
                                     cottonThumb->setOpacity(foot::Available);
                                 }),
                                 engine::delay(1s), engine::call([this] {
                                     progressBarComesOut(panel::barSlidesOut);
                                     toolsGoes(foot::Away::Cotton);
                                 }),
                                 engine::delay(0.7s),
                                 engine::call([this] { toolsComes(foot::Stage::Strips); })));
    return true;
}

// --- the stages' extras, run as a stage's node arrives or before it moves ------------------------

void footCareView::showSplinterRings() {
    for (engine::Sprite* ring : splinterRing) ring->setVisible(true);
}

// The bins move by their own rows in the stage table; this step places lensZone at a fixed point
// before dustbinFront sets off.
void footCareView::parkDustbins() { lensZone->setPosition(at(*this, {142.8f, 218.1f})); }

// Runs before the panel's move home. It stops the thumb and the cotton as well, so its row stands
// ahead of theirs in the table.
void footCareView::stopCottonStage() {
    for (engine::Sprite* n : {mainToolPanel, cottonThumb, cotton}) n->stopAllActions();
}

// Six of the seven splinter rings are used again, each under its spot's index, which is how
// rubCotton finds the ring to hide. The seventh stays hidden since its splinter was caught.
void footCareView::ringsOnBlood() {
    for (std::size_t k = 0; k < blood.size(); ++k) {
        splinterRing[k]->setPosition(blood[k]->position());
        splinterRing[k]->setVisible(true);
    }
}

// --- the stages ----------------------------------------------------------------------------------

namespace foot {
namespace {

// Both bin moves are relative: 800 to the left on arrival and 500 more on departure make 1300 in
// all.
constexpr panel::StageMove binsAside = panel::by({-800, 0});
constexpr panel::StageMove binsFurther = panel::by({-500, 0});
// A fixed target, because dragPlucker sends the panel to pluckerPanelAway and a relative move up
// from there need not end at its place.
constexpr panel::StageMove panelHome = panel::to({390.0f, 145.1f});

/// What this stretch brings on screen and sends away at its stages, and its drag hints.
Stages stages() {
    using S = footCareView;
    Stages st;
    // Both stages show the same drag hint from the panel to the leg, and each panel row also
    // brings out the rings for its own targets.
    st.arrivals = {
        {Stage::Plucker, &S::mainToolPanel, up, sound, Hint::PanelToLeg, &S::showSplinterRings},
        {Stage::Plucker, &S::pluckerThumb, up},
        {Stage::Plucker, &S::plucker, up},
        // The dustbins go further aside, out of sight.
        {Stage::Plucker, &S::dustbinFront, binsAside, silent, Hint::None, nullptr, &S::parkDustbins},
        {Stage::Plucker, &S::dustbinBack, binsAside},
        // The panel is sent home whatever its place, once the moves still on it are stopped.
        {Stage::Cotton, &S::mainToolPanel, panelHome, sound, Hint::PanelToLeg, &S::ringsOnBlood,
         &S::stopCottonStage},
        {Stage::Cotton, &S::cottonThumb, up, sound},
        {Stage::Cotton, &S::cotton, up, sound},
    };
    st.departures = {
        {Away::Plucker, &S::mainToolPanel, down, sound},
        {Away::Plucker, &S::pluckerThumb, down},
        {Away::Plucker, &S::plucker, down},
        {Away::Plucker, &S::dustbinFront, binsFurther},
        {Away::Plucker, &S::dustbinBack, binsFurther},
        {Away::Cotton, &S::mainToolPanel, down, sound},
        {Away::Cotton, &S::cottonThumb, down, sound},
        {Away::Cotton, &S::cotton, down, sound},
    };
    st.hints = {
        {Hint::PanelToLeg, {438.0f, 130.7f}, {362.4f, 528.2f}, sideways},
    };
    return st;
}

}  // namespace
}  // namespace foot

// --- the rows ------------------------------------------------------------------------------------

foot::Stretch foot::splinters(footCareView& scene) {
    using S = footCareView;
    Rows r;
    take(r, fromThumb(scene.pluckerThumb, scene.plucker));
    // The loop's id is kept in the view, as both rubCotton and the release below need it to
    // silence the sound.
    take(r, fromThumb(scene.cottonThumb, scene.cotton, &S::cottonLoopId, "rubbing_soap.mp3"));
    drag(r, held<&S::plucker>, &S::dragPlucker);
    drag(r, held<&S::cotton>, &S::rubCotton);
    // The released plucker takes no move while it flies home: it is placed until it lands.
    flyBack(
        r, scene, held<&S::plucker>, scene.plucker, pluckerHome, [](S& s) { s.plucker->setOpacity(Done); },
        [](S& s) {
            // Only here, on landing, can the plucker be taken again; the thumb comes back as the
            // plucker is hidden.
            s.pluckerThumb->setOpacity(Available);
            s.plucker->setOpacity(Available);
            s.plucker->setVisible(false);
        });
    flyBack(
        r, scene, held<&S::cotton>, scene.cotton, cottonHome,
        [](S& s) {
            // The loop stops as the cotton is let go, not when it lands, so no rubbing is heard
            // during the flight.
            s.cotton->setOpacity(Available);
            engine::Director::get().audio().stop(s.cottonLoopId);
        },
        [](S& s) {
            s.cotton->setVisible(false);
            s.cottonThumb->setOpacity(Available);
        });
    return {std::move(r), stages()};
}

}  // namespace game
