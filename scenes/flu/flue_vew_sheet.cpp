// The clean sheet: dragged from the panel onto the bed, where it spreads from flat to full width,
// and pulled up the bed by four taps, each answered by a sparkle. After the fourth the next
// button comes in.

#include <array>

#include "engine/director.h"
#include "scenes/common/tool_drag.h"
#include "scenes/flu/flue_vew.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

constexpr Vec2 sheetDrop{381.6f, 357.0f};
// Subtracted from the panel's y in one assignment, with no action, so the panel is gone at the
// moment the sheet drops.
constexpr float panelAway = 1000;
constexpr float laidTurn = 1;
constexpr float spin = 720;
constexpr engine::Seconds spreadTime = 0.4s;
constexpr Vec2 firstTap{390.0f, 51.4f};
constexpr float tapRise = 100;
constexpr Vec2 sparkleAt{382.8f, 608.5f};
// Each tap pulls the sheet another stretch up the bed.
constexpr std::array<const char*, FlueVew::spreadingTaps> sheetPictures{
    "flue_bedsheet_02.png",
    "flue_bedsheet_03.png",
    "flue_bedsheet_04.png",
    "flue_bedsheet_05.png",
};

}  // namespace

void FlueVew::holdSheetPulls() {
    // The index k runs over sheetPulls but also reads sheetPictures, so sheetPulls may never have
    // more slots than there are picture names.
    for (std::size_t k = 0; k < sheetPulls.size(); ++k)
        sheetPulls[k] = engine::Director::get().textures().get(sheetPictures[k]);
}

bool FlueVew::dragSheet(Vec2 p) {
    // Opacity doubles as the sheet's state, so a drag counts only while it reads SheetInHand. The
    // result is true just on the move that meets the bed zone.
    if (panelSheet->opacity() != SheetInHand) return false;
    panel::stopHint(*hintHand);
    panelSheet->setPosition(p);
    if (!touches(*panelSheet, *bedZone)) return false;

    const Vec2 drop = at(*this, sheetDrop);
    // Leaving SheetInHand first makes later drags fail the guard above and keeps the fly-back row
    // from claiming the sheet on release.
    panelSheet->setOpacity(SheetLaid);
    panelSheet->run(engine::rotateTo(0.3s, spin));
    play("item_dust.mp3");
    panelSheet->setRotation(laidTurn);
    panelSheet->setPosition(drop);
    toolPanel->setPosition(toolPanel->position() - Vec2{0, panelAway});
    engine::Sprite* bed = bedSheet;
    panelSheet->run(engine::sequence(panel::hopOnto(drop), engine::hide(),
                                     engine::call([bed] { bed->run(engine::scaleTo(spreadTime, 1)); })));
    // This timer runs on the scene beside the sheet's own hop. The burst comes at 0.7 s, and at
    // 1.0 s the hint appears and the bed starts to accept taps; before that tapBedSheet refuses
    // them.
    run(engine::sequence(engine::delay(0.7s),
                         engine::call([this] { toolBursts.stepDone(*this, firstTap, true, units); }),
                         engine::delay(0.3s), engine::call([this] {
                             tapHintHand->setPosition(at(*this, firstTap));
                             tapHintHand->setVisible(true);
                             bedSheet->setOpacity(BedSheetWaiting);
                         })));
    return true;
}

bool FlueVew::tapBedSheet(Vec2 p) {
    if (!bedSheet->boundingBox().contains(p) || bedSheet->opacity() != BedSheetWaiting) return false;
    play("Button_Click.mp3");
    tapHintHand->setVisible(false);
    // Closes the bed to further taps until the sequence below reopens it, so quick double taps
    // count once.
    bedSheet->setOpacity(BedSheetTapped);
    ++sheetTaps;
    // Tap 1 takes entry 0, flue_bedsheet_02.png, and tap 4 takes entry 3. The hint moves relative
    // to where it stands, one scaled tapRise per tap, while it is hidden.
    if (sheetTaps >= 1 && sheetTaps <= spreadingTaps) {
        bedSheet->setPicture(sheetPictures[static_cast<std::size_t>(sheetTaps - 1)]);
        tapHintHand->setPosition(tapHintHand->position() + Vec2{0, tapRise * units.fy});
    }
    run(engine::sequence(engine::delay(0.7s), engine::call([this] {
                             sparkle = panel::sparkleBurst(*this, sparkleAt, true, units);
                         }),
                         engine::delay(0.3s), engine::call([this] {
                             // After taps 1 to 3 the bed reopens with the hint one step higher.
                             // After the fourth it stays in BedSheetTapped, so the count cannot
                             // pass four.
                             if (sheetTaps < spreadingTaps) {
                                 bedSheet->setOpacity(BedSheetWaiting);
                                 tapHintHand->setVisible(true);
                             } else {
                                 nextButton->setPosition(at(*this, nextButtonPlace));
                             }
                         })));
    return true;
}

steps::Rows<FlueVew> FlueVew::sheetRows() {
    using F = FlueVew;
    steps::Rows<F> r;
    // Caught on its way back, the sheet stays in the hand; the bed's zone comes for it.
    panel::toolRow<F>(
        r,
        {.touched = panelSheet, .frames = {panelSheet}, .state = {panelSheet, SheetAvailable, SheetInHand}},
        [](F& s) { s.bedZone->setPosition(at(s, bedZonePlace)); });
    panel::pickRow<F>(r, &F::tapBedSheet);
    panel::dragRow<F>(r, &F::dragSheet);
    // A release makes the sheet available at once, so it can be caught in flight; the hint returns
    // only when it has landed.
    panel::flyBackRow<F>(
        r, [](const F& s) { return s.panelSheet->opacity() == SheetInHand; }, panelSheet,
        at(*this, panelSheetPlace), [](F& s) { s.panelSheet->setOpacity(SheetAvailable); },
        [](F& s) {
            s.handAction(RoomHint::SheetToBed);
            s.panelSheet->setOpacity(SheetAvailable);
        });
    return r;
}

}  // namespace game
