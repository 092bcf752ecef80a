// The flu bed-room played as a child would: each piece of litter into the bin, the cloth and the
// cover after it, the clean sheet onto the bed and four taps where the hand points. The player
// aims by reading the scene and never writes to it.

#include "tests/kit/flu_room_player.h"

#include <algorithm>

#include "app/globals.h"
#include "tests/kit/level_table.h"

namespace testkit {
namespace {

using game::FlueVew;

// The level button: a stray finger there would open the exit pop-up.
const engine::Rect cornerButtons{{0, 900}, {130, 124}};

// Where an unseen zone stands on the screen.
Vec2 zoneOf(const FlueVew& s, const engine::Node& zone) { return s.toWorldSpace(zone.position()); }

// The last piece still waiting, so the one drawn on top of any it overlaps.
const engine::Sprite* nextLitter(const FlueVew& s) {
    const auto it = std::find_if(s.litter.rbegin(), s.litter.rend(), [](const engine::Sprite* item) {
        return item->opacity() == game::LitterAvailable && item->rotation() == 0;
    });
    return it == s.litter.rend() ? nullptr : *it;
}

Gesture intoTheBin(const FlueVew& s, const engine::Node& thing) {
    return drag(thing, {zoneOf(s, *s.binZone)});
}

Gesture litter(const FlueVew& s) {
    const engine::Sprite* item = nextLitter(s);
    return item ? intoTheBin(s, *item) : idle(0.5);
}

// The cover still follows the finger: any touch that moves carries it on, into the bin.
Gesture coverOnwards(const FlueVew& s) {
    Gesture g = drag(centreOf(*s.carriedCover), {zoneOf(s, *s.binZone)});
    g.aim = s.carriedCover;
    return g;
}

Gesture sheetOntoBed(const FlueVew& s) {
    return drag(*s.panelSheet, {zoneOf(s, *s.bedZone)}).hintedBy(*s.hintHand);
}

// A tap where the tap hint hand points; the whole laid sheet takes it.
Gesture spread(const FlueVew& s) {
    Gesture g = tap(centreOf(*s.tapHintHand));
    g.aim = s.bedSheet;
    return g.hintedBy(*s.tapHintHand);
}

template <class F>
std::function<Gesture(const engine::Scene&)> onRoom(F make) {
    return onLayer<FlueVew>(make);
}

}  // namespace

const FlueVew* roomOf(const engine::Scene& running) { return layerOf<FlueVew>(running); }

RoomDue roomDue(const FlueVew& s) {
    if (showsOnScreen(*s.nextButton) && s.nextButton->opacity() == game::NextAvailable) return RoomDue::Next;
    if (s.bedSheet->opacity() == game::BedSheetWaiting) return RoomDue::Spread;
    if (s.panelSheet->opacity() == game::SheetAvailable && showsOnScreen(*s.panelSheet))
        return RoomDue::Sheet;
    if (s.carriedCover->opacity() == game::CarriedInHand) return RoomDue::CoverInHand;
    if (s.carriedCover->opacity() == game::CarriedAvailable) return RoomDue::Cover;
    if (s.carriedCloth->opacity() == game::CarriedAvailable) return RoomDue::Cloth;
    // For a moment after each piece nothing can be taken, with nothing on the screen to tell: a
    // piece that does not come with the finger is simply taken again.
    if (nextLitter(s)) return RoomDue::Litter;
    return RoomDue::Busy;
}

Table<engine::Scene> fluRoomTable() {
    return {
        .scene = "FlueVew",
        .step = [](const engine::Scene& s) { return roomOf(s) ? static_cast<int>(roomDue(*roomOf(s))) : -1; },
        .done = [](const engine::Scene& s) { return roomOf(s) && roomDue(*roomOf(s)) == RoomDue::Next; },
        .tools =
            [](const engine::Scene& running) {
                const FlueVew& s = *roomOf(running);
                // Everything carried ends in the bin or under the sheet, out of sight.
                std::vector<ToolCheck> tools{
                    {"carried cloth", s.carriedCloth, std::nullopt},
                    {"carried cover", s.carriedCover, std::nullopt},
                    {"clean sheet", s.panelSheet, std::nullopt},
                    {"floor cloth", s.floorCloth, std::nullopt},
                };
                for (std::size_t k = 0; k < s.litter.size(); ++k) {
                    tools.push_back({"litter " + std::to_string(k + 1), s.litter[k], std::nullopt});
                }
                return tools;
            },
        .rows =
            {
                {RoomDue::Litter, onRoom(litter)},
                {RoomDue::Cloth, onRoom([](const FlueVew& s) { return intoTheBin(s, *s.floorCloth); })},
                {RoomDue::Cover, onRoom([](const FlueVew& s) { return intoTheBin(s, *s.dirtyCover); })},
                {RoomDue::CoverInHand, onRoom(coverOnwards)},
                {RoomDue::Sheet, onRoom(sheetOntoBed)},
                {RoomDue::Spread, onRoom(spread)},
            },
        .exitNo = [](const engine::Scene& running) { return exitPopupNo(roomOf(running)); },
        .keepOut = {cornerButtons},
    };
}

Table<engine::Scene> fluRoomTableUntil(RoomDue due) {
    return endedWhen<FlueVew>(fluRoomTable(), [due](const FlueVew& s) { return roomDue(s) == due; });
}

}  // namespace testkit
