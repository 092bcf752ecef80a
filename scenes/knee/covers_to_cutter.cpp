// The knee, second stretch: the child covers four small wounds with pictures chosen in the picture
// pop-up and a healing clock runs; then the x-ray finds the fracture, gel is rubbed on under a
// second clock, the marker draws the incision line and the cutter cuts along it.

#include <algorithm>
#include <array>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_drag.h"
#include "scenes/knee/stretches.h"

namespace game {
namespace {

using namespace knee;
using namespace std::chrono_literals;

// Wound spot 1 is slots 1 and 2 crossed; spots 2 to 4 are slots 3 to 5.
constexpr std::array<std::size_t, 5> spotOfSlot{0, 0, 1, 2, 3};
// The opacity of a cover slot doubles as its state: 255 is free, 254 chosen and waiting for a
// picture, 253 covered. The values differ too little to be seen, but a fade on a slot would
// destroy the state.
constexpr int freeSlot = 255;
constexpr int chosenSlot = 254;
constexpr int coveredSlot = 253;
constexpr int coversToPick = 4;
// One more than coversToPick, so that once the covers heal neither test on picks in pickPicture
// passes again.
constexpr int picksDone = 5;

constexpr Vec2 xrayHome{384, 100};
constexpr Vec2 xrayAway{384, -900};
constexpr std::array<Vec2, 2> fracture{{{306, 605}, {466, 579}}};
constexpr Vec2 gelThumbUp{245, 67};
constexpr Vec2 gelThumbAway{245, -933};
constexpr Vec2 gelStickHome{616, 152};
constexpr Vec2 gelStickAway{616, -848};
constexpr Vec2 gelTip{-170, -70};
// About 0.408 of the bar for each rub, so an empty bar takes about 245 rubs (100 * 49 / 20). The
// second coat comes at rub 86 (35.1) and the third at rub 172 (70.2).
constexpr float gelShare = 20.0f / 49.0f;
// Opacity gained by the first coat in a rub. From 0 it is full after 85 rubs (85 * 3 = 255), one
// rub before the second coat replaces it.
constexpr int gelThickens = 3;
constexpr float secondCoatAt = 35;
constexpr float thirdCoatAt = 70;
constexpr Vec2 markerThumbUp{384, 56};
constexpr Vec2 markerThumbAway{384, -944};
constexpr Vec2 markerHome{388, 62};
constexpr Vec2 markerFromFinger{-100, -130};
constexpr std::array<Vec2, 2> lineStart{{{438, 783}, {494, 738}}};
constexpr Vec2 cutterThumbUp{359, 66};
constexpr Vec2 cutterThumbAway{359, -934};
constexpr Vec2 cutterHome{439, 107};
constexpr Vec2 openersUp{359, 66};

// The healing clock comes in after `comes`, ticks for 3 s while its hand turns from `turns`, and
// goes with a woosh.
void healingClock(K& s, engine::Seconds comes, engine::Seconds turns) {
    // The layer needs 0.5 s to slide in and 0.5 s to rest, so ticking starts at `comes` + 1 s.
    // `turns` has to be that same moment for hand and sound to agree: the callers pass 1 s with 2
    // s, and 2 s with 3 s.
    s.clock_layer->run(engine::sequence(
        engine::delay(comes), engine::moveTo(0.5s, {0, 0}), engine::delay(0.5s),
        engine::call([] { engine::Director::get().audio().play("timer_clock_tick_loop12.mp3", true); }),
        engine::delay(3s), engine::call([] {
            // Ends all sounds, not just the ticking, so the woosh has to be started after it.
            stopSoundsNow();
            play("woosh.mp3");
        }),
        engine::moveTo(0.5s, s.pt(1100, 0))));
    // A full turn brings the hand back to the angle it started from, so the second clock begins
    // like the first.
    s.clock_hands[0]->run(engine::sequence(engine::delay(turns), engine::rotateBy(3s, 360)));
}

// A line drawn along its curve in 3 s, the tool riding along it from `from` through `via`, then
// every sound ends and the tool goes home and hides.
void drawAlong(K& s, engine::Sprite& tool, engine::ProgressBar& line, Vec2 from, std::array<Vec2, 3> via,
               Vec2 home) {
    play("bubble_pop 2.mp3");
    engine::Director::get().audio().play("Pen.mp3", true);
    // The line fills in 3 s, and the three legs below take 1 s each, so tool and line end
    // together. Change one duration and the tool no longer rides on the tip of the line.
    line.run(engine::progressTo(3s, 100));
    tool.setPosition(s.pt(from.x, from.y));
    tool.run(engine::sequence(
        engine::moveTo(1s, s.pt(via[0].x, via[0].y)), engine::moveTo(1s, s.pt(via[1].x, via[1].y)),
        engine::moveTo(1s, s.pt(via[2].x, via[2].y)), stopSounds(), backInTo(s, home), engine::hide()));
}

// A used thumbnail shows again on the panel, then leaves below it with the departure sound.
void thumbLeaves(K& s, engine::Sprite& thumb, Vec2 away) {
    // The thumbnail starts to leave at 4 s, after the 3 s of drawing and before the next tool,
    // which both callers bring at 5 s.
    thumb.run(engine::sequence(
        engine::delay(3.5s), engine::show(), engine::delay(0.5s),
        engine::together(backInTo(s, away), engine::call([] { play("tool_fly_back.mp3"); }))));
}

}  // namespace

// A slot can be chosen while it lies under the finger, is still hidden and has opacity 255. Slots
// already chosen or covered are passed over, and a tap that finds none returns false.
bool KneeSurgery::chooseSpot(Vec2 p) {
    // One spot a tap: the crossed slots of spot 1 count once.
    for (std::size_t i = 0; i < coverSlots.size(); ++i) {
        engine::Sprite& slot = *coverSlots[i];
        if (!slot.boundingBox().contains(p) || slot.isVisible() || slot.opacity() != freeSlot) continue;
        for (engine::Sprite* hand : spotHands) hand->setVisible(false);
        const std::size_t spot = spotOfSlot[i];
        // Marks each slot of the spot, not just the tapped one: a tap on slot index 1 also marks
        // index 0, since both belong to spot 0. pickPicture then gives both the same cover.
        for (std::size_t j = 0; j < coverSlots.size(); ++j) {
            if (spotOfSlot[j] == spot) coverSlots[j]->setOpacity(chosenSlot);
        }
        // Keeps this hand from coming back: pickPicture shows again only the hands still at 255.
        spotHands[spot]->setOpacity(chosenSlot);
        after(*this, 0s, [] { play("pop_up_open.mp3"); });
        picturePopup->run(engine::scaleTo(0.5s, units.scale()).eased(engine::Ease::BackIn));
        popupFlag = 1;
        touch_lock = 1;
        arm("touch_manage", 0.6s);
        return true;
    }
    return false;
}

// The finger is converted into the pop-up's own space, because the pictures' boxes are measured
// there. The chosen picture goes to the slots that chooseSpot marked 254, which then become 253.
bool KneeSurgery::pickPicture(Vec2 p) {
    const Vec2 inPopup = picturePopup->toNodeSpace(toWorldSpace(p));
    // One picture a tap: two boxes under one finger would count two picks.
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        if (!pictures[n]->boundingBox().contains(inPopup)) continue;
        // Picture numbers start at 1, so the box at index 2 gives pickedPicture 3 and the file
        // 003KS.png.
        pickedPicture = static_cast<int>(n) + 1;
        ++picks;
        const std::string cover = numbered("00%dKS.png", pickedPicture);
        for (engine::Sprite* slot : coverSlots) {
            if (slot->opacity() != chosenSlot) continue;
            slot->setOpacity(coveredSlot);
            slot->setPicture(cover);
            slot->setVisible(true);
        }
        if (picks <= coversToPick) {
            for (engine::Sprite* hand : spotHands) {
                if (hand->opacity() == freeSlot) hand->run(showAfter(0.8s));
            }
            after(*this, 0.3s, [] { play("popup_open.mp3"); });
            picturePopup->run(
                engine::sequence(engine::delay(0.3s), engine::scaleTo(0.5s, 0).eased(engine::Ease::BackOut)));
            popupFlag = 0;
            touch_lock = 1;
            arm("touch_manage", 1s);
        }
        // Has to stay behind the closing branch: coversHeal raises picks to 5, and with that value
        // the pop-up would not be shut after the fourth picture.
        if (picks == coversToPick) coversHeal();
        return true;
    }
    return false;
}

// The clock ticks from 2 s to 5 s. At 5 s the last cracks vanish while the covers still lie over
// them, and at 5.5 s the covers drop away, so the skin beneath appears healed.
void KneeSurgery::coversHeal() {
    picks = picksDone;
    healingClock(*this, 1s, 2s);
    for (engine::Sprite* slot : coverSlots) {
        const Vec2 at = slot->position();
        slot->run(
            engine::sequence(engine::delay(5.5s), engine::moveTo(0.5s, {at.x, at.y - 1000 * units.fy})));
    }
    after(*this, 5.5s, [] { play("paper-rip.mp3"); });
    // Index 11 is crack 12, the first of those cleaned with iodine. The start index must agree
    // with firstCracks, the split used when the cracks are cleaned.
    for (std::size_t n = 11; n < cracks.size(); ++n) cracks[n]->run(hideAfter(5s));
    nextHint(pt(390, 68), pt(379, 564), 6.5s);
    after(*this, 6s, [] { play("panel_come.mp3"); });
    xray_machine->run(backOutTo(*this, xrayHome, 6s));
    arm("touch_manage", 6.6s);
    step = code(KneeStep::Xray);
    touch_lock = 1;
}

bool KneeSurgery::pickXray(Vec2 p) {
    if (!takenWhereItLies(*this, *xray_machine, p)) return false;
    xray_loop_id = pausedLoop("x-ray.mp3");
    return nowInHand(*this, Step::XrayInHand);
}

// Machine, stencil and probe are all put at the finger, so the picture seen through the stencil
// stays with the machine. The search ends when the probe holds one of the two fracture points.
bool KneeSurgery::lookForFracture(Vec2 p) {
    xray_machine->setPosition(p);
    xray_stencil->setPosition(p);
    tipProbe->setPosition(p);
    auto& audio = engine::Director::get().audio();
    audio.resume(xray_loop_id);
    if (!holdsAny(*this, *tipProbe, fracture)) return false;
    nextHint(pt(545, 69), pt(356, 565), 3s);
    audio.stop(xray_loop_id);
    const Vec2 home = pt(xrayHome.x, xrayHome.y);
    xray_machine->run(engine::sequence(
        engine::delay(0.5s), engine::moveTo(0.5s, home), engine::delay(0.5s),
        engine::together(backInTo(*this, xrayAway), engine::call([] { play("tool_fly_back.mp3"); }))));
    // Has the same waits and the same targets as the machine's sequence above, so that the two
    // travel as one. Keep them equal.
    xray_stencil->run(engine::sequence(engine::delay(0.5s), engine::moveTo(0.5s, home), engine::delay(0.5s),
                                       backInTo(*this, xrayAway)));
    toolComes(*this, *gel_thumb, gelThumbUp, *gel_stick, gelStickHome, 2.5s);
    arm("touch_manage", 3.1s);
    step = code(Step::Gel);
    return true;
}

bool KneeSurgery::pickGel(Vec2 p) {
    if (!takenWhereItLies(*this, *gel_stick, p)) return false;
    gel_loop_id = pausedLoop("rubbing_cream.mp3");
    barComes();
    return nowInHand(*this, Step::GelInHand);
}

// Returns false when the tip is off the gel zone and true for each rub that counts. The rub that
// fills the bar also runs the whole ending: clock, fading gel and the marker's arrival.
bool KneeSurgery::rubGel(Vec2 p) {
    gel_stick->setPosition(p);
    tipProbe->setPosition(p + pt(gelTip.x, gelTip.y));
    if (!touches(*tipProbe, *gel_zone)) return false;
    gel_images[0]->setOpacity(std::min(255, gel_images[0]->opacity() + gelThickens));
    bar->setPercentage(std::min(100.0f, bar->percentage() + gelShare));
    auto& audio = engine::Director::get().audio();
    audio.resume(gel_loop_id);
    const float filled = bar->percentage();
    // Both tests run on each rub, in this order. Past 70 the second coat is set to 255 here and
    // back to 0 below within the same call, so just the third remains.
    if (filled >= secondCoatAt) {
        gel_images[0]->setOpacity(0);
        gel_images[1]->setOpacity(255);
    }
    if (filled >= thirdCoatAt) {
        gel_images[1]->setOpacity(0);
        gel_images[2]->setOpacity(255);
    }
    if (filled < 100) return true;
    nextHint(pt(416, 23), pt(526, 727), 6.5s);
    // Leaves the finished state at once: another rub would give about 99.4, which is under 100 and
    // returns before the ending could run again.
    bar->setPercentage(99);
    step = code(Step::Marker);
    audio.stop(gel_loop_id);
    particlePoint = gel_zone->position();
    arm("Particle_Method", 0.1s);
    arm("appreciate_sound", 0.1s);
    gel_thumb->run(engine::sequence(engine::delay(1s), backInTo(*this, gelThumbAway)));
    gel_stick->run(engine::sequence(
        engine::moveTo(0.5s, pt(gelStickHome.x, gelStickHome.y)).eased(engine::Ease::BackInOut),
        engine::delay(0.5s), backInTo(*this, gelStickAway)));
    arm("progressbar_go", 1s);
    healingClock(*this, 2s, 3s);
    // The gel fades from 2 s to 5 s while the clock is up, and the clock is gone at 6.5 s, just
    // before touch_manage.
    gel_images[2]->run(engine::sequence(engine::delay(2s), engine::fadeTo(3s, 0)));
    toolComes(*this, *markerThumb, markerThumbUp, *marker, markerHome, 6s);
    arm("touch_manage", 6.6s);
    return true;
}

// The marker is held off the finger by markerFromFinger, and it is the marker, not the finger,
// that must hold a start point. After that the line draws itself and further moves are not needed.
bool KneeSurgery::drawLine(Vec2 p) {
    marker->setPosition(p + pt(markerFromFinger.x, markerFromFinger.y));
    if (!holdsAny(*this, *marker, lineStart)) return false;
    nextHint(pt(408, 23), pt(529, 730), 5.6s);
    drawAlong(*this, *marker, *mark_line, {601, 889}, {{{457, 765}, {397, 614}, {417, 421}}}, markerHome);
    particlePoint = mark_line->position();
    arm("Particle_Method", 3.5s);
    arm("appreciate_sound", 3.5s);
    thumbLeaves(*this, *markerThumb, markerThumbAway);
    toolComes(*this, *cutter_thumb, cutterThumbUp, *cutter, markerHome, 5s);
    arm("touch_manage", 5.7s);
    step = code(Step::Cutter);
    return true;
}

bool KneeSurgery::cutLineOpen(Vec2 p) {
    cutter->setPosition(p);
    if (!holdsAny(*this, *cutter, lineStart)) return false;
    nextHint(pt(397, 24), pt(365, 521), 5.6s);
    drawAlong(*this, *cutter, *cut_line, {759, 876}, {{{606, 736}, {560, 604}, {575, 422}}}, cutterHome);
    // The drawn line goes when the cut line is complete, 3 s later, so the cut appears to replace
    // it.
    mark_line->run(hideAfter(3s));
    particlePoint = mark_line->position();
    arm("Particle_Method", 3.5s);
    thumbLeaves(*this, *cutter_thumb, cutterThumbAway);
    after(*this, 5s, [] { play("panel_come.mp3"); });
    for (engine::Sprite* n : {opener_thumb, opener_a, opener_b}) n->run(backOutTo(*this, openersUp, 5s));
    arm("touch_manage", 5.7s);
    step = code(Step::FirstOpener);
    return true;
}

knee::Rows knee::coversToCutter(KneeSurgery& s) {
    Rows r;
    // The pop-up's pictures answer first, whatever the step; the touch that opens it picks none.
    r.pickUps.push_back({.take = &K::pickPicture, .due = steps::Due::AnyStep, .also = [](const K& k) {
                             return k.popupFlag == 1;
                         }});
    r.pickUps.push_back({.waiting = code(Step::Covers), .take = &K::chooseSpot, .also = [](const K& k) {
                             return k.popupFlag == 0;
                         }});
    tap(r, Step::Xray, &K::pickXray);
    drag(r, Step::Xray, &K::lookForFracture, steps::Walk::StopAtStep);
    // The x-ray machine was picked up where it lies and has no thumbnail, so it goes home and
    // stays visible. The marker and cutter rows below hide their tool at home and name its
    // thumbnail.
    letGo(r, s,
          {.waiting = Step::Xray,
           .frames = {s.xray_machine, s.xray_stencil},
           .home = xrayHome,
           .loop = &K::xray_loop_id,
           .also = [](K& k) { k.released(k.pt(390, 68), k.pt(379, 564)); }});
    tap(r, Step::Gel, &K::pickGel);
    drag(r, Step::Gel, &K::rubGel, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::Gel,
           .frames = {s.gel_stick},
           .home = gelStickHome,
           .loop = &K::gel_loop_id,
           .also = [](K& k) {
               // Asks whether the bar is still short of 100 before barBack deals with the bar;
               // keep this order.
               k.released(k.pt(545, 69), k.pt(356, 565), k.bar->percentage() < 100);
               barBack(k);
           }});
    thumbTool(r, Step::Marker, s.markerThumb, s.marker);
    drag(r, Step::Marker, &K::drawLine, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::Marker,
           .frames = {s.marker},
           .home = markerHome,
           .hidesAtHome = true,
           .thumb = s.markerThumb,
           .also = [](K& k) { k.released(k.pt(416, 23), k.pt(526, 727)); }});
    thumbTool(r, Step::Cutter, s.cutter_thumb, s.cutter);
    drag(r, Step::Cutter, &K::cutLineOpen, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::Cutter,
           .frames = {s.cutter},
           .home = cutterHome,
           .hidesAtHome = true,
           .thumb = s.cutter_thumb,
           .also = [](K& k) { k.released(k.pt(408, 23), k.pt(529, 730)); }});
    return r;
}

}  // namespace game
