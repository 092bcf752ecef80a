#include "scenes/common/staples.h"

#include <algorithm>

#include "engine/director.h"
#include "scenes/common/tool_drag.h"

namespace game {

namespace {

void staple(const StapleSweep& sweep, engine::Sprite& mark) {
    mark.setOpacity(markStapled);
    mark.setVisible(true);
    // The gun flashes its firing frame.
    if (sweep.gun.size() > 1) {
        sweep.gun[0]->run(engine::sequence(engine::hide(), engine::delay(sweep.firing), engine::show()));
        sweep.gun[1]->run(engine::sequence(engine::show(), engine::delay(sweep.firing), engine::hide()));
    }
    if (sweep.loop != 0) engine::Director::get().audio().resume(sweep.loop);
}

}  // namespace

bool stapleUnderTip(const StapleSweep& sweep) {
    const auto mark = std::find_if(sweep.marks.begin(), sweep.marks.end(),
                                   [&](const engine::Sprite* m) { return touches(sweep.tip, *m); });
    if (mark == sweep.marks.end()) return false;
    staple(sweep, **mark);
    return true;
}

std::size_t staplesUnderTip(const StapleSweep& sweep) {
    std::size_t stapled = 0;
    for (engine::Sprite* mark : sweep.marks) {
        if ((sweep.once && mark->isVisible()) || !touches(sweep.tip, *mark)) continue;
        staple(sweep, *mark);
        ++stapled;
    }
    return stapled;
}

bool rowStapled(std::span<engine::Sprite* const> marks) {
    return std::all_of(marks.begin(), marks.end(),
                       [](const engine::Sprite* m) { return m->isVisible() && m->opacity() == markStapled; });
}

void closeRow(std::span<engine::Sprite* const> marks) {
    for (engine::Sprite* mark : marks) mark->setOpacity(markClosed);
}

}  // namespace game
