// Stages 9 and 10: five bandage strips laid on the scratches, each dressed with a design chosen in
// the design pop-up, a healing clock, and the strips popping off; then the scissors cut the white
// bandage off the wound.

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/scene_kit.h"
#include "scenes/foot/foot_care_view.h"
#include "scenes/foot/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Lays five strips on the scratches in a repeating round: a strip is picked, dropped on a scratch
// and dressed by a tap in the design pop-up, and that tap also sets the next strip at home.
// designBusy shuts out design taps from the drop until the pop-up is open, and again after a tap.
// The last design runs the healing clock, clears scratches and strips and calls the scissors,
// whose drag cuts the bandage and calls the magnifier. Opacity doubles as the state that the rows
// test.
constexpr engine::Vec2 stripHome{384.0f, 64.9f};
// Compared both with the strips laid and with the designs tapped. It also bounds the index of the
// next strip, so bandageThumb must hold at least this many.
constexpr int stripCount = 5;
constexpr float fifthStripTurn = -50;
constexpr float fifthStripLower = 30;
constexpr float designHintAbove = 20;
constexpr engine::Vec2 scratchesGone{2000, 1200};

constexpr engine::Vec2 bandageScissorsHome{386.4f, 65.8f};
constexpr engine::Vec2 bandageScissorsReleaseHome{362.4f, 91.9f};
constexpr engine::Vec2 bandageScissorsTip{-90, 30};
constexpr engine::Vec2 cutStart{734.4f, 290.3f};
constexpr engine::Vec2 cutEnd{633.6f, 425.0f};
constexpr engine::Vec2 bandageBurstAt{627.6f, 355.2f};

}  // namespace

// --- stage 9: the strips and their designs --------------------------------------------------------

bool footCareView::pickStrip(engine::Vec2 p) {
    bool took = false;
    for (std::size_t k = 0; k < bandageThumb.size(); ++k) {
        engine::Sprite* strip = bandageThumb[k];
        if (!touched(*strip, p) || state(*strip) != foot::Available || !pending(*strip)) continue;
        play("Button_Click.mp3");
        // Stored 1-based: index 2 becomes 3, and users of the number subtract 1 again.
        stripPicked = stripToDress = static_cast<int>(k) + 1;
        strip->setOpacity(foot::InHand);
        strip->stopAllActions();
        stopHint();
        took = true;
    }
    return took;
}

bool footCareView::dragStrip(engine::Vec2 p) {
    engine::Sprite* strip = bandageThumb[static_cast<std::size_t>(stripPicked - 1)];
    // The scratches are tried in index order and the first free one overlapped takes the strip, so
    // a strip lying across two lands on the lower index. Until one is hit, the strip just follows
    // the finger.
    for (std::size_t k = 0; k < scratch.size(); ++k) {
        if (state(*strip) != foot::InHand || !pending(*strip)) continue;
        stopHint();
        strip->setPosition(p);
        engine::Sprite* target = scratch[k];
        if (!overlaps(*strip, *target) || !pending(*target)) continue;
        // Shut before the pop-up opens: the opening takes 1 + 0.2 + 0.7 = 1.9 s from the drop, and
        // only then are taps let in.
        designBusy = 1;
        ++stripsPlaced;
        splinterRing[k]->setVisible(false);
        // The mark kept in the rotation takes this scratch out of later drops; without it a second
        // strip could land on the same one.
        target->setRotation(foot::Marked);
        strip->setPosition(target->position());
        strip->setOpacity(foot::Done);
        play("popcorn_out.mp3");
        strip->run(engine::sequence(
            engine::delay(0.2s), engine::jumpTo(0.3s, target->position(), 30, 1),
            engine::call([this, strip, target] {
                strip->run(engine::sequence(engine::scaleTo(0.3s, 1.1f), engine::scaleTo(0.3s, 1.0f)));
                // "Fifth" means scratch[4], not the fifth strip laid. If the very first strip
                // lands there, it is turned to -50 and set 30 lower. The flag then keeps later
                // strips straight, since the scratch still reads as covered when they land.
                if (!pending(*scratch[4]) && fifthStripTilted == 0) {
                    fifthStripTilted = 1;
                    strip->setRotation(fifthStripTurn);
                    strip->setPosition(target->position() - engine::Vec2{0, fifthStripLower});
                }
            })));
        run(engine::sequence(
            engine::delay(1s), engine::call([this] {
                designPopup->setPosition({0, 0});
                designPopup->run(engine::sequence(
                    engine::delay(0.2s),
                    engine::together(engine::scaleTo(0.7s, 1), engine::call([] { play("pop_up_open.mp3"); })),
                    engine::call([this] {
                        secondHintHand->setPosition(bandageDesign[0]->position() -
                                                    engine::Vec2{0, designHintAbove});
                        if (designHintShown == 0) {
                            secondHintHand->setVisible(true);
                            designHintShown = 1;
                        }
                        if (stripsPlaced < stripCount) {
                            for (engine::Sprite* d : bandageDesign) d->setOpacity(foot::Available);
                        }
                        if (stripsPlaced <= stripCount) designBusy = 0;
                    })));
            })));
        return true;
    }
    return false;
}

bool footCareView::tapDesign(engine::Vec2 p) {
    for (std::size_t k = 0; k < bandageDesign.size(); ++k) {
        engine::Sprite* design = bandageDesign[k];
        // designBusy is tested for each design but acts on the whole pop-up: one tap sets it, so a
        // second tap during the closing does nothing.
        if (!touched(*design, p) || state(*design) != foot::Available || designBusy != 0) continue;
        play("Button_Click.mp3");
        const int next = ++designCount;
        designBusy = 1;
        designChosen = static_cast<int>(k) + 1;
        design->setOpacity(foot::InHand);
        design->stopAllActions();
        design->run(engine::sequence(engine::scaleTo(0.3s, 0.9f), engine::scaleTo(0.3s, 1.0f)));
        secondHintHand->setVisible(false);
        // The design goes on the strip laid for this pop-up, whichever strip is picked meanwhile.
        engine::Sprite* dressed = bandageThumb[static_cast<std::size_t>(stripToDress - 1)];
        const std::string picture = numbered("legcare_bandage_youse_%d.png", designChosen);
        designPopup->run(engine::sequence(
            engine::delay(0.8s),
            engine::together(engine::scaleTo(0.7s, 0), engine::call([] { play("close_popup.mp3"); })),
            engine::call([this, dressed, picture] {
                dressed->setPicture(picture);
                praiseAt(dressed->position());
            })));
        // The count of designs tapped picks the strip to come: a count of 2 sets bandageThumb[1]
        // at home. Past stripCount there is no strip left and the healing starts instead, once
        // only because of healingStarted.
        if (next <= stripCount) {
            engine::Sprite* following = bandageThumb[static_cast<std::size_t>(next - 1)];
            run(engine::sequence(engine::delay(1s), engine::call([this, following] {
                                     following->setPosition(at(*this, stripHome));
                                 })));
        } else if (healingStarted == 0) {
            healingStarted = 1;
            designBusy = 1;
            // The whole healing hangs on one sequence run by mainToolPanel, so stopping that
            // node's actions would leave the scene short of the scissors stage. The fall of 1000
            // undoes the panel's rise at the strips stage, and the last step raises it again.
            mainToolPanel->run(engine::sequence(
                engine::delay(1s), engine::moveBy(0.5s, {0, -1000}), engine::call([this] {
                    play("tools_comes.mp3");
                    clockIn();
                }),
                engine::delay(0.5s), engine::call([this] { clockStarts(); }), engine::delay(0.5s),
                engine::call([this] {
                    // The sequence does not wait for this callback. It goes on at once into the
                    // fixed 9.8 s delay, so if the hands are made to turn longer, that delay has
                    // to grow with them.
                    clockHands([this] {
                        finalBurst();
                        play("Change_Sound.mp3");
                        clockOut();
                    });
                }),
                engine::delay(9.8s), engine::call([this] {
                    // The scratches are taken away while the strips still lie over them, so they
                    // do not show when the strips pop off.
                    for (engine::Sprite* s : scratch) {
                        s->setScale(0);
                        s->setPosition(at(*this, scratchesGone));
                    }
                    for (std::size_t n = 0; n < bandageThumb.size(); ++n) {
                        // Each strip starts 0.2 s after the one before. With five, the last waits
                        // 1.0 s and takes 0.6 s more, done at 1.6 s, inside the 2 s delay before
                        // the burst.
                        bandageThumb[n]->run(engine::sequence(
                            engine::delay(0.2s * static_cast<double>(n + 1)), engine::scaleTo(0.3s, 1.1f),
                            engine::call([] { play("bandageout.mp3"); }), engine::scaleTo(0.3s, 0)));
                    }
                }),
                engine::delay(2s), engine::call([this] {
                    finalBurst();
                    randomSound();
                    play("Change_Sound.mp3");
                }),
                engine::delay(0.7s), engine::call([this] { toolsComes(foot::Stage::BandageScissors); })));
        }
        return true;
    }
    return false;
}

// --- stage 10: the scissors over the white bandage ----------------------------------------------

bool footCareView::dragBandageScissors(engine::Vec2 p) {
    stopHint();
    scissors2->setPosition(p);
    tipProbe->setPosition(scissors2->position() + bandageScissorsTip);
    if (!overlaps(*tipProbe, *stageRing())) return false;
    scissors2->setOpacity(foot::Done);
    stageRing()->setVisible(false);
    scissors2->setPosition(at(*this, cutStart));
    // Both halves are shown while the whole bandage is still in place. It goes only after 0.2 + 2
    // + 0.3 = 2.5 s, when they fly apart.
    cutBandage1->setVisible(true);
    cutBandage2->setVisible(true);
    const engine::Action snip =
        engine::sequence(engine::delay(0.2s), engine::animate({"2scissor_01.png", "2scissor_02.png"}, 0.3s));
    scissors2->run(
        engine::sequence(snip, snip, engine::call([this] { scissors2->setPicture("2scissor_01.png"); })));
    const engine::Action snipSound =
        engine::sequence(engine::delay(0.5s), engine::call([] { play("art_paper_scissors.mp3"); }));
    run(engine::sequence(snipSound, snipSound));
    scissors2->run(engine::sequence(
        engine::delay(0.2s), engine::moveTo(2s, at(*this, cutEnd)), engine::delay(0.3s), engine::call([this] {
            whiteBandage->setVisible(false);
            cutBandage1->run(engine::sequence(
                engine::jumpTo(0.5s, cutBandage1->position() + engine::Vec2{-60, -800}, 100, 1),
                engine::hide()));
            cutBandage2->run(engine::sequence(
                engine::jumpTo(0.5s, cutBandage2->position() + engine::Vec2{60, -800}, 100, 1),
                engine::hide()));
        }),
        engine::delay(0.8s), engine::call([this] {
            scissors2->stopAllActions();
            scissors2->run(engine::sequence(
                engine::moveTo(0.5s, at(*this, bandageScissorsHome)).eased(engine::Ease::BackIn),
                engine::call([this] {
                    play("tool_fly_back.mp3");
                    scissorsThumb2->setOpacity(foot::Available);
                    scissors2->setVisible(false);
                })));
        })));
    // Timed on the scene, not on the scissors, whose stopAllActions at 3.3 s would cut it off. The
    // scissors are home at 3.8 s, and the departure at 4.2 s sinks them with the panel; an earlier
    // one would clash with the flight.
    run(engine::sequence(engine::delay(3.5s), engine::call([this] { praiseAt(at(*this, bandageBurstAt)); }),
                         engine::delay(0.7s),
                         engine::call([this] { toolsGoes(foot::Away::BandageScissors); }),
                         engine::delay(0.7s), engine::call([this] { toolsComes(foot::Stage::Magnifier); })));
    return true;
}

namespace {

// The strips share one drag row, so the tool is looked up by number. stripPicked must be at least
// 1 whenever a move is tested, as it is turned into an index here.
bool stripHeld(const footCareView& s) {
    const engine::Sprite& strip = *s.bandageThumb[static_cast<std::size_t>(s.stripPicked - 1)];
    return footCareView::state(strip) == foot::InHand && footCareView::pending(strip);
}

}  // namespace

// --- the stages' extras, run as a stage's node arrives or before it moves ------------------------

void footCareView::ringsOnScratches() {
    // Uses the positions of the scratches as they stand, so they have to be in place first, and
    // splinterRing needs as many entries as scratch.
    for (std::size_t k = 0; k < scratch.size(); ++k) {
        splinterRing[k]->setPosition(scratch[k]->position());
        splinterRing[k]->setVisible(true);
    }
}

void footCareView::ringOnBandage() { ringOn({661.2f, 288.5f}); }

// --- the stages ----------------------------------------------------------------------------------

namespace foot {
namespace {

/// What this stretch brings on screen and sends away at its stages, and its drag hints.
Stages stages() {
    using S = footCareView;
    Stages st;
    st.arrivals = {
        {Stage::Strips, &S::mainToolPanel, upBack, sound, Hint::PanelToLeg, &S::ringsOnScratches},
        {Stage::Strips, &S::firstStrip, upBack, sound},
        {Stage::BandageScissors, &S::mainToolPanel, up, sound, Hint::ScissorsToBandage, &S::ringOnBandage},
        {Stage::BandageScissors, &S::scissors2, up},
        {Stage::BandageScissors, &S::scissorsThumb2, up},
    };
    // The strips stage has no row: its panel is sent down in tapDesign.
    st.departures = {
        {Away::BandageScissors, &S::mainToolPanel, downBackIn, sound},
        {Away::BandageScissors, &S::scissors2, downBackIn},
        {Away::BandageScissors, &S::scissorsThumb2, downBackIn},
    };
    st.hints = {
        {Hint::ScissorsToBandage, {438.0f, 130.7f}, {661.2f, 288.5f}, sideways},
    };
    return st;
}

}  // namespace
}  // namespace foot

// --- the rows ------------------------------------------------------------------------------------

foot::Stretch foot::strips(footCareView& scene) {
    using S = footCareView;
    Rows r;
    pick(r, &S::pickStrip);
    pick(r, &S::tapDesign);
    // bandageScissorsTip is a plain offset that follows neither the turn nor the flip, so changing
    // either here means changing it too.
    take(r, fromThumb(scene.scissorsThumb2, scene.scissors2), [](S& s) {
        s.scissors2->setRotation(-10);
        s.scissors2->setFlippedX(true);
    });
    drag(r, stripHeld, &S::dragStrip);
    drag(r, held<&S::scissors2>, &S::dragBandageScissors);
    // The strip in hand flies home from wherever the finger left it; it has no loop or hint. Only
    // one strip is ever in the hand, the one picked last.
    for (engine::Sprite* strip : scene.bandageThumb) {
        r.flyBacks.push_back({.frames = {strip},
                              .stopped = {strip},
                              .hintBack = steps::HintBack::None,
                              .due = steps::Due::AnyStep,
                              .homeAt = at(scene, stripHome),
                              .state = {strip, Available, InHand}});
    }
    // Only on landing does the thumbnail become Available and the tool hide, so the scissors
    // cannot be taken again in the air.
    flyBack(
        r, scene, held<&S::scissors2>, scene.scissors2, bandageScissorsReleaseHome,
        [](S& s) { s.scissors2->setOpacity(Available); },
        [](S& s) {
            s.handAction(Hint::ScissorsToBandage);
            s.scissors2->setVisible(false);
            s.scissorsThumb2->setOpacity(Available);
        });
    return {std::move(r), stages()};
}

}  // namespace game
