#include "scenes/common/staples.h"

#include <algorithm>

#include "engine/director.h"
#include "scenes/common/tool_drag.h"

namespace game {

bool stapleUnderTip(const StapleSweep& sweep) {
    const auto mark = std::find_if(sweep.marks.begin(), sweep.marks.end(),
                                   [&](const engine::Sprite* m) { return touches(sweep.tip, *m); });
    if (mark == sweep.marks.end()) return false;
    (*mark)->setOpacity(markStapled);
    (*mark)->setVisible(true);
    // The gun flashes its firing frame.
    sweep.gun[0]->run(engine::sequence(engine::hide(), engine::delay(sweep.firing), engine::show()));
    sweep.gun[1]->run(engine::sequence(engine::show(), engine::delay(sweep.firing), engine::hide()));
    engine::Director::get().audio().resume(sweep.loop);
    return true;
}

bool staplesUnderTip(const StapleSweep& sweep) {
    bool stapled = false;
    for (engine::Sprite* mark : sweep.marks) {
        if (!touches(sweep.tip, *mark)) continue;
        mark->setOpacity(markStapled);
        mark->setVisible(true);
        // Each staple is a press of the gun.
        sweep.gun[0]->run(engine::sequence(engine::hide(), engine::delay(sweep.firing), engine::show()));
        sweep.gun[1]->run(engine::sequence(engine::show(), engine::delay(sweep.firing), engine::hide()));
        engine::Director::get().audio().resume(sweep.loop);
        stapled = true;
    }
    return stapled;
}

bool rowStapled(std::span<engine::Sprite* const> marks) {
    return std::all_of(marks.begin(), marks.end(),
                       [](const engine::Sprite* m) { return m->opacity() == markStapled; });
}

void closeRow(std::span<engine::Sprite* const> marks) {
    for (engine::Sprite* mark : marks) mark->setOpacity(markClosed);
}

}  // namespace game
