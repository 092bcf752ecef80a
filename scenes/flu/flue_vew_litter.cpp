// The litter: eleven pieces on the floor and the bed, picked one at a time, dropped into the bin's
// mouth with a spin and a hop, or flown back where they lay. A pick locks the others out until
// a second after the drop, or half a second after a release elsewhere.

#include "scenes/common/tool_drag.h"
#include "scenes/flu/flue_vew.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

constexpr Vec2 binMouth{604.8f, 191.1f};
constexpr float hopHeight = 30;
constexpr float binnedTurn = 1;
constexpr float spin = 720;
constexpr engine::Seconds lockAfterDrop = 1s;
constexpr engine::Seconds lockAfterRelease = 0.5s;
constexpr engine::Seconds availableAfterRelease = 0.4s;
constexpr engine::Seconds burstAfterDrop = 0.7s;

// Into the bin: a turn, and a hop into its mouth after which it is gone.
engine::Action dropInto(Vec2 mouth) {
    return engine::together(
        engine::rotateTo(0.3s, spin),
        engine::sequence(engine::delay(0.2s), engine::jumpTo(0.3s, mouth, hopHeight, 1), engine::hide()));
}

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
    panel::play("Button_Click.mp3");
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
    scheduleOnce(
        "touchmanage", [this] { touchmanage(0); }, lockAfterDrop);
    const Vec2 mouth = units.at(binMouth.x, binMouth.y);
    item.setRotation(binnedTurn);
    item.setPosition(mouth);
    item.setOpacity(LitterBinned);
    panel::play("item_dust.mp3");
    item.run(dropInto(mouth));
    binBump();
    run(engine::sequence(engine::delay(burstAfterDrop), engine::call([this] { stepDoneAtBin(); })));
    if (binnedCount == static_cast<int>(litterCount)) carriedCloth->setOpacity(CarriedAvailable);
}

void FlueVew::releaseLitter() {
    engine::Sprite& item = chosen();
    if (item.opacity() != LitterInHand || item.rotation() != 0) return;
    item.setOpacity(LitterWaiting);
    item.stopAllActions();
    engine::Sprite* it = &item;
    flyBacks.fly(item, litterHomes[static_cast<std::size_t>(chosenItem - 1)]->position(),
                 [it] { it->run(panel::pulse()); });
    flyBacks.after(item, availableAfterRelease, [it] { it->setOpacity(LitterAvailable); });
    scheduleOnce(
        "touchmanage", [this] { touchmanage(0); }, lockAfterRelease);
}

}  // namespace game
