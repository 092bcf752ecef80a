/*
 * Builds each frame's whole trip as one action sequence, and a separate run for the reveal, then
 * starts them together. Nothing links them while they run: the frames stay in step only because
 * they share the same durations, and the reveal waits out the same hop before it fills.
 */
#include "scenes/common/line_stroke.h"

#include <utility>
#include <vector>

#include "scenes/common/scene_kit.h"

namespace game {

namespace {

using namespace std::chrono_literals;

constexpr float revealFull = 100;
constexpr engine::Seconds turnAtOnce = 0.01s;

// One frame's way: `shut` is the frame that shows for each snip, the other hides for it.
engine::Action stroked(engine::Node& frame, const LineStroke& stroke, engine::Vec2 home, bool shut,
                       std::function<void()> atHome) {
    std::vector<engine::Action> moves;
    if (stroke.hop > 0) {
        const engine::Action hop = engine::jumpTo(stroke.hopTime, stroke.from, stroke.hop, 1);
        moves.push_back(
            stroke.hopTurn ? engine::together(hop, engine::rotateTo(stroke.hopTime, *stroke.hopTurn)) : hop);
    } else {
        frame.setPosition(stroke.from);
    }
    // Both frames wait the same `snipTime` and differ only in which one shows, so they stay
    // together. Two stops in `through` give 4 snips, adding 2 s at the default 0.5 s.
    const auto snip = [&] {
        if (!stroke.snips) return;
        moves.push_back(shut ? engine::show() : engine::hide());
        moves.push_back(engine::delay(stroke.snipTime));
        moves.push_back(shut ? engine::hide() : engine::show());
    };
    snip();
    for (const engine::Vec2 stop : stroke.through) {
        moves.push_back(engine::moveTo(stroke.along, stop));
        snip();
    }
    moves.push_back(engine::moveTo(stroke.along, stroke.to));
    snip();
    if (stroke.silencedAtEnd) moves.push_back(stopSounds());
    const engine::Action way = engine::moveTo(stroke.back, home);
    moves.push_back(stroke.backEase ? way.eased(*stroke.backEase) : way);
    moves.push_back(engine::hide());
    if (stroke.silences) moves.push_back(stopSounds());
    // Turned only after the hide, so the swing back is not seen.
    if (stroke.homeTurn) moves.push_back(engine::rotateTo(turnAtOnce, *stroke.homeTurn));
    if (atHome) moves.push_back(engine::call(std::move(atHome)));
    return engine::sequence(std::move(moves));
}

}  // namespace

// `tool` must hold at least one frame, since `front()` on an empty span is undefined.
void strokeLine(std::span<engine::Sprite* const> tool, engine::ProgressBar* reveal, const LineStroke& stroke,
                engine::Vec2 home, std::function<void()> atHome) {
    // The first frame (the shut blade of scissors) carries what runs once the tool is home.
    tool.front()->run(stroked(*tool.front(), stroke, home, true, std::move(atHome)));
    for (engine::Sprite* frame : tool.subspan(1)) frame->run(stroked(*frame, stroke, home, false, nullptr));
    if (!reveal) return;
    // The line opens behind the tool, once it is on the line.
    std::vector<engine::Action> opening;
    if (stroke.hop > 0) opening.push_back(engine::delay(stroke.hopTime));
    // One leg more than there are stops: two stops make 3 legs, so at 1 s each the reveal fills
    // over 3 s.
    const auto legs = static_cast<double>(stroke.through.size() + 1);
    opening.push_back(engine::progressTo(stroke.along * legs, revealFull));
    if (stroke.lineHides) opening.push_back(engine::hide());
    reveal->run(opening.size() == 1 ? opening.front() : engine::sequence(std::move(opening)));
}

}  // namespace game
