// The floor cloth and the dirty bed cover: each is lifted as its carried twin, which goes into the
// bin as the litter did. Once the cover is in, the bin leaves and the panel with the clean sheet
// comes up.

#include <utility>

#include "scenes/common/tool_drag.h"
#include "scenes/flu/flue_vew.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

// The bundled cover is too big for the bin's mouth: it drops in from above the bin, unturned.
constexpr Vec2 coverDrop{588.0f, 365.1f};
constexpr Vec2 clothHome{500.4f, 176.7f};
constexpr engine::Seconds binLeavesAfter = 1.6s;
constexpr engine::Seconds panelAfterBin = 0.7s;

}  // namespace

// The carried thing follows the finger; true when it meets the bin, where it is no longer held.
bool FlueVew::carryToBin(engine::Sprite& carried, Vec2 p) {
    if (carried.opacity() != CarriedInHand) return false;
    panel::stopHint(*hintHand);
    carried.setPosition(p);
    if (!touches(carried, *binZone)) return false;
    carried.setOpacity(CarriedNotYet);
    return true;
}

bool FlueVew::dragCloth(Vec2 p) {
    if (!carryToBin(*carriedCloth, p)) return false;
    dropIntoBin(*carriedCloth, binMouth, true, [this] {
        handAction(RoomHint::CoverToBin);
        carriedCover->setOpacity(CarriedAvailable);
    });
    return true;
}

bool FlueVew::dragCover(Vec2 p) {
    if (!carryToBin(*carriedCover, p)) return false;
    dropIntoBin(*carriedCover, coverDrop, false);
    run(engine::sequence(engine::delay(binLeavesAfter), engine::call([this] { binLeaves(); }),
                         engine::delay(panelAfterBin), engine::call([this] {
                             bedZone->setPosition(at(*this, bedZonePlace));
                             bedZone->setScale(bedZoneScale);
                             toolsComes(RoomStage::SheetPanel);
                         })));
    return true;
}

steps::Rows<FlueVew> FlueVew::binRows() {
    using F = FlueVew;
    steps::Rows<F> r;
    // The cloth and the cover are lifted alike: the thing lying there gives way to its carried
    // twin, and a twin caught on its way back stays in the hand.
    for (const auto& [lying, carried] :
         {std::pair{floorCloth, carriedCloth}, std::pair{dirtyCover, carriedCover}}) {
        panel::toolRow<F>(r, {.touched = lying,
                              .thumb = lying,
                              .shown = {carried},
                              .frames = {carried},
                              .state = {carried, CarriedAvailable, CarriedInHand},
                              .thumbOpacity = LyingLifted});
    }
    panel::dragRow<F>(r, &F::dragCloth);
    panel::dragRow<F>(r, &F::dragCover);
    // The cover has no release of its own: let go off the bin, it stays in hand where it is.
    panel::flyBackRow<F>(
        r, [](const F& s) { return s.carriedCloth->opacity() == CarriedInHand; }, carriedCloth,
        at(*this, clothHome), [](F& s) { s.carriedCloth->setOpacity(CarriedAvailable); },
        [](F& s) {
            s.carriedCloth->setVisible(false);
            s.floorCloth->setOpacity(LyingShown);
        });
    return r;
}

}  // namespace game
