// Stages 11 to 13: the magnifier on the wound opens the magnifier pop-up; three lenses give their
// close-ups, the third bringing out seven germs to tap away; then the tissue rubs the dust off the
// leg while the bar fills.

#include "engine/director.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/foot/foot_care_view.h"
#include "scenes/foot/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Vec2 magnifierHome{408.0f, 74.8f};
// The same point is written again in ringOnWound and as the end of the ToTheWound hint; the three
// have to move together.
constexpr engine::Vec2 onTheWound{459.6f, 504.8f};
constexpr engine::Vec2 lensStarAt{429.6f, 566.1f};
constexpr engine::Vec2 germHintAt{442.8f, 639.1f};
constexpr engine::Vec2 starAt{433.2f, 606.6f};
// Added to a dead germ's x, which carries it far out of reach of later taps.
constexpr float germGone = 12000;
// tapGerm ends the stage when its count equals this, so it has to match the number of sprites in
// germ. With more germs the stage would end early, with fewer it would not end.
constexpr int germCount = 7;

constexpr engine::Vec2 tissueHome{384.0f, 64.9f};
constexpr engine::Vec2 tissueTip{-30, -30};
constexpr RubStep dustStep{.by = -1, .until = 5};
constexpr float dustShare = 0.4f;
constexpr engine::Vec2 dustGone{1200, 1200};

// Starts at 0.5 s and ends at 2.5 s, while the picture that replaces it has been full since 0.9 s,
// so the two overlap and no gap shows between them.
engine::Action fadeOutLate() { return engine::sequence(engine::delay(0.5s), engine::fadeTo(2s, 0)); }
engine::Action fadeInSoon() { return engine::sequence(engine::delay(0.2s), engine::fadeTo(0.7s, 255)); }

}  // namespace

// --- stage 11: the magnifier ---------------------------------------------------------------------

bool footCareView::dragMagnifier(engine::Vec2 p) {
    // Carries the magnifier until it meets the ring on the wound, then returns true and lets the
    // bounce lead into the pop-up.
    stopHint();
    magnifierThumb->setPosition(p);
    if (!overlaps(*magnifierThumb, *stageRing())) return false;
    // No longer InHand, so the drag row and the fly back both let go of it before the bounce
    // begins.
    magnifierThumb->setOpacity(foot::Done);
    play("popcorn_out.mp3");
    stageRing()->setVisible(false);
    bounceAndHide(*magnifierThumb, at(*this, onTheWound), 50, 0.5s, 3, 0.9s, [this] {
        // The panel is pushed down by hand here, which is why the Magnifier stage has no rows
        // among the departures; the Tissue stage brings the panel back.
        mainToolPanel->run(engine::moveBy(0.5s, {0, -1000}));
        openPopup(*magnifierPopup, [this] { toolsComes(foot::Stage::Lenses); });
    });
    return true;
}

// --- stage 12: the lenses and the germs ------------------------------------------------------------

bool footCareView::pickLens(engine::Vec2 p) {
    // No lens is taken from one's drop to its close-up's result.
    if (lensBusy != 0) return false;
    bool took = false;
    for (std::size_t k = 0; k < lensThumb.size(); ++k) {
        engine::Sprite* lens = lensThumb[k];
        if (!touched(*lens, p) || state(*lens) != foot::Available || !pending(*lens)) continue;
        play("Button_Click.mp3");
        // Lens numbers count from 1, so index 0 is lens 1. dragLens and lensHeld subtract the 1
        // again.
        lensChosen = static_cast<int>(k) + 1;
        lens->setOpacity(foot::InHand);
        // A lens may be caught on its flight home; without this the flight would go on pulling it
        // from the finger.
        lens->stopAllActions();
        stopHint();
        took = true;
    }
    return took;
}

// Runs while lensHeld is true. On the ring it locks the lenses, plays the drop and leaves the rest
// to lensCloseUp.
bool footCareView::dragLens(engine::Vec2 p) {
    engine::Sprite* lens = lensThumb[static_cast<std::size_t>(lensChosen - 1)];
    stopHint();
    lens->setPosition(p);
    // The ring counts where it stands, shown or not.
    if (!overlaps(*lens, *stageRing())) return false;
    stageRing()->setVisible(false);
    // The mark makes lensHeld false and keeps pickLens from taking this lens until a later
    // close-up sets it back to Pending.
    lens->setRotation(foot::Marked);
    const engine::Vec2 ring = stageRing()->position();
    lens->setPosition(ring);
    lens->setOpacity(foot::Done);
    play("popcorn_out.mp3");
    // Holds from the drop until the result in lensCloseUp clears it, so a second close-up cannot
    // start while the pictures are still fading.
    lensBusy = 1;
    lens->run(engine::sequence(engine::delay(0.2s), engine::jumpTo(0.3s, ring, 30, 1)));
    // The callback gets its own copy of the number, so it does not depend on what lensChosen holds
    // 0.8 s later.
    const int chosen = lensChosen;
    lens->run(engine::sequence(engine::scaleTo(0.3s, 1.1f), engine::scaleTo(0.3s, 1.0f), engine::delay(0.2s),
                               engine::hide(), engine::call([this, chosen] { lensCloseUp(chosen); })));
    return true;
}

// Fades the other pictures out and this lens's picture in, then runs result 1.4 s after the start.
// It is entered from dragLens with lensBusy at 1, and result has to clear that on both of its ways
// out.
void footCareView::lensCloseUp(int chosen) {
    const auto result = [this, chosen] {
        // After the third lens the germs take over: lenses 1 and 2 go back to their slots for
        // show, at Done, so that pickLens refuses them.
        if (chosen == 3) {
            for (std::size_t k = 0; k < 2; ++k) {
                lensThumb[k]->setPosition(lensHome[k]->position());
                lensThumb[k]->setOpacity(foot::Done);
                lensThumb[k]->setRotation(foot::Pending);
                lensThumb[k]->setVisible(true);
            }
            lensBusy = 0;
            return;
        }
        burst("FinalParticleStar_3.plist", lensStarAt);
        play("Change_Sound.mp3");
        // The lens just used stays hidden and the other two come back. After lens 1 these are 2
        // and 3; lens 1 itself returns when lens 2 has had its turn.
        for (std::size_t k = 0; k < lensThumb.size(); ++k) {
            if (static_cast<int>(k) + 1 == chosen) continue;
            lensThumb[k]->setPosition(lensHome[k]->position());
            lensThumb[k]->setOpacity(foot::Available);
            lensThumb[k]->setRotation(foot::Pending);
            lensThumb[k]->setVisible(true);
        }
        // The hints advance in order and once each. Starting with lens 2 shows none; lens 1 after
        // it brings the hint for the second lens, and lens 2 again the hint for the third.
        if (chosen == 1 && lensHintsShown == 0) {
            handAction(foot::Hint::SecondLens);
            lensHintsShown = 1;
        } else if (chosen == 2 && lensHintsShown == 1) {
            handAction(foot::Hint::ThirdLens);
            lensHintsShown = 2;
        }
        lensBusy = 0;
    };
    // Takes its own copy of result, because the sequence runs it long after lensCloseUp has
    // returned. Each case uses this for a single picture, so result runs once.
    const auto fadeInWithSound = [result](engine::Sprite& art) {
        art.run(engine::sequence(
            engine::delay(0.2s),
            engine::together(engine::fadeTo(0.7s, 255), engine::call([] { play("pop_up_open.mp3"); })),
            engine::delay(0.5s), engine::call(result)));
    };
    switch (chosen) {
        case 1:
            bigLeg->run(fadeOutLate());
            smallLeg->run(fadeInSoon());
            fadeInWithSound(*closeUpBackground);
            break;
        case 2:
            smallLeg->run(fadeOutLate());
            closeUpBackground->run(fadeOutLate());
            fadeInWithSound(*bigLeg);
            break;
        default:
            smallLeg->run(fadeOutLate());
            closeUpBackground->run(fadeOutLate());
            bigLeg->run(fadeOutLate());
            fadeInWithSound(*mediumLeg);
            for (std::size_t k = 0; k < germ.size(); ++k) {
                engine::Sprite* g = germ[k];
                const float swell = k % 2 == 0 ? 0.9f : 1.1f;  // germ 1 is odd
                g->run(engine::sequence(
                    engine::delay(0.2s),
                    engine::together(engine::fadeTo(0.7s, 1), engine::call([] { play("pop_up_open.mp3"); })),
                    engine::delay(0.3s), engine::call([this, g, swell] {
                        // Reached at 1.2 s. Until then the germ is not Available and a tap on it
                        // does nothing.
                        g->setOpacity(foot::Available);
                        secondHintHand->setPosition(at(*this, germHintAt));
                        secondHintHand->setVisible(true);
                        // This pulse has no end of its own; tapGerm stops it before the germ
                        // shrinks.
                        g->run(engine::forever(
                            engine::sequence(engine::scaleTo(0.3s, swell), engine::scaleTo(0.3s, 1.0f))));
                    })));
            }
            break;
    }
}

bool footCareView::tapGerm(engine::Vec2 p) {
    bool tapped = false;
    for (std::size_t k = 0; k < germ.size(); ++k) {
        engine::Sprite* g = germ[k];
        if (!touched(*g, p) || state(*g) != foot::Available || !pending(*g)) continue;
        // Counted at the tap, not when the germ has vanished. The germ leaves Available in the
        // same pass, so a quick second tap on it is not counted again.
        ++germsTapped;
        secondHintHand->setVisible(false);
        g->stopAllActions();
        g->setOpacity(foot::InHand);
        engine::Sprite* twin = germTwin[k];
        g->run(engine::sequence(engine::scaleTo(0.2s, 1.1f), engine::scaleTo(0.2s, 0),
                                engine::call([this, g, twin] {
                                    play("Geams_Kill.mp3");
                                    g->setPosition(g->position() + engine::Vec2{germGone, 0});
                                    // The germ has just been moved 12000 to the right, so the
                                    // burst takes its place from the twin, which was not moved.
                                    burstAt(twin->position());
                                })));
        stopHint();
        tapped = true;
        if (germsTapped != germCount) continue;
        // Runs on the scene after the last germ: tools away at 0.8 s, the pop-up shrinks from 1.6
        // s to 2.3 s, the star comes at 2.5 s and the tissue's stage with its bar at 3.2 s.
        run(engine::sequence(engine::delay(0.8s), engine::call([this] { toolsGoes(foot::Away::Lenses); }),
                             engine::delay(0.8s), engine::call([this] {
                                 magnifierPopup->run(
                                     engine::together(engine::scaleTo(0.7s, 0),
                                                      engine::call([] { play("close_popup.mp3"); })));
                             }),
                             engine::delay(0.9s), engine::call([this] {
                                 starBurst(starAt);
                                 play("Change_Sound.mp3");
                             }),
                             engine::delay(0.7s), engine::call([this] {
                                 toolsComes(foot::Stage::Tissue);
                                 progressBarComesOut(panel::barSlidesIn);
                             })));
    }
    return tapped;
}

// --- stage 13: the tissue on the dust ---------------------------------------------------------------

bool footCareView::rubTissue(engine::Vec2 p) {
    // The tool is moved before the job is run, so the rubbing is judged at the new place of the
    // finger.
    rubMove(*tissue, p, at(*this, tissueTip), 1.0f);
    const std::array<engine::Sprite*, 1> dust{tissueDust};
    RubJob job{.tip = *tipProbe,
               .items = dust,
               .step = dustStep,
               .takes = [](const engine::Sprite& d) { return pending(d); },
               .bar = *bar,
               .share = dustShare,
               .sound = RubSound::OnEveryItem,
               .loop = tissueLoopId,
               .worn =
                   [this](std::size_t) {
                       engine::Director::get().audio().stop(tissueLoopId);
                       // Marked dust is not pending, so the takes test drops it; moving it to
                       // dustGone also takes it off the leg.
                       tissueDust->setRotation(foot::Marked);
                       tissueDust->setPosition(at(*this, dustGone));
                       tissueState = 1;
                       starBurst(starAt);
                       randomSound();
                       play("Change_Sound.mp3");
                       return true;
                   }};
    rubWhereItIs(job);
    if (tissueState != 1) return false;
    tissue->setOpacity(foot::Done);
    // tissueState goes from 0 while rubbing to 1 when the dust is worn and 2 once the closing has
    // begun, so the lines below run once.
    tissueState = 2;
    bar->setPercentage(100);
    engine::Director::get().audio().stop(tissueLoopId);
    // The tissue is home at 0.3 s, tools and bar leave at 0.8 s, and the next stage's tools come
    // at 1.5 s.
    tissue->run(engine::sequence(engine::moveTo(0.3s, at(*this, tissueHome)), engine::call([this] {
                                     play("tool_fly_back.mp3");
                                     tissue->setVisible(false);
                                     tissueThumb->setOpacity(foot::Available);
                                 }),
                                 engine::delay(0.5s), engine::call([this] {
                                     progressBarComesOut(panel::barSlidesOut);
                                     toolsGoes(foot::Away::Tissue);
                                 }),
                                 engine::delay(0.7s),
                                 engine::call([this] { toolsComes(foot::Stage::FirstStitcher); })));
    return true;
}

namespace {

// Needs lensChosen to be at least 1, since 0 would index outside lensThumb. The pending test turns
// false at the drop, when dragLens marks the lens.
bool lensHeld(const footCareView& s) {
    const engine::Sprite& lens = *s.lensThumb[static_cast<std::size_t>(s.lensChosen - 1)];
    return footCareView::state(lens) == foot::InHand && footCareView::pending(lens);
}

// Stops being true with the move that wears the dust off, because tissueState leaves 0 there.
bool tissueRubs(const footCareView& s) {
    return footCareView::state(*s.tissue) == foot::InHand && s.tissueState == 0;
}

}  // namespace

// --- the stages' extras, run as a stage's node arrives or before it moves ------------------------

void footCareView::ringOnWound() { ringOn({459.6f, 504.8f}); }
void footCareView::ringOnCloseUp() { ringOn({394.8f, 618.4f}); }

// Hung on the arrival of lens 1 but frees all three lenses, half a second later, so none is
// grabbed as the panel starts to come in.
void footCareView::lensesReadySoon() {
    run(engine::sequence(engine::delay(0.5s), engine::call([this] { lensesReady(); })));
}

void footCareView::lensesReady() {
    for (engine::Sprite* lens : lensThumb) lens->setOpacity(foot::Available);
}

// --- the stages ----------------------------------------------------------------------------------

namespace foot {
namespace {

constexpr engine::Seconds quick = 0.2s;

/// What this stretch brings on screen and sends away at its stages, and its drag hints.
Stages stages() {
    using S = footCareView;
    Stages st;
    // Each stage's panel row carries the sound and the drag hint, and the tools' rows just ride in
    // with it.
    st.arrivals = {
        {Stage::Magnifier, &S::mainToolPanel, upBack, sound, Hint::ToTheWound, &S::ringOnWound},
        {Stage::Magnifier, &S::magnifierThumb, upBack},
        {Stage::Lenses, &S::magnifierPopupPanel, upBack, sound, Hint::FirstLens, &S::ringOnCloseUp},
        {Stage::Lenses, &S::lens1, upBack, silent, Hint::None, &S::lensesReadySoon},
        {Stage::Lenses, &S::lens2, upBack},
        {Stage::Lenses, &S::lens3, upBack},
        {Stage::Tissue, &S::mainToolPanel, upBack, sound, Hint::ToTheWound},
        {Stage::Tissue, &S::tissueThumb, upBack},
        {Stage::Tissue, &S::tissue, upBack},
    };
    st.departures = {
        {Away::Lenses, &S::magnifierPopupPanel, downBackIn, sound},
        {Away::Lenses, &S::lens1, downBackIn},
        {Away::Lenses, &S::lens2, downBackIn},
        {Away::Lenses, &S::lens3, downBackIn},
        {Away::Tissue, &S::mainToolPanel, downBackIn, sound},
        {Away::Tissue, &S::tissueThumb, downBackIn},
        {Away::Tissue, &S::tissue, downBackIn},
    };
    // The three lens hints start at different slots and share one end, close to where
    // ringOnCloseUp puts the ring.
    st.hints = {
        {Hint::ToTheWound, {405.6f, 98.3f}, {459.6f, 504.8f}, sideways},
        {Hint::FirstLens, {226.8f, 69.4f}, {391.2f, 638.2f}, upright, quick},
        {Hint::SecondLens, {397.2f, 117.2f}, {391.2f, 638.2f}, upright, quick},
        {Hint::ThirdLens, {566.4f, 79.3f}, {391.2f, 638.2f}, upright, quick},
    };
    return st;
}

}  // namespace
}  // namespace foot

// --- the rows ------------------------------------------------------------------------------------

foot::Stretch foot::magnifier(footCareView& scene) {
    using S = footCareView;
    Rows r;
    // The magnifier is picked up and carried as the same sprite, while the tissue below is fetched
    // by touching its thumb.
    take(r, own(scene.magnifierThumb, "button_touch.mp3"));
    pick(r, &S::pickLens);
    pick(r, &S::tapGerm);
    take(r, clickFirst(fromThumb(scene.tissueThumb, scene.tissue, &S::tissueLoopId, "towel.mp3")));
    drag(r, held<&S::magnifierThumb>, &S::dragMagnifier);
    drag(r, lensHeld, &S::dragLens);
    drag(r, tissueRubs, &S::rubTissue);
    flyBack(
        r, scene, held<&S::magnifierThumb>, scene.magnifierThumb, magnifierHome,
        [](S& s) { s.magnifierThumb->setOpacity(Available); }, [](S& s) { s.handAction(Hint::ToTheWound); });
    // The lens in hand goes back to its own slot; only the lens picked last can be in the hand.
    for (std::size_t k = 0; k < scene.lensThumb.size(); ++k) {
        engine::Sprite* lens = scene.lensThumb[k];
        // Filled in by hand, one for each lens, because the three share a single drag row. The
        // home point is read once, as the rows are built, so lensHome must already be in place by
        // then.
        r.flyBacks.push_back({.frames = {lens},
                              .stopped = {lens},
                              .hintBack = steps::HintBack::None,
                              .due = steps::Due::AnyStep,
                              .homeAt = scene.lensHome[k]->position(),
                              .state = {lens, Available, InHand}});
    }
    // A tissue let go early pauses its loop, hides and gives its place back to the thumb; the dust
    // keeps the wear it has.
    flyBack(
        r, scene, held<&S::tissue>, scene.tissue, tissueHome,
        [](S& s) {
            s.tissue->setOpacity(Available);
            engine::Director::get().audio().pause(s.tissueLoopId);
        },
        [](S& s) {
            s.handAction(Hint::ToTheWound);
            s.tissue->setVisible(false);
            s.tissueThumb->setOpacity(Available);
        });
    return {std::move(r), stages()};
}

}  // namespace game
