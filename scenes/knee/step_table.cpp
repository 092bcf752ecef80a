// The knee surgery's table: its stretches in playing order, and the knee's own fly-back.

#include "scenes/common/scene_kit.h"
#include "scenes/knee/stretches.h"

namespace game::knee {

// Joins the four stretches' rows in playing order and supplies the writers that add rows to them.
// A step's pick-up and its fly-back share the waiting code and the in-hand code derived from it,
// so both must name the same step.
Rows table(KneeSurgery& s) {
    return steps::join<KneeSurgery>(
        {debrisAndCracks(s), coversToCutter(s), openersToFlap(s), closingToFinale(s)});
}

void thumbTool(Rows& r, KneeStep waiting, engine::Sprite* thumb, engine::Sprite* tool) {
    r.pickUps.push_back({.waiting = code(waiting),
                         .inHand = inHand(waiting),
                         .tool = {.touched = thumb, .thumb = thumb, .shown = {tool}, .frames = {tool}}});
}

// The sound and both sprites wait separately, so only the shared `wait` keeps them together.
void toolComes(KneeSurgery& s, engine::Sprite& thumb, engine::Vec2 thumbAt, engine::Sprite& tool,
               engine::Vec2 toolAt, engine::Seconds wait) {
    after(s, wait, [] { play("panel_come.mp3"); });
    thumb.run(backOutTo(s, thumbAt, wait));
    tool.run(backOutTo(s, toolAt, wait));
}

void letGo(Rows& r, KneeSurgery& s, const LetGo& g) {
    // The thumbnail returns only if `g` names one, and the row brings back no hint itself, which
    // leaves that to `also`.
    r.flyBacks.push_back({.inHand = inHand(g.waiting),
                          .waiting = code(g.waiting),
                          .frames = g.frames,
                          .hidesAtHome = g.hidesAtHome,
                          .thumb = g.thumb,
                          .thumbBack = g.thumb ? steps::ThumbBack::AfterFlight : steps::ThumbBack::None,
                          .loop = g.loop,
                          .hintBack = steps::HintBack::None,
                          .also = g.also,
                          .homeAt = s.pt(g.home.x, g.home.y)});
}

}  // namespace game::knee
