// The litter: eleven pieces on the floor and the bed, picked one at a time, dropped into the bin's
// mouth with a spin and a hop, or flown back where they lay. A pick locks the others out until
// a second after the drop, or half a second after a release elsewhere.

#include "scenes/common/tool_drag.h"
#include "scenes/flu/flue_vew.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

constexpr engine::Seconds lockAfterDrop = 1s;
constexpr engine::Seconds lockAfterRelease = 0.5s;
constexpr engine::Seconds availableAfterRelease = 0.4s;

}  // namespace

bool FlueVew::pickLitter(Vec2 p) {
    if (touchLock != 0) return false;
    // The last hit in order is the one drawn on top.
    int hit = 0;
    for (std::size_t k = 0; k < litterCount; ++k) {
        const engine::Sprite& item = *litter[k];
        if (item.boundingBox().contains(p) && item.opacity() == LitterAvailable && item.rotation() == 0) {
            hit = static_cast<int>(k) + 1;
        }
    }
    if (hit == 0) return false;
    touchLock = 1;
    play("Button_Click.mp3");
    chosenItem = hit;
    engine::Sprite& item = chosen();
    item.setOpacity(LitterInHand);
    flyBacks.cancel(item);
    item.stopAllActions();
    panel::stopHint(*hintHand);
    return true;
}

void FlueVew::dragLitter(Vec2 p) {
    engine::Sprite& item = chosen();
    if (item.opacity() != LitterInHand || item.rotation() != 0) return;
    panel::stopHint(*hintHand);
    item.setPosition(p);
    if (!touches(item, *binZone)) return;

    ++binnedCount;
    unlockAfter(lockAfterDrop);
    item.setOpacity(LitterBinned);
    dropIntoBin(item, binMouth, true);
    if (binnedCount == static_cast<int>(litterCount)) carriedCloth->setOpacity(CarriedAvailable);
}

void FlueVew::releaseLitter() {
    engine::Sprite& item = chosen();
    if (item.opacity() != LitterInHand || item.rotation() != 0) return;
    item.setOpacity(LitterWaiting);
    item.stopAllActions();
    engine::Sprite* it = &item;
    flyBacks.fly(item, litterHomes[static_cast<std::size_t>(chosenItem - 1)]->position(),
                 [it] { it->run(pulse(0.95f, 1)); });
    flyBacks.after(item, availableAfterRelease, [it] { it->setOpacity(LitterAvailable); });
    unlockAfter(lockAfterRelease);
}

}  // namespace game
