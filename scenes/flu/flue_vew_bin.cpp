// The floor cloth and the dirty bed cover: each is lifted as its carried twin, which goes into the
// bin as the litter did. Once the cover is in, the bin leaves and the panel with the clean sheet
// comes up.

#include "scenes/common/tool_drag.h"
#include "scenes/flu/flue_vew.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

// The bundled cover is too big for the bin's mouth: it drops in from above the bin, unturned.
constexpr Vec2 coverDrop{588.0f, 365.1f};
constexpr Vec2 clothHome{500.4f, 176.7f};
constexpr Vec2 bedZonePlace{396.0f, 395.7f};
constexpr float bedZoneScale = 2;
constexpr engine::Seconds binLeavesAfter = 1.6s;
constexpr engine::Seconds panelAfterBin = 0.7s;

}  // namespace

bool FlueVew::pickCloth(Vec2 p) {
    if (!floorCloth->boundingBox().contains(p) || carriedCloth->opacity() != CarriedAvailable) return false;
    play("Button_Click.mp3");
    panel::stopHint(*hintHand);
    // Caught on its way back: its landing must not hide it in the hand and lay the floor cloth out.
    flyBacks.cancel(*carriedCloth);
    carriedCloth->setOpacity(CarriedInHand);
    carriedCloth->setVisible(true);
    floorCloth->setOpacity(LyingLifted);
    return true;
}

void FlueVew::dragCloth(Vec2 p) {
    if (carriedCloth->opacity() != CarriedInHand) return;
    panel::stopHint(*hintHand);
    carriedCloth->setPosition(p);
    if (!touches(*carriedCloth, *binZone)) return;

    carriedCloth->setOpacity(CarriedNotYet);
    dropIntoBin(*carriedCloth, binMouth, true, [this] {
        handAction(2);
        carriedCover->setOpacity(CarriedAvailable);
    });
}

void FlueVew::releaseCloth() {
    if (carriedCloth->opacity() != CarriedInHand) return;
    carriedCloth->setOpacity(CarriedAvailable);
    flyBacks.fly(*carriedCloth, units.at(clothHome.x, clothHome.y), [this] {
        carriedCloth->setVisible(false);
        floorCloth->setOpacity(LyingShown);
    });
}

bool FlueVew::pickCover(Vec2 p) {
    if (!dirtyCover->boundingBox().contains(p) || carriedCover->opacity() != CarriedAvailable) return false;
    play("Button_Click.mp3");
    panel::stopHint(*hintHand);
    carriedCover->setOpacity(CarriedInHand);
    carriedCover->setVisible(true);
    dirtyCover->setOpacity(LyingLifted);
    return true;
}

void FlueVew::dragCover(Vec2 p) {
    if (carriedCover->opacity() != CarriedInHand) return;
    panel::stopHint(*hintHand);
    carriedCover->setPosition(p);
    if (!touches(*carriedCover, *binZone)) return;

    carriedCover->setOpacity(CarriedNotYet);
    dropIntoBin(*carriedCover, coverDrop, false);
    run(engine::sequence(engine::delay(binLeavesAfter), engine::call([this] { binLeaves(); }),
                         engine::delay(panelAfterBin), engine::call([this] {
                             bedZone->setPosition(units.at(bedZonePlace.x, bedZonePlace.y));
                             bedZone->setScale(bedZoneScale);
                             toolsComes(2);
                         })));
}

}  // namespace game
