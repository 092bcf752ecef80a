#include "scenes/hand/shared.h"

#include <utility>

#include "engine/director.h"
#include "scenes/common/markers.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "scenes/hand/hand_surgery.h"

namespace game::hand {

void parkRing(engine::Sprite& ring) {
    park(ring, parked);
    ring.setVisible(false);
}

void hitRing(Hand_Surgery& s, engine::Sprite& ring) {
    s.hint.stop();
    parkRing(ring);
}

void bandAidComes(Rows& r, Hand_Surgery& s, engine::Sprite& bandAid, engine::Sprite& ring,
                  engine::Vec2 hintEnd, Step next, std::function<bool()> when) {
    using namespace std::chrono_literals;
    r.arrivals.push_back({.waiting = code(next),
                          .cues = {{&bandAid, toolArrival(3.5s)}, {&ring, showAfter(4.5s)}},
                          .hintAt = 4.5s,
                          .dueAt = 4.6s,
                          .then =
                              [&s] {
                                  s.scheduleTimer("ToolCome_Sound", 2.5s);
                                  s.scheduleTimer("ToolBack_Sound", 3.5s);
                              },
                          .when = when});
    r.hints.push_back(
        {.waiting = code(next), .start = bandAidOnPanel, .end = hintEnd, .when = std::move(when)});
}

}  // namespace game::hand
