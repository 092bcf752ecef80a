// The front of the foot's stages: the cream bandages on the three grazes, the plaster and its
// healing clock, the four stickers and the finale; and the nail cutter and the cream bowl, which
// lead back into the bandages. Each pick, drag and release is a row of the step kit; every touch
// runs them all in the treatment's order, gated by the tools' states.

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/healing_clock.h"
#include "scenes/common/scene_kit.h"
#include "scenes/foot/front_foot.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using S = FrontFoot;
using frontfoot::Available;
using frontfoot::Done;
using frontfoot::InHand;
using frontfoot::Marked;

// The homes, rests and other standing places in this group are design coordinates and go through
// `at` before a node is put there. The burst and finale points are handed over unconverted,
// together with `units`. The two tip offsets are added straight to a tool's position.
constexpr engine::Vec2 bandageHome{378.0f, 80.2f};
constexpr engine::Vec2 plasterHome{408.0f, 74.8f};
constexpr engine::Vec2 cutterHome{408.0f, 74.8f};
// Where the cutter goes after a cut. A cutter let go without cutting flies to `cutterHome`
// instead, so changing one does not move the other.
constexpr engine::Vec2 cutterRest{386.4f, 65.8f};
constexpr engine::Vec2 stickHome{345.6f, 148.7f};
// From the cutter's position to the point that cuts: `tipProbe` is put here on each drag and is
// what gets tested against the nail rings, not the cutter's own large box. `stickTip` does the
// same for the cream stick and the wipe spots.
constexpr engine::Vec2 cutterTip{-90, -20};
constexpr engine::Vec2 stickTip{0, -35};
constexpr engine::Vec2 plasterOnFoot{428.4f, 503.0f};
// The strokes of the plaster's sweep, alternating right and left while climbing the foot. Their
// number sets the sweep's length, which has to outlast the plaster's fill in `dragPlaster`.
constexpr std::array<engine::Vec2, 6> plasterSweep{{{549.6f, 542.6f},
                                                    {188.4f, 575.1f},
                                                    {543.6f, 681.5f},
                                                    {192.0f, 741.0f},
                                                    {514.8f, 820.3f},
                                                    {252.0f, 914.9f}}};
constexpr engine::Vec2 clockBurstAt{429.6f, 566.1f};
constexpr engine::Vec2 creamBurstAt{382.8f, 608.5f};
constexpr engine::Vec2 finaleAt{370.0f, 525.5f};
constexpr engine::Vec2 nextPlace{705.6f, 964.5f};
// Far outside the scene, so that a wiped spot is no longer under the stick.
constexpr engine::Vec2 spotsGone{2000, 100000};
constexpr float creamDotRadius = 40;
// `bandageCount` starts at 1, not 0, so three placements take it through 2 and 3 to 4.
constexpr int bandageStageEnds = 4;
constexpr int nailCount = 5;
constexpr int spotCount = 9;
constexpr int stickerCount = 4;

// Compares bounding boxes and nothing else. Hiding a ring does not take it out of play, which is
// why the targets carry a separate mark in their rotation.
bool overlaps(const engine::Node& a, const engine::Node& b) {
    return a.boundingBox().intersects(b.boundingBox());
}
bool touched(const engine::Node& n, engine::Vec2 p) { return n.boundingBox().contains(p); }

// Drops the return flight of a tool that is being picked up, so the flight does not go on pulling
// it home while the finger holds it. `cancel` takes a group of nodes, hence the array of one.
void cancelFlight(ToolReturns& returns, engine::Node* tool) {
    const std::array<engine::Node*, 1> nodes{tool};
    returns.cancel(nodes);
}

// The release test for one bandage. `selectedBandage` counts from 1 and K from 0, so bandage[2] is
// held when the selection is 3, its opacity is `InHand` and its rotation is still 0.
template <std::size_t K>
bool bandageHeld(const S& s) {
    const engine::Sprite& b = *s.bandage[K];
    return s.selectedBandage == static_cast<int>(K) + 1 && S::state(b) == InHand && S::pending(b);
}

template <std::size_t K>
bool stickerHeld(const S& s) {
    return S::state(*s.sticker[K]) == InHand &&
           S::pending(*s.sticker[static_cast<std::size_t>(s.selectedSticker - 1)]);
}

// The drag test for the bandages. Unlike `bandageHeld` it also asks for `bandagesDone` to be 0, so
// dragging shuts off as soon as the third graze is covered.
bool selectedBandageHeld(const S& s) {
    const engine::Sprite& b = *s.bandage[static_cast<std::size_t>(s.selectedBandage - 1)];
    return S::state(b) == InHand && S::pending(b) && s.bandagesDone == 0;
}
bool selectedStickerHeld(const S& s) {
    return S::state(*s.sticker[static_cast<std::size_t>(s.selectedSticker - 1)]) == InHand;
}
bool plasterHeld(const S& s) { return S::state(*s.plasterThumb) == InHand; }
bool cutterHeld(const S& s) { return S::state(*s.cutter) == InHand; }
bool stickHeld(const S& s) { return S::state(*s.creamStick) == InHand; }

// Adds the release row that sends bandage K home if it is let go while still held. A bandage that
// has landed on a graze is `Done`, fails `bandageHeld` and stays there. Setting it back to
// `Available` is what lets it be picked again.
template <std::size_t K>
void bandageBack(steps::Rows<S>& r, const S& s) {
    panel::flyBackRow<S>(r, bandageHeld<K>, s.bandage[K], at(s, bandageHome), [](S& f) {
        f.bandage[K]->setOpacity(Available);
        f.bandage[K]->stopAllActions();
    });
}

// Like `bandageBack`, but each sticker has its own home, read from the position of its twin. The
// twin's position is taken when the row is added, so a twin moved later does not change where the
// sticker returns. The ring that the pick showed is hidden again.
template <std::size_t K>
void stickerBack(steps::Rows<S>& r, const S& s) {
    panel::flyBackRow<S>(
        r, stickerHeld<K>, s.sticker[K], s.stickerTwin[K]->position(),
        [](S& f) {
            f.sticker[K]->setOpacity(Available);
            f.stickerRing[K]->setVisible(false);
            f.sticker[K]->stopAllActions();
        },
        nullptr, true);
}

}  // namespace

// Lists the picks first, then the drags, then the releases, each group in the treatment's order.
// Node pointers, homes and twin positions are read while the list is made, so the nodes must
// already exist and the twins stand in their places when this is called.
steps::Rows<FrontFoot> FrontFoot::rows() {
    steps::Rows<S> r;
    panel::pickRow<S>(r, &S::pickCreamStick);
    panel::pickRow<S>(r, &S::pickBandage);
    panel::toolRow<S>(r, {.touched = plasterThumb,
                          .frames = {plasterThumb},
                          .loop = &S::plasterLoopId,
                          .loopFile = "paper-rip.mp3",
                          .state = {plasterThumb, Available, InHand},
                          .sound = "button_touch.mp3",
                          .loopBeforeClick = false});
    // The finger touches the thumbnail, but the state is the cutter's own opacity. That is why the
    // thumbnail can be shown again after the fifth cut without the cutter being picked up: the
    // cutter is then still `Done`.
    panel::toolRow<S>(r, {.touched = cutterThumb,
                          .thumb = cutterThumb,
                          .shown = {cutter},
                          .frames = {cutter},
                          .state = {cutter, Available, InHand},
                          .thumbOpacity = frontfoot::ThumbAway,
                          .sound = "button_touch.mp3"});
    panel::pickRow<S>(r, &S::pickSticker);
    panel::dragRow<S>(r, &S::wipeCream, stickHeld);
    panel::dragRow<S>(r, &S::dragBandage, selectedBandageHeld);
    panel::dragRow<S>(r, &S::dragPlaster, plasterHeld);
    panel::dragRow<S>(r, &S::dragCutter, cutterHeld);
    panel::dragRow<S>(r, &S::dragSticker, selectedStickerHeld);
    bandageBack<0>(r, *this);
    bandageBack<1>(r, *this);
    bandageBack<2>(r, *this);
    panel::flyBackRow<S>(
        r, plasterHeld, plasterThumb, at(*this, plasterHome),
        [](S& f) { f.plasterThumb->setOpacity(Available); },
        [](S& f) { f.handAction(frontfoot::Hint::PlasterToFoot); });
    // The cutter flies back as itself, then is swapped for its thumbnail, undoing what the tool
    // row did at the pick, and the hint is shown again for another try.
    panel::flyBackRow<S>(
        r, cutterHeld, cutter, at(*this, cutterHome), [](S& f) { f.cutter->setOpacity(Available); },
        [](S& f) {
            f.cutter->setVisible(false);
            f.cutterThumb->setOpacity(Available);
            f.handAction(frontfoot::Hint::CutterToNail);
        });
    panel::flyBackRow<S>(r, stickHeld, creamStick, at(*this, stickHome),
                         [](S& f) { f.creamStick->setOpacity(Available); });
    stickerBack<0>(r, *this);
    stickerBack<1>(r, *this);
    stickerBack<2>(r, *this);
    stickerBack<3>(r, *this);
    return r;
}

// --- picks -------------------------------------------------------------------------------------

bool FrontFoot::pickCreamStick(engine::Vec2 p) {
    if (!touched(*creamStick, p) || state(*creamStick) != Available) return false;
    cancelFlight(returns_, creamStick);
    creamStick->setOpacity(InHand);
    // Built at the first pick whatever the rings show: every move of the stick draws into them.
    if (creamStencilsBuilt == 0) buildStencils();
    return true;
}

bool FrontFoot::pickBandage(engine::Vec2 p) {
    bool took = false;
    for (std::size_t k = 0; k < bandage.size(); ++k) {
        engine::Sprite* b = bandage[k];
        if (!touched(*b, p) || state(*b) != Available || !pending(*b)) continue;
        play("Button_Click.mp3");
        selectedBandage = static_cast<int>(k) + 1;
        cancelFlight(returns_, b);
        b->setOpacity(InHand);
        b->stopAllActions();
        stopHint();
        took = true;
    }
    return took;
}

bool FrontFoot::pickSticker(engine::Vec2 p) {
    for (std::size_t k = 0; k < sticker.size(); ++k) {
        engine::Sprite* s = sticker[k];
        if (!touched(*s, p) || state(*s) != Available || !pending(*s)) continue;
        play("button_touch.mp3");
        stopHint();
        selectedSticker = static_cast<int>(k) + 1;
        cancelFlight(returns_, s);
        // The ring shows where this sticker belongs while it is held; the drag hides it on landing
        // and the fly-back hides it on a miss.
        stickerRing[k]->setVisible(true);
        s->setOpacity(InHand);
        // One sticker a touch: one lying over another stays where it is.
        return true;
    }
    return false;
}

// --- stage 1: the cream bandages -----------------------------------------------------------------

bool FrontFoot::dragBandage(engine::Vec2 p) {
    engine::Sprite* held = bandage[static_cast<std::size_t>(selectedBandage - 1)];
    bool hit = false;
    // Goes through the three rings and tests the bandage's state again on each round. Landing sets
    // it to `Done`, so a bandage lying over two rings covers the first one and the remaining
    // rounds pass it by.
    for (std::size_t j = 0; j < injuryRing.size(); ++j) {
        if (state(*held) == InHand && pending(*held) && bandagesDone == 0) {
            stopHint();
            held->setPosition(p);
            engine::Sprite* ring = injuryRing[j];
            // The injury keeps its own mark, so the bandages stay free to pick in any order.
            if (overlaps(*held, *ring) && pending(*injury[j])) {
                hit = true;
                ++bandageCount;
                ring->setVisible(false);
                injury[j]->setRotation(Marked);
                const engine::Vec2 place = ring->position();
                held->setPosition(place);
                held->setOpacity(Done);
                play("popcorn_out.mp3");
                // The hop starts and ends at the ring, so the bandage bounces in place. It lasts
                // 0.2 + 0.3 + 0.3 + 0.3 = 1.1 seconds before the burst.
                held->run(engine::sequence(
                    engine::delay(0.2s), engine::jumpTo(0.3s, place, 30, 1), engine::scaleTo(0.3s, 1.1f),
                    engine::scaleTo(0.3s, 1.0f), engine::call([this, place] {
                        ParticleCallTools(panel::stepDoneKind);
                        randomSound();
                        toolBursts.latest(panel::stepDoneKind)->setPosition(place);
                        // Brings the next bandage to the panel. The count is read now, when the
                        // hop ends: after the first placement it is 2, so bandage[1] comes home.
                        // After the last one it is already 6 and no index past the array is used.
                        if (bandageCount <= 3)
                            bandage[static_cast<std::size_t>(bandageCount - 1)]->setPosition(
                                at(*this, bandageHome));
                    })));
            }
        }
        // Moving the count from 4 on to 6 makes this run once, since the test is repeated on each
        // round of the loop and on later drags. The panel sinks after 1.7 seconds, and the
        // plaster's tools are called at 3.0 seconds, clear of the last bandage's 1.1 second hop.
        if (bandageCount == bandageStageEnds) {
            bandagesDone = 1;
            bandageCount = 6;
            run(engine::sequence(
                engine::delay(1.0s), engine::delay(0.7s),
                engine::call([this] { toolPanel->run(panel::stageMove(panel::sink(), units)); }),
                engine::delay(0.5s), engine::call([] { play("tools_comes.mp3"); }), engine::delay(0.8s),
                engine::call([this] { toolsComes(frontfoot::Stage::Plaster); })));
        }
    }
    return hit;
}

// --- stage 2: the plaster and the healing clock ----------------------------------------------------

bool FrontFoot::dragPlaster(engine::Vec2 p) {
    stopHint();
    plasterThumb->setPosition(p);
    if (!overlaps(*plasterThumb, *injuryRing[0])) return false;
    plasterThumb->setOpacity(Done);
    play("popcorn_out.mp3");
    injuryRing[0]->setVisible(false);
    plasterThumb->setPosition(at(*this, plasterOnFoot));
    // The loop now accompanies the sweep instead of the finger. `plasterSpreads` stops it and
    // clears its id.
    engine::Director::get().audio().resume(plasterLoopId);
    toolPanel->run(panel::stageMove(panel::sink(), units));
    // The fill ends at 0.25 + 2.5 = 2.75 seconds. The thumbnail's six moves of 0.45 take 2.7
    // seconds, and the pause of 0.4 keeps it up until 3.1, so it vanishes after the plaster is
    // full. Change these times together.
    plaster->run(engine::sequence(engine::delay(0.25s), engine::progressTo(2.5s, 100)));
    std::vector<engine::Action> sweep;
    // The three extra places are for the pause, the hiding and the closing call.
    sweep.reserve(plasterSweep.size() + 3);
    for (const engine::Vec2 point : plasterSweep) sweep.push_back(engine::moveTo(0.45s, at(*this, point)));
    sweep.push_back(engine::delay(0.4s));
    sweep.push_back(engine::hide());
    sweep.push_back(engine::call([this] { plasterSpreads(); }));
    plasterThumb->run(engine::sequence(std::move(sweep)));
    return true;
}

// Runs at the end of the sweep. The clock layer slides in for 0.5 seconds and the clock starts
// once that slide is over. The callback handed to `turnFootClock` then clears the foot and leads
// on to the stickers.
void FrontFoot::plasterSpreads() {
    play("popcorn_out.mp3");
    engine::Director::get().audio().stop(plasterLoopId);
    plasterLoopId = 0;
    run(engine::sequence(
        engine::delay(0.7s), engine::call([this] {
            clockLayer->run(engine::moveTo(0.5s, {0, 0}));
        }),
        engine::delay(0.5s), engine::call([this] {
            play("tools_comes.mp3");
            startFootClock(*clockLayer, clockLoopId);
            turnFootClock(*clockLayer, *clockHand1, *clockHand2, clockLoopId, [this] {
                // Bandages, grazes, cream and plaster go together, so the foot is bare and healed
                // before the clock layer slides away to the left and the stickers arrive 1.3
                // seconds later.
                for (std::size_t k = 0; k < injury.size(); ++k) {
                    bandage[k]->setVisible(false);
                    injury[k]->setVisible(false);
                    cream[k]->setVisible(false);
                }
                plaster->setVisible(false);
                clockEndParticle =
                    panel::burst(*this, "FinalParticleStar_3.plist", clockBurstAt, 0.7f, units);
                play("Change_Sound.mp3");
                clockLayer->run(engine::sequence(
                    engine::moveTo(0.5s, {-1000, 0}), engine::call([] { play("tools_comes.mp3"); }),
                    engine::delay(0.8s), engine::call([this] { toolsComes(frontfoot::Stage::Stickers); })));
            });
        })));
}

// --- stage 3: the nail cutter --------------------------------------------------------------------

bool FrontFoot::dragCutter(engine::Vec2 p) {
    stopHint();
    cutter->setPosition(p);
    tipProbe->setPosition(cutter->position() + cutterTip);
    bool hit = false;
    // A probe lying over two rings cuts both nails.
    for (std::size_t k = 0; k < nailRing.size(); ++k) {
        // The mark on the long nail keeps a nail from being cut twice; its ring, though hidden
        // after the cut, would still overlap.
        if (!overlaps(*tipProbe, *nailRing[k]) || !pending(*longNail[k])) continue;
        cutNail(k);
        hit = true;
    }
    return hit;
}

// Plays one cut in two parallel runs: the cutter's own actions, which bring it back to the panel
// at 1.9 seconds, and one on the scene, which gives the burst at 2.2 and checks for the stage's
// end at 2.9. The cutter is free again before that check.
void FrontFoot::cutNail(std::size_t k) {
    engine::Sprite* ring = nailRing[k];
    cutter->setOpacity(Done);
    longNail[k]->setRotation(Marked);
    // Kept by value for the end check. Say the fourth cut's cutter is back at 1.9 seconds and the
    // fifth nail is cut at 2.5: when the fourth cut's check comes at 2.9, `nailsCut` is already 5,
    // but `cut` is 4, so the stage ends once, from the fifth cut's own check.
    const int cut = ++nailsCut;
    ring->setVisible(false);
    const engine::Vec2 place = ring->position();
    cutter->setPosition(place);
    engine::Sprite* piece = cutPiece[k];
    engine::Sprite* longOne = longNail[k];
    cutter->run(engine::sequence(
        engine::delay(0.2s), engine::jumpTo(0.3s, place + engine::Vec2{80, 30}, 30, 1),
        engine::scaleTo(0.3s, 0.9f), engine::call([this, piece, longOne] {
            cutter->setPicture("Nail_Cuttar_2.png");
            play("art_paper_scissors.mp3");
            piece->setVisible(true);
            piece->run(engine::sequence(
                engine::delay(0.3s), engine::jumpTo(0.3s, piece->position() - engine::Vec2{0, 1000}, 80, 1),
                engine::hide(), engine::call([longOne] { longOne->setVisible(false); })));
        }),
        engine::scaleTo(0.3s, 1.0f), engine::call([this] { cutter->setPicture("Nail_Cuttar_1.png"); }),
        engine::delay(0.5s), engine::call([this] {
            cutter->run(engine::sequence(engine::moveTo(0.3s, at(*this, cutterRest)), engine::call([this] {
                                             play("tool_fly_back.mp3");
                                             cutterThumb->setOpacity(Available);
                                             cutter->setVisible(false);
                                             // After the fifth cut the cutter stays `Done`, so it
                                             // cannot be picked up while the stage waits to leave.
                                             if (nailsCut < nailCount) cutter->setOpacity(Available);
                                         })));
        })));
    // Only the cut that made the fifth ends the stage, however close the cuts come.
    run(engine::sequence(
        engine::delay(2.2s), engine::call([this, place] {
            ParticleCallTools(panel::stepDoneKind);
            toolBursts.latest(panel::stepDoneKind)->setPosition(place);
            randomSound();
        }),
        engine::delay(0.7s), engine::call([this, cut] {
            if (cut != nailCount) return;
            run(engine::sequence(
                engine::delay(0.3s), engine::call([this] { toolsGoes(frontfoot::Away::NailCutter); }),
                engine::delay(0.7s), engine::call([this] { toolsComes(frontfoot::Stage::CreamBowl); })));
        })));
}

// --- stage 5: the cream bowl ---------------------------------------------------------------------

void FrontFoot::buildStencils() {
    creamStencilsBuilt = 1;
    for (std::size_t k = 0; k < creamStencil.size(); ++k) {
        creamClip[k] = addChild(engine::make<engine::ClippingNode>());
        creamStencil[k] = creamClip[k]->setStencil(engine::make<engine::DrawNode>());
        creamStencil[k]->setLineWidth(2);
        creamClip[k]->setAlphaThreshold(0);
        clippedCream[k] = creamClip[k]->addChild(
            engine::make<engine::Sprite>(numbered("legcare_Cream_%d.png", static_cast<int>(k) + 1)));
    }
    for (std::size_t k = 0; k < clippedCream.size(); ++k) clippedCream[k]->setPosition(cream[k]->position());
}

// Two things happen on each move. A dot at the finger uncovers cream for the eye, and the tip
// probe, 35 below the finger, collects the hidden spots that measure progress. The dots do not
// count towards the end.
bool FrontFoot::wipeCream(engine::Vec2 p) {
    creamStick->setPosition(p);
    tipProbe->setPosition(creamStick->position() + stickTip);
    for (std::size_t k = 0; k < creamStencil.size(); ++k) {
        injuryRing[k]->setVisible(false);
        // Each stencil gets each dot, because a stencil clips only its own graze; a dot away from
        // that graze uncovers nothing there. The radius is scaled to the window, as the stencils
        // are drawn in scene coordinates.
        creamStencil[k]->drawDot(p, creamDotRadius * units.scale(), {1, 1, 1, 1});
    }
    for (engine::Sprite* spot : wipeSpot) {
        if (!overlaps(*spot, *tipProbe) || state(*spot) != Available) continue;
        // The changed opacity makes a spot count once, however often the stick passes.
        spot->setOpacity(InHand);
        spot->setPosition(spotsGone);
        ++creamSpots;
    }
    // The whole cream once, when the ninth spot is wiped.
    if (creamSpots < spotCount || state(*creamStick) != InHand) return false;
    creamDone();
    return true;
}

// Swaps the wiped patches for the whole cream sprites, so gaps left between the dots disappear.
// The stick becomes `Finished`, which keeps `wipeCream` from coming here again. The bowl leaves
// after 0.5 seconds and the bandages are called at 1.4.
void FrontFoot::creamDone() {
    for (std::size_t k = 0; k < creamStencil.size(); ++k) {
        creamStencil[k]->setVisible(false);
        creamClip[k]->setVisible(false);
        cream[k]->setVisible(true);
        clippedCream[k]->setPosition({at(*this, {2000, 0}).x, clippedCream[k]->position().y});
    }
    creamStick->setOpacity(frontfoot::Finished);
    creamStick->setPosition(at(*this, stickHome));
    run(engine::sequence(
        engine::delay(0.5s), engine::call([this] {
            toolsGoes(frontfoot::Away::CreamBowl);
            creamEndParticle = panel::burst(*this, "FinalParticle.plist", creamBurstAt, 0.7f, units);
            play("Change_Sound.mp3");
        }),
        engine::delay(0.9s), engine::call([this] { toolsComes(frontfoot::Stage::Bandages); })));
}

// --- stage 6: the stickers and the finale ----------------------------------------------------------

bool FrontFoot::dragSticker(engine::Vec2 p) {
    const auto k = static_cast<std::size_t>(selectedSticker - 1);
    engine::Sprite* held = sticker[k];
    bool hit = false;
    // The loop looks for a ring still unmarked, but the sticker is tested against its own ring,
    // number k, so it lands nowhere else. Once it lands it is `Done`, and the remaining rounds
    // skip it.
    for (engine::Sprite* pendingRing : stickerRing) {
        if (!pending(*pendingRing) || state(*held) != InHand) continue;
        stopHint();
        held->setPosition(p);
        engine::Sprite* ring = stickerRing[k];
        if (!overlaps(*held, *ring) || !pending(*held) || !pending(*ring)) continue;
        hit = true;
        held->setRotation(Marked);
        ring->setRotation(Marked);
        ring->setVisible(false);
        held->setOpacity(Done);
        // Kept by value because the check comes 1.3 seconds later, when another sticker may
        // already have landed. Placements 3 and 4 close together carry 3 and 4, so `levelFinale`
        // runs once.
        const int placed = ++stickersPlaced;
        held->setPosition(ring->position());
        held->run(engine::jumpTo(0.5s, ring->position(), 100, 1));
        // Only the placement that made the fourth brings the finale.
        run(engine::sequence(engine::delay(0.7s), engine::call([this] {
                                 ParticleCallTools(panel::stepDoneKind);
                                 toolBursts.latest(panel::stepDoneKind)
                                     ->setPosition(
                                         sticker[static_cast<std::size_t>(selectedSticker - 1)]->position());
                                 randomSound();
                             }),
                             engine::delay(0.2s), engine::delay(0.4s), engine::call([this, placed] {
                                 if (placed == stickerCount) levelFinale();
                             })));
    }
    return hit;
}

// Clears the remaining rings, sinks the panel and plays the confetti and cheers. The next button
// comes into place here, at the end of the treatment.
void FrontFoot::levelFinale() {
    for (engine::Sprite* r : stickerRing) r->setVisible(false);
    injuryRing[0]->setVisible(false);
    toolPanel->run(panel::stageMove(panel::sink(), units));
    finaleParticle = panel::finaleConfetti(*this, finaleAt, units);
    play("cheer.mp3");
    play("Change_Sound.mp3");
    nextButton->setPosition(at(*this, nextPlace));
}

}  // namespace game
