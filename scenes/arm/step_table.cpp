// The arm surgery's table: its stretches in playing order, and the arm's own way of writing a
// tool and of moving tools on and off the panel.

#include <array>
#include <utility>

#include "scenes/arm/stretches.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_moves.h"

namespace game::arm {

using namespace std::chrono_literals;

Rows table(ArmsurgeryView& s) {
    // A braced list is evaluated left to right, so the stretches' functions also run in the order
    // written here.
    return steps::join<ArmsurgeryView>(
        {examination(s), closeUp(s), cutAndPlate(s), holesAndScrews(s), injections(s), closing(s)});
}

// What differs from tool to tool comes in `t`; the opacities, the hint's wait and the release
// handler are set here once, so a change here reaches the tools of every stretch that calls this.
void tool(Rows& r, const Tool& t) {
    steps::opacityTool(r, t,
                       {.free = held::free,
                        .held = held::inHand,
                        .readsState = true,
                        .hintWait = 0.6s,
                        .letGo = &ArmsurgeryView::afterRelease});
}

engine::Action rise(bool sounds) { return toolArrival(0s, sounds ? "panel_come.mp3" : nullptr); }

// The move is relative: it undoes `rise` only for a thumbnail standing where `rise` left it, and
// run twice it goes down 1000. `leaveTo` names its goal instead and ends there from wherever it
// starts.
engine::Action sink(bool sounds) {
    return thumbMove({.by = {0, -panelRise},
                      .ease = engine::Ease::BackIn,
                      .sound = sounds ? "tool_back_to_place.mp3" : nullptr});
}

engine::Action popupOpens(const DesignUnits& u) {
    return engine::together(engine::scaleTo(0.5s, u.scale()), engine::call([] { play("pop_up_open.mp3"); }));
}

engine::Action popupCloses() {
    return engine::together(engine::scaleTo(1s, 0), engine::call([] { play("popup_close.mp3"); }));
}

engine::Action leaveTo(engine::Vec2 to) {
    return thumbMove({.to = to, .ease = engine::Ease::BackIn, .sound = "tool_back_to_place.mp3"});
}

// The call keeps the bare pointer and reads it when the action runs, so `sound` must live that
// long, as a string literal does.
engine::Action moveWith(engine::Seconds d, engine::Vec2 to, const char* sound) {
    return engine::together(engine::moveTo(d, to), engine::call([sound] { play(sound); }));
}

engine::Action later(engine::Seconds wait, std::function<void()> then) {
    return engine::sequence(engine::delay(wait), engine::call(std::move(then)));
}

bool rubbed(ArmsurgeryView& s, engine::Sprite* tool, engine::Vec2 p, engine::Vec2 tip, engine::Sprite* item,
            RubStep step, float share, std::uint32_t loop) {
    constexpr float jobDone = 98;
    // The job takes views of sprite pointers, so these one-entry arrays are named locals that last
    // until `rub` returns.
    const std::array<engine::Sprite*, 1> frames{tool};
    const std::array<engine::Sprite*, 1> items{item};
    const RubJob job{.frames = frames,
                     .tip = *s.probe,
                     .tipOffset = tip,
                     .items = items,
                     .step = step,
                     .bar = *s.progressBar,
                     .share = share,
                     .sound = RubSound::AfterARub,
                     .loop = loop};
    rub(job, p, s.units);
    // Read after the rub, so the move that fills the bar also ends the job. Exactly 98 is not
    // enough: from an empty bar with a share of 7, fourteen rubs give 98 and the fifteenth ends
    // it.
    return s.progressBar->percentage() > jobDone;
}

// Opacity doubles as state here: 255 and 254 look alike but tell a free tool from a held one, so
// the match has to be exact.
bool reads(const engine::Node* n, int value) { return n->opacity() == value; }

}  // namespace game::arm
