// Arrivals and hints: `tool_come` runs the arrival row of the hand-over code the step code holds,
// which writes the next waiting code and brings that step's tools onto the panel;
// `HandIndicator` shows the hint rows of the due step. The rows are the stretches' own; here are
// the shoulder's ways of writing their cues.

#include <cassert>
#include <vector>

#include "scenes/common/progress_bar.h"
#include "scenes/common/tool_moves.h"
#include "scenes/shoulder/panel_moves.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

constexpr engine::Seconds riseTime = 0.8s;
constexpr engine::Seconds frameTime = 0.7s;
constexpr Vec2 frameIn{51.6f, 521.0f};

const DragPace hintPace{};

engine::Action hintAtEnd(Shoulder_surgery& s, std::vector<engine::Action> steps, bool hint) {
    if (hint) steps.push_back(engine::call([&s] { s.HandIndicator(0); }));
    return engine::sequence(std::move(steps));
}

}  // namespace

steps::Cue shoulder::rise(Shoulder_surgery& s, engine::Node& node, engine::Seconds wait, Vec2 target,
                          bool hint) {
    const Vec2 to = at(s, target);
    return {.node = &node,
            .move = hintAtEnd(s, {thumbMove({.wait = wait, .to = to, .time = riseTime})}, hint),
            .settles = true,
            .lands = to};
}

steps::Cue shoulder::frameComesIn(Shoulder_surgery& s, bool hint) {
    const Vec2 to = at(s, frameIn);
    return {
        .node = s.progressFrame,
        .move = hintAtEnd(s, {barIn(0s, {.time = frameTime, .ease = engine::Ease::BackOut, .to = to})}, hint),
        .settles = true,
        .lands = to};
}

steps::Cue shoulder::arrivalSound(Shoulder_surgery& s, engine::Seconds wait, const char* file) {
    return {.node = &s, .move = engine::sequence(engine::delay(wait), engine::call([file] { play(file); }))};
}

std::vector<steps::Cue> shoulder::oneThumb(Shoulder_surgery& s, engine::Node& thumb) {
    return {arrivalSound(s, 0.3s), rise(s, thumb, 0.3s, panelSpot, true)};
}

void Shoulder_surgery::tool_come(float) {
    [[maybe_unused]] const bool due = kit.arriveFrom(table);
    assert(due && "every hand-over code has an arrival row");
}

void Shoulder_surgery::HandIndicator(float) { kit.hint(table); }

void Shoulder_surgery::showHint(const steps::HintRow& row, engine::Seconds) {
    // A tap hint is its row's own: a mark that pulses on the body.
    if (row.kind != steps::HintRow::Kind::Drag) return;
    std::vector<Vec2> path{at(*this, row.start)};
    for (const Vec2 p : row.turns) path.push_back(at(*this, p));
    path.push_back(at(*this, row.end));
    hint.drag(path, hintPace);
}

}  // namespace game
