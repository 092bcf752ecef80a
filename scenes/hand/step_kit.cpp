#include "scenes/hand/step_kit.h"

#include "engine/director.h"
#include "scenes/common/markers.h"
#include "scenes/hand/hand_surgery.h"

namespace game::hand {

engine::Action backHome(engine::Vec2 home) {
    using namespace std::chrono_literals;
    return engine::sequence(engine::moveTo(0.5s, home).eased(engine::Ease::BackIn), engine::hide());
}

void parkRing(engine::Sprite& ring) {
    park(ring, parked);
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

}  // namespace game::hand
