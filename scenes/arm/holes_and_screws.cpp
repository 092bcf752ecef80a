// The holes and the screws: the holer drills the plate's four holes in order, the screws fly
// into them, and the driver, set on the first, turns all four in by itself.

#include <array>

#include "engine/director.h"
#include "scenes/arm/stretches.h"
#include "scenes/common/level_routines.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_moves.h"

namespace game {
namespace {

using namespace arm;
using namespace std::chrono_literals;

// Runs two stages as timed scripts: a drag handler tests the tool's tip, and the first hit changes
// stepCode and queues what follows with later(). Between drops holeCount carries the index of the
// hole that is due, while a ring's visibility decides whether its hole can be hit at all. The
// delays in a handler count from the same drop, so a change to the length of one move means
// shifting the steps behind it as well.
constexpr Vec2 holerTip{12, -99};
constexpr float holerProbeScale = 0.3f;
constexpr Vec2 driverTip{40, -80};
constexpr int holes = 4;

// Each hole: where the holer drills it, where its screw sits, and the driver's two points on it.
struct Hole {
    Vec2 drill;
    // Same x as the screw's waiting place in buildTools and a y 1000 lower, such as 331.7 against
    // 1331.7, so the screw drops straight down; change both tables together.
    Vec2 screw;
    Vec2 driverIn;
};
// One index picks a hole's row here and its ring, mark and screw, so the rows keep the order of
// holePlaces.
constexpr std::array<Hole, holes> holeTable{{
    {{421.2f, 418.3f}, {426, 331.7f}, {373.2f, 424.6f}},
    {{518.4f, 416.5f}, {522, 328.1f}, {471.6f, 418.3f}},
    {{517.2f, 366.9f}, {519.6f, 281.2f}, {470.4f, 374.1f}},
    {{414, 373.2f}, {421.2f, 288.5f}, {370.8f, 381.3f}},
}};
/// From its first point on a screw the driver sinks to the second as it turns.
constexpr Vec2 driverTurn{10, -25};

}  // namespace

arm::Rows arm::holesAndScrews(ArmsurgeryView& s) {
    Rows r;
    tool(r, {.waiting = ArmStep::Holer,
             .picked = s.holerThumb,
             .drag = &ArmsurgeryView::holerDrag,
             .inUse = s.holer,
             .loop = &ArmsurgeryView::holerLoop,
             .loopFile = "drill_sound.mp3",
             // The next hole's ring, the only one that may show.
             .then =
                 [](ArmsurgeryView& a) {
                     // After the first hole holeCount is 1, which picks the second ring. The last
                     // hole sets it to 4 and then 5, both past the end of holeRings, so the guard
                     // must come before the index.
                     if (a.holeCount < holes)
                         a.holeRings[static_cast<std::size_t>(a.holeCount)]->setVisible(true);
                 },
             .hides = {s.holeRings.begin(), s.holeRings.end()}});
    tool(r, {.waiting = ArmStep::Driver,
             .picked = s.driverThumb,
             .drag = &ArmsurgeryView::driverDrag,
             .inUse = s.driver,
             .rings = {s.holeRings[0]},
             .loop = &ArmsurgeryView::driverLoop,
             .loopFile = "Screw_Fitting.mp3"});
    return r;
}

bool ArmsurgeryView::holerDrag(Vec2 p) {
    holer->setPosition(p);
    probe->setScale(holerProbeScale * units.scale());
    // The probe stands at the tip, not under the finger: a drag at (400, 500) tests around (412,
    // 401).
    probe->setPosition(p + holerTip);
    std::size_t hit = holes;
    for (std::size_t k = 0; k < holes; ++k) {
        // A drilled hole's ring is hidden, so the visibility test keeps it from being drilled
        // again.
        if (holeRings[k]->isVisible() && probe->boundingBox().intersects(holeRings[k]->boundingBox())) {
            hit = k;
            break;
        }
    }
    if (hit == holes) return false;
    const int n = static_cast<int>(hit) + 1;
    holerThumb->setOpacity(held::used);
    // The holer's row waits for ArmStep::Holer, so the step moves off it while the drill runs and
    // comes back at 4 s if holes are left.
    stepCode = code(ArmStep::Drilling);
    holeCount = n;
    holeRings[hit]->setVisible(false);
    const Hole& hole = holeTable[hit];
    holer->run(hop(pt(hole.drill.x, hole.drill.y)));
    holeMarks[hit]->run(engine::sequence(engine::delay(1s), engine::scaleTo(1s, units.scale())));
    auto& audio = engine::Director::get().audio();
    // audio is a reference to the Director's own object, so this capture does not point at a local
    // that is gone when the delay ends.
    run(later(1s, [this, &audio] {
        audio.resume(holerLoop);
        holer->run(engine::repeat(3, engine::animate({"Holer1qox.png", "Holer2qox.png"}, 0.5s)));
    }));
    if (n < holes) {
        // Here hit is at most 2, so hit + 1 stays inside holeRings.
        run(later(4s, [this, &audio, hit] {
            // The holer is in the hand again, where it drilled, for the next hole.
            stepCode = code(ArmStep::Holer);
            holerThumb->setOpacity(held::inHand);
            audio.pause(holerLoop);
            holeRings[hit + 1]->setVisible(true);
            touchmanage();
            burst("quorvatelismfindgame.plist", holeMarks[hit]->position(), 0, "coloring_selected.mp3");
            appreciate_sound();
        }));
        return true;
    }
    holeCount = holes + 1;
    // The probe is shared with syringeDrag, which sets no scale of its own, so the small drilling
    // size must not stay on it.
    probe->setScale(units.scale());
    run(later(4s, [this, &audio] {
        audio.stop(holerLoop);
        burst("startBlink.plist", pt(476.4f, 295.7f), 0, "starTouch.mp3");
        appreciate_sound();
        holer->run(engine::sequence(moveWith(0.5s, home, "return_tool.mp3"), engine::hide()));
    }));
    // The holer starts home at 4 s and takes 0.5 s, so the thumb appears just as the holer hides.
    run(later(4.5s, [this] { holerThumb->setVisible(true); }));
    run(later(5s, [this] { holerThumb->run(sink()); }));
    handactionAfter(*this, 6s, 102);
    return true;
}

void ArmsurgeryView::screwsFlyIn() {
    for (std::size_t k = 0; k < holes; ++k) {
        const Vec2 place = pt(holeTable[k].screw.x, holeTable[k].screw.y);
        // Screw k starts at k seconds and lands at k + 1, so the last lands at 4 s, when the burst
        // below goes off.
        screws[k]->run(engine::sequence(engine::delay(engine::Seconds{static_cast<double>(k)}),
                                        engine::together(engine::moveTo(1s, place), engine::rotateTo(1s, 720),
                                                         engine::call([] { play("woosh.mp3"); })),
                                        engine::call([] { play("metalhitsound.mp3"); })));
    }
    dragStart = pt(388.8f, 60.4f);
    dragEnd = pt(463.2f, 302.9f);
    run(later(4s, [this] {
        burst("newParticles_4.plist", pt(482.4f, 289.4f), 0, "coloring_selected.mp3");
        appreciate_sound();
    }));
    run(later(5s, [this] { driverThumb->run(rise()); }));
    dueAfter(6s, ArmStep::Driver);
}

bool ArmsurgeryView::driverDrag(Vec2 p) {
    driver->setPosition(p);
    // Just the first hole is tested; the other three screws follow from this one drop.
    if (!probeMeets(*this, p, driverTip, *holeMarks[0])) return false;
    holeRings[0]->setVisible(false);
    driverThumb->setOpacity(held::used);
    stepCode = code(ArmStep::Screwing);
    tapPoint = pt(489.6f, 320);
    std::vector<engine::Action> visits;
    // Each screw takes 3 s, a hop of 1 s and a turn of 2 s, so four take 12 s and the way home
    // ends at 12.5 s, when the thumb returns.
    for (const Hole& hole : holeTable) {
        const Vec2 in = pt(hole.driverIn.x, hole.driverIn.y);
        visits.push_back(hop(in));
        visits.push_back(engine::moveTo(2s, in + driverTurn));
    }
    visits.push_back(moveWith(0.5s, home, "return_tool.mp3"));
    visits.push_back(engine::hide());
    driver->run(engine::sequence(std::move(visits)));
    auto& audio = engine::Director::get().audio();
    for (std::size_t k = 0; k < holes; ++k) {
        // Sound and pictures follow the 3 s visits: for the third screw, k = 2, the loop resumes
        // at 7 s and the pictures change at 8 and 9 s.
        const double at = 3.0 * static_cast<double>(k);
        run(later(engine::Seconds{at + 1}, [this, &audio] { audio.resume(driverLoop); }));
        // The turning frames run at 1, 3, 5 and 7 s, ahead of the turns themselves.
        run(later(engine::Seconds{2.0 * static_cast<double>(k) + 1}, [this] {
            driver->run(
                engine::repeat(2, engine::animate({"Driver_use1qox.png", "Driver_use2qox.png"}, 0.5s)));
        }));
        run(later(engine::Seconds{at + 2}, [this, k] { screws[k]->setPicture("Skru_use_ani2qox.png"); }));
        run(later(engine::Seconds{at + 3}, [this, &audio, k] {
            screws[k]->setPicture("Skru_use_ani3qox.png");
            // The last screw ends the loop for good, so that nothing wakes it later.
            if (k + 1 == holes) {
                audio.stop(driverLoop);
            } else {
                audio.pause(driverLoop);
            }
            burst("quorvatelismfindgame.plist", holeMarks[k]->position(), 0, "coloring_selected.mp3");
        }));
    }
    run(later(12.5s, [this] { driverThumb->setVisible(true); }));
    run(later(13s, [this] { driverThumb->run(sink()); }));
    dueAfter(14s, ArmStep::PlateTap, 2);
    return true;
}

}  // namespace game
