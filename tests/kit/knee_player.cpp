// The knee surgery played as a child would: take the due tool from the panel and bring its working
// end to the piece, stone or crack that still shows, or where the hint ends; tap what is to be
// tapped. The player aims by reading the scene and never writes to it.

#include "tests/kit/knee_player.h"

#include <array>
#include <span>

#include "tests/kit/level_table.h"

namespace testkit {
namespace {

using game::KneeSurgery;
using Step = game::KneeStep;

// The level button: a stray finger there would open the exit pop-up.
const engine::Rect levelButton{{0, 880}, {150, 150}};

constexpr double lookAgain = 0.2;

// Working ends from the finger, in design units.
constexpr Vec2 pluckerJaws{-120, 10};
constexpr Vec2 swabTip{-130, -10};
constexpr Vec2 soakedSwabTip{-10, -140};
constexpr Vec2 bottleMouth{391, 270};
constexpr Vec2 fracture{306, 605};
constexpr Vec2 gelTip{-170, -70};
constexpr Vec2 lineStart{438, 783};
constexpr Vec2 markerHeld{-100, -130};
constexpr Vec2 sawTip{-30, -90};
constexpr Vec2 firstCut{455, 541};
constexpr Vec2 secondCut{483, 631};
constexpr Vec2 staplerTip{-40, 50};
// Enough passes over one crack to rub it clean: 245 rubs for the first eleven, 105 for the rest.
constexpr int firstCrackStrokes = 300;
constexpr int lastCrackStrokes = 150;
constexpr float rubReach = 12;

bool onScreen(const engine::Node& node) { return showsOnScreen(node); }

// Where the finger must be for a tool whose working end is `tip` away from it to reach `target`.
Vec2 fingerFor(const engine::Node& target, Vec2 tip) {
    return target.parent()->toWorldSpace(target.position() - tip);
}

Vec2 onScreenOf(const KneeSurgery& s, Vec2 layerPoint) { return s.toWorldSpace(layerPoint); }

// The first of `items` that `pending` says still waits, or null.
const engine::Sprite* firstPending(std::span<engine::Sprite* const> items,
                                   const std::function<bool(const engine::Sprite&)>& pending) {
    for (const engine::Sprite* item : items) {
        if (pending(*item)) return item;
    }
    return nullptr;
}

// The plucker brought to the first piece or stone still lying in the wound.
Gesture pluck(const KneeSurgery& s, std::span<engine::Sprite* const> items) {
    const engine::Sprite* item =
        firstPending(items, [](const engine::Sprite& i) { return i.opacity() == 255 && showsOnScreen(i); });
    if (!item || !onScreen(*s.plucker)) return idle(lookAgain);
    return drag(*s.plucker, {fingerFor(*item, pluckerJaws)});
}

// The swab rubbed over each crack still dirty in turn, long enough at each to clean it.
Gesture rubCrack(const KneeSurgery& s, std::span<engine::Sprite* const> cracks, int cleanAt, Vec2 tip,
                 int strokes) {
    if (!onScreen(*s.siccor)) return idle(lookAgain);
    std::vector<Vec2> via;
    for (const engine::Sprite* crack : cracks) {
        if (crack->opacity() <= cleanAt) continue;
        const Vec2 centre = fingerFor(*crack, tip);
        via.push_back(centre);
        for (int i = 0; i < strokes; ++i) via.push_back(centre + Vec2{i % 2 == 0 ? rubReach : -rubReach, 0});
    }
    if (via.empty()) return idle(lookAgain);
    return drag(*s.siccor, via);
}

Gesture firstCracks(const KneeSurgery& s) {
    return rubCrack(s, std::span(s.cracks).first(11), 10, swabTip, firstCrackStrokes);
}

Gesture lastCracks(const KneeSurgery& s) {
    return rubCrack(s, std::span(s.cracks).subspan(11, 5), 150, soakedSwabTip, lastCrackStrokes);
}

Gesture dip(const KneeSurgery& s) {
    if (!onScreen(*s.siccor) || !onScreen(*s.iodine_bottle)) return idle(lookAgain);
    return drag(*s.siccor, {onScreenOf(s, bottleMouth)});
}

// A wound spot shown by its hand, then a picture in the pop-up once it is open.
Gesture covers(const KneeSurgery& s) {
    if (s.popupFlag == 1) {
        if (s.picturePopup->scaleX() < 0.99f * s.units.scale()) return idle(lookAgain);
        const engine::Sprite& picture = *s.pictures[static_cast<std::size_t>(s.picks) % s.pictures.size()];
        return tap(picture);
    }
    for (std::size_t spot = 0; spot < s.spotHands.size(); ++spot) {
        const engine::Sprite& hand = *s.spotHands[spot];
        if (!showsOnScreen(hand)) continue;
        const engine::Sprite& slot = *s.coverSlots[spot == 0 ? 0 : spot + 1];
        return tap(onScreenOf(s, slot.position())).hintedBy(hand);
    }
    return idle(lookAgain);
}

// The x-ray machine's window over the fracture, where the child sees the bone.
Gesture xray(const KneeSurgery& s) {
    if (!onScreen(*s.xray_machine)) return idle(lookAgain);
    return drag(*s.xray_machine, {onScreenOf(s, fracture)}).atSpeed(500);
}

Gesture gel(const KneeSurgery& s) {
    if (!onScreen(*s.gel_stick)) return idle(lookAgain);
    return rub(*s.gel_stick, fingerFor(*s.gel_zone, gelTip), rubReach, 300);
}

Gesture line(const engine::Sprite& thumb, Vec2 held, const KneeSurgery& s) {
    if (!onScreen(thumb)) return idle(lookAgain);
    return drag(thumb, {onScreenOf(s, lineStart - held)});
}

// A tool from its thumbnail to `to`, a point of the scene, once the thumbnail is on the panel.
Gesture bring(const KneeSurgery& s, const engine::Sprite& thumb, Vec2 to) {
    if (!onScreen(thumb)) return idle(lookAgain);
    return drag(thumb, {onScreenOf(s, to)});
}

// Where a node of the close-up stands in the scene.
Vec2 inScene(const KneeSurgery& s, const engine::Node& n) {
    return s.toNodeSpace(n.parent()->toWorldSpace(n.position()));
}

Gesture cut_machine(const KneeSurgery& s) {
    const bool firstDone = s.cutPieces[0]->opacity() != 0;
    const Vec2 cut = firstDone ? secondCut : firstCut;
    return bring(s, *s.cut_machine_thumb, cut + Vec2{1.5f, 1.5f} - sawTip);
}

Gesture plate3(const KneeSurgery& s, const KneeSurgery::Sprites2& zones) {
    for (engine::Sprite* zone : zones) {
        if (!zone->isVisible()) return bring(s, *s.plate3_thumb, inScene(s, *zone));
    }
    return idle(lookAgain);
}

Gesture driver(const KneeSurgery& s, const std::array<engine::Sprite*, 4>& screws) {
    const engine::Sprite& screw = *screws[0];
    if (!onScreen(screw)) return idle(lookAgain);
    return bring(s, *s.driver_thumb, screw.position());
}

// The retractors stand in the wound from its opening on: a child taps one once the hint shows it.
Gesture retractor(const KneeSurgery& s) {
    const engine::Sprite& r = *s.retractors[0];
    if (!onScreen(r) || !onScreen(*s.hint_hand)) return idle(lookAgain);
    return tap(r);
}

// The stapler swept along the stitches from the top of the cut, as the closed cut line shows.
Gesture gun(const KneeSurgery& s) {
    if (!onScreen(*s.gun_thumb) || !onScreen(*s.closedCutLine)) return idle(lookAgain);
    std::vector<Vec2> via;
    for (const engine::Sprite* mark : s.stitch_marks)
        via.push_back(s.toWorldSpace(inScene(s, *mark) - staplerTip));
    return drag(*s.gun_thumb, via).atSpeed(400).hintedBy(*s.closedCutLine);
}

Gesture tapRoll(const KneeSurgery& s) {
    if (!onScreen(*s.roll)) return idle(lookAgain);
    return tap(*s.roll);
}

template <class F>
std::function<Gesture(const engine::Scene&)> onKnee(F make) {
    return onLayer<KneeSurgery>(make);
}

}  // namespace

const KneeSurgery* kneeOf(const engine::Scene& running) { return layerOf<KneeSurgery>(running); }

Table<engine::Scene> kneeTable() {
    return {
        .scene = "KneeSurgery",
        .step = [](const engine::Scene& s) { return kneeOf(s) ? kneeOf(s)->step : -1; },
        .done = [](const engine::Scene& s) { return kneeOf(s) && showsOnScreen(*kneeOf(s)->nextButton); },
        .tools =
            [](const engine::Scene& running) {
                const KneeSurgery& s = *kneeOf(running);
                return std::vector<ToolCheck>{
                    {"marker", s.marker, std::nullopt},
                    {"cutter", s.cutter, std::nullopt},
                    {"scissors", s.scissor, std::nullopt},
                    {"bone saw", s.cut_machine, std::nullopt},
                    {"plate A", s.plate2, std::nullopt},
                    {"plate B", s.plate3, std::nullopt},
                    {"plate C", s.plate1, std::nullopt},
                    {"driver", s.driver, std::nullopt},
                    {"stapler", s.gun, std::nullopt},
                    {"plaster roll", s.roll, std::nullopt},
                    {"plaster scissors", s.plaster_scissors, std::nullopt},
                };
            },
        .rows =
            {
                {Step::Debris, onKnee([](const KneeSurgery& s) { return pluck(s, s.debris); })},
                {Step::Stones, onKnee([](const KneeSurgery& s) { return pluck(s, s.stones); })},
                {Step::Cracks, onKnee(firstCracks)},
                {Step::Dip, onKnee(dip)},
                {Step::LastCracks, onKnee(lastCracks)},
                {Step::Covers, onKnee(covers)},
                {Step::Xray, onKnee(xray)},
                {Step::Gel, onKnee(gel)},
                {Step::Marker,
                 onKnee([](const KneeSurgery& s) { return line(*s.markerThumb, markerHeld, s); })},
                {Step::Cutter, onKnee([](const KneeSurgery& s) {
                     return line(*s.cutter_thumb, {0, 0}, s);
                 })},
                {Step::FirstOpener, onKnee([](const KneeSurgery& s) {
                     return bring(s, *s.opener_thumb, {329, 560});
                 })},
                {Step::SecondOpener, onKnee([](const KneeSurgery& s) {
                     return bring(s, *s.opener_thumb, {362, 649});
                 })},
                {Step::OpenerTap, onKnee([](const KneeSurgery& s) {
                     return onScreen(*s.opener_a) ? tap(*s.opener_a) : idle(lookAgain);
                 })},
                {Step::FlapScissors, onKnee([](const KneeSurgery& s) {
                     return bring(s, *s.scissor_thumb, {464, 544});
                 })},
                {Step::Saw, onKnee(cut_machine)},
                {Step::PlateA, onKnee([](const KneeSurgery& s) {
                     return bring(s, *s.plate2_thumb, inScene(s, *s.plate2_zone));
                 })},
                {Step::FirstPairB, onKnee([](const KneeSurgery& s) { return plate3(s, s.plate3_zones_1); })},
                {Step::FirstDriver, onKnee([](const KneeSurgery& s) { return driver(s, s.screws_1); })},
                {Step::PlateC, onKnee([](const KneeSurgery& s) {
                     return bring(s, *s.plate1_thumb, inScene(s, *s.plate1_zone));
                 })},
                {Step::SecondPairB, onKnee([](const KneeSurgery& s) { return plate3(s, s.plate3_zones_2); })},
                {Step::SecondDriver, onKnee([](const KneeSurgery& s) { return driver(s, s.screws_2); })},
                {Step::FlapClosing, onKnee([](const KneeSurgery& s) {
                     return bring(s, *s.scissor_thumb, {258.5f, 608.5f});
                 })},
                {Step::Retractor, onKnee(retractor)},
                {Step::Stapler, onKnee(gun)},
                {Step::Roll, onKnee([](const KneeSurgery& s) {
                     return bring(s, *s.roll_thumb, {577, 505});
                 })},
                {Step::RollTaps, onKnee(tapRoll)},
                {61, onKnee(tapRoll)},
                {62, onKnee(tapRoll)},
                {63, onKnee(tapRoll)},
                {Step::PlasterScissors, onKnee([](const KneeSurgery& s) {
                     return bring(s, *s.plaster_scissors_thumb, {624, 259});
                 })},
            },
        .exitNo = [](const engine::Scene& running) { return exitPopupNo(kneeOf(running)); },
        .keepOut = {levelButton},
        // No key reaches the knee: the level button opens the exit pop-up.
        .exitTap = [](const engine::Scene& running) -> std::optional<Vec2> {
            const KneeSurgery* s = kneeOf(running);
            return s ? std::optional<Vec2>(centreOf(*s->levelButton)) : std::nullopt;
        },
    };
}

Table<engine::Scene> kneeTableUntil(
    game::KneeStep step, std::function<void(const game::KneeSurgery&, std::vector<ToolCheck>&)> more) {
    return endedWhen<KneeSurgery>(
        kneeTable(), [step](const KneeSurgery& s) { return s.step == game::code(step); }, std::move(more));
}

}  // namespace testkit
