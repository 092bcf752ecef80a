// The back surgery's table: its stretches in playing order, its few words for its hints and
// rings, and its rubbing check.

#include "scenes/back/stretches.h"
#include "scenes/common/markers.h"
#include "scenes/common/tool_moves.h"

namespace game::back {

Rows table(Back_Surgery& s) {
    return steps::join<Back_Surgery>({stonesAndXray(s), anaesthesiaToTiming(s), laser(s), fragments(s),
                                      maze(s), boneAndNerves(s), closing(s), scissorsAndMassage(s)});
}

void tapHintOn(Rows& r, BackStep waiting, engine::Vec2 on) {
    r.hints.push_back({.waiting = code(waiting), .start = on, .kind = steps::HintKind::Tap});
}

void parkRing(engine::Sprite& ring) {
    park(ring);
    ring.setVisible(false);
}

engine::Action riseOntoPanel(engine::Seconds wait, float fy) {
    return thumbMove({.wait = wait, .by = {0, panelRise * fy}, .ease = engine::Ease::Linear});
}

engine::Action sinkOffPanel(engine::Seconds wait, float fy, bool reveal) {
    return thumbMove(
        {.wait = wait, .by = {0, -panelRise * fy}, .ease = engine::Ease::Linear, .reveal = reveal});
}

bool checkRubbed(Back_Surgery& s, const RubJob& job) {
    return rubChecked(
        s, job, s.units, [scene = &s] { scene->rendomsound(); }, s.burstSlot);
}

}  // namespace game::back
