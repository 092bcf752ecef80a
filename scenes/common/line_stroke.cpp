#include "scenes/common/line_stroke.h"

#include <vector>

#include "scenes/common/scene_kit.h"

namespace game {

namespace {

constexpr float revealFull = 100;

}  // namespace

void strokeLine(engine::Node& tool, engine::ProgressBar* reveal, const LineStroke& stroke,
                engine::Vec2 home) {
    std::vector<engine::Action> moves;
    if (stroke.hop > 0) {
        moves.push_back(engine::jumpTo(stroke.hopTime, stroke.from, stroke.hop, 1));
    } else {
        tool.setPosition(stroke.from);
    }
    moves.push_back(engine::moveTo(stroke.along, stroke.to));
    moves.push_back(engine::moveTo(stroke.back, home));
    moves.push_back(engine::hide());
    if (stroke.silences) moves.push_back(stopSounds());
    tool.run(engine::sequence(std::move(moves)));
    if (!reveal) return;
    // The line opens behind the tool, once it is on the line.
    std::vector<engine::Action> opening;
    if (stroke.hop > 0) opening.push_back(engine::delay(stroke.hopTime));
    opening.push_back(engine::progressTo(stroke.along, revealFull));
    if (stroke.lineHides) opening.push_back(engine::hide());
    reveal->run(opening.size() == 1 ? opening.front() : engine::sequence(std::move(opening)));
}

}  // namespace game
