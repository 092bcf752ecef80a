// The hand surgery played as a child would: take the due tool from its thumbnail and bring its
// working end onto the ring that waits. The player aims by reading the scene and never writes
// to it.

#include "tests/kit/hand_player.h"

#include <algorithm>

#include "app/globals.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/tool_moves.h"
#include "tests/kit/level_table.h"

namespace testkit {
namespace {

using game::Hand_Surgery;
using game::Step;
using Sprites4 = Hand_Surgery::Sprites4;

// The tweezers' working end sits this far left of the finger.
constexpr Vec2 tweezersTip{-110, 0};
// The corner buttons: a stray finger there would leave the level.
const engine::Rect cornerButtons{{0, 860}, {180, 164}};

// Where the finger must go for a tool whose tip is `tip` away from it to reach `target`.
Vec2 fingerFor(const Hand_Surgery& s, const engine::Node& target, Vec2 tip) {
    const Vec2 at = target.position() - s.units.at(tip.x, tip.y);
    return s.toWorldSpace(at);
}

// The first ring still showing: the items whose rings have gone are done.
const engine::Sprite* firstPending(const Sprites4& rings) {
    const auto it =
        std::find_if(rings.begin(), rings.end(), [](const engine::Sprite* r) { return r->isVisible(); });
    return it == rings.end() ? nullptr : *it;
}

Gesture cut(const Hand_Surgery& s, const engine::Sprite& ring) {
    return drag(*s.scissorsThumb, {centreOf(ring)});
}

Gesture pluck(const Hand_Surgery& s, const Sprites4& rings) {
    const engine::Sprite* ring = firstPending(rings);
    // Every ring gone but the job not yet closed: nothing is left to aim at but the panel.
    if (!ring) return idle(0.5);
    return drag(*s.tweezersThumb, {fingerFor(s, *ring, tweezersTip)});
}

// --- the dust, the blood and the cream -------------------------------------------------------

// Where the working ends of the rubbing tools and the tube sit from the finger.
constexpr Vec2 tissueTip{0, 0};
constexpr Vec2 cottonTip{-135, 0};
constexpr Vec2 creamCottonTip{-125, 0};
constexpr Vec2 tubeTip{-130, 90};
// Small strokes over one item, enough to wipe away even a stain from full strength.
constexpr float rubReach = 20;
constexpr int rubStrokes = 30;

// The first item still to rub: on the screen and not faded to rest (a faint one takes a rub more).
template <std::size_t N>
const engine::Sprite* firstToRub(const std::array<engine::Sprite*, N>& items) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const engine::Sprite* item) {
        return item->opacity() >= game::restingOpacity && insideScreen(centreOf(*item));
    });
    return it == items.end() ? nullptr : *it;
}

template <std::size_t N>
Gesture rubAway(const Hand_Surgery& s, const engine::Node& tool, const std::array<engine::Sprite*, N>& items,
                Vec2 tip) {
    const engine::Sprite* item = firstToRub(items);
    // All rubbed away but the bar not yet full: nothing is left to aim at.
    if (!item) return idle(0.5);
    return rub(tool, fingerFor(s, *item, tip), rubReach, rubStrokes);
}

Gesture creamOn(const Hand_Surgery& s) {
    const engine::Sprite* ring = firstPending(s.creamRings);
    if (!ring) return idle(0.5);
    return drag(*s.creamTubeThumb, {fingerFor(s, *ring, tubeTip)});
}

// --- band-aids, ice bag, injection and the stone wound ---

// The syringe's needle and the tube's nozzle on the stone wound sit this far from the finger.
constexpr Vec2 needleTip{95, -50};
constexpr Vec2 woundTubeTip{-130, 90};

// A band-aid is its own tool: it goes on its wound's ring.
Gesture bandAid(const Hand_Surgery& s, std::size_t k) {
    return drag(*s.frontBandAids[k], {centreOf(*s.bandaidRings[k])});
}

// Each plaster gets another pattern, so that every chooser is read, not only its first entry.
Gesture pattern(const Hand_Surgery::Sprites10& designs, std::size_t plaster) {
    return tap(*designs[(plaster * 3 + 1) % designs.size()]);
}

// 2900 twice: band-aid 2 while it waits on the panel, then the ice bag.
Gesture bandAid2OrIceBag(const Hand_Surgery& s) {
    if (!s.bandAidOnWound[1]) return bandAid(s, 1);
    return tap(*s.filledBagThumb);
}

template <std::size_t N>
const engine::Sprite* firstShown(const std::array<engine::Sprite*, N>& rings) {
    const auto it =
        std::find_if(rings.begin(), rings.end(), [](const engine::Sprite* r) { return r->isVisible(); });
    return it == rings.end() ? nullptr : *it;
}

Gesture coolFinger(const Hand_Surgery& s) {
    const engine::Sprite* ring = firstShown(s.iceRings);
    if (!ring) return idle(0.5);
    return drag(*s.filledBagThumb, {centreOf(*ring)});
}

Gesture injection(const Hand_Surgery& s) {
    const engine::Sprite* ring = firstShown(s.injectionRings);
    if (!ring) return idle(0.5);
    return drag(*s.injectionThumb, {fingerFor(s, *ring, needleTip)});
}

// --- the broken finger, the germs, the staples and the tape --------------------------------------

// Working ends, from the finger.
constexpr Vec2 cutterTip{-120, -60};
constexpr Vec2 fingerPart1Tip{140, -60};
constexpr Vec2 fingerPart2Tip{-140, -60};
constexpr Vec2 laserFirstTip{-225, 20};
constexpr Vec2 laserTip{-225, 60};
// The staple gun's tip is 60 above the finger; the drag runs from above the first mark to
// below the last, where a move that meets no mark closes the job.
constexpr float stapleTipAbove = 60;
constexpr float stapleFromY = 740;
constexpr float stapleToY = 340;
constexpr std::size_t tapeDesign = 2;  // the third pattern

// Where an invisible drop zone stands on the screen.
Vec2 onScreen(const Hand_Surgery& s, const engine::Node& zone) { return s.toWorldSpace(zone.position()); }

// Drags a tool that is its own target box onto an invisible zone; the hint hand shows the way.
Gesture dropOn(const Hand_Surgery& s, const engine::Node& tool, const engine::Node& zone) {
    return drag(tool, {onScreen(s, zone)});
}

Gesture laserOnGerms(const Hand_Surgery& s) {
    for (std::size_t i = 0; i < s.laserGermDone.size(); ++i) {
        if (s.laserGermDone[i] == game::ItemPending)
            return drag(*s.laserThumb, {fingerFor(s, *s.germRings[i], laserTip)});
    }
    // All four burnt but the close-up still open: any move of the laser closes it.
    const Vec2 thumb = centreOf(*s.laserThumb);
    return drag(*s.laserThumb, {{thumb.x, thumb.y + 200}});
}

// Drags the first germ's free end onto its other end; the ends are invisible, the germ is not.
Gesture joinGerm(const Hand_Surgery& s) {
    for (std::size_t k = 0; k < s.blueGermsB.size(); ++k) {
        if (!s.blueGermsB[k]->isVisible()) continue;
        Gesture g = drag(onScreen(s, *s.germSpots[k]), {onScreen(s, *s.germSpots2[k])});
        g.aim = s.germSpots[k];
        return g.hintedBy(*s.blueGermsB[k]);
    }
    return idle(0.5);
}

Gesture stapleAlongTheCut(const Hand_Surgery& s) {
    const float x = s.toWorldSpace(s.stitches[0]->position()).x;
    return drag(*s.stapleGunUse[0], {{x, stapleFromY - stapleTipAbove}, {x, stapleToY - stapleTipAbove}});
}

// --- the back of the hand and the nail ------------------------------------------------------------

using Sprites2 = Hand_Surgery::Sprites2;
constexpr Vec2 extraCutterTip{15, 150};
constexpr Vec2 nailCutterTip{-60, -30};

Gesture pluckBack(const Hand_Surgery& s, const Sprites4& rings) {
    const engine::Sprite* ring = firstPending(rings);
    if (!ring) return idle(0.5);
    return drag(*s.backTweezersThumb, {fingerFor(s, *ring, tweezersTip)});
}

Gesture aimAt(const Hand_Surgery& s, const engine::Sprite& tool, const engine::Sprite* ring, Vec2 tip) {
    if (!ring) return idle(0.5);
    return drag(tool, {fingerFor(s, *ring, tip)});
}

Gesture backBandAid(const Hand_Surgery& s, std::size_t k) {
    return drag(*s.backBandAids[k], {centreOf(*s.backBandaidRings[k])});
}

// Any design will do; the child takes a different one for each plaster.
Gesture backDesign(const Hand_Surgery& s, std::size_t k) { return tap(*s.backChooserDesigns[2 * k + 1]); }

// The layer holds the running hand surgery; the table's rows take it, not the scene.
template <class F>
std::function<Gesture(const engine::Scene&)> onHand(F make) {
    return onLayer<Hand_Surgery>(make);
}

// A tool that is its own thumbnail and leaves the panel when its job is done: it waits below.
Vec2 belowPanel(const Hand_Surgery& s, const engine::Node& tool) {
    return s.restingPlace(tool) - Vec2{0, game::panelRise};
}

// A band-aid waits below the panel until it rises, waits on the panel while its ring shows, and
// hides on its wound.
Vec2 bandAidHome(const Hand_Surgery& s, std::size_t k) {
    const engine::Node& bandAid = *s.frontBandAids[k];
    return s.bandaidRings[k]->isVisible() ? s.restingPlace(bandAid) : belowPanel(s, bandAid);
}

}  // namespace

const Hand_Surgery* handOf(const engine::Scene& running) { return layerOf<Hand_Surgery>(running); }

Table<engine::Scene> handTable() {
    return {
        .scene = "Hand_Surgery",
        .step = [](const engine::Scene& s) { return handOf(s) ? handOf(s)->stepCode : -1; },
        // The next button waits, visible, left of the screen until the finale brings it in.
        .done = [](const engine::Scene& s) { return handOf(s) && showsOnScreen(*handOf(s)->nextButton); },
        .tools =
            [](const engine::Scene& running) {
                const Hand_Surgery& s = *handOf(running);
                // Tools in use must be out of sight once their job is done.
                return std::vector<ToolCheck>{
                    {"scissors (open)", s.scissorsUse[0], std::nullopt},
                    {"scissors (shut)", s.scissorsUse[1], std::nullopt},
                    {"tweezers (open)", s.tweezersUse[0], std::nullopt},
                    {"tweezers (shut)", s.tweezersUse[1], std::nullopt},
                    {"tissue", s.tissueUse, std::nullopt},
                    {"blood cotton", s.cottonUse[0], belowPanel(s, *s.cottonUse[0])},
                    {"blood cotton (half red)", s.cottonUse[1], belowPanel(s, *s.cottonUse[0])},
                    {"blood cotton (red)", s.cottonUse[2], belowPanel(s, *s.cottonUse[0])},
                    {"cream tube", s.creamTubeUse, std::nullopt},
                    {"cream cotton", s.creamCottonUse, std::nullopt},
                    {"band-aid 1", s.frontBandAids[0], bandAidHome(s, 0)},
                    {"band-aid 2", s.frontBandAids[1], bandAidHome(s, 1)},
                    {"band-aid 3", s.frontBandAids[2], bandAidHome(s, 2)},
                    {"band-aid 4", s.frontBandAids[3], bandAidHome(s, 3)},
                    {"ice-bag ring", s.ringThumb, s.restingPlace(*s.ringThumb)},
                    {"syringe 1", s.injectionUse[0], std::nullopt},
                    {"syringe 2", s.injectionUse[1], std::nullopt},
                    {"syringe 3", s.injectionUse[2], std::nullopt},
                    {"syringe 4", s.injectionUse[3], std::nullopt},
                    {"cream tube", s.creamTubeUse, std::nullopt},
                    {"cutter", s.cutterUse, std::nullopt},
                    {"magnifier", s.magnifierUse, std::nullopt},
                    {"laser", s.laserUse, std::nullopt},
                    {"laser beam", s.laserBeam, std::nullopt},
                    {"staple gun", s.stapleGunUse[0], std::nullopt},
                    {"staple gun (firing)", s.stapleGunUse[1], std::nullopt},
                    {"finger tape", s.fingerTapeUse, std::nullopt},
                    // The back of the hand and the nail.
                    {"back tweezers (open)", s.backTweezersUse[0], std::nullopt},
                    {"back tweezers (shut)", s.backTweezersUse[1], std::nullopt},
                    {"back tissue", s.backTissueUse, std::nullopt},
                    {"back tube", s.backCreamTubeUse, std::nullopt},
                    {"back magnifier", s.backMagnifierUse, std::nullopt},
                    {"nail tissue", s.dustTissueUse, std::nullopt},
                    {"extra-parts cutter", s.extraPartsCutterUse, std::nullopt},
                    {"nail cutter (shut)", s.nailCutter[1], std::nullopt},
                };
            },
        .rows =
            {
                {Step::FirstCut, onHand([](const Hand_Surgery& s) { return cut(s, *s.bandageRings[0]); })},
                {Step::SecondCut, onHand([](const Hand_Surgery& s) { return cut(s, *s.bandageRings[1]); })},
                {Step::GlassShards, onHand([](const Hand_Surgery& s) { return pluck(s, s.glassRings); })},
                {Step::FrontStones, onHand([](const Hand_Surgery& s) { return pluck(s, s.stoneRings); })},
                {Step::FrontDust, onHand([](const Hand_Surgery& s) {
                     return rubAway(s, *s.tissueThumb, s.dustSpots, tissueTip);
                 })},
                {Step::FrontBlood, onHand([](const Hand_Surgery& s) {
                     return rubAway(s, *s.cottonUse[0], s.bloodStains, cottonTip);
                 })},
                {Step::FrontCreamTube, onHand([](const Hand_Surgery& s) { return creamOn(s); })},
                {Step::FrontCreamRub, onHand([](const Hand_Surgery& s) {
                     return rubAway(s, *s.creamCottonThumb, s.creamBlobs, creamCottonTip);
                 })},
                // --- band-aids, ice bag, injection and the stone wound ---
                {Step::BandAid1, onHand([](const Hand_Surgery& s) { return bandAid(s, 0); })},
                {Step::Chooser1,
                 onHand([](const Hand_Surgery& s) { return pattern(s.frontChooserDesigns, 0); })},
                {Step::BandAid2, onHand(bandAid2OrIceBag)},
                {Step::Chooser2,
                 onHand([](const Hand_Surgery& s) { return pattern(s.frontChooserDesigns, 1); })},
                {Step::BandAid3, onHand([](const Hand_Surgery& s) { return bandAid(s, 2); })},
                {Step::Chooser3,
                 onHand([](const Hand_Surgery& s) { return pattern(s.frontChooserDesigns, 2); })},
                {Step::BandAid4, onHand([](const Hand_Surgery& s) { return bandAid(s, 3); })},
                {Step::Chooser4,
                 onHand([](const Hand_Surgery& s) { return pattern(s.frontChooserDesigns, 3); })},
                {Step::IceTray, onHand([](const Hand_Surgery& s) { return tap(*s.iceTray); })},
                {Step::IceRing, onHand([](const Hand_Surgery& s) {
                     return drag(*s.ringThumb, {centreOf(*s.iceTrayRing)});
                 })},
                {Step::IceOnFingers, onHand(coolFinger)},
                {Step::Injection, onHand(injection)},
                {Step::StoneWoundTap, onHand([](const Hand_Surgery& s) { return tap(*s.stoneWound); })},
                {Step::PopupStone1, onHand([](const Hand_Surgery& s) { return tap(*s.stonePopupStone); })},
                {Step::PopupStone2, onHand([](const Hand_Surgery& s) { return tap(*s.stonePopupStone); })},
                {Step::PopupStone3, onHand([](const Hand_Surgery& s) { return tap(*s.stonePopupStone); })},
                {Step::PopupStone4, onHand([](const Hand_Surgery& s) { return tap(*s.stonePopupStone); })},
                {Step::PopupStone5, onHand([](const Hand_Surgery& s) { return tap(*s.stonePopupStone); })},
                {Step::StoneWoundCream, onHand([](const Hand_Surgery& s) {
                     return drag(*s.creamTubeThumb, {fingerFor(s, *s.stoneWoundRing, woundTubeTip)});
                 })},
                {Step::StoneWoundChooser,
                 onHand([](const Hand_Surgery& s) { return pattern(s.woundChooserDesigns, 4); })},
                // The broken finger, the germs, the staples and the tape.
                {Step::XRay,
                 onHand([](const Hand_Surgery& s) { return dropOn(s, *s.xrayMachine, *s.xrayZone[0]); })},
                {Step::Cutter, onHand([](const Hand_Surgery& s) {
                     return drag(*s.cutterThumb, {fingerFor(s, *s.xrayRing, cutterTip)});
                 })},
                {Step::FingerPart1, onHand([](const Hand_Surgery& s) {
                     return drag(*s.fingerPartUse[0], {fingerFor(s, *s.fingerPartRings[0], fingerPart1Tip)});
                 })},
                {Step::FingerPart2, onHand([](const Hand_Surgery& s) {
                     return drag(*s.fingerPartUse[1], {fingerFor(s, *s.fingerPartRings[1], fingerPart2Tip)});
                 })},
                {Step::FingerTap,
                 onHand([](const Hand_Surgery& s) { return tap(*s.tapZone68).hintedBy(*s.hintHand); })},
                {Step::BoneTap, onHand([](const Hand_Surgery& s) { return tap(*s.fingerBones[1]); })},
                {Step::Plate,
                 onHand([](const Hand_Surgery& s) { return dropOn(s, *s.plateThumb, *s.plateZone[0]); })},
                {Step::Magnifier, onHand([](const Hand_Surgery& s) {
                     return dropOn(s, *s.magnifierThumb, *s.magnifierZone);
                 })},
                {Step::Lens1,
                 onHand([](const Hand_Surgery& s) { return dropOn(s, *s.lensThumbs[0], *s.lensZones[0]); })},
                {Step::Lens2,
                 onHand([](const Hand_Surgery& s) { return dropOn(s, *s.lensThumbs[1], *s.lensZones[1]); })},
                {Step::Lens3,
                 onHand([](const Hand_Surgery& s) { return dropOn(s, *s.lensThumbs[2], *s.lensZones[2]); })},
                {Step::LaserMark, onHand([](const Hand_Surgery& s) {
                     return drag(*s.laserThumb, {fingerFor(s, *s.germRings[4], laserFirstTip)});
                 })},
                {Step::GermJoin, onHand(joinGerm)},
                {Step::LaserGerms, onHand(laserOnGerms)},
                {Step::CloseTap,
                 onHand([](const Hand_Surgery& s) { return tap(*s.tapZone905).hintedBy(*s.hintHand); })},
                {Step::StapleGun, onHand([](const Hand_Surgery& s) {
                     return drag(*s.stapleGunThumb, {centreOf(*s.stapleRing)});
                 })},
                {Step::Stapling, onHand(stapleAlongTheCut)},
                {Step::FingerTape, onHand([](const Hand_Surgery& s) {
                     return dropOn(s, *s.fingerTapeThumb, *s.fingerTapeZone[0]);
                 })},
                {Step::TapeChooser,
                 onHand([](const Hand_Surgery& s) { return tap(*s.tapeDesigns[tapeDesign]); })},
                // The back of the hand and the nail.
                {Step::BackGlass,
                 onHand([](const Hand_Surgery& s) { return pluckBack(s, s.backGlassRings); })},
                {Step::BackStones,
                 onHand([](const Hand_Surgery& s) { return pluckBack(s, s.backStoneRings); })},
                {Step::BackDust, onHand([](const Hand_Surgery& s) {
                     return rubAway(s, *s.backTissueThumb, s.backDustSpots, tissueTip);
                 })},
                {Step::BackBlood, onHand([](const Hand_Surgery& s) {
                     return rubAway(s, *s.backCottonUse[0], s.backBloodStains, cottonTip);
                 })},
                {Step::BackCream, onHand([](const Hand_Surgery& s) {
                     return aimAt(s, *s.backCreamTubeThumb, firstPending(s.backCreamRings), tubeTip);
                 })},
                {Step::BackBandAid1, onHand([](const Hand_Surgery& s) { return backBandAid(s, 0); })},
                {Step::BackChooser1, onHand([](const Hand_Surgery& s) { return backDesign(s, 0); })},
                {Step::BackBandAid2, onHand([](const Hand_Surgery& s) { return backBandAid(s, 1); })},
                {Step::BackChooser2, onHand([](const Hand_Surgery& s) { return backDesign(s, 1); })},
                {Step::BackBandAid3, onHand([](const Hand_Surgery& s) { return backBandAid(s, 2); })},
                {Step::BackChooser3, onHand([](const Hand_Surgery& s) { return backDesign(s, 2); })},
                {Step::BackBandAid4, onHand([](const Hand_Surgery& s) { return backBandAid(s, 3); })},
                {Step::BackChooser4, onHand([](const Hand_Surgery& s) { return backDesign(s, 3); })},
                {Step::BackMagnifier, onHand([](const Hand_Surgery& s) {
                     return aimAt(s, *s.backMagnifierThumb, s.nailRing, {0, 0});
                 })},
                {Step::NailDirt, onHand([](const Hand_Surgery& s) {
                     return rubAway(s, *s.dustTissueThumb, std::array{s.nailDust}, tissueTip);
                 })},
                {Step::ExtraParts, onHand([](const Hand_Surgery& s) {
                     const auto& rings = s.extraPartRings;
                     const auto it = std::find_if(rings.begin(), rings.end(),
                                                  [](const engine::Sprite* r) { return r->isVisible(); });
                     return aimAt(s, *s.extraPartsCutterThumb, it == rings.end() ? nullptr : *it,
                                  extraCutterTip);
                 })},
                {Step::NailCutter, onHand([](const Hand_Surgery& s) {
                     return aimAt(s, *s.nailCutter[0], s.nailPopupRing, nailCutterTip);
                 })},
            },
        .exitNo = [](const engine::Scene& running) { return exitPopupNo(handOf(running)); },
        .keepOut = {cornerButtons},
    };
}

Table<engine::Scene> handTableUntil(
    game::Step step, std::function<void(const game::Hand_Surgery&, std::vector<ToolCheck>&)> more) {
    return endedWhen<Hand_Surgery>(
        handTable(), [step](const Hand_Surgery& s) { return s.stepCode == game::code(step); },
        std::move(more));
}

}  // namespace testkit
