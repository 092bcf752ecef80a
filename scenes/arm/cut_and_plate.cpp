// The cut: the cutter along the guide line, the opener set on its ring and tapped three times
// to open the cut, and the plate laid in it, up to the holer.

#include <array>

#include "engine/director.h"
#include "scenes/arm/stretches.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_moves.h"

namespace game {
namespace {

using namespace arm;
using namespace std::chrono_literals;

// The two ends lie almost level, 231.6 units apart, and the cutter covers them in the 3s during
// which the lines are redrawn.
constexpr Vec2 cutStart{440.4f, 366.9f};
constexpr Vec2 cutEnd{672, 367.8f};
constexpr Vec2 openerTapHint{628.8f, 287.5f};

// One opener tap: how high the cut opens, the opener's two frames, and the count after it.
struct OpenerTap {
    float height;
    std::array<const char*, 2> frames;
    // The last entry leaves the count at 2 instead of 3, so openerTaps runs 0, 1, 2, 2 and stays a
    // valid index into the table.
    int next;
};
constexpr std::array<OpenerTap, 3> openerTapTable{{
    {0.3f, {"opner_use2_Handqox.png", "opner_use1_Handqox.png"}, 1},
    {0.7f, {"opner_use1_Handqox.png", "opner_use2_Handqox.png"}, 2},
    {1.0f, {"opner_use1_Handqox.png", "opner_use2_Handqox.png"}, 2},
}};

}  // namespace

// Lists the cutter, the opener, its taps and the plate. The guide line appears only when the
// cutter is picked up, and it is then the target that cutterDrag tests against.
arm::Rows arm::cutAndPlate(ArmsurgeryView& s) {
    Rows r;
    tool(r, {.waiting = ArmStep::Cutter,
             .picked = s.cutterThumb,
             .drag = &ArmsurgeryView::cutterDrag,
             .inUse = s.cutter,
             .loop = &ArmsurgeryView::cutterLoop,
             .loopFile = "maker_knife_cut.mp3",
             .then = [](ArmsurgeryView& a) { a.guideLine->setVisible(true); }});
    tool(r, {.waiting = ArmStep::Opener,
             .picked = s.openerThumb,
             .drag = &ArmsurgeryView::openerDrag,
             .rings = {s.openerRing}});
    steps::tap(r, ArmStep::OpenerTaps, &ArmsurgeryView::openerTap);
    tool(r, {.waiting = ArmStep::Plate, .picked = s.plateThumb, .drag = &ArmsurgeryView::plateDrag});
    return r;
}

// Touching the guide line anywhere starts the cut, which then runs by itself: the cutter hops to
// the start of the line whatever the point of contact, cuts from 1s to 4s and goes home. The
// opener rises at 6s and is due at 7s.
bool ArmsurgeryView::cutterDrag(Vec2 p) {
    cutter->setPosition(p);
    if (!cutter->boundingBox().intersects(guideLine->boundingBox())) return false;
    hint.stop();
    stepCode = code(ArmStep::Cutting);
    cutterThumb->setOpacity(held::used);
    cutter->run(
        engine::sequence(hop(pt(cutStart.x, cutStart.y)), engine::moveTo(3s, pt(cutEnd.x, cutEnd.y))));
    dragStart = pt(409.2f, 85.6f);
    dragEnd = pt(571.2f, 298.4f);
    auto& audio = engine::Director::get().audio();
    run(later(1s, [this, &audio] {
        audio.resume(cutterLoop);
        // The guide is wound back from 100 to 0 while the cut line grows from 0 to 100 over the
        // same 3s, so one replaces the other. The delay of 1s leaves time for the hop.
        guideLine->run(engine::progressFromTo(3s, 100, 0));
        cutLine->run(engine::progressFromTo(3s, 0, 100));
    }));
    run(later(4s, [this, &audio] {
        audio.stop(cutterLoop);
        burst("okiconsnow.plist", pt(477.6f, 292.1f), 0, "coloring_selected.mp3");
        cutter->run(engine::sequence(moveWith(0.5s, home, "return_tool.mp3"), engine::hide()));
    }));
    // The cutter has reached home and hidden by now, so its thumb takes its place and sinks half a
    // second later.
    run(later(4.5s, [this] {
        play("ouchh_sound.mp3");
        cutterThumb->setVisible(true);
    }));
    run(later(5s, [this] { cutterThumb->run(sink()); }));
    run(later(6s, [this] { openerThumb->run(rise()); }));
    dueAfter(7s, ArmStep::Opener);
    return true;
}

// The ring is only the trigger. The thumb makes one full turn while it hops to the position of the
// opener sprite, and at 1s that sprite is shown in its stead and the drawn line gives way to the
// opened cut.
bool ArmsurgeryView::openerDrag(Vec2 p) {
    openerThumb->setPosition(p);
    if (!openerThumb->boundingBox().intersects(openerRing->boundingBox())) return false;
    hint.stop();
    stepCode = code(ArmStep::OpenerSet);
    openerThumb->setOpacity(held::used);
    openerRing->setVisible(false);
    park(*openerRing);
    openerThumb->run(engine::sequence(engine::together(engine::rotateBy(1s, 360), hop(opener->position())),
                                      engine::hide()));
    // Must be set before handaction(2) in the callback; taps use this point for their hint where
    // drags use dragStart and dragEnd.
    tapPoint = pt(openerTapHint.x, openerTapHint.y);
    run(later(1s, [this] {
        opener->setVisible(true);
        cutLine->setVisible(false);
        openedCut->setVisible(true);
        burst("newParticles_4.plist", pt(552, 299.3f), 0, "coloring_selected.mp3");
        appreciate_sound();
        handaction(2);
        stepCode = code(ArmStep::OpenerTaps);
        touchmanage();
    }));
    return true;
}

// The three taps share one step and differ only by table entry, which sets the height of openedCut
// to 0.3, 0.7 and then 1.0 of units.fy.
bool ArmsurgeryView::openerTap(Vec2 p) {
    if (!opener->boundingBox().contains(p) || opener->opacity() != held::free) return false;
    const OpenerTap& tap = openerTapTable[static_cast<std::size_t>(openerTaps)];
    hint.stop();
    touchLock = 1;
    play("put_sfx.mp3");
    openedCut->run(engine::scaleTo(0.5s, units.fx, tap.height * units.fy));
    opener->run(engine::animate({tap.frames[0], tap.frames[1]}, 0.25s));
    arm("touchmanage", 0.5s);
    // The count moves on only when the half-second stretch is over, and next is copied because the
    // callback runs after this call has returned.
    run(later(0.5s, [this, next = tap.next] { openerTaps = next; }));
    // Comparing addresses works because tap is a reference into the table, not a copy.
    if (&tap != &openerTapTable.back()) return true;
    // The third tap: the cut stands open; the lock holds until the plate is due.
    dragStart = pt(409.2f, 85.6f);
    dragEnd = pt(571.2f, 298.4f);
    arm("touchmanage", 2s);
    run(later(1s, [this] {
        burst("shoes_particle.plist", pt(469.2f, 298.4f), 0, "coloring_selected.mp3");
        appreciate_sound();
        plateThumb->run(rise());
    }));
    // stepCode stays at OpenerTaps until here, a second after the plate starts to rise.
    run(later(2s, [this] {
        handaction(1);
        stepCode = code(ArmStep::Plate);
    }));
    return true;
}

// The plate sprite marks the target and is shown at 1s, when the dragged thumb gives way to it.
// The opener is left in place, since the closing taps need it later.
bool ArmsurgeryView::plateDrag(Vec2 p) {
    plateThumb->setPosition(p);
    if (!plateThumb->boundingBox().intersects(plate->boundingBox())) return false;
    hint.stop();
    stepCode = code(ArmStep::PlateLaid);
    plateThumb->setOpacity(held::used);
    plateThumb->run(engine::sequence(hop(plate->position()), engine::hide()));
    dragStart = pt(409.2f, 85.6f);
    dragEnd = pt(571.2f, 298.4f);
    run(later(1s, [this] {
        plate->setVisible(true);
        plateThumb->setVisible(false);
        burst("shoes_particle.plist", plate->position(), 0, "coloring_selected.mp3");
        appreciate_sound();
        holerThumb->run(rise());
    }));
    dueAfter(2s, ArmStep::Holer);
    return true;
}

}  // namespace game
