/*
 * Moves a held tool with its tip probe, finds the pending target the tip meets, and supplies the
 * states and timed steps around that. A hit is an overlap of bounding boxes, and the caller's
 * state array decides which targets still count. The delayed helpers only build actions, so
 * nothing happens until a node runs them. Tool returns are run at once instead, and listed in
 * `pending_` with their handles so that `cancel` can stop just those.
 */
#include "scenes/common/tool_drag.h"

#include <algorithm>

#include "engine/director.h"
#include "scenes/common/tool_moves.h"

namespace game {

using namespace std::chrono_literals;

void followFinger(std::span<engine::Sprite* const> frames, engine::Node& tip, engine::Vec2 finger,
                  engine::Vec2 tipOffset) {
    for (engine::Sprite* frame : frames) frame->setPosition(finger);
    tip.setPosition(finger + tipOffset);
}

bool touches(const engine::Node& tip, const engine::Node& target) {
    return tip.boundingBox().intersects(target.boundingBox());
}

// Where targets overlap, the lowest index wins. The shorter of the two spans ends the search.
std::optional<std::size_t> firstTouched(const engine::Node& tip, std::span<engine::Sprite* const> targets,
                                        std::span<const int> states) {
    for (std::size_t i = 0; i < targets.size() && i < states.size(); ++i) {
        if (states[i] == ItemPending && touches(tip, *targets[i])) return i;
    }
    return std::nullopt;
}

bool SpotMark::pending(const engine::Node& node) const {
    const float now = in == In::Opacity ? static_cast<float>(node.opacity()) : node.rotation();
    return now == toDo;
}

void SpotMark::markDone(engine::Node& node) const {
    if (in == In::Opacity) {
        node.setOpacity(static_cast<int>(done));
    } else {
        node.setRotation(done);
    }
}

// True for an empty span. Once `closeItems` has run on a job with items this is false again, since
// closed is not taken, so a finished job is reported only until it is closed.
bool allTaken(std::span<const int> states) {
    return std::all_of(states.begin(), states.end(), [](int s) { return s == ItemTaken; });
}

void closeItems(std::span<int> states) { std::fill(states.begin(), states.end(), ItemClosed); }

// `code` is captured by reference and must outlive the action. The write is unconditional, whereas
// `reopenAfter` leaves a code alone that has moved on from `busy`.
engine::Action setCodeAfter(engine::Seconds wait, int& code, int next) {
    return engine::sequence(engine::delay(wait), engine::call([&code, next] { code = next; }));
}

engine::Action reopenAfter(engine::Seconds wait, int& code, int busy, int waiting) {
    return engine::sequence(engine::delay(wait), engine::call([&code, busy, waiting] {
                                if (code == busy) code = waiting;
                            }));
}

engine::Action soundAfter(engine::Seconds wait, std::string file) {
    return engine::sequence(engine::delay(wait), engine::call([file = std::move(file)] {
                                engine::Director::get().audio().play(file);
                            }));
}

engine::Action orderAfter(engine::Seconds wait, engine::Node& node, int z) {
    return engine::sequence(engine::delay(wait), engine::call([&node, z] { node.setLocalZOrder(z); }));
}

engine::Action showAfter(engine::Seconds wait) {
    return engine::sequence(engine::delay(wait), engine::show());
}

engine::Action hideAfter(engine::Seconds wait) {
    return engine::sequence(engine::delay(wait), engine::hide());
}

void ToolReturns::flyHome(engine::Node& frame, engine::Vec2 home, bool hideAtEnd, engine::Ease ease) {
    const engine::Action back = engine::moveTo(engine::Seconds{0.5}, home).eased(ease);
    keep(frame, frame.run(hideAtEnd ? engine::sequence(back, engine::hide()) : back));
}

void ToolReturns::flyPlain(engine::Node& tool, engine::Vec2 home, engine::Seconds d,
                           std::function<void()> landed, std::optional<engine::Ease> ease) {
    const engine::Action move = ease ? engine::moveTo(d, home).eased(*ease) : engine::moveTo(d, home);
    keep(tool, tool.run(engine::sequence(move, engine::call(std::move(landed)))));
}

void ToolReturns::after(engine::Node& tool, engine::Seconds wait, std::function<void()> later) {
    keep(tool, tool.run(engine::sequence(engine::delay(wait), engine::call(std::move(later)))));
}

// The 0.5 s matches the flight in `flyHome`, so the thumbnail appears as the tool lands.
void ToolReturns::showThumb(engine::Node& thumb) { keep(thumb, thumb.run(showAfter(0.5s))); }

void ToolReturns::moveThumb(engine::Node& thumb, engine::Vec2 home) {
    keep(thumb, thumb.run(engine::sequence(game::flyHome(home), engine::show())));
}

// Stops by handle, so other actions on the same node run on. A cancelled return never reaches its
// last step: no hiding, no `landed` call.
void ToolReturns::cancel(std::span<engine::Node* const> nodes) {
    std::erase_if(pending_, [&](const std::pair<engine::Node*, engine::ActionHandle>& p) {
        if (std::find(nodes.begin(), nodes.end(), p.first) == nodes.end()) return false;
        p.first->stop(p.second);
        return true;
    });
}

void ToolReturns::keep(engine::Node& node, engine::ActionHandle handle) {
    // Returns that ended long ago are dropped as new ones come, so the list stays short.
    std::erase_if(pending_, [&](const std::pair<engine::Node*, engine::ActionHandle>& p) {
        // An entry goes only when its node runs nothing at all, so an ended return stays listed
        // while its node is busy otherwise. The list holds plain pointers, read here on each new
        // return, so the nodes must outlive their entries.
        return p.first->runningActions() == 0;
    });
    pending_.emplace_back(&node, handle);
}

}  // namespace game
