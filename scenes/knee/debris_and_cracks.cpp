// The knee, first stretch: the plucker takes four debris pieces and then four stones out of the
// wounds, one pick-up each; the swab cleans cracks 1 to 11, is dipped into the iodine and cleans
// cracks 12 to 16; then the four wound spots wait for their covers.

#include <array>
#include <span>

#include "engine/director.h"
#include "scenes/common/bursts.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_drag.h"
#include "scenes/knee/stretches.h"

namespace game {
namespace {

using namespace knee;
using namespace std::chrono_literals;

constexpr Vec2 pluckerHome{384, 74};
constexpr Vec2 pluckerAway{384, -926};
// Offset from the finger to the point that does the plucking. Debris and stones are tested against
// a probe put there, not against the plucker's whole picture.
constexpr Vec2 pluckerJaws{-120, 10};
constexpr std::array<Vec2, 4> debrisGrips{{{364, 663}, {487, 353}, {630, 256}, {633, 903}}};
constexpr std::array<Vec2, 4> stoneGrips{{{360, 512}, {396, 764}, {727, 814}, {734, 649}}};
// Has to equal the number of pieces and the number of stones, because the pass ends when
// pluck_count reaches it.
constexpr int itemsAPass = 4;

constexpr Vec2 swabHome{481, 62};
constexpr Vec2 swabFromFinger{50, 0};
constexpr Vec2 swabTip{-130, -10};
// For the swab turned by -90 degrees: its tip then lies below the finger, whereas the unturned
// swab has it to the left, as in swabTip.
constexpr Vec2 soakedSwabTip{-10, -140};
constexpr Vec2 dipHome{232, 52};
constexpr Vec2 overKnee{408, 366};
constexpr Vec2 bottleUp{450, 109};
constexpr Vec2 bottleAway{450, -891};
constexpr std::array<Vec2, 2> bottleMouth{{{391, 270}, {430, 280}}};
constexpr std::size_t firstCracks = 11;
constexpr std::size_t lastCracks = 5;
// Cracks 1 to 11 are clean at 10 or less, then clear; cracks 12 to 16 at 150, then 149.
constexpr int firstCleanAt = 10;
constexpr int lastCleanAt = 150;
// A crack starting at opacity 255 needs 245 rubs to reach 10, which is about 9.07 of the bar, so
// eleven of them fill 99.7. The last cracks need 105 rubs to reach 150, about 20 each, so five
// fill the bar as well.
constexpr float firstShare = 0.037f;
constexpr float lastShare = 0.1904f;

constexpr Vec2 debrisHintEnd{530, 874};
constexpr Vec2 pluckerHintStart{407, 43};
constexpr Vec2 stonesHintEnd{628, 786};
constexpr Vec2 swabHintEnd{610, 743};
constexpr Vec2 dipHintStart{231, 25};
constexpr Vec2 dipHintEnd{428, 179};
constexpr Vec2 soakedHintStart{427, 249};
constexpr Vec2 soakedHintEnd{360, 572};

// Wraps a picture change as an action, so that it happens at its turn within a sequence. The file
// name is kept as a bare pointer and must outlive the action, as a string literal does.
engine::Action picture(engine::Sprite& s, const char* file) {
    return engine::call([&s, file] { s.setPicture(file); });
}

// The plucker is picked where it stands, even still rising: what moved it ends there, and a hint
// still waiting to start goes with the running one.
bool pickPluckerFor(K& s, Vec2 p, Step inHandCode) {
    // A miss returns before anything is touched, so a rising plucker goes on rising.
    if (!s.plucker->boundingBox().contains(p)) return false;
    s.hint.stop();
    s.disarm("callhandpointer");
    s.plucker->stopAllActions();
    s.plucker->setPicture("Placker_UseKSk.png");
    s.plucker->setVisible(true);
    play("button_touch.mp3");
    s.step = code(inHandCode);
    s.touch_lock = 1;
    return true;
}

// One piece or stone taken at its grip: it is pulled out and jumps away, the plucker goes home.
void pluck(K& s, engine::Sprite& item, Vec2 grip, Step busyCode, Step waiting) {
    // Counted before anything else, because the callers compare pluck_count with itemsAPass right
    // after this call.
    ++s.pluck_count;
    const Vec2 g = s.pt(grip.x, grip.y);
    s.plucker->setPosition(g);
    s.particlePoint = item.position();
    s.arm("Particle_Method", 1.5s);
    after(s, 0.2s, [] { play("tweezers_on_tray.mp3"); });
    const Vec2 at = item.position();
    const float fx = s.units.fx;
    const float fy = s.units.fy;
    // Piece and plucker both start moving at 0.4 s and go 20 units to the right in 0.5 s, so the
    // piece looks held. The plucker opens at 0.9 s; the piece then jumps on its own and drops 2000
    // units.
    item.run(engine::sequence(
        engine::delay(0.4s), engine::moveTo(0.5s, {at.x + 20 * fx, at.y}), engine::delay(0.2s),
        engine::together(engine::rotateTo(0.5s, 720), engine::jumpTo(0.5s, at, 100 * fy, 1),
                         engine::call([] { play("item_dust.mp3"); })),
        engine::moveTo(0.5s, {at.x, at.y - 2000 * fy}), engine::hide()));
    engine::Sprite& pl = *s.plucker;
    pl.run(engine::sequence(
        engine::delay(0.2s), picture(pl, "Placker_UseKS.png"), engine::delay(0.2s),
        engine::moveTo(0.5s, {g.x + 20 * fx, g.y}), picture(pl, "Placker_UseKSk.png"), engine::delay(0.2s),
        engine::moveTo(0.5s, s.pt(pluckerHome.x, pluckerHome.y)).eased(engine::Ease::BackInOut),
        picture(pl, "Placker_ThumbKS.png")));
    s.arm("appreciate_sound", 1.5s);
    // The busy step holds while the animation runs, and the waiting step returns at 1.9 s, when
    // the plucker has been home since 1.6 s. No row built below waits for a busy step, so nothing
    // can be picked or plucked in between.
    s.step = code(busyCode);
    s.run(setCodeAfter(1.9s, s.step, code(waiting)));
    s.arm("touch_manage", 2s);
}

// The fourth of a pass: the plucker leaves, and `next` arrives 3 s later with its hint.
void passEnds(K& s, Vec2 hintEnd, engine::Seconds hintAfter, Step nextStep, engine::Sprite& next,
              Vec2 nextHome) {
    s.nextHint(s.pt(pluckerHintStart.x, pluckerHintStart.y), s.pt(hintEnd.x, hintEnd.y), hintAfter);
    s.touch_lock = 1;
    s.pluck_count = 0;
    // Cancels the touch_manage that pluck has just armed for 2 s; the one armed at the end of this
    // function, at 3.7 s, takes its place.
    s.disarm("touch_manage");
    // pluck has set up its own step change for the same 1.9 s. This one must run after it for the
    // next step to stand, so passEnds has to be called after pluck.
    s.run(setCodeAfter(1.9s, s.step, code(nextStep)));
    s.plucker->run(engine::sequence(
        engine::delay(2.5s),
        engine::together(engine::moveTo(0.5s, s.pt(pluckerAway.x, pluckerAway.y)).eased(engine::Ease::BackIn),
                         engine::call([] { play("tool_fly_back.mp3"); }))));
    after(s, 3s, [] { play("panel_come.mp3"); });
    // Starts just as the plucker has finished leaving (2.5 s + 0.5 s). After the debris, `next` is
    // the plucker itself: it sinks until 3 s and then rises again from below.
    next.run(engine::sequence(
        engine::delay(3s), engine::moveTo(0.5s, s.pt(nextHome.x, nextHome.y)).eased(engine::Ease::BackOut)));
    s.arm("touch_manage", 3.7s);
}

// A clean crack: its ring goes, a small burst with its sound, praise, and the loop rests.
void crackCleaned(K& s, std::size_t n, int restsAt) {
    engine::Sprite& crack = *s.cracks[n];
    s.crack_rings[n]->setVisible(false);
    addBurst(s, "Back_Level_Button.plist", crack.position(), {.k = 0.5f, .order = 10, .seconds = 0.5f});
    play("ParticleSound1.mp3");
    s.arm("appreciate_sound", 0.1s);
    crack.setOpacity(restsAt);
    engine::Director::get().audio().pause(s.cotton_loop_id);
}

// The swab rubs the cracks its tip meets, each by one a move, the bar gaining `share` a rub.
void rubCracks(K& s, std::span<engine::Sprite* const> cracks, std::size_t first, int cleanAt, int restsAt,
               float share) {
    // A crack is taken only while its opacity is above cleanAt. The rub that brings it down to
    // cleanAt counts it, and from then on it is refused, so it adds one to crack_count and no
    // more.
    rubWhereItIs({.tip = *s.tipProbe,
                  .items = cracks,
                  .step = {-1, 0},
                  .takes = [cleanAt](const engine::Sprite& c) { return c.opacity() > cleanAt; },
                  .bar = *s.bar,
                  .share = share,
                  .sound = RubSound::OnItemsTaking,
                  .loop = s.cotton_loop_id,
                  .onRub =
                      [&s, cracks, first, cleanAt, restsAt](std::size_t k) {
                          if (cracks[k]->opacity() > cleanAt) return;
                          ++s.crack_count;
                          // k counts within the span, while rings and cracks are indexed over all
                          // sixteen: k = 2 among the last cracks is 11 + 2 = 13.
                          crackCleaned(s, first + k, restsAt);
                      }});
}

// Rings appear just around the cracks still dirty, so picking the swab up again does not circle
// those already done.
void showRings(K& s, std::size_t from, std::size_t count, int dirtyFrom) {
    for (std::size_t n = from; n < from + count; ++n) {
        if (s.cracks[n]->opacity() >= dirtyFrom) s.crack_rings[n]->setVisible(true);
    }
}

void hideRings(K& s, std::size_t from, std::size_t count) {
    for (std::size_t n = from; n < from + count; ++n) s.crack_rings[n]->setVisible(false);
}

}  // namespace

bool KneeSurgery::pickPlucker(Vec2 p) { return pickPluckerFor(*this, p, Step::DebrisInHand); }

bool KneeSurgery::pickStonesPlucker(Vec2 p) { return pickPluckerFor(*this, p, Step::StonesInHand); }

// Plucks the first piece found under the jaws and returns true, or returns false and leaves the
// plucker at the finger. On the fourth piece pluck runs first and passEnds then replaces its step
// and touch timing.
bool KneeSurgery::takeDebris(Vec2 p) {
    plucker->setPosition(p);
    tipProbe->setPosition(p + pt(pluckerJaws.x, pluckerJaws.y));
    // One piece a move: two under the jaws at once would send the plucker home twice over.
    for (std::size_t i = 0; i < debris.size(); ++i) {
        engine::Sprite& piece = *debris[i];
        if (piece.opacity() != 255 || !touches(*tipProbe, piece)) continue;
        pluck(*this, piece, debrisGrips[i], Step::DebrisTaken, Step::Debris);
        if (pluck_count == itemsAPass)
            passEnds(*this, stonesHintEnd, 3.6s, Step::Stones, *plucker, pluckerHome);
        return true;
    }
    return false;
}

bool KneeSurgery::takeStone(Vec2 p) {
    plucker->setPosition(p);
    tipProbe->setPosition(p + pt(pluckerJaws.x, pluckerJaws.y));
    for (std::size_t i = 0; i < stones.size(); ++i) {
        engine::Sprite& stone = *stones[i];
        if (stone.opacity() != 255 || !touches(*tipProbe, stone)) continue;
        // Marks the stone as taken: the test above accepts opacity 255 only, so it cannot be
        // plucked twice.
        stone.setOpacity(254);
        stone.setPicture("Stone_01KS.png");
        pluck(*this, stone, stoneGrips[i], Step::StoneTaken, Step::Stones);
        if (pluck_count == itemsAPass) passEnds(*this, swabHintEnd, 3.5s, Step::Cracks, *siccor, swabHome);
        return true;
    }
    return false;
}

bool KneeSurgery::pickSwab(Vec2 p) {
    if (!takenWhereItLies(*this, *siccor, p, false)) return false;
    cotton_loop_id = pausedLoop("cotton.mp3");
    // Asks for opacity 11 or more, which is the same as above firstCleanAt and so the same cracks
    // that rubCracks still takes.
    showRings(*this, 0, firstCracks, firstCleanAt + 1);
    barComes();
    play("button_touch.mp3");
    return nowInHand(*this, Step::CracksInHand);
}

// Returns false until all eleven cracks are counted. Then it resets crack_count for the iodine
// round, stops the loop and exchanges the swab for its thumbnail beside the bottle.
bool KneeSurgery::cleanCracks(Vec2 p) {
    siccor->setPosition(p + pt(swabFromFinger.x, swabFromFinger.y));
    tipProbe->setPosition(p + pt(swabTip.x, swabTip.y));
    rubCracks(*this, std::span(cracks).first(firstCracks), 0, firstCleanAt, 0, firstShare);
    if (crack_count != static_cast<int>(firstCracks)) return false;
    nextHint(pt(dipHintStart.x, dipHintStart.y), pt(dipHintEnd.x, dipHintEnd.y), 2.6s);
    siccor->setPicture("use_siccorKS.png");
    crack_count = 0;
    engine::Director::get().audio().stop(cotton_loop_id);
    step = code(Step::Dip);
    const float k = units.scale();
    siccor->run(engine::sequence(engine::moveTo(0.5s, pt(485, 70)), engine::delay(0.5s),
                                 engine::moveTo(0.5s, pt(485, -930)).eased(engine::Ease::BackIn),
                                 engine::call([this, k] {
                                     siccor->setPicture("Thum_siccorKS.png");
                                     siccor->setScale(0.7f * k);
                                     siccor->setPosition(pt(dipHome.x, -948));
                                 })));
    arm("progressbar_go", 1s);
    after(*this, 1s, [] { play("tool_fly_back.mp3"); });
    after(*this, 2s, [] { play("panel_come.mp3"); });
    siccor->run(engine::sequence(
        engine::delay(2s), engine::moveTo(0.5s, pt(dipHome.x, dipHome.y)).eased(engine::Ease::BackOut)));
    iodine_bottle->run(engine::sequence(
        engine::delay(2s), engine::moveTo(0.5s, pt(bottleUp.x, bottleUp.y)).eased(engine::Ease::BackOut)));
    arm("touch_manage", 2.7s);
    return true;
}

// The swab is turned when taken so that it points down into the bottle; letting go turns it back
// to 0.
bool KneeSurgery::turnSwab(Vec2 p) {
    if (!takenWhereItLies(*this, *siccor, p)) return false;
    siccor->setRotation(-90);
    return nowInHand(*this, Step::DipInHand);
}

bool KneeSurgery::dipSwab(Vec2 p) {
    siccor->setPosition(p);
    const engine::Rect box = siccor->boundingBox();
    // One of the two mouth points inside the swab's box is enough, and the box is read after the
    // swab has been moved to the finger.
    if (!box.contains(pt(bottleMouth[0].x, bottleMouth[0].y)) &&
        !box.contains(pt(bottleMouth[1].x, bottleMouth[1].y)))
        return false;
    play("injection_levels 2.mp3");
    nextHint(pt(soakedHintStart.x, soakedHintStart.y), pt(soakedHintEnd.x, soakedHintEnd.y), 1.9s);
    const Vec2 over = pt(overKnee.x, overKnee.y);
    siccor->setPosition(over);
    particlePoint = over;
    arm("Particle_Method", 1.8s);
    const Vec2 up = pt(overKnee.x, 345);
    // Three dips of 0.3 s + 0.3 s take 1.8 s, the moment at which the picture changes and the
    // particles start. touch_manage follows at 2 s.
    siccor->run(engine::repeat(3, engine::sequence(engine::moveTo(0.3s, up), engine::moveTo(0.3s, over))));
    siccor->run(engine::sequence(engine::delay(1.8s), picture(*siccor, "use_siccorKS.png")));
    arm("touch_manage", 2s);
    step = code(Step::LastCracks);
    return true;
}

bool KneeSurgery::pickSoakedSwab(Vec2 p) {
    if (!takenWhereItLies(*this, *siccor, p)) return false;
    barComes();
    // Cleaned cracks rest at 149, just under the 150 asked for here, so they get no ring when the
    // swab is taken up again.
    showRings(*this, firstCracks, lastCracks, lastCleanAt);
    cotton_loop_id = pausedLoop("cotton.mp3");
    siccor->setRotation(-90);
    return nowInHand(*this, Step::LastCracksInHand);
}

bool KneeSurgery::cleanLastCracks(Vec2 p) {
    siccor->setPosition(p);
    tipProbe->setPosition(p + pt(soakedSwabTip.x, soakedSwabTip.y));
    // These cracks stop at 149 instead of 0, so they remain visible after cleaning and go only
    // later, under the covers.
    rubCracks(*this, std::span(cracks).subspan(firstCracks, lastCracks), firstCracks, lastCleanAt,
              lastCleanAt - 1, lastShare);
    if (crack_count != static_cast<int>(lastCracks)) return false;
    siccor->setPicture("use_siccorKS.png");
    crack_count = 0;
    engine::Director::get().audio().stop(cotton_loop_id);
    step = code(Step::Covers);
    // The swab turns back to 0 on its way home and leaves at 1 s, at the same moment as the
    // bottle.
    siccor->run(engine::sequence(
        engine::together(engine::moveTo(0.5s, pt(dipHome.x, dipHome.y)), engine::rotateTo(0.5s, 0)),
        engine::delay(0.5s), engine::moveTo(0.5s, pt(dipHome.x, -948)).eased(engine::Ease::BackIn)));
    iodine_bottle->run(engine::sequence(
        engine::delay(1s), engine::moveTo(0.5s, pt(bottleAway.x, bottleAway.y)).eased(engine::Ease::BackIn)));
    arm("progressbar_go", 1s);
    arm("touch_manage", 1.2s);
    for (engine::Sprite* hand : spotHands) {
        if (hand->opacity() == 255) hand->run(showAfter(1s));
    }
    // The first spot can be chosen only while this is 0, so it is set here for the covers step.
    popupFlag = 0;
    return true;
}

knee::Rows knee::debrisAndCracks(KneeSurgery& s) {
    Rows r;
    // The first hint: from the plucker's home down to the debris.
    r.hints.push_back({.waiting = code(Step::Debris), .start = pluckerHintStart, .end = debrisHintEnd});
    tap(r, Step::Debris, &K::pickPlucker);
    drag(r, Step::Debris, &K::takeDebris, steps::Walk::StopAtStep);
    // The hint points match those of the first hint, and the last argument is true only while no
    // piece of the pass has been plucked. The thumbnail picture returns after 0.5 s.
    letGo(r, s, {.waiting = Step::Debris, .frames = {s.plucker}, .home = pluckerHome, .also = [](K& k) {
                     k.released(k.pt(pluckerHintStart.x, pluckerHintStart.y),
                                k.pt(debrisHintEnd.x, debrisHintEnd.y), k.pluck_count == 0);
                     k.returns.after(*k.plucker, 0.5s,
                                     [&k] { k.plucker->setPicture("Placker_ThumbKS.png"); });
                 }});
    tap(r, Step::Stones, &K::pickStonesPlucker);
    drag(r, Step::Stones, &K::takeStone, steps::Walk::StopAtStep);
    letGo(r, s, {.waiting = Step::Stones, .frames = {s.plucker}, .home = pluckerHome, .also = [](K& k) {
                     k.released(k.pt(pluckerHintStart.x, pluckerHintStart.y),
                                k.pt(stonesHintEnd.x, stonesHintEnd.y), k.pluck_count == 0);
                     k.returns.after(*k.plucker, 0.5s,
                                     [&k] { k.plucker->setPicture("Placker_ThumbKS.png"); });
                 }});
    tap(r, Step::Cracks, &K::pickSwab);
    drag(r, Step::Cracks, &K::cleanCracks, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::Cracks,
           .frames = {s.siccor},
           .home = swabHome,
           .loop = &K::cotton_loop_id,
           .also = [](K& k) {
               k.released(k.pt(pluckerHintStart.x, pluckerHintStart.y), k.pt(swabHintEnd.x, swabHintEnd.y),
                          k.crack_count == 0);
               // The rings show only while the swab is held; pickSwab brings back those of the
               // cracks still dirty.
               hideRings(k, 0, firstCracks);
               barBack(k);
           }});
    tap(r, Step::Dip, &K::turnSwab);
    drag(r, Step::Dip, &K::dipSwab, steps::Walk::StopAtStep);
    letGo(r, s, {.waiting = Step::Dip, .frames = {s.siccor}, .home = dipHome, .also = [](K& k) {
                     k.released(k.pt(dipHintStart.x, dipHintStart.y), k.pt(dipHintEnd.x, dipHintEnd.y));
                     k.siccor->run(engine::rotateTo(0.5s, 0));
                 }});
    tap(r, Step::LastCracks, &K::pickSoakedSwab);
    drag(r, Step::LastCracks, &K::cleanLastCracks, steps::Walk::StopAtStep);
    // Home is overKnee, where the dipping left the swab, not the panel: the next pick-up looks for
    // it where it lies.
    letGo(r, s,
          {.waiting = Step::LastCracks,
           .frames = {s.siccor},
           .home = overKnee,
           .loop = &K::cotton_loop_id,
           .also = [](K& k) {
               k.released(k.pt(soakedHintStart.x, soakedHintStart.y), k.pt(soakedHintEnd.x, soakedHintEnd.y),
                          k.crack_count == 0);
               hideRings(k, firstCracks, lastCracks);
               barBack(k);
           }});
    return r;
}

}  // namespace game
