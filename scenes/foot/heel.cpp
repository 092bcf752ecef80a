// Stages 20 to 22, in the heel pop-up: the jar's cap comes off, the cotton takes up cream and
// rubs it over the heel; four tissues wipe it off; the tube squeezes a last drop on the heel, the
// pop-up closes and the level's finale plays.

#include <array>

#include "engine/director.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/foot/foot_care_view.h"
#include "scenes/foot/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Most of these points go through at(*this, ...) before a sprite gets them. starAt, finaleAt and
// the home points given to flyBack are handed over as they stand, and tubeTip and besideSpot are
// plain offsets added to a sprite's position.
constexpr engine::Vec2 capOff{175.2f, 54.1f};
constexpr engine::Vec2 overTheJar{309.6f, 209.1f};
constexpr engine::Vec2 inTheJar{308.4f, 232.6f};
constexpr engine::Vec2 cottonHome{501.6f, 74.8f};
constexpr engine::Vec2 cottonTip{-65, 30};
// heelDirt is the item of both rubs. The cotton steps it by +1 with 250 as the limit, and wipeStep
// later takes the same sprite back by -1 with 5 as the limit.
constexpr RubStep creamStep{.by = 1, .until = 250};
constexpr float creamShare = 0.4f;
constexpr int creamedHeel = 150;
constexpr engine::Vec2 creamBurstAt{372.0f, 458.8f};

constexpr engine::Vec2 tissueHome{384.0f, 64.9f};
constexpr engine::Vec2 tissueTip{-30, -30};
constexpr RubStep wipeStep{.by = -1, .until = 5};
constexpr float wipeShare = 0.4f;
constexpr engine::Vec2 usedUpAt{372.0f, 452.5f};
// Where the wiped dirt is parked, well away from the heel near {372, 455}, so that the tissue no
// longer meets it.
constexpr engine::Vec2 dirtGone{1200, 1200};
constexpr engine::Vec2 starAt{433.2f, 606.6f};
constexpr float cleanHeelScale = 0.7f;
constexpr int cleanHeelOpacity = 160;

constexpr engine::Vec2 tubeHome{387.6f, 104.6f};
constexpr engine::Vec2 tubeTip{-45, 100};
// Added to the spot's own position: the tube stands 80 to the right of the drop and 90 below it
// while it squeezes.
constexpr engine::Vec2 besideSpot{80, -90};

constexpr engine::Vec2 finaleAt{370.0f, 525.5f};
constexpr engine::Vec2 nextButtonPlace{705.6f, 964.5f};

// A window of the bar, both ends in.
bool within(float p, float low, float high) { return p >= low && p <= high; }

}  // namespace

// --- the heel pop-up and stage 20: the cream -------------------------------------------------------

bool footCareView::tapHeel(engine::Vec2 p) {
    // A sprite's opacity doubles as its state here: state() is compared with the same foot::
    // values that setOpacity() stores. The ring has to stand at Done before the tap on the heel
    // counts.
    if (state(*stageRing()) != foot::Done || !touched(*stageRing(), p)) return false;
    play("button_touch.mp3");
    secondHintHand->setVisible(false);
    stageRing()->setVisible(false);
    // Takes the ring out of Done, so a second tap fails the test above and cannot open the pop-up
    // twice.
    stageRing()->setOpacity(foot::NotYet);
    // The tools and the bar are started from the pop-up's callback and not beside it, because they
    // belong inside the pop-up.
    openPopup(*heelPopup, [this] {
        toolsComes(foot::Stage::HeelCream);
        progressBarComesOut(panel::barSlidesIn);
    });
    return true;
}

// Opens the jar and then hands over to dragCottonToJar: the cotton cannot be taken until the
// callback at the end of the cap's jump has made it CottonDry.
bool footCareView::tapCreamCap(engine::Vec2 p) {
    if (state(*heelCreamCap) != foot::Available || !touched(*heelCreamCap, p)) return false;
    play("Button_Click.mp3");
    // InHand is not Available, so more taps on the flying cap are turned away.
    heelCreamCap->setOpacity(foot::InHand);
    stopHint();
    secondHintHand->setVisible(false);
    // The jump takes 0.3 s and the wait 0.7 s, so the cotton becomes ready one second after the
    // tap.
    heelCreamCap->run(engine::sequence(engine::jumpTo(0.3s, at(*this, capOff), 50, 1), engine::delay(0.7s),
                                       engine::call([this] {
                                           handAction(foot::Hint::CottonToJar);
                                           // CottonDry is the state that the cotton's own() row in
                                           // heelCare takes it from; from there it goes to
                                           // CottonToJar and not to InHand.
                                           heelCotton->setOpacity(foot::CottonDry);
                                           // The probe is parked above the jar as the target that
                                           // dragCottonToJar tests against. It is shared: the rubs
                                           // use it as the tool's tip and the tube moves it to its
                                           // nozzle.
                                           tipProbe->setPosition(at(*this, overTheJar));
                                       })));
    return true;
}

// Runs on each move while the cotton is in CottonToJar. It returns true on the one move that
// reaches the probe over the jar; the dip then plays by itself and ends with the cotton home and
// loaded.
bool footCareView::dragCottonToJar(engine::Vec2 p) {
    stopHint();
    heelCotton->setPosition(p);
    if (!overlaps(*heelCotton, *tipProbe)) return false;
    // CottonDipping matches neither of the cotton's two drag rows nor their fly backs, so the
    // finger and the flight home leave it alone while the dip plays.
    heelCotton->setOpacity(foot::CottonDipping);
    play("popcorn_out.mp3");
    stageRing()->setVisible(false);
    const engine::Vec2 jar = at(*this, inTheJar);
    heelCotton->setPosition(jar);
    // The jump starts and ends at the jar, so the cotton bobs in place. It runs beside the
    // sequence below, which changes the scale and leaves the position alone until long after these
    // 0.5 s.
    heelCotton->run(engine::jumpTo(0.5s, jar, 50, 1));
    // Two swells of 0.6 s and a wait of 0.8 s put the flight home at 2.0 s, and the cotton lands
    // at 2.3 s.
    heelCotton->run(engine::sequence(
        engine::repeat(2, engine::sequence(engine::scaleTo(0.3s, 1.1f), engine::scaleTo(0.3s, 1.0f))),
        engine::delay(0.8s), engine::call([this, jar] {
            heelCotton->run(
                engine::sequence(engine::moveTo(0.3s, at(*this, cottonHome)).eased(engine::Ease::BackInOut),
                                 engine::call([this, jar] {
                                     play("tool_fly_back.mp3");
                                     handAction(foot::Hint::CottonToHeel);
                                     // From here the cotton is taken by its Tool row, which goes
                                     // from Available to InHand, so the next drag reaches
                                     // rubHeelCotton instead of dragCottonToJar.
                                     heelCotton->setOpacity(foot::Available);
                                     randomSound();
                                     burstAt(jar);
                                 })));
        })));
    return true;
}

// One move of the creaming. It returns false until the worn callback has counted the heel as done,
// then closes the stage. Setting the cotton to Done ends the InHand drag row, so the closing part
// is not entered by a further move.
bool footCareView::rubHeelCotton(engine::Vec2 p) {
    rubMove(*heelCotton, p, at(*this, cottonTip), 2.0f);
    const std::array<engine::Sprite*, 1> dirt{heelDirt};
    RubJob job{.tip = *tipProbe,
               .items = dirt,
               .step = creamStep,
               .takes = [](const engine::Sprite& d) { return pending(d); },
               .bar = *bar,
               .share = creamShare,
               .sound = RubSound::OnEveryItem,
               .loop = cottonLoopId,
               .worn =
                   [this](std::size_t) {
                       // Paused here because the rub is over; the loop is stopped for good further
                       // down, once the count has been read.
                       engine::Director::get().audio().pause(cottonLoopId);
                       // The mark does two jobs: the dirt is no longer pending, so the cotton
                       // stops working on it, and stage 21 accepts the dirt just because it is
                       // Marked.
                       heelDirt->setRotation(foot::Marked);
                       heel->setOpacity(creamedHeel);
                       praiseAt(at(*this, creamBurstAt));
                       // The test after rubWhereItIs reads this count, which is how the callback
                       // tells the method that the heel is creamed.
                       ++heelCreamDone;
                       return true;
                   }};
    rubWhereItIs(job);
    if (heelCreamDone != 1) return false;
    heelCotton->setOpacity(foot::Done);
    // Set outright, so the bar ends full whatever value the rubbing had brought it to.
    bar->setPercentage(100);
    engine::Director::get().audio().stop(cottonLoopId);
    // Clears anything still running on the cotton before the flight home, so that no older move
    // pulls against it.
    heelCotton->stopAllActions();
    // The cotton is home at 0.3 s, its tools and the bar leave at 1.3 s, and the tissue's tools
    // come at 2.0 s. The 0.7 s between gives the shared panel time to leave before it is brought
    // in again.
    heelCotton->run(engine::sequence(engine::moveTo(0.3s, at(*this, cottonHome)), engine::call([this] {
                                         play("tool_fly_back.mp3");
                                         finalBurst();
                                     }),
                                     engine::delay(1s), engine::call([this] {
                                         progressBarComesOut(panel::barSlidesOut);
                                         toolsGoes(foot::Away::HeelCream);
                                     }),
                                     engine::delay(0.7s), engine::call([this] {
                                         toolsComes(foot::Stage::HeelTissue);
                                         progressBarComesOut(panel::barSlidesIn);
                                     })));
    return true;
}

// --- stage 21: the tissues --------------------------------------------------------------------------

bool footCareView::rubHeelTissue(engine::Vec2 p) {
    rubMove(*heelTissue, p, at(*this, tissueTip), 1.0f);
    const std::array<engine::Sprite*, 1> dirt{heelDirt};
    // Retires the tissue in hand. Done makes heelTissueWipes false, so the finger loses it at
    // once; it lies on the heel for 0.5 s, is home and hidden at 0.8 s, and is a fresh, Available
    // tissue at 1.1 s.
    const auto usedUp = [this] {
        heelTissue->setPicture("green_drit_tissue.png");
        heelTissue->setOpacity(foot::Done);
        engine::Director::get().audio().pause(tissueLoopId);
        heelTissue->setPosition(at(*this, usedUpAt));
        heelTissue->run(engine::sequence(engine::delay(0.5s), engine::moveTo(0.3s, at(*this, tissueHome)),
                                         engine::call([this] {
                                             play("tool_fly_back.mp3");
                                             heelTissue->setVisible(false);
                                             // The next tissue is taken by touching the thumb, so
                                             // the thumb has to be Available again when the used
                                             // one disappears.
                                             heelTissueThumb->setOpacity(foot::Available);
                                             handAction(foot::Hint::ToTheHeel);
                                         }),
                                         engine::delay(0.3s), engine::call([this] {
                                             heelTissue->setPicture("legcare_tissue_youse.png");
                                             heelTissue->setOpacity(foot::Available);
                                         })));
    };
    RubJob job{.tip = *tipProbe,
               .items = dirt,
               .step = wipeStep,
               // The cream left the heel marked; it is clean once that mark is gone.
               .takes = [](const engine::Sprite& d) { return d.rotation() == foot::Marked; },
               .bar = *bar,
               .share = wipeShare,
               .sound = RubSound::OnEveryItem,
               .loop = tissueLoopId,
               .onRub =
                   [this, usedUp](std::size_t) {
                       // The bar decides when a tissue is used up, and tissuesUsedUp makes each
                       // change happen once and in order. At 31 the picture turns dirty, at 33 the
                       // first tissue goes, at 60 the second and at 80 the third; the fourth stays
                       // until the heel is wiped.
                       const float pct = bar->percentage();
                       if (within(pct, 30, 40) && tissuesUsedUp == 0)
                           heelTissue->setPicture("green_drit_tissue.png");
                       if (within(pct, 33, 40) && tissuesUsedUp == 0) {
                           // Raised before the tissue is retired: the bar may still read between
                           // 33 and 40 on later moves, and with the count at 1 this branch stays
                           // shut.
                           tissuesUsedUp = 1;
                           usedUp();
                       }
                       if (within(pct, 60, 65) && tissuesUsedUp == 1) {
                           tissuesUsedUp = 2;
                           usedUp();
                       }
                       if (within(pct, 80, 85) && tissuesUsedUp == 2) {
                           tissuesUsedUp = 3;
                           usedUp();
                       }
                   },
               .worn =
                   [this](std::size_t) {
                       engine::Director::get().audio().stop(tissueLoopId);
                       // Taking the mark off makes the takes test false, so the dirt no longer
                       // counts as something to wipe.
                       heelDirt->setRotation(foot::Pending);
                       heelDirt->setPosition(at(*this, dirtGone));
                       ++heelTissueDone;
                       starBurst(starAt);
                       randomSound();
                       play("Change_Sound.mp3");
                       // From here the heel is shown at 0.7 of its scale, and its opacity goes
                       // from the creamed 150 to 160.
                       heel->setScale(cleanHeelScale);
                       heel->setOpacity(cleanHeelOpacity);
                       return true;
                   }};
    rubWhereItIs(job);
    if (heelTissueDone != 1) return false;
    heelTissue->setOpacity(foot::Done);
    // The count goes 0 while wiping, 1 when worn, 2 when the closing has begun. At 2 neither
    // heelTissueWipes nor the test above lets the closing run a second time.
    heelTissueDone = 2;
    bar->setPercentage(100);
    engine::Director::get().audio().stop(tissueLoopId);
    // Home at 0.3 s, tools and bar away at 0.8 s, the tube's tools in at 1.5 s. The bar is not
    // brought back, since the tube has no rubbing to measure.
    heelTissue->run(engine::sequence(engine::moveTo(0.3s, at(*this, tissueHome)), engine::call([this] {
                                         play("tool_fly_back.mp3");
                                         heelTissue->setVisible(false);
                                         heelTissueThumb->setOpacity(foot::Available);
                                     }),
                                     engine::delay(0.5s), engine::call([this] {
                                         progressBarComesOut(panel::barSlidesOut);
                                         toolsGoes(foot::Away::HeelTissue);
                                     }),
                                     engine::delay(0.7s),
                                     engine::call([this] { toolsComes(foot::Stage::HeelTube); })));
    return true;
}

// --- stage 22: the tube, and the finale --------------------------------------------------------------

bool footCareView::tapHeelTubeCap(engine::Vec2 p) {
    // The cap becomes Available in heelTubeCapReady, as the tube's stage arrives; a tap before
    // that is refused.
    if (state(*heelTubeCap) != foot::Available || !touched(*heelTubeCap, p)) return false;
    secondHintHand->setVisible(false);
    hintHand->setVisible(false);
    heelTubeCap->setOpacity(foot::InHand);
    play("Button_Click.mp3");
    heelTubeCap->run(engine::sequence(engine::moveBy(0.3s, {-30, 20}), engine::hide()));
    // This wait runs on the scene beside the cap's 0.3 s slide, so the tube is ready 0.6 s after
    // the tap, when the cap is already hidden.
    run(engine::sequence(engine::delay(0.6s), engine::call([this] {
                             // TubeReady and TubeHeld stand in for Available and InHand in the
                             // tube's rows, so the tube cannot be picked up while its cap is on.
                             heelTube->setOpacity(foot::TubeReady);
                             handAction(foot::Hint::ToTheHeel);
                             for (engine::Sprite* ring : heelRing) ring->setVisible(true);
                         })));
    return true;
}

// Looks for a ring under the nozzle on each move. The first match starts two timelines, one on the
// tube and one on the scene, and returns true; without a match the tube just follows the finger.
bool footCareView::dragHeelTube(engine::Vec2 p) {
    stopHint();
    heelTube->setPosition(p);
    // The nozzle is what has to meet a ring, not the tube's middle: with the tube at {400, 300}
    // the probe stands at {355, 400}.
    tipProbe->setPosition(heelTube->position() + tubeTip);
    for (std::size_t k = 0; k < heelCreamSpot.size(); ++k) {
        engine::Sprite* spot = heelCreamSpot[k];
        // Ring and spot belong together by index, so heelRing needs an entry for each
        // heelCreamSpot. A spot that already has its cream is no longer pending and is passed
        // over.
        if (!overlaps(*tipProbe, *heelRing[k]) || !pending(*spot)) continue;
        // Leaving TubeHeld detaches the tube from the finger and from its fly back for as long as
        // the squeezing lasts.
        heelTube->setOpacity(foot::TubeSqueezing);
        spot->setRotation(foot::Marked);
        heelRing[k]->setVisible(false);
        // The first drop makes this 1, the value that lets the closing steps below begin.
        ++heelTubePhase;
        spot->run(engine::scaleTo(2s, 1.0f));
        heelTube->setPosition(spot->position());
        const engine::Action squeeze = engine::sequence(
            engine::scaleTo(0.3s, 0.9f), engine::call([] { play("drop.mp3"); }), engine::scaleTo(0.3s, 1.0f));
        // The tube is beside the drop at 0.5 s, four squeezes of 0.6 s last until 2.9 s, and after
        // the wait it flies home from 4.5 s to 4.8 s.
        heelTube->run(engine::sequence(engine::delay(0.2s),
                                       engine::jumpTo(0.3s, spot->position() + besideSpot, 30, 1),
                                       engine::repeat(4, squeeze), engine::delay(1.6s),
                                       engine::moveTo(0.3s, at(*this, tubeHome)), engine::call([this] {
                                           play("tool_fly_back.mp3");
                                           heelTube->setVisible(false);
                                           heelTubeBack->setOpacity(foot::Available);
                                       })));
        // Runs on the scene, in step with the tube: praise at 3.2 s, tools away at 5.3 s, which is
        // after the tube's landing at 4.8 s, the last burst at 6.0 s and the pop-up's closing at
        // 6.8 s.
        run(engine::sequence(engine::delay(3.2s), engine::call([this, spot] { praiseAt(spot->position()); }),
                             engine::delay(1.4s), engine::call([] {}), engine::delay(0.7s),
                             engine::call([this] {
                                 // Each later step goes on only from the phase the step before it
                                 // left: 1 lets the tools go and becomes 3, 3 plays the burst and
                                 // becomes 4, 4 closes the pop-up. This keeps the ending from
                                 // playing twice.
                                 if (heelTubePhase != 1) return;
                                 toolsGoes(foot::Away::HeelTube);
                                 heelTubePhase = 3;
                             }),
                             engine::delay(0.7s), engine::call([this] {
                                 if (heelTubePhase != 3) return;
                                 finalBurst();
                                 play("Change_Sound.mp3");
                                 for (engine::Sprite* s : heelCreamSpot) s->run(engine::scaleTo(0.3s, 0));
                                 heel->run(engine::fadeTo(0.3s, 0));
                                 heelTubePhase = 4;
                             }),
                             engine::delay(0.8s), engine::call([this] {
                                 if (heelTubePhase != 4) return;
                                 // The finale waits for the pop-up's callback, since its confetti
                                 // and the next button belong to the scene behind.
                                 closePopup(*heelPopup, [this] { levelFinale(); });
                             })));
        // One spot a move: the tube is busy with it.
        return true;
    }
    return false;
}

void footCareView::levelFinale() {
    finaleParticle = panel::finaleConfetti(*this, finaleAt, units);
    play("cheer.mp3");
    play("Change_Sound.mp3");
    nextButton->setPosition(at(*this, nextButtonPlace));
}

namespace {

// Tests the count as well as the hand, so that wiping ends with the move that wore the cream off.
bool heelTissueWipes(const footCareView& s) {
    return footCareView::state(*s.heelTissue) == foot::InHand && s.heelTissueDone == 0;
}

}  // namespace

// --- the stages' extras, run as a stage's node arrives or before it moves ------------------------

void footCareView::tapHandOnCreamCap() {
    // Run with the panel's arrival at HeelCream; tapCreamCap hides the hand again.
    secondHintHand->setPosition(at(*this, {312.0f, 171.3f}));
    secondHintHand->setVisible(true);
}

void footCareView::heelTubeCapReady() {
    secondHintHand->setPosition(at(*this, {300.0f, 73.0f}));
    secondHintHand->setVisible(true);
    heelTubeCap->setOpacity(foot::Available);
}

// --- the stages ----------------------------------------------------------------------------------

namespace foot {
namespace {

/// What this stretch brings on screen and sends away at its stages, and its drag hints.
Stages stages() {
    using S = footCareView;
    // In each stage the panel's row carries the arrival sound, so it is not started again by the
    // tools that ride in with it. The same panel serves all three stages, going out and in between
    // them.
    Stages st;
    st.arrivals = {
        {Stage::HeelCream, &S::heelPopupPanel, up, sound, Hint::None, &S::tapHandOnCreamCap},
        {Stage::HeelCream, &S::heelCotton, up},
        {Stage::HeelCream, &S::heelCream, up},
        {Stage::HeelCream, &S::heelCreamCap, up},
        {Stage::HeelTissue, &S::heelPopupPanel, upBack, sound, Hint::ToTheHeel},
        {Stage::HeelTissue, &S::heelTissueThumb, upBack},
        {Stage::HeelTissue, &S::heelTissue, upBack},
        {Stage::HeelTube, &S::heelPopupPanel, upBack, sound},
        {Stage::HeelTube, &S::heelTube, upBack},
        {Stage::HeelTube, &S::heelTubeBack, upBack},
        {Stage::HeelTube, &S::heelTubeCap, upBack, silent, Hint::None, &S::heelTubeCapReady},
    };
    // Each stage sends away the same sprites it brought in. A tool added to the arrivals needs its
    // row here too, or it stays behind when the panel leaves.
    st.departures = {
        {Away::HeelCream, &S::heelPopupPanel, down, sound},
        {Away::HeelCream, &S::heelCotton, down},
        {Away::HeelCream, &S::heelCream, down},
        {Away::HeelCream, &S::heelCreamCap, down},
        {Away::HeelTissue, &S::heelPopupPanel, downBackIn, sound},
        {Away::HeelTissue, &S::heelTissueThumb, downBackIn},
        {Away::HeelTissue, &S::heelTissue, downBackIn},
        {Away::HeelTube, &S::heelPopupPanel, downBackOut, sound},
        {Away::HeelTube, &S::heelTube, downBackOut},
        {Away::HeelTube, &S::heelTubeBack, downBackOut},
        {Away::HeelTube, &S::heelTubeCap, downBackOut},
    };
    // A hint is a start point by the tool and an end point at its target. ToTheHeel serves both
    // the tissue and the tube.
    st.hints = {
        {Hint::CottonToHeel, {477.6f, 114.5f}, {364.8f, 447.1f}, upright},
        {Hint::ToTheHeel, {388.8f, 76.6f}, {384.0f, 470.5f}, upright},
        {Hint::CottonToJar, {507.6f, 132.5f}, {309.6f, 193.8f}, upright},
    };
    return st;
}

}  // namespace
}  // namespace foot

// --- the rows ------------------------------------------------------------------------------------

foot::Stretch foot::heelCare(footCareView& scene) {
    using S = footCareView;
    Rows r;
    pick(r, &S::tapHeel);
    pick(r, &S::tapCreamCap);
    // The cotton is touched and carried as one sprite, without a thumb. This row takes the creamed
    // cotton; the own() row after it takes the dry one.
    take(r,
         Tool{.touched = scene.heelCotton,
              .frames = {scene.heelCotton},
              .loop = &S::cottonLoopId,
              .loopFile = "rubbing_soap.mp3",
              .state = {scene.heelCotton, Available, InHand}},
         [](S& s) { s.stopHint(); });
    // Taken again to the jar, the cotton drops what is left of its flight home.
    take(r, own(scene.heelCotton, nullptr, CottonDry, CottonToJar));
    take(r, clickFirst(fromThumb(scene.heelTissueThumb, scene.heelTissue, &S::tissueLoopId, "towel.mp3")));
    pick(r, &S::tapHeelTubeCap);
    // The tube has no loop sound, hence the null pointers, and it passes its own pair of states in
    // place of Available and InHand.
    take(r, fromThumb(scene.heelTubeBack, scene.heelTube, nullptr, nullptr, nullptr, TubeReady, TubeHeld));
    // One sprite, two handlers: the state the cotton was taken into decides whether a move looks
    // for the jar or rubs the heel.
    drag(r, held<&S::heelCotton, CottonToJar>, &S::dragCottonToJar);
    drag(r, held<&S::heelCotton>, &S::rubHeelCotton);
    drag(r, heelTissueWipes, &S::rubHeelTissue);
    drag(r, held<&S::heelTube, TubeHeld>, &S::dragHeelTube);
    flyBack(
        r, scene, held<&S::heelCotton>, scene.heelCotton, cottonHome,
        [](S& s) {
            s.heelCotton->setOpacity(Available);
            engine::Director::get().audio().pause(s.cottonLoopId);
        },
        [](S& s) { s.handAction(Hint::CottonToHeel); });
    // A cotton let go before the jar goes back to CottonDry, not Available; Available would let it
    // rub the heel without any cream.
    flyBack(
        r, scene, held<&S::heelCotton, CottonToJar>, scene.heelCotton, cottonHome,
        [](S& s) {
            s.heelCotton->setOpacity(CottonDry);
            engine::Director::get().audio().pause(s.cottonLoopId);
        },
        [](S& s) { s.handAction(Hint::CottonToJar); });
    // The tissue lives behind its thumb: at home it is hidden and the thumb takes over. The loop
    // is paused, not stopped.
    flyBack(
        r, scene, held<&S::heelTissue>, scene.heelTissue, tissueHome,
        [](S& s) {
            s.heelTissue->setOpacity(Available);
            engine::Director::get().audio().pause(s.tissueLoopId);
        },
        [](S& s) {
            s.handAction(Hint::CottonToHeel);
            s.heelTissue->setVisible(false);
            s.heelTissueThumb->setOpacity(Available);
        });
    // Let go before a ring, the tube itself stays visible at home and its thumb goes to ThumbAway,
    // the other way round from the tissue.
    flyBack(
        r, scene, held<&S::heelTube, TubeHeld>, scene.heelTube, tubeHome,
        [](S& s) { s.heelTube->setOpacity(TubeReady); },
        [](S& s) {
            s.handAction(Hint::ToTheHeel);
            s.heelTube->setVisible(true);
            s.heelTubeBack->setOpacity(ThumbAway);
        });
    return {std::move(r), stages()};
}

}  // namespace game
