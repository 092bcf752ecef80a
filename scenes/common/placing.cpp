/*
 * Drags a tool's frames under the finger, tests them against a mark and, on a hit, carries out the
 * placing that a MarkPlacing describes. The finger overload of placeOnMark goes through
 * reachesMark to held, and hands over to the one-argument overload only on a hit. That overload
 * tests nothing itself, so a caller may use it after a hit test of its own.
 */
#include "scenes/common/placing.h"

#include <utility>

#include "engine/director.h"
#include "scenes/common/markers.h"
#include "scenes/common/tool_drag.h"

namespace game {

namespace {

// The frames and tip move even when the mark is missed, which is what makes the tool follow the
// finger. With finger (100, 50) and grip (10, -5) each frame lands on (110, 45). Without a tip,
// `tool` must hold at least one frame.
bool held(std::span<engine::Sprite* const> tool, engine::Vec2 grip, const engine::Node& mark,
          engine::Vec2 finger, engine::Node* tip, engine::Vec2 tipOffset) {
    for (engine::Sprite* frame : tool) frame->setPosition(finger + grip);
    if (tip) tip->setPosition(finger + tipOffset);
    return touches(tip ? *tip : *tool.front(), mark);
}

}  // namespace

bool reachesMark(std::span<engine::Sprite* const> tool, const engine::Node& mark, engine::Vec2 finger,
                 engine::Node* tip, engine::Vec2 tipOffset) {
    return held(tool, {}, mark, finger, tip, tipOffset);
}

bool reachesMark(engine::Sprite& tool, const engine::Node& mark, engine::Vec2 finger) {
    tool.setPosition(finger);
    return touches(tool, mark);
}

bool reachesMark(const MarkPlacing& placing, engine::Vec2 finger) {
    return held(placing.tool, placing.grip, placing.mark, finger, placing.tip, placing.tipOffset);
}

bool placeOnMark(const MarkPlacing& placing, engine::Vec2 finger) {
    if (!reachesMark(placing, finger)) return false;
    placeOnMark(placing);
    return true;
}

void placeOnMark(const MarkPlacing& placing) {
    if (placing.hint) placing.hint->stop();
    if (placing.code) *placing.code = placing.placed;
    // This comes before the hop is run below, since stopping afterwards would end the hop too.
    if (placing.stopsTool) {
        for (engine::Sprite* frame : placing.tool) frame->stopAllActions();
    }
    if (placing.sound) engine::Director::get().audio().play(placing.sound, placing.soundLoops);
    switch (placing.markGoes) {
        case MarkGoes::OutOfSight:
            park(placing.mark, placing.parking);
            placing.mark.setVisible(false);
            break;
        case MarkGoes::Parked:
            park(placing.mark, placing.parking);
            break;
        case MarkGoes::Hidden:
            placing.mark.setVisible(false);
            break;
        case MarkGoes::Stays:
            break;
    }
    // Without a rest, neither the partner's hop nor `landed` runs.
    if (!placing.rest) return;
    const engine::Vec2 rest = *placing.rest;
    if (placing.partner) {
        placing.partner->run(engine::jumpTo(placing.hop, placing.partnerRest, placing.height, 1));
    }
    for (engine::Sprite* frame : placing.tool) {
        if (placing.hop <= engine::Seconds{0}) {
            frame->setPosition(rest);
            if (!placing.landed.empty()) frame->run(engine::sequence(placing.landed));
            continue;
        }
        engine::Action hop = engine::jumpTo(placing.hop, rest, placing.height, 1);
        if (placing.landed.empty()) {
            frame->run(hop);
            continue;
        }
        // Each frame runs its own sequence, so with two frames the `landed` actions run twice,
        // once on each.
        std::vector<engine::Action> moves{std::move(hop)};
        moves.insert(moves.end(), placing.landed.begin(), placing.landed.end());
        frame->run(engine::sequence(std::move(moves)));
    }
}

}  // namespace game
