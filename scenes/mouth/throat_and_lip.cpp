// The throat and the lip: the injection, the tongue cleaned, the water sucked out and poured in
// for the gargle, then the cut lip swabbed, creamed and stitched.

#include "engine/director.h"
#include "scenes/common/bursts.h"
#include "scenes/common/level_routines.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_moves.h"
#include "scenes/mouth/stretches.h"

namespace game {
namespace {

using namespace mouth;
using namespace std::chrono_literals;

// Treats the throat and then the lip, up to the last stitch, with throatAndLip() binding the
// waiting steps to their handlers. The injection, remover, bottle, cream dip and gun finish at the
// first contact and play out on timed callbacks, while the tongue cleaner, swab and cream are
// rubbed until the progress bar passes jobDone. The gun is then taken up by a tap and swept along
// the lip to make ten stitches. A finished handler moves the step code on at once, so it is the
// opacity of the tool and the delayed touch release that pace the player.
constexpr float jobDone = 98;
// Bar gain per rub. From an empty bar, 239 rubs give 97.99 and 240 give 98.4, so the 240th is the
// first to pass jobDone.
constexpr float rubShare = 0.41f;
// Tied to rubShare: the opacities 0 to 239 allow 240 rubs, just what the bar needs. Lowering this
// alone could leave the cream finished and the bar short.
constexpr int creamLaid = 239;
// A stain takes rubs until it is rubbed down below the resting opacity.
const auto stillDirty = [](const engine::Sprite& item) { return item.opacity() >= restingOpacity; };
constexpr Vec2 injectionSlot{343.2f, 85.6f};
constexpr Vec2 tongueSlot{388.8f, 54.1f};
constexpr Vec2 removerSlot{396, 40.6f};
constexpr Vec2 bottleSlot{380.4f, 130.7f};
constexpr Vec2 swabSlot{391.2f, 79.3f};
constexpr Vec2 creamSlot{243.6f, 66.7f};
constexpr Vec2 bowlSlot{523.2f, 71.2f};
constexpr Vec2 gunSlot{372, 82.9f};
// Height of the stitch line in design units; sweepDrag holds the gun on it whatever the finger's
// height.
constexpr float gunLine = 415;
/// Where the gun lands on the lip, at the height of the stitch line.
constexpr Vec2 gunOnLip{566.4f, 415.0f};

}  // namespace

bool MouthSurgeryView::injectionDrag(engine::Vec2 p) {
    if (injection->opacity() != held::inHand) return false;
    injection->setPosition(p);
    if (!touches(*injection, *throat)) return false;
    // Marked used at the first contact, so later drags are refused while the timed part runs.
    injection->setOpacity(held::used);
    stepCode = code(MouthStep::Tongue);
    injection->run(hop(pt(486, 575.1f)));
    // The injection starts 1s after the hit and the throat shrinks away over 2s, which ends at 3s,
    // when the next callback stops the loop and sends the tool home.
    after(*this, 1s, [this] {
        resumeLoop(injectionLoop);
        injection->run(engine::animate({"injection_use_01qox.png", "injection_use_02qox.png",
                                        "injection_use_03qox.png", "injection_use_04qox.png"},
                                       0.5s));
        throat->run(engine::scaleTo(2s, 0));
    });
    after(*this, 3s, [this] {
        burst("toolParticle_5.plist", {375.6f, 503}, 0, "coloring_selected.mp3");
        appreciate_sound();
        stopLoop(injectionLoop);
        returnHome(injection, "return_tool.mp3", false, false);
    });
    // The tool leaves at 4s, the tongue cleaner comes at 5s, the bar at 5.5s, and the hint and
    // touch release follow at 6s.
    departure(injection, injectionSlot, 4s, "tool_back_to_place.mp3");
    arrival(tongueCleaner, 5s);
    arm("progressbar_Come", 5.5s);
    dragHintAfter(6s, {375.6f, 73}, {366, 433.6f});
    arm("touchmanage", 6s);
    return true;
}

bool MouthSurgeryView::tongueDrag(engine::Vec2 p) {
    if (tongueCleaner->opacity() != held::inHand) return false;
    tongueCleaner->setPosition(p);
    probe->setPosition(p + Vec2{0, 60});
    // The span views the single member pointer as an array of one, so the shared rubbing code
    // needs no separate list.
    mouth::rubAtProbe(*this, std::span(&tongueDirt, 1), wipeClean(1), rubShare, tongueLoop, stillDirty);
    // Until the bar passes 98 the drag reports unfinished and the tool stays in hand.
    if (bar->percentage() <= jobDone) return false;
    hint.stop();
    stepCode = code(MouthStep::Remover);
    stopLoop(tongueLoop);
    play("coloring_selected.mp3");
    // The water rises over 3s, so it is full when the touch release lets the remover be taken.
    mouthWater->run(engine::scaleTo(3s, units.scale()));
    burst("startBlink.plist", {378, 504.8f}, 100);
    // The job ends a little short of a full bar, so the remaining dirt is cleared and the bar
    // filled to match.
    tongueDirt->setOpacity(0);
    tongueCleaner->setOpacity(held::used);
    bar->setPercentage(100);
    returnHome(tongueCleaner, "return_tool.mp3", false, false);
    departure(tongueCleaner, tongueSlot, 1s, "tool_back_to_place.mp3");
    arm("progressbar_go", 1s);
    arm("appreciate_sound", 1s);
    arrival(remover, 2s);
    dragHintAfter(3s, {375.6f, 64.9f}, {388.8f, 416.5f});
    arm("touchmanage", 3s);
    return true;
}

bool MouthSurgeryView::removerDrag(engine::Vec2 p) {
    if (remover->opacity() != held::inHand) return false;
    remover->setPosition(p);
    // The ring is the target here and is shown by the pick-up row's callback; it is hidden again
    // on the hit.
    if (!touches(*remover, *throatRing)) return false;
    remover->setOpacity(held::used);
    stepCode = code(MouthStep::Bottle);
    throatRing->setVisible(false);
    remover->run(hop(pt(397.2f, 370.5f)));
    after(*this, 1s, [this] {
        resumeLoop(waterLoop);
        // The wobble multiplies the scene's own scale factors, so its six steps of 0.2s end on the
        // tool's normal shape at any screen size.
        const float x = units.fx;
        const float y = units.fy;
        remover->run(
            engine::sequence({engine::scaleTo(0.2s, 0.95f * x, y), engine::scaleTo(0.2s, x, 0.9f * y),
                              engine::scaleTo(0.2s, x, y), engine::scaleTo(0.2s, 1.1f * x, 0.95f * y),
                              engine::scaleTo(0.2s, 0.85f * x, y), engine::scaleTo(0.2s, x, y)}));
        // Draining takes 3s from the 1s mark, so the mouth is empty at 4s, when the loop stops.
        mouthWater->run(engine::scaleTo(3s, 0));
    });
    after(*this, 4s, [this] {
        stopLoop(waterLoop);
        burst("toolsParticle_3.plist", {375.6f, 421}, 0, "coloring_selected.mp3");
        appreciate_sound();
        returnHome(remover, "return_tool.mp3", false, false);
    });
    departure(remover, removerSlot, 5s, "tool_back_to_place.mp3");
    arrival(bottleThumb, 6s);
    arm("touchmanage", 7s);
    dragHintAfter(7s, {375.6f, 73}, {366, 433.6f});
    return true;
}

bool MouthSurgeryView::bottleDrag(engine::Vec2 p) {
    if (bottleThumb->opacity() != held::inHand) return false;
    bottleThumb->setPosition(p);
    if (!touches(*bottleThumb, *throatRing)) return false;
    bottleThumb->setOpacity(held::used);
    stepCode = code(MouthStep::Gargle);
    throatRing->setVisible(false);
    // Two sprites share the bottle: the dragged thumb hops into place and hides, and the pouring
    // one appears at 1s.
    bottleThumb->run(engine::sequence(hop(bottle->position()), engine::hide()));
    after(*this, 1s, [this] {
        bottle->setVisible(true);
        resumeLoop(waterLoop);
        bottle->run(
            engine::repeat(4, engine::animate({"water_bottle_1vyq.png", "water_bottle_2vyq.png"}, 0.25s)));
        // Filling from 1s to 3s matches the pouring sound, which stops in the 3s callback.
        mouthWater->run(engine::scaleTo(2s, units.scale()));
    });
    after(*this, 3s, [this] {
        burst("newParticles_4.plist", {374.4f, 436.3f}, 0, "coloring_selected.mp3");
        appreciate_sound();
        stopLoop(waterLoop);
        bottle->setVisible(false);
        // The thumb is moved to the pouring bottle's place before it is shown, so the exchange
        // does not jump. It then glides to its slot in 0.5s, ahead of its departure at 4s.
        bottleThumb->setPosition(bottle->position());
        bottleThumb->setVisible(true);
        bottleThumb->run(engine::together(engine::moveTo(0.5s, pt(bottleSlot)),
                                          engine::call([] { play("return_tool.mp3"); })));
    });
    departure(bottleThumb, bottleSlot, 4s, "tool_back_to_place.mp3");
    after(*this, 4s, [this] {
        play("particles_sparkle12.mp3");
        stepBurst = addBurst(*this, "end_part.plist", pt(384, 512), {.order = 100, .seconds = 1});
    });
    // The close-up shrinks from 6s to 7s, and the hint for the next tap comes as it ends.
    mouthPopup->run(engine::sequence(
        engine::delay(6s),
        engine::together(engine::scaleTo(1s, 0), engine::call([] { play("popup_close.mp3"); }))));
    handactionAfter(*this, 7s, 101);
    return true;
}

bool MouthSurgeryView::lipTap(engine::Vec2 p) {
    if (!patient->boundingBox().contains(p)) return false;
    hint.stop();
    // An in-between code that has no row in throatAndLip(); it holds until the callback at 2s
    // opens Swab, after the swab has started to come in.
    stepCode = code(MouthStep::LipOpening);
    touchLock = 1;
    play("button_touch.mp3");
    lipPopup->run(engine::together(engine::scaleTo(0.5s, units.scale()),
                                   engine::call([] { play("pop_up_open.mp3"); })));
    arrival(swab, 1s);
    hintStart = {375.599182f, 75.718559f};
    hintEnd = {380.399139f, 364.169067f};
    // The hint's two ends are set before this callback, which shows the drag hint between them.
    after(*this, 2s, [this] {
        handaction(1);
        stepCode = code(MouthStep::Swab);
    });
    arm("touchmanage", 2s);
    arm("progressbar_Come", 2s);
    return true;
}

bool MouthSurgeryView::swabDrag(engine::Vec2 p) {
    if (swab->opacity() != held::inHand) return false;
    swab->setPosition(p);
    probe->setPosition(p + Vec2{100, 0});
    // The swab's tip reddens with each rub.
    mouth::rubAtProbe(*this, std::span(&lipBlood, 1), wipeClean(1), rubShare, swabLoop, stillDirty,
                      [this](std::size_t) { swabTip->setOpacity(swabTip->opacity() + 1); });
    if (bar->percentage() <= jobDone) return false;
    hint.stop();
    stepCode = code(MouthStep::CreamDip);
    stopLoop(swabLoop);
    play("coloring_selected.mp3");
    burst("startBlink.plist", {386.4f, 367.8f}, 100);
    lipBlood->setOpacity(0);
    // The tip has gained one per rub; it is set to full here so that it ends the same whatever it
    // started from.
    swabTip->setOpacity(255);
    swab->setOpacity(held::used);
    bar->setPercentage(100);
    returnHome(swab, "return_tool.mp3", false, false);
    departure(swab, swabSlot, 1s, "tool_back_to_place.mp3");
    arm("progressbar_go", 1s);
    arm("appreciate_sound", 1s);
    arrival(creamSwab, 2s);
    // The bowl is two sprites, which must come and go on the same timings to look like one.
    arrival(bowlFront, 2s, false);
    arrival(bowlBack, 2s, false);
    dragHintAfter(3s, {249.6f, 58.6f}, {528, 144.2f});
    arm("touchmanage", 3s);
    return true;
}

bool MouthSurgeryView::dipDrag(engine::Vec2 p) {
    if (creamSwab->opacity() != held::inHand) return false;
    creamSwab->setPosition(p);
    if (!touches(*creamSwab, *bowlZone)) return false;
    stepCode = code(MouthStep::CreamLip);
    // The step already reads CreamLip, but the swab stays used until the dip is over, so it cannot
    // be taken up early.
    creamSwab->setOpacity(held::used);
    const Vec2 dip = pt(538.8f, 144.2f);
    const Vec2 up{0, 50};
    // Turns the swab by 90 degrees while it hops to just above the bowl, then hides it. The
    // CreamLip row returns to that angle when the swab is let go.
    creamSwab->run(engine::sequence(engine::together(engine::rotateTo(1s, 90), hop(pt(538.8f, 130.7f) + up)),
                                    engine::hide()));
    // Runs alongside the sequence above: it waits 1s, shows the swab again and dips twice. Four
    // moves of 0.5s end at 3s, when the callback below ends the dip.
    creamSwab->run(engine::sequence({engine::delay(1s), engine::show(), engine::moveTo(0.5s, dip),
                                     engine::moveTo(0.5s, dip + up), engine::moveTo(0.5s, dip),
                                     engine::moveTo(0.5s, dip + up)}));
    after(*this, 1s, [this] {
        resumeLoop(dipLoop);
        // The cream gathers on the tip over the same 2s as the dips.
        creamTip->run(engine::fadeTo(2s, 255));
    });
    after(*this, 3s, [this] {
        stopLoop(dipLoop);
        stepBurst = addBurst(*this, "shoes_particle.plist", creamSwab->position(), {.seconds = 1});
        play("coloring_selected.mp3");
        appreciate_sound();
        progressbar_Come();
        // The same swab serves the next step, so it must be free again; left used, it could not be
        // picked up for the lip.
        creamSwab->setOpacity(held::free);
        hintStart = {510, 205.5f};
        hintEnd = {476.4f, 464.2f};
        handaction(1);
        touchmanage();
    });
    return true;
}

bool MouthSurgeryView::creamDrag(engine::Vec2 p) {
    if (creamSwab->opacity() != held::inHand) return false;
    creamSwab->setPosition(p);
    probe->setPosition(p + Vec2{100, 0});
    // The cream goes from the swab's tip onto the lip, a rub at a time.
    mouth::rubAtProbe(
        *this, std::span(&lipCream, 1), {.by = 1, .until = creamLaid}, rubShare, swabLoop,
        [](const engine::Sprite& cream) { return cream.opacity() <= creamLaid; },
        [this](std::size_t) { creamTip->setOpacity(creamTip->opacity() - 1); });
    if (bar->percentage() <= jobDone) return false;
    hint.stop();
    stepCode = code(MouthStep::Gun);
    stopLoop(swabLoop);
    play("coloring_selected.mp3");
    // The cream sinks in over 5s, still fading while the gun comes in at 2s and can be taken from
    // 3s.
    lipCream->run(engine::fadeTo(5s, 0));
    burst("startBlink.plist", {386.4f, 367.8f}, 100);
    creamTip->setOpacity(0);
    creamSwab->setOpacity(held::used);
    bar->setPercentage(100);
    // For this step the swab was picked up by the bowl, where the dip left it, so it is sent to
    // its slot by name.
    creamSwab->run(
        engine::together(engine::moveTo(0.5s, pt(creamSlot)), engine::call([] { play("return_tool.mp3"); })));
    departure(creamSwab, creamSlot, 1s, "tool_back_to_place.mp3");
    // The two bowl halves leave with the swab and pass no sound, so the departure is heard once.
    departure(bowlFront, bowlSlot, 1s, nullptr);
    departure(bowlBack, bowlSlot, 1s, nullptr);
    arm("progressbar_go", 1s);
    arm("appreciate_sound", 1s);
    arrival(gunThumb, 2s);
    dragHintAfter(3s, {362.4f, 67.6f}, {468, 377.7f});
    arm("touchmanage", 3s);
    return true;
}

bool MouthSurgeryView::gunDrag(engine::Vec2 p) {
    if (gunThumb->opacity() != held::inHand) return false;
    gun->setPosition(p);
    if (!touches(*gun, *gunRing)) return false;
    hint.stop();
    stepCode = code(MouthStep::GunTap);
    // Only the thumb is marked used; gunTake later looks at the gun's own opacity, which must
    // still be free.
    gunThumb->setOpacity(held::used);
    gunRing->setVisible(false);
    gun->run(hop(pt(gunOnLip)));
    // The hint runs along the lip from right to left, starting near where the gun lands.
    hintStart = {484.8f, 417.4f};
    hintEnd = {232.8f, 418.3f};
    after(*this, 1s, [this] {
        stepBurst = addBurst(*this, "okiconsnow.plist", gunRing->position(), {.seconds = 1});
        play("coloring_selected.mp3");
        appreciate_sound();
        handaction(1);
        touchmanage();
    });
    return true;
}

bool MouthSurgeryView::gunTake(engine::Vec2 p) {
    if (gun->opacity() != held::free || !gun->boundingBox().contains(p)) return false;
    hint.stop();
    stepCode = mouth::inHandOf(MouthStep::GunTap);
    touchLock = 1;
    play("button_touch.mp3");
    gun->setOpacity(held::inHand);
    // The firing frames repeat until sweepDrag stops them after the tenth stitch.
    gun->run(engine::forever(engine::animate({"Gun_use1qox.png", "Gun_use2qox.png"}, 0.25s)));
    // Opened paused, so the stapler is silent until the first stitch resumes it.
    staplerLoop = pausedLoop("Stapler.mp3");
    return true;
}

bool MouthSurgeryView::sweepDrag(engine::Vec2 p) {
    if (gun->opacity() != held::inHand) return false;
    // Only the finger's x is used, which keeps the gun on the stitch line however the finger
    // strays.
    gun->setPosition({p.x, pt(0, gunLine).y});
    probe->setPosition({p.x - 50, pt(0, gunLine).y});
    for (engine::Sprite* st : stitches) {
        // A stitch counts once: it must be free, and it is marked as soon as it is made. One move
        // may make several, as the loop goes on.
        if (!touches(*gun, *st) || st->opacity() != held::free) continue;
        st->setOpacity(held::inHand);
        st->setVisible(true);
        ++stitchesMade;
        resumeLoop(staplerLoop);
        if (stitchesMade != 10) continue;
        // Going from 10 to 11 marks the sweep as finished, which is also what the return value
        // below tests.
        stitchesMade = 11;
        stepCode = code(MouthStep::Healing);
        // Neither the free nor the in-hand value, so both gunTake and this handler refuse the gun
        // from now on.
        gun->setOpacity(250);
        stopLoop(staplerLoop);
        // Ends the endless firing animation. It must come before the flight home is started, or it
        // would cancel that too.
        gun->stopAllActions();
        after(*this, 0s, [this] {
            burst("quorvatelismfindgame.plist", {372, 369.6f}, 0, "coloring_selected.mp3");
            // Set to the thumb's place before returnHome, since the gun was taken up from the lip
            // and not from its slot.
            home = gunThumb->position();
            returnHome(gun, "return_tool.mp3", false);
        });
        // The thumb takes over at the slot after 0.5s and then leaves at 1s.
        after(*this, 0.5s, [this] { gunThumb->setVisible(true); });
        arm("appreciate_sound", 1s);
        departure(gunThumb, gunSlot, 1s, "tool_back_to_place.mp3");
        healingClock();
    }
    return stitchesMade == 11;
}

// --- the rows ------------------------------------------------------------------------------------

mouth::Rows mouth::throatAndLip(MouthSurgeryView& s) {
    using S = MouthSurgeryView;
    Rows r;
    tool(r, {.waiting = MouthStep::Injection,
             .picked = s.injection,
             .drag = &S::injectionDrag,
             .loop = &S::injectionLoop,
             .loopFile = "injection_levels11.mp3"});
    tool(r, {.waiting = MouthStep::Tongue,
             .picked = s.tongueCleaner,
             .drag = &S::tongueDrag,
             .loop = &S::tongueLoop,
             .loopFile = "JOQ_cotton_rub.mp3"});
    // Picking up the remover shows throatRing, the target removerDrag tests. The plus sign turns
    // the lambda into a plain function pointer, so it captures nothing and gets the scene as its
    // argument.
    tool(r, {.waiting = MouthStep::Remover,
             .picked = s.remover,
             .drag = &S::removerDrag,
             .loop = &S::waterLoop,
             .loopFile = "JOQ_snd_liquidsuck.mp3",
             .then = +[](S& m) { m.throatRing->setVisible(true); }});
    // Shares the waterLoop field and the throat ring with the remover but has its own sound file.
    // removerDrag stops its loop at 4s, well before the touch release at 7s.
    tool(r, {.waiting = MouthStep::Bottle,
             .picked = s.bottleThumb,
             .drag = &S::bottleDrag,
             .loop = &S::waterLoop,
             .loopFile = "Effect_water.mp3",
             .then = +[](S& m) { m.throatRing->setVisible(true); }});
    steps::tap(r, MouthStep::LipTap, &S::lipTap);
    tool(r, {.waiting = MouthStep::Swab,
             .picked = s.swab,
             .drag = &S::swabDrag,
             .loop = &S::swabLoop,
             .loopFile = "cotton.mp3"});
    tool(r, {.waiting = MouthStep::CreamDip,
             .picked = s.creamSwab,
             .drag = &S::dipDrag,
             .loop = &S::dipLoop,
             .loopFile = "drop.mp3"});
    // Same sprite as the dip row, told apart by the waiting step. It is held upright in the hand
    // and laid back to 90 degrees when let go, the angle the dip left it at.
    tool(r, {.waiting = MouthStep::CreamLip,
             .picked = s.creamSwab,
             .drag = &S::creamDrag,
             .loop = &S::swabLoop,
             .loopFile = "cotton.mp3",
             .then = +[](S& m) { m.creamSwab->setRotation(0); },
             .letGo = +[](S& m) { m.creamSwab->setRotation(90); }});
    tool(r, {.waiting = MouthStep::Gun,
             .picked = s.gunThumb,
             .drag = &S::gunDrag,
             .inUse = s.gun,
             .rings = {s.gunRing},
             .toFinger = true});
    // The gun already lies on the lip, so a tap takes it where it is. gunTake sets the code to
    // GunTap plus one, and the drag row below must wait for that same value.
    steps::tap(r, MouthStep::GunTap, &S::gunTake);
    r.drags.push_back(
        {.inHand = inHandOf(MouthStep::GunTap), .drag = &S::sweepDrag, .walk = steps::Walk::GoOn});
    return r;
}

}  // namespace game
