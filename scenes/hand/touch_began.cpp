// The pick-up of every tool, after the corner buttons: the due tool leaves the panel for the
// finger, its loop starts paused, and the hint hand goes away.

#include <array>

#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_moves.h"
#include "scenes/hand/pick_ups.h"

namespace game {
namespace {

// The tap steps: the due step's tap handler takes the touch when it lands on its target.
using Tap = bool (Hand_Surgery::*)(engine::Vec2);
struct TapStep {
    Step waiting;
    Tap tap;
};
constexpr std::array tapSteps{
    // --- band-aids, ice bag, injection and the stone wound ---
    TapStep{Step::Chooser1, &Hand_Surgery::chooseBandAidDesign},
    TapStep{Step::Chooser2, &Hand_Surgery::chooseBandAidDesign},
    TapStep{Step::Chooser3, &Hand_Surgery::chooseBandAidDesign},
    TapStep{Step::IceBag, &Hand_Surgery::openIceBag},
    TapStep{Step::IceTray, &Hand_Surgery::tapIceTray},
    TapStep{Step::Chooser4, &Hand_Surgery::chooseBandAidDesign},
    TapStep{Step::StoneWoundTap, &Hand_Surgery::openStonePopup},
    TapStep{Step::PopupStone1, &Hand_Surgery::tapPopupStone},
    TapStep{Step::PopupStone2, &Hand_Surgery::tapPopupStone},
    TapStep{Step::PopupStone3, &Hand_Surgery::tapPopupStone},
    TapStep{Step::PopupStone4, &Hand_Surgery::tapPopupStone},
    TapStep{Step::PopupStone5, &Hand_Surgery::tapPopupStone},
    TapStep{Step::StoneWoundChooser, &Hand_Surgery::chooseStoneWoundDesign},
    // --- the finger surgery, the germ pop-up and the tape chooser ---
    TapStep{Step::FingerTap, &Hand_Surgery::tapFinger},
    TapStep{Step::BoneTap, &Hand_Surgery::tapBone},
    TapStep{Step::GermJoin, &Hand_Surgery::takeGermEnd},
    TapStep{Step::CloseTap, &Hand_Surgery::tapToClose},
    TapStep{Step::TapeChooser, &Hand_Surgery::chooseTape},
};

}  // namespace

namespace hand {

std::vector<PickUp> pickUps(Hand_Surgery& s) {
    using R = Rest;
    using T = ThumbBack;
    using Frames = std::vector<engine::Node*>;
    auto both = [](const auto& frames) { return Frames(frames.begin(), frames.end()); };
    const Frames scissors{s.scissorsUse[1]};
    const Frames tweezers{s.tweezersUse[0]};
    const Frames backTweezers{s.backTweezersUse[0]};
    // A tool in use with its own thumbnail: the thumbnail hides, the tool shows, and a release
    // hides the tool again and brings the thumbnail back.
    auto tool = [](Step w, engine::Sprite* thumb, Frames shown, Frames frames, engine::Node* home,
                   T back = T::AfterFlight) {
        return PickUp{w,       thumb, thumb,         false, std::move(shown), std::move(frames),
                      nullptr, home,  R::WhereBuilt, back};
    };
    // A rubbing tool: its thumbnail stays on the panel, and its loop waits paused for the first rub.
    auto rubber = [](Step w, engine::Sprite* thumb, engine::Sprite* use, std::uint32_t Hand_Surgery::*loop) {
        return PickUp{w, thumb, thumb, true, {use}, {use}, loop, use, R::WhereBuilt, T::AfterFlight};
    };
    // A tool that is its own thumbnail: picked up where it lies, and only moved home when let go.
    auto own = [](Step w, engine::Sprite* it, R rest = R::OnPanel, Frames frames = {}) {
        if (frames.empty()) frames = {it};
        return PickUp{w, it, nullptr, false, {}, std::move(frames), nullptr, it, rest, T::None};
    };

    auto until = [](PickUp row, bool (*due)(const Hand_Surgery&)) {
        row.due = due;
        return row;
    };

    std::vector<PickUp> rows{
        tool(Step::FirstCut, s.scissorsThumb, scissors, both(s.scissorsUse), s.scissorsUse[1]),
        tool(Step::SecondCut, s.scissorsThumb, scissors, both(s.scissorsUse), s.scissorsUse[1]),
        tool(Step::GlassShards, s.tweezersThumb, tweezers, both(s.tweezersUse), s.tweezersUse[0]),
        tool(Step::FrontStones, s.tweezersThumb, tweezers, both(s.tweezersUse), s.tweezersUse[0]),
        rubber(Step::FrontDust, s.tissueThumb, s.tissueUse, &Hand_Surgery::tissueLoopId),
        PickUp{Step::FrontBlood,
               s.cottonUse[0],
               nullptr,
               false,
               {},
               both(s.cottonUse),
               &Hand_Surgery::cottonLoopId,
               s.cottonUse[0],
               R::OnPanel,
               T::None},
        tool(Step::FrontCreamTube, s.creamTubeThumb, {s.creamTubeUse}, {s.creamTubeUse}, s.creamTubeUse),
        PickUp{Step::FrontCreamRub,
               s.creamCottonThumb,
               s.creamCottonThumb,
               false,
               {s.creamCottonUse},
               {s.creamCottonUse},
               &Hand_Surgery::creamRubLoopId,
               s.creamCottonUse,
               R::WhereBuilt,
               T::AfterFlight},
        own(Step::BandAid1, s.frontBandAids[0]),
        // 2900 comes back for the ice bag, when band-aid 2 lies hidden on its wound.
        until(own(Step::BandAid2, s.frontBandAids[1]),
              [](const Hand_Surgery& h) { return !h.bandAidOnWound[1]; }),
        own(Step::BandAid3, s.frontBandAids[2]),
        own(Step::BandAid4, s.frontBandAids[3]),
        own(Step::IceRing, s.ringThumb, R::WhereBuilt),
        own(Step::IceOnFingers, s.filledBagThumb),
        tool(Step::Injection, s.injectionThumb, {s.injectionUse[0]}, {s.injectionUse[0]}, s.injectionUse[0]),
        tool(Step::StoneWoundCream, s.creamTubeThumb, {s.creamTubeUse}, {s.creamTubeUse}, s.creamTubeUse),
        own(Step::XRay, s.xrayMachine, R::OnPanel, {s.xrayMachine, s.xrayStencil}),
        tool(Step::Cutter, s.cutterThumb, {s.cutterUse}, {s.cutterUse}, s.cutterUse, T::MovedHome),
        own(Step::FingerPart1, s.fingerPartUse[0]),
        own(Step::FingerPart2, s.fingerPartUse[1]),
        tool(Step::Plate, s.plateThumb, {s.plateUse}, {s.plateUse}, s.plateUse, T::MovedHome),
        tool(Step::Magnifier, s.magnifierThumb, {s.magnifierUse}, {s.magnifierUse}, s.magnifierUse,
             T::MovedHome),
        own(Step::Lens1, s.lensThumbs[0]),
        own(Step::Lens2, s.lensThumbs[1]),
        own(Step::Lens3, s.lensThumbs[2]),
        tool(Step::LaserMark, s.laserThumb, {s.laserUse, s.laserBeam}, {s.laserUse}, s.laserUse),
        tool(Step::LaserGerms, s.laserThumb, {s.laserUse, s.laserBeam}, {s.laserUse}, s.laserUse),
        tool(Step::StapleGun, s.stapleGunThumb, {s.stapleGunUse[0]}, both(s.stapleGunUse), s.stapleGunUse[0]),
        // Stapling picks up the gun where step 95 left it, and a release leaves it there.
        PickUp{Step::Stapling,
               s.stapleGunUse[0],
               nullptr,
               false,
               {},
               {},
               &Hand_Surgery::staplerLoopId,
               nullptr,
               R::Kept,
               T::None,
               "Stapler_1.mp3"},
        tool(Step::FingerTape, s.fingerTapeThumb, {s.fingerTapeUse}, {s.fingerTapeUse}, s.fingerTapeUse),
        tool(Step::BackGlass, s.backTweezersThumb, backTweezers, both(s.backTweezersUse),
             s.backTweezersUse[0]),
        tool(Step::BackStones, s.backTweezersThumb, backTweezers, both(s.backTweezersUse),
             s.backTweezersUse[0]),
        rubber(Step::BackDust, s.backTissueThumb, s.backTissueUse, &Hand_Surgery::backTissueLoopId),
        PickUp{Step::BackBlood,
               s.backCottonUse[0],
               nullptr,
               false,
               {},
               both(s.backCottonUse),
               &Hand_Surgery::backCottonLoopId,
               s.backCottonUse[0],
               R::OnPanel,
               T::None},
        tool(Step::BackCream, s.backCreamTubeThumb, {s.backCreamTubeUse}, {s.backCreamTubeUse},
             s.backCreamTubeUse),
        own(Step::BackBandAid1, s.backBandAids[0]),
        own(Step::BackBandAid2, s.backBandAids[1]),
        own(Step::BackBandAid3, s.backBandAids[2]),
        own(Step::BackBandAid4, s.backBandAids[3]),
        tool(Step::BackMagnifier, s.backMagnifierThumb, {s.backMagnifierUse}, {s.backMagnifierUse},
             s.backMagnifierUse),
        rubber(Step::NailDirt, s.dustTissueThumb, s.dustTissueUse, &Hand_Surgery::nailDustLoopId),
        tool(Step::ExtraParts, s.extraPartsCutterThumb, {s.extraPartsCutterUse}, {s.extraPartsCutterUse},
             s.extraPartsCutterUse),
        own(Step::NailCutter, s.nailCutter[0], R::OnPanel, both(s.nailCutter)),
    };
    return rows;
}

}  // namespace hand

void Hand_Surgery::noteRestingPlaces() {
    restingPlaces.clear();
    for (const hand::PickUp& row : hand::pickUps(*this)) {
        if (!row.home || row.rest == hand::Rest::Kept) continue;
        engine::Vec2 rest = row.home->position();
        if (row.rest == hand::Rest::OnPanel) rest.y += panelRise;
        restingPlaces.emplace_back(row.home, rest);
    }
    // A germ end let go goes back to where it was made.
    for (engine::Sprite* end : germSpots) restingPlaces.emplace_back(end, end->position());
    for (engine::Sprite* end : germSpots2) restingPlaces.emplace_back(end, end->position());
}

engine::Vec2 Hand_Surgery::restingPlace(const engine::Node& tool) const {
    for (const auto& [node, place] : restingPlaces) {
        if (node == &tool) return place;
    }
    return tool.position();
}

void Hand_Surgery::beginStep(engine::Vec2 p) {
    // Pick-ups and taps: the step code is read again before each test, and no test writes a
    // value that a later one waits for, so one touch acts on one step at most.
    for (hand::PickUp& row : hand::pickUps(*this)) {
        if (stepCode != code(row.waiting) || !row.touched->boundingBox().contains(p)) continue;
        if (row.due && !row.due(*this)) continue;
        stepCode = inHand(row.waiting);
        // A hint still waiting to start goes with the running one.
        hint.stop();
        play("button_touch123.mp3");
        if (row.loop) this->*row.loop = pausedLoop(row.loopFile);
        // A tool caught on its way home stays in the hand, and its thumbnail stays away.
        std::vector<engine::Node*> mine = row.frames;
        mine.insert(mine.end(), row.shown.begin(), row.shown.end());
        if (row.thumb) mine.push_back(row.thumb);
        toolReturns.cancel(mine);
        if (row.thumb && !row.thumbStays) row.thumb->setVisible(false);
        for (engine::Node* node : row.shown) node->setVisible(true);
        if (row.home) toolHome = restingPlace(*row.home);
        return;
    }
    for (const TapStep& tap : tapSteps) {
        if (stepCode == code(tap.waiting) && (this->*tap.tap)(p)) return;
    }
    // Taps on the back of the hand.
    if (chooseBackDesign(p)) return;
}

}  // namespace game
