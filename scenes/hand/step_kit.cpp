/*
 * Shared moves between hand steps: design points become scene positions through `at`, and hint
 * points and the step code are written into the passed `Hand_Surgery`, the only state kept.
 */
#include "scenes/hand/step_kit.h"

#include "engine/director.h"
#include "scenes/common/markers.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "scenes/hand/hand_surgery.h"

namespace game::hand {

void parkRing(engine::Sprite& ring) {
    park(ring);
    ring.setVisible(false);
}

void hitRing(Hand_Surgery& s, engine::Sprite& ring) {
    s.hint.stop();
    parkRing(ring);
}

void setDragHint(Hand_Surgery& s, engine::Vec2 start, engine::Vec2 end) {
    s.hintStart = at(s, start);
    s.hintEnd = at(s, end);
}

void dragHintAfter(Hand_Surgery& s, engine::Vec2 start, engine::Vec2 end, engine::Seconds wait) {
    // The points are stored at once and only the showing waits, so another call before `wait` ends
    // overwrites them.
    setDragHint(s, start, end);
    s.hintAfter(wait, dragHint);
}

void tapHintAfter(Hand_Surgery& s, engine::Vec2 tap, engine::Seconds wait) {
    s.hintTap = at(s, tap);
    s.hintAfter(wait, tapHint);
}

void nextBandAidComes(Hand_Surgery& s, engine::Sprite& bandAid, engine::Sprite& ring, engine::Vec2 hintEnd,
                      Step next) {
    using namespace std::chrono_literals;
    // Every delay here counts from this call, not from the previous line; shifting one means
    // shifting the rest.
    s.scheduleTimer("ToolCome_Sound", 2.5s);
    s.scheduleTimer("ToolBack_Sound", 3.5s);
    bandAid.run(toolArrival(3.5s));
    ring.run(showAfter(4.5s));
    dragHintAfter(s, bandAidOnPanel, hintEnd, 4.5s);
    // `stepCode` keeps its old value until 4.6 s, so rows waiting for `next` don't match while the
    // band-aid is still arriving.
    s.run(setCodeAfter(4.6s, s.stepCode, code(next)));
}

}  // namespace game::hand
