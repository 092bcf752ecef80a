// The touch's way through the treatment: the step kit runs the table's rows, one pick-up or tap a
// touch, one drag walk a move and one release a lift.

#include <cassert>

#include "scenes/common/scene_kit.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/shared.h"

namespace game {

void Hand_Surgery::noteRestingPlaces() {
    restingPlaces.note(table);
    // A germ end let go goes back to where it was made.
    for (engine::Sprite* end : germSpots) restingPlaces.add(*end, end->position());
    for (engine::Sprite* end : germSpots2) restingPlaces.add(*end, end->position());
}

engine::Vec2 Hand_Surgery::restingPlace(const engine::Node& tool) const { return restingPlaces.of(tool); }

void Hand_Surgery::beginStep(engine::Vec2 p) { kit.pickUp(table, p); }

void Hand_Surgery::dragStep(engine::Vec2 p) { kit.drag(table, p); }

void Hand_Surgery::releaseTool() {
    // Germ ends are no tools: they go back whatever the step.
    releaseGermEnds();
    kit.release(table);
}

void Hand_Surgery::arrive(Step next) {
    [[maybe_unused]] const bool due = kit.arrive(table, code(next));
    assert(due && "every step that comes next has an arrival row");
}

void Hand_Surgery::replayDragHint() { GenRightPointer_Method(hand::dragHint); }

void Hand_Surgery::showHint(const steps::HintRow& row, engine::Seconds wait) {
    // The points stay for `replayDragHint` and the level's own hints.
    if (row.kind == steps::HintRow::Kind::Tap) {
        hintTap = at(*this, row.start);
        hintAfter(wait, hand::tapHint);
    } else {
        hintStart = at(*this, row.start);
        hintEnd = at(*this, row.end);
        hintAfter(wait, hand::dragHint);
    }
}

}  // namespace game
