/*
 * Retires touch targets once used: tapped zones and finished rings move to one shared parking
 * place, and rings are hidden too.
 */
#include "scenes/hand/shared.h"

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

bool tapped(engine::Node& zone, engine::Vec2 p) {
    // A miss changes nothing, so the zone stays tappable.
    if (!zone.boundingBox().contains(p)) return false;
    park(zone, parked);
    return true;
}

void hitRing(Hand_Surgery& s, engine::Sprite& ring) {
    s.hint.stop();
    parkRing(ring);
}

}  // namespace game::hand
