// The hand surgery's table: its stretches in playing order, and the hand's own way of writing
// the arrival after a rub.

#include "scenes/hand/stretches.h"

#include "scenes/common/tool_drag.h"

#include <utility>

namespace game::hand {

Rows table(Hand_Surgery& s) {
    return steps::join<Hand_Surgery>({frontCleaning(s), frontRubbing(s), plasters(s), iceAndInjection(s),
                                      xrayAndFinger(s), laserAndGerms(s), staplesAndTape(s), backAndNail(s)});
}

void dueAfterRub(Rows& r, Step next, std::span<engine::Sprite* const> markers, engine::Vec2 hintStart,
                 engine::Vec2 hintEnd) {
    using namespace std::chrono_literals;
    steps::ArrivalRow row{.waiting = code(next), .hintAt = 3s, .dueAt = 3.1s};
    for (engine::Sprite* marker : markers) row.cues.push_back({marker, showAfter(3s)});
    r.arrivals.push_back(std::move(row));
    r.hints.push_back({.waiting = code(next), .start = hintStart, .end = hintEnd});
}

}  // namespace game::hand
