/*
 * Staples the marks a gun's tip touches, holds the gun on its track and ends the sweep when the
 * row is full. A mark's state lives in its visibility and opacity: shown at 255 it is stapled, at
 * 254 it is closed, and in an ordered sweep 255 also makes a mark ready. `stapleUnderTip` and
 * `staplesUnderTip` write that state during the moves, and `endSweep` reads it afterwards to close
 * the row and send the gun home.
 */
#include "scenes/common/staples.h"

#include <algorithm>
#include <optional>

#include "engine/director.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"

namespace game {

namespace {

using namespace std::chrono_literals;

void staple(const StapleSweep& sweep, engine::Sprite& mark) {
    mark.setOpacity(markStapled);
    mark.setVisible(true);
    // The gun flashes its firing frame.
    if (sweep.gun.size() > 1) {
        // The two frames run mirrored sequences of equal length, so the firing frame stands in for
        // the ready one during `firing` and then gives way to it.
        sweep.gun[0]->run(engine::sequence(engine::hide(), engine::delay(sweep.firing), engine::show()));
        sweep.gun[1]->run(engine::sequence(engine::show(), engine::delay(sweep.firing), engine::hide()));
    } else if (!sweep.firingPictures.empty()) {
        sweep.gun[0]->run(engine::animate(sweep.firingPictures, sweep.firing));
    }
    if (sweep.loop != 0) engine::Director::get().audio().resume(sweep.loop);
}

// Whether the tip meets the mark, the mark's box scaled into the tip's space.
bool underTip(const StapleSweep& sweep, const engine::Node& mark) {
    if (sweep.marksScale == 1) return touches(sweep.tip, mark);
    const engine::Rect b = mark.boundingBox();
    const float k = sweep.marksScale;
    // Origin and size both scale, which holds only for a layer at the scene's origin: at 0.5 a box
    // at (200, 100) of 40 by 20 becomes one at (100, 50) of 20 by 10.
    const engine::Rect box{{b.origin.x * k, b.origin.y * k}, {b.size.width * k, b.size.height * k}};
    return sweep.tip.boundingBox().intersects(box);
}

}  // namespace

bool stapleUnderTip(const StapleSweep& sweep) {
    // The order of `marks` decides, not the distance to the tip. `once`, `inOrder` and
    // `marksScale` have no effect on this path.
    const auto mark = std::find_if(sweep.marks.begin(), sweep.marks.end(),
                                   [&](const engine::Sprite* m) { return touches(sweep.tip, *m); });
    if (mark == sweep.marks.end()) return false;
    staple(sweep, **mark);
    return true;
}

std::size_t staplesUnderTip(const StapleSweep& sweep) {
    std::size_t stapled = 0;
    for (std::size_t i = 0; i < sweep.marks.size(); ++i) {
        engine::Sprite* mark = sweep.marks[i];
        // `once` goes by visibility and `inOrder` by opacity. Nothing here readies the first mark
        // of an ordered row, so it must come in at 255 or no staple is ever set.
        if ((sweep.once && mark->isVisible()) || (sweep.inOrder && mark->opacity() != markStapled) ||
            !underTip(sweep, *mark))
            continue;
        staple(sweep, *mark);
        ++stapled;
        // The loop reaches the readied mark next, so a tip over marks 0 and 1 staples both in one
        // call. Readying leaves visibility alone, and a hidden mark does not yet count in
        // `rowStapled`.
        if (sweep.inOrder && i + 1 < sweep.marks.size()) sweep.marks[i + 1]->setOpacity(markStapled);
    }
    return stapled;
}

void holdOnTrack(std::span<engine::Sprite* const> gun, engine::Node& tip, const GunTrack& track,
                 const DesignUnits& u) {
    const auto setGun = [&](std::optional<float> x, std::optional<float> y) {
        for (engine::Sprite* frame : gun) {
            const engine::Vec2 at = frame->position();
            frame->setPosition({x.value_or(at.x), y.value_or(at.y)});
        }
    };
    // The first frame decides for the whole gun, so `gun` must not be empty. Its position is read
    // afresh for each test, which therefore sees earlier corrections. With test 100, set 105 and
    // `fy` 2, a gun at y 190 is at or below 200 and goes to 210.
    const auto at = [&] { return gun.front()->position(); };
    if (at().y <= track.low.test * u.fy) setGun(std::nullopt, track.low.set * u.fy);
    if (at().y >= track.high.test * u.fy) setGun(std::nullopt, track.high.set * u.fy);
    if (at().x <= track.left.test * u.fx) {
        setGun(track.left.set * u.fx, std::nullopt);
        tip.setPosition({track.tipAtLeft * u.fx, tip.position().y});
    }
    if (at().x >= track.right.test * u.fx) {
        setGun(track.right.set * u.fx, std::nullopt);
        tip.setPosition({track.tipAtRight * u.fx, tip.position().y});
    }
}

bool rowStapled(std::span<engine::Sprite* const> marks) {
    // An empty row counts as stapled.
    return std::all_of(marks.begin(), marks.end(),
                       [](const engine::Sprite* m) { return m->isVisible() && m->opacity() == markStapled; });
}

void closeRow(std::span<engine::Sprite* const> marks) {
    for (engine::Sprite* mark : marks) mark->setOpacity(markClosed);
}

bool endSweep(const StapleSweep& sweep, engine::Vec2 home, bool cutsFlash) {
    if (!rowStapled(sweep.marks)) return false;
    closeRow(sweep.marks);
    engine::Director::get().audio().stop(sweep.loop);
    for (engine::Sprite* frame : sweep.gun) {
        // This has to come before the `run` below, or it would stop the flight home as well.
        if (cutsFlash) frame->stopAllActions();
        frame->run(engine::sequence(flyHome(home, 1s), engine::hide()));
    }
    return true;
}

}  // namespace game
