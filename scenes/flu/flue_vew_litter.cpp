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

// Item K may be picked: it still lies, and no other piece is in hand or just let go.
template <std::size_t K>
bool litterFree(const FlueVew& s) {
    return s.touchLock == 0 && s.litter[K]->rotation() == FlueVew::lyingTurn;
}

// Item K is the chosen one, and the others are locked out.
template <std::size_t K>
void litterTaken(FlueVew& s) {
    s.touchLock = 1;
    s.chosenItem = static_cast<int>(K) + 1;
}

// The pieces are tried from the last to the first, the one drawn on top first; the first taken
// locks the others out.
template <std::size_t... K>
void litterPickUps(steps::Rows<FlueVew>& r, const FlueVew& s, std::index_sequence<K...> /*items*/) {
    constexpr std::size_t last = FlueVew::litterCount - 1;
    (panel::toolRow<FlueVew>(r,
                             {.touched = s.litter[last - K],
                              .frames = {s.litter[last - K]},
                              .stopped = {s.litter[last - K]},
                              .state = {s.litter[last - K], LitterAvailable, LitterInHand}},
                             litterTaken<last - K>, litterFree<last - K>),
     ...);
}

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
    litterPickUps(r, *this, std::make_index_sequence<litterCount>{});
    panel::dragRow<FlueVew>(r, &FlueVew::dragLitter);
    litterFlyBacks(r, *this, std::make_index_sequence<litterCount>{});
    return r;
}

}  // namespace game
