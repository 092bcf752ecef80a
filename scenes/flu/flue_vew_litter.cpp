// The litter: eleven pieces on the floor and the bed, picked one at a time, dropped into the bin's
// mouth with a spin and a hop, or flown back where they lay. A pick locks the others out until
// a second after the drop, or half a second after a release elsewhere.

#include <utility>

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
        if (item.boundingBox().contains(p) && item.opacity() == LitterAvailable &&
            item.rotation() == lyingTurn) {
            hit = static_cast<int>(k) + 1;
        }
    }
    if (hit == 0) return false;
    touchLock = 1;
    play("Button_Click.mp3");
    chosenItem = hit;
    engine::Sprite& item = chosen();
    item.setOpacity(LitterInHand);
    catchInFlight(item);
    item.stopAllActions();
    panel::stopHint(*hintHand);
    return true;
}

bool FlueVew::dragLitter(Vec2 p) {
    engine::Sprite& item = chosen();
    if (item.opacity() != LitterInHand || item.rotation() != lyingTurn) return false;
    panel::stopHint(*hintHand);
    item.setPosition(p);
    if (!touches(item, *binZone)) return false;

    ++binnedCount;
    unlockAfter(lockAfterDrop);
    item.setOpacity(LitterBinned);
    dropIntoBin(item, binMouth, true);
    if (binnedCount == static_cast<int>(litterCount)) carriedCloth->setOpacity(CarriedAvailable);
    return true;
}

namespace {

// Item K in hand, not yet binned.
template <std::size_t K>
bool litterHeld(const FlueVew& s) {
    const engine::Sprite& item = *s.litter[K];
    return item.opacity() == LitterInHand && item.rotation() == FlueVew::lyingTurn;
}

// Let go off the bin, item K waits until it has landed, and the others wait a little longer.
template <std::size_t K>
void litterLetGo(FlueVew& s) {
    engine::Sprite* item = s.litter[K];
    item->setOpacity(LitterWaiting);
    item->stopAllActions();
    s.returns.after(*item, availableAfterRelease, [item] { item->setOpacity(LitterAvailable); });
    s.unlockAfter(lockAfterRelease);
}

// Home again, it pulses where it lay.
template <std::size_t K>
void litterLanded(FlueVew& s) {
    s.litter[K]->run(pulse(0.95f, 1));
}

template <std::size_t... K>
void litterFlyBacks(steps::Rows<FlueVew>& r, const FlueVew& s, std::index_sequence<K...> /*items*/) {
    (panel::flyBackRow<FlueVew>(r, litterHeld<K>, s.litter[K], s.litterHomes[K]->position(), litterLetGo<K>,
                                litterLanded<K>),
     ...);
}

}  // namespace

steps::Rows<FlueVew> FlueVew::litterRows() {
    steps::Rows<FlueVew> r;
    panel::pickRow<FlueVew>(r, &FlueVew::pickLitter);
    panel::dragRow<FlueVew>(r, &FlueVew::dragLitter);
    litterFlyBacks(r, *this, std::make_index_sequence<litterCount>{});
    return r;
}

}  // namespace game
