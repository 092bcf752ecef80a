// The hand surgery's table: its stretches in playing order, and the hand's own ways of writing a
// tool's row.

#include "scenes/hand/stretches.h"

#include "scenes/common/tool_drag.h"

#include <utility>

namespace game::hand {

Rows table(Hand_Surgery& s) {
    return steps::join<Hand_Surgery>({frontCleaning(s), frontRubbing(s), plasters(s), iceAndInjection(s),
                                      xrayAndFinger(s), laserAndGerms(s), staplesAndTape(s), backAndNail(s)});
}

void tool(Rows& r, Step waiting, engine::Sprite* thumb, Frames shown, Frames frames, engine::Node* home,
          steps::ThumbBack back, steps::Extra<Hand_Surgery> also) {
    r.pickUps.push_back(
        {.waiting = code(waiting),
         .inHand = inHand(waiting),
         .tool = {.touched = thumb, .thumb = thumb, .shown = shown, .frames = frames, .home = home}});
    r.flyBacks.push_back({.inHand = inHand(waiting),
                          .waiting = code(waiting),
                          .frames = std::move(frames),
                          .thumb = thumb,
                          .thumbBack = back,
                          .also = also});
}

void rubber(Rows& r, Step waiting, engine::Sprite* thumb, engine::Sprite* use,
            std::uint32_t Hand_Surgery::*loop) {
    r.pickUps.push_back({.waiting = code(waiting),
                         .inHand = inHand(waiting),
                         .tool = {.touched = thumb,
                                  .thumb = thumb,
                                  .thumbStays = true,
                                  .shown = {use},
                                  .frames = {use},
                                  .home = use,
                                  .loop = loop}});
    r.flyBacks.push_back({.inHand = inHand(waiting),
                          .waiting = code(waiting),
                          .frames = {use},
                          .thumb = thumb,
                          .thumbBack = steps::ThumbBack::AfterFlight,
                          .loop = loop});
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
