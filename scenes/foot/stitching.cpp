// Stages 14 to 19: each cut is stitched in its own pop-up, pin after pin, and then plastered while
// the healing clock turns; the second one's healing arms the tap on the heel.

#include <span>

#include "engine/director.h"
#include "scenes/common/scene_kit.h"
#include "scenes/foot/foot_care_view.h"
#include "scenes/foot/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Runs both stitchings through one set of helpers, each taking a Stitching record for what differs
// between the cuts. A machine dragged from the main panel to the ring opens a pop-up, a second
// machine walks the pins there, and closing the pop-up brings the plaster, whose healing clock
// leads on to the next step. Control passes by delayed callbacks and toolsComes, while each tool's
// opacity doubles as its state: once a helper sets Done, the tool's drag row stops matching. The
// pin counters and the loop's id live in the scene, so they outlast a single touch.
constexpr engine::Vec2 stitchHome{408.0f, 74.8f};
// Offset from the machine's position to the point that has to meet a pin. It is added as is,
// without at(), so a machine at {500, 400} probes at {445, 390}.
constexpr engine::Vec2 stitcherTip{-55, -10};
constexpr engine::Vec2 popupParked{122222, 1212};
constexpr engine::Vec2 heelSpot{610.8f, 300.8f};

// What differs between the two stitchings: their nodes, places, pins and what comes after.
struct Stitching {
    engine::Sprite* footCareView::*panelThumb;
    engine::Sprite* footCareView::*thumb;
    engine::Sprite* footCareView::*tool;
    engine::Layer* footCareView::*popup;
    std::size_t cut;
    engine::Vec2 thumbOnCut;   ///< where the panel machine settles on the cut
    engine::Vec2 toolLast;     ///< where the pop-up machine rests after the last pin
    engine::Seconds toolRest;  ///< before it flies home
    engine::Seconds closeAfter;
    // Counts from 1 and names the pin that is shown last, so a line needs lastPin - 1 hits: 9 for
    // the first cut, 6 for the second. The pin array must hold at least lastPin sprites.
    int lastPin;  ///< the pin count at which the line is done
    const char* stitched;
    foot::Stage popupTools;
    foot::Away popupAway;
    foot::Stage plaster;
    engine::Vec2 plasterStart;
    engine::Vec2 plasterSweep;
    engine::Vec2 plasterBack;
};

// Must stay at namespace scope: the delayed callbacks below capture the record by reference and
// read it seconds after the drag handler has returned.
const Stitching first{&footCareView::stitcherThumbA,
                      &footCareView::stitcherThumbB,
                      &footCareView::stitcher1,
                      &footCareView::firstStitchPopup,
                      0,
                      {544.8f, 361.5f},
                      {506.4f, 593.1f},
                      0.8s,
                      0.7s,
                      10,
                      "legcare_leg_stitching_1.png",
                      foot::Stage::FirstStitching,
                      foot::Away::FirstStitching,
                      foot::Stage::FirstPlaster,
                      {463.2f, 261.4f},
                      {687.6f, 411.0f},
                      {454.8f, 266.8f}};
const Stitching second{&footCareView::stitcherThumbC,
                       &footCareView::stitcherThumbD,
                       &footCareView::stitcher2,
                       &footCareView::secondStitchPopup,
                       1,
                       {361.2f, 898.7f},
                       {520.8f, 585.0f},
                       0.9s,
                       0.9s,
                       7,
                       "legcare_leg_stitching_2.png",
                       foot::Stage::SecondStitching,
                       foot::Away::SecondStitching,
                       foot::Stage::SecondPlaster,
                       {274.8f, 872.6f},
                       {399.6f, 916.7f},
                       {277.2f, 871.7f}};

// The panel machine dropped on its cut: it bounces there and the stitching pop-up opens.
bool machineOnCut(footCareView& s, const Stitching& st, engine::Vec2 p) {
    engine::Sprite& machine = *(s.*st.panelThumb);
    s.stopHint();
    machine.setPosition(p);
    if (!footCareView::overlaps(machine, *s.stageRing())) return false;
    // Done ends the hold, so the next move no longer drags the machine and a release does not fly
    // it home while it bounces.
    machine.setOpacity(foot::Done);
    play("popcorn_out.mp3");
    s.stageRing()->setVisible(false);
    s.bounceAndHide(machine, at(s, st.thumbOnCut), 50, 0.5s, 2, 0.2s, [&s, &st] {
        // The panel rose by 1000 when the stage came, and this sends it back by the same amount.
        // The moves are relative, so each rise needs exactly one such fall or the panel would
        // drift.
        s.mainToolPanel->run(engine::moveBy(0.5s, {0, -1000}));
        s.openPopup(*(s.*st.popup), [&s, &st] { s.toolsComes(st.popupTools); });
    });
    return true;
}

// The pop-up machine along its pins: each pin reached shows the next; the last closes the pop-up.
bool machineAlongPins(footCareView& s, const Stitching& st, std::span<engine::Sprite* const> pins, int& pin,
                      engine::Sprite* ring, engine::Vec2 p) {
    engine::Sprite& machine = *(s.*st.tool);
    s.stopHint();
    machine.setPosition(p);
    // The probe follows the machine's tip and it alone is tested, so the body of the machine may
    // cover a pin without counting.
    s.tipProbe->setPosition(machine.position() + stitcherTip);
    // The count is 1-based, so index pin - 1 is the pin awaited now. Pins count strictly in order:
    // touching a later one does nothing until those before it are reached.
    if (!footCareView::overlaps(*s.tipProbe, *pins[static_cast<std::size_t>(pin - 1)])) return false;
    auto& audio = engine::Director::get().audio();
    audio.resume(s.stitchLoopId);
    if (ring) ring->setVisible(false);
    // With pin at 1, a hit on pins[0] makes it 2 and shows pins[1], the next target. On the first
    // cut the ninth hit makes it 10, shows pins[9] and goes on to the ending, so that last pin is
    // never a target itself.
    ++pin;
    pins[static_cast<std::size_t>(pin - 1)]->setVisible(true);
    if (pin != st.lastPin) return true;
    // The release row stops the loop only for a tool still InHand, and the machine is about to be
    // Done, so the loop has to be stopped here.
    audio.stop(s.stitchLoopId);
    pin = 1;
    machine.setOpacity(foot::Done);
    machine.setPosition(at(s, st.toolLast));
    // Captures only the scene, and the callbacks below take it by copy, since this local is gone
    // by the time they run.
    const auto burstAndPraise = [&s] {
        s.finalBurst();
        s.randomSound();
        play("Change_Sound.mp3");
    };
    // For the first cut the machine rests 0.8 s, flies for 0.3 s, and 0.7 s after the tools are
    // sent off the stitched picture goes on, 1.8 s after the last pin. The second takes 0.9 + 0.3
    // + 0.9 = 2.1 s.
    machine.run(engine::sequence(
        engine::delay(st.toolRest), engine::moveTo(0.3s, at(s, stitchHome)).eased(engine::Ease::BackInOut),
        engine::call([&s, &st, &machine, burstAndPraise] {
            play("tool_fly_back.mp3");
            machine.setVisible(false);
            (s.*st.thumb)->setOpacity(foot::Available);
            burstAndPraise();
        }),
        engine::call([&s, &st] { s.toolsGoes(st.popupAway); }), engine::delay(st.closeAfter),
        engine::call([&s, &st, burstAndPraise] {
            // Swapped before the pop-up starts to close, so the stitches are already on the leg
            // when it comes into view.
            s.legCut[st.cut]->setPicture(st.stitched);
            engine::Layer& popup = *(s.*st.popup);
            s.closePopup(popup, [&s, &st, &popup, burstAndPraise] {
                popup.setPosition(popupParked);
                burstAndPraise();
                s.run(engine::sequence(engine::delay(0.7s),
                                       engine::call([&s, &st] { s.toolsComes(st.plaster); })));
            });
        })));
    return true;
}

// The plaster rubbed onto the stitched cut, then the healing clock; `healed` once it has turned.
bool plasterOnCut(footCareView& s, engine::Sprite& thumb, engine::Sprite& applied, const Stitching& st,
                  engine::Vec2 p, std::function<void()> next) {
    s.stopHint();
    thumb.setPosition(p);
    if (!footCareView::overlaps(thumb, *s.stageRing())) return false;
    thumb.setOpacity(foot::Done);
    play("popcorn_out.mp3");
    s.stageRing()->setVisible(false);
    thumb.setPosition(at(s, st.plasterStart));
    // The thumbnail rubs across the cut and back in 0.8 s, waits 0.5 s and hides. Only then does
    // the separate applied sprite fade in, so the two plasters are not seen together.
    thumb.run(engine::sequence(
        engine::moveTo(0.4s, at(s, st.plasterSweep)), engine::moveTo(0.4s, at(s, st.plasterBack)),
        engine::delay(0.5s), engine::hide(), engine::call([&s, &applied, &st, next = std::move(next)] {
            s.mainToolPanel->run(engine::moveBy(0.5s, {0, -1000}));
            applied.run(engine::sequence(
                engine::together(engine::fadeTo(0.5s, 255), engine::call([] { play("popcorn_out.mp3"); })),
                engine::delay(0.7s), engine::call([&s] { s.clockIn(); }), engine::delay(0.5s),
                engine::call([&s, &applied, &st, next] {
                    // The ending hangs on the callback of clockHands, not on a fixed delay, so a
                    // change to the turning time needs no change here.
                    s.clockStarts();
                    s.clockHands([&s, &applied, &st, next] {
                        // The cut and the plaster go together, so the leg shows neither once
                        // healed. The cut wears the stitched picture by now, set as its pop-up
                        // closed.
                        s.legCut[st.cut]->setVisible(false);
                        applied.setVisible(false);
                        s.finalBurst();
                        s.randomSound();
                        play("Change_Sound.mp3");
                        s.clockOut(next);
                    });
                })));
        })));
    return true;
}

}  // namespace

bool footCareView::dragFirstStitcherThumb(engine::Vec2 p) { return machineOnCut(*this, first, p); }
bool footCareView::dragSecondStitcherThumb(engine::Vec2 p) { return machineOnCut(*this, second, p); }

// Progress lives in firstStitchPin and a release does not touch it, so after an early release the
// line goes on at the same pin.
bool footCareView::dragFirstStitcher(engine::Vec2 p) {
    return machineAlongPins(*this, first, stitchPin1, firstStitchPin, pinRing1, p);
}

bool footCareView::dragSecondStitcher(engine::Vec2 p) {
    return machineAlongPins(*this, second, stitchPin2, secondStitchPin, nullptr, p);
}

bool footCareView::dragFirstPlaster(engine::Vec2 p) {
    return plasterOnCut(*this, *plasterThumb1, *plaster1, first, p, [this] {
        run(engine::sequence(engine::delay(0.8s),
                             engine::call([this] { toolsComes(foot::Stage::SecondStitcher); })));
    });
}

// Ends without toolsComes, unlike the first plaster: no tool rises here, and the hand shown on the
// heel asks for a tap instead.
bool footCareView::dragSecondPlaster(engine::Vec2 p) {
    return plasterOnCut(*this, *plasterThumb2, *plaster2, second, p, [this] {
        run(engine::sequence(engine::delay(0.5s), engine::call([this] {
                                 // The heel waits for its tap: the ring, hidden, takes it there.
                                 stageRing()->setPosition(at(*this, heelSpot));
                                 stageRing()->setVisible(false);
                                 stageRing()->setOpacity(foot::Done);
                                 secondHintHand->setPosition(at(*this, heelSpot));
                                 secondHintHand->setVisible(true);
                             })));
    });
}

// --- the stages' extras, run as a stage's node arrives or before it moves ------------------------

void footCareView::ringOnFirstCut() { ringOn({609.6f, 349.7f}); }
void footCareView::ringOnSecondCut() { ringOn({393.6f, 877.1f}); }

void footCareView::firstPinRing() {
    pinRing1->setPosition(at(*this, {213.6f, 448.9f}));
    pinRing1->setVisible(false);
}

void footCareView::secondPinRing() {
    pinRing2->setPosition(at(*this, {290.4f, 494.0f}));
    pinRing2->setVisible(false);
}

// --- the stages ----------------------------------------------------------------------------------

namespace foot {
namespace {

constexpr engine::Seconds quick = 0.2s;

constexpr engine::Vec2 stitchHintBack{384.0f, 76.6f};

/// What this stretch brings on screen and sends away at its stages, and its drag hints.
Stages stages() {
    using S = footCareView;
    Stages st;
    // One row for each node that moves at a stage. Only the panel's row carries the sound, the
    // hint and the extra, so each happens once a stage. A pop-up machine rises with its thumbnail
    // by the same distance and so keeps its place beside it.
    st.arrivals = {
        {Stage::FirstStitcher, &S::mainToolPanel, up, sound, Hint::ToFirstCut, &S::ringOnFirstCut},
        {Stage::FirstStitcher, &S::stitcherThumbA, up},
        {Stage::FirstStitching, &S::stitchPopupPanel1, up, sound, Hint::FirstStitches, &S::firstPinRing},
        {Stage::FirstStitching, &S::stitcher1, up},
        {Stage::FirstStitching, &S::stitcherThumbB, up},
        {Stage::FirstPlaster, &S::mainToolPanel, up, sound, Hint::ToFirstCut, &S::ringOnFirstCut},
        {Stage::FirstPlaster, &S::plasterThumb1, up},
        {Stage::SecondStitcher, &S::mainToolPanel, up, sound, Hint::ToSecondCut, &S::ringOnSecondCut},
        {Stage::SecondStitcher, &S::stitcherThumbC, up},
        {Stage::SecondStitching, &S::stitchPopupPanel2, up, sound, Hint::SecondStitches, &S::secondPinRing},
        {Stage::SecondStitching, &S::stitcher2, up},
        {Stage::SecondStitching, &S::stitcherThumbD, up},
        {Stage::SecondPlaster, &S::mainToolPanel, up, sound, Hint::ToSecondCut, &S::ringOnSecondCut},
        {Stage::SecondPlaster, &S::plasterThumb2, up},
    };
    // Only the pop-ups' nodes leave by table. The main panel is sent down by the helpers above,
    // and a row for it here would sink it twice.
    st.departures = {
        {Away::FirstStitching, &S::stitchPopupPanel1, downBackIn, sound},
        {Away::FirstStitching, &S::stitcherThumbB, downBackIn},
        {Away::FirstStitching, &S::stitcher1, downBackIn},
        {Away::SecondStitching, &S::stitchPopupPanel2, downBackIn, sound},
        {Away::SecondStitching, &S::stitcherThumbD, downBackIn},
        {Away::SecondStitching, &S::stitcher2, downBackIn},
    };
    st.hints = {
        {Hint::ToFirstCut, {388.8f, 76.6f}, {615.6f, 347.0f}, upright, quick},
        {Hint::ToSecondCut, {388.8f, 76.6f}, {394.8f, 882.5f}, upright},
        {Hint::FirstPin, {388.8f, 76.6f}, {213.6f, 448.9f}, upright},
        // The stitching hints run along the whole line, and come back a little to the left.
        {.waiting = Hint::FirstStitches,
         .start = {388.8f, 76.6f},
         .end = {566.4f, 598.5f},
         .turn = upright,
         .turns = {{201.6f, 447.1f}, {426.0f, 495.8f}},
         .backTo = stitchHintBack},
        {.waiting = Hint::SecondStitches,
         .start = {388.8f, 76.6f},
         .end = {590.4f, 579.6f},
         .turn = upright,
         .turns = {{271.2f, 494.9f}, {451.2f, 506.6f}},
         .backTo = stitchHintBack},
    };
    return st;
}

}  // namespace
}  // namespace foot

// --- the rows ------------------------------------------------------------------------------------

foot::Stretch foot::stitching(footCareView& scene) {
    using S = footCareView;
    // The rows copy the sprite pointers and home points now, so the scene must have built these
    // nodes before the table is made.
    Rows r;
    take(r, own(scene.stitcherThumbA, "button_touch.mp3"));
    take(r, clickFirst(fromThumb(scene.stitcherThumbB, scene.stitcher1, &S::stitchLoopId, "Stapler.mp3",
                                 "button_touch.mp3")));
    take(r, own(scene.plasterThumb1, "button_touch.mp3"));
    take(r, own(scene.stitcherThumbC, "button_touch.mp3"));
    take(r, clickFirst(fromThumb(scene.stitcherThumbD, scene.stitcher2, &S::stitchLoopId, "Stapler.mp3",
                                 "button_touch.mp3")));
    take(r, own(scene.plasterThumb2, "button_touch.mp3"));
    drag(r, held<&S::stitcherThumbA>, &S::dragFirstStitcherThumb);
    drag(r, held<&S::stitcher1>, &S::dragFirstStitcher);
    drag(r, held<&S::plasterThumb1>, &S::dragFirstPlaster);
    drag(r, held<&S::stitcherThumbC>, &S::dragSecondStitcherThumb);
    drag(r, held<&S::stitcher2>, &S::dragSecondStitcher);
    drag(r, held<&S::plasterThumb2>, &S::dragSecondPlaster);
    flyBack(
        r, scene, held<&S::stitcherThumbA>, scene.stitcherThumbA, stitchHome,
        [](S& s) { s.stitcherThumbA->setOpacity(Available); }, [](S& s) { s.handAction(Hint::ToFirstCut); });
    // A tool with a thumbnail is given back in two steps. At once the hold ends and the loop is
    // silenced; only on landing is the tool hidden and the thumbnail made Available, so it cannot
    // be taken again in mid-flight.
    flyBack(
        r, scene, held<&S::stitcher1>, scene.stitcher1, stitchHome,
        [](S& s) {
            s.stitcher1->setOpacity(Available);
            engine::Director::get().audio().stop(s.stitchLoopId);
        },
        [](S& s) {
            s.handAction(Hint::FirstStitches);
            s.stitcher1->setVisible(false);
            s.stitcherThumbB->setOpacity(Available);
        });
    flyBack(
        r, scene, held<&S::plasterThumb1>, scene.plasterThumb1, stitchHome,
        [](S& s) { s.plasterThumb1->setOpacity(Available); }, [](S& s) { s.handAction(Hint::ToFirstCut); });
    flyBack(
        r, scene, held<&S::stitcherThumbC>, scene.stitcherThumbC, stitchHome,
        [](S& s) { s.stitcherThumbC->setOpacity(Available); }, [](S& s) { s.handAction(Hint::ToSecondCut); });
    flyBack(
        r, scene, held<&S::stitcher2>, scene.stitcher2, stitchHome,
        [](S& s) {
            s.stitcher2->setOpacity(Available);
            engine::Director::get().audio().stop(s.stitchLoopId);
        },
        [](S& s) {
            s.handAction(Hint::SecondStitches);
            s.stitcher2->setVisible(false);
            s.stitcherThumbD->setOpacity(Available);
        });
    flyBack(
        r, scene, held<&S::plasterThumb2>, scene.plasterThumb2, stitchHome,
        [](S& s) { s.plasterThumb2->setOpacity(Available); }, [](S& s) { s.handAction(Hint::ToSecondCut); });
    return {std::move(r), stages()};
}

}  // namespace game
