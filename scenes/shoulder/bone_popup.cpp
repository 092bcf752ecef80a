// The bone pop-up: the wound is open, and a close-up of the cracked bone grows over it. The
// bone cutter cuts the cracked piece out, the blue piece is laid into the gap, and the cutter
// shapes it inside a second pop-up over the bone.
//
// The pop-up's nodes live in its own space, which is the layer's once it is open: the layer's red
// point 1, moved from target to target, is the drop zone of every step here.

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/tool_drag.h"
#include "scenes/shoulder/panel_moves.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/stretches.h"

namespace game {
namespace {

using namespace shoulder;
using namespace std::chrono_literals;
using shoulder::panelSpot;

constexpr engine::Seconds popupOpens = 0.5s;

// Drop zones: at the cracked piece for both cuts, and in the gap for the blue piece.
constexpr Vec2 atTheCrack{559.2f, 514.7f};
constexpr Vec2 inTheGap{376.8f, 535.4f};
constexpr Vec2 gapBurst{368.4f, 537.2f};

// The first cut: the cutter starts right of the bone and saws across it and away.
constexpr Vec2 firstCutStart{559.2f, 631.0f};
constexpr std::array firstCutPath{Vec2{340.8f, 638.2f}, Vec2{196.8f, 408.3f}};
constexpr std::array firstCutTurns{-90.0f, -120.0f};
constexpr Vec2 cutBoneAt{456.0f, 407.4f};
constexpr Vec2 cutMarkAt{456.0f, 421.9f};
constexpr engine::Seconds firstCutHome = 3.5s;
constexpr engine::Seconds firstCutThumb = 4.0s;

// The blue piece drops into the gap and the shaping pop-up opens over it.
constexpr Vec2 pieceInGap{445.2f, 503.0f};
constexpr engine::Seconds pieceShows = 2s;

// The shaping cut runs round the disc in six legs of a second while the cutter turns.
constexpr int shapingOrder = 5;
constexpr Vec2 shapingStart{705.6f, 506.6f};
constexpr std::array shapingPath{Vec2{627.6f, 683.3f}, Vec2{370.8f, 790.5f}, Vec2{116.4f, 649.9f},
                                 Vec2{79.2f, 490.4f},  Vec2{350.4f, 709.4f}, Vec2{687.6f, 528.2f}};
constexpr engine::Seconds shapingHome = 6.0s;
constexpr engine::Seconds shapingThumb = 6.5s;
constexpr engine::Seconds shapingPopupCloses = 1s;

constexpr engine::Seconds leg = 1s;
using shoulder::homeFlight;

// Moves through the points, a second a leg.
engine::Action travel(const Shoulder_surgery& s, std::span<const Vec2> points) {
    std::vector<engine::Action> legs;
    for (const Vec2 p : points) legs.push_back(engine::moveTo(leg, at(s, p)));
    return engine::sequence(std::move(legs));
}

// One run of the bone cutter, once it meets its zone: from `start` it turns and travels `path`,
// a second a leg, to the saw's loop; `cut` then shows what it cut. The departure sound comes at
// `doneSound`, the cutter flies home and hides at `home`, and the thumbnail shows at `thumb` and
// ends the step.
struct Cut {
    Vec2 start;
    engine::Action turns;
    std::span<const Vec2> path;
    engine::Seconds doneSound;
    engine::Seconds home;
    engine::Seconds thumb;
};

void runCutter(Shoulder_surgery& s, const Cut& c, std::function<void()> cut) {
    engine::Director::get().audio().play("cutter_1.mp3", true);
    park(*s.redPoints[0], at(s, parked));
    s.boneCutterInUse->setPosition(at(s, c.start));
    s.boneCutterInUse->run(c.turns);
    s.boneCutterInUse->run(engine::sequence(travel(s, c.path), engine::call(std::move(cut))));
    after(s, c.doneSound, [] { play("Pachhu_gayu.mp3"); });
    s.boneCutterInUse->run(engine::sequence(
        engine::delay(c.home), engine::moveTo(homeFlight, s.savedPosition), engine::hide(), stopSounds()));
    s.thumbReturns(*s.boneCutterThumb, c.thumb);
}

// The pop-up's later tools, hidden while it opens and shown with its first hint.
std::vector<engine::Sprite*> laterPopupTools(Shoulder_surgery& s) {
    std::vector<engine::Sprite*> tools(s.screws.begin(), s.screws.end());
    tools.insert(tools.end(), s.plateThumbs.begin(), s.plateThumbs.end());
    tools.insert(tools.end(), {s.blueBoneThumb, s.driverInUse, s.driverThumb, s.spareScrew});
    return tools;
}

}  // namespace

// --- its nodes ------------------------------------------------------------------------------------
namespace {

using shoulder::panelPlace;
using shoulder::popupOrder;
using shoulder::screenMiddle;

constexpr Vec2 belowPopupPanel{370, -919};
constexpr int bladeOrder = -6;  // behind the bone cutter it belongs to

}  // namespace

void Shoulder_surgery::buildBonePopup() {
    const DesignUnits& u = units;
    bonePopup = addClosedLayer(*this, popupOrder);
    engine::Layer& pop = *bonePopup;
    popupDimmer = addSprite(pop, "popup_black_page.png", {screenMiddle}, design(), u);
    popupFrame = addSprite(pop, "bone_popup.png", {{396.0f, 512.9f}}, design(), u);
    popupBone = addSprite(pop, "popup_bone.png", {{428.4f, 431.8f}}, design(), u);
    popupCrack = addSprite(pop, "popup_bone_creack.png", {{392.4f, 511.1f}}, design(), u);
    boneCutMark = addSprite(pop, "bone_cutter_mark.png", {{439.2f, 428.2f}}, design(), u);
    popupPanel = addSprite(pop, "penal.png", {panelPlace}, design(), u);
    boneCutterThumb = addSprite(pop, "Bone_cutter_thumb.png", belowPopupPanel, design(), u);
    boneCutterInUse = hidden(addSprite(pop, "bone_cutter_up.png", {{477.6f, 482.3f}}, design(), u));
    boneCutterInUse->setRotation(-90);
    cutterBlade =
        addSprite(*boneCutterInUse, "KVTJ_plate_Cutter.png", {{32.4f, 55.0f}}, design(), u, bladeOrder);
    cutterBlade->run(engine::forever(engine::rotateBy(0.5s, 360)));
    blueBoneThumb = addSprite(pop, "blue_born_thumb.png", belowPopupPanel, design(), u);
    blueBone = hidden(addSprite(pop, "blue_born.png", {{428.4f, 460.6f}}, design(), u));
    boneMakingPopup = addSprite(pop, "born_macking_popup.png", {{388.8f, 492.2f}}, design(), u);
    boneMakingPopup->setScale(0);
    boneDisc = addSprite(*boneMakingPopup, "round_bone.png", {{394.8f, 305.6f}}, design(), u);
    boneMakingLid = addSprite(*boneMakingPopup, "born_macking_popup_up.png", {{398.4f, 569.7f}}, design(), u);
    boneShapeMark = addSprite(*boneMakingPopup, "bone_shape_mark.png", {{386.4f, 345.2f}}, design(), u);
    boneShape = hidden(addSprite(*boneMakingPopup, "bone_shape.png", {{386.4f, 345.2f}}, design(), u));
}

shoulder::Rows shoulder::bonePopup(Shoulder_surgery& s) {
    using H = Shoulder_surgery;
    Rows r;
    // Caught while it rises, the cutter never reaches the hint that shows the pop-up's other
    // tools: the pick-up shows them, or they would arrive unseen.
    tool(r, S::BoneCutterWaiting, {.thumb = s.boneCutterThumb, .tool = s.boneCutterInUse, .then = [](H& h) {
                                       for (engine::Sprite* tool : laterPopupTools(h)) tool->setVisible(true);
                                   }});
    // The blue piece is its own tool.
    own(r, S::BlueBoneWaiting, {.tool = s.blueBoneThumb});
    tool(r, S::ShapingCutterWaiting, {.thumb = s.boneCutterThumb, .tool = s.boneCutterInUse});
    arrival(r, S::ToBlueBone, S::BlueBoneWaiting, oneThumb(s, *s.blueBoneThumb));
    arrival(r, S::BlueBoneLaid, S::ShapingCutterWaiting,
            {arrivalSound(s, 0.9s), rise(s, *s.boneCutterThumb, 0.5s, panelSpot, true)});
    // The opening of the pop-up hid its later tools; they show again with the first hint.
    r.hints.push_back({.waiting = code(S::BoneCutterWaiting),
                       .start = {410.4f, 28.8f},
                       .end = {577.2f, 455.2f},
                       .also = [&s] {
                           for (engine::Sprite* tool : laterPopupTools(s)) tool->setVisible(true);
                           s.boneCutterThumb->setVisible(true);
                       }});
    dragHint(r, S::BlueBoneWaiting, {{376.8f, 59.5f}, {408.0f, 460.6f}});
    dragHint(r, S::ShapingCutterWaiting, {{410.4f, 28.8f}, {577.2f, 455.2f}});
    drag(r, S::BoneCutterWaiting, &H::cutBone, steps::Walk::StopAtStep);
    drag(r, S::BlueBoneWaiting, &H::layBlueBone, steps::Walk::StopAtStep);
    drag(r, S::ShapingCutterWaiting, &H::shapeBone, steps::Walk::StopAtStep);
    end(r, S::BoneCutting, &H::boneCutDone);
    end(r, S::ShapingCut, &H::boneShaped);
    return r;
}

void Shoulder_surgery::openBonePopup() {
    stepCode = code(S::BoneCutterWaiting);
    for (engine::Sprite* tool : laterPopupTools(*this)) tool->setVisible(false);
    // The first bone cutter rises unseen; the hint at its end shows it.
    boneCutterThumb->setVisible(false);
    bonePopup->run(engine::together(engine::scaleTo(popupOpens, units.scale()),
                                    engine::call([] { play("pop_up_open.mp3"); })));
    redPoints[0]->setPosition(at(*this, atTheCrack));
    after(*this, 0.9s, [] { play("tool_aayu.mp3"); });
    kit.start(shoulder::rise(*this, *boneCutterThumb, 0.5s, panelSpot, true));
}

// --- the first cut ------------------------------------------------------------------------------------

bool Shoulder_surgery::cutBone(engine::Vec2 p) {
    boneCutterInUse->setPosition(p);
    if (!touches(*boneCutterInUse, *redPoints[0])) return false;
    stepCode = code(S::BoneCutting);
    const Cut first{.start = firstCutStart,
                    .turns = engine::sequence(engine::rotateTo(leg, firstCutTurns[0]),
                                              engine::rotateTo(leg, firstCutTurns[1])),
                    .path = firstCutPath,
                    .doneSound = 3.8s,
                    .home = firstCutHome,
                    .thumb = firstCutThumb};
    runCutter(*this, first, [this] {
        // The cracked piece is out.
        popupBone->setPicture("popup_cut_bone.png");
        popupBone->setPosition(at(*this, cutBoneAt));
        park(*popupCrack, at(*this, parked));
        boneCutMark->setPosition(at(*this, cutMarkAt));
    });
    return true;
}

void Shoulder_surgery::boneCutDone() {
    stepCode = code(S::ToBlueBone);
    stopSoundsNow();
    redPoints[0]->setPosition(at(*this, inTheGap));
    stepDoneChime(at(*this, gapBurst));
    departureSound();
    thumbLeaves(*boneCutterThumb);
}

// --- the blue piece -------------------------------------------------------------------------------------

bool Shoulder_surgery::layBlueBone(engine::Vec2 p) {
    blueBoneThumb->setPosition(p);
    if (!touches(*blueBoneThumb, *redPoints[0])) return false;
    stepCode = code(S::BlueBoneLaid);
    boneCutMark->setVisible(false);
    blueBoneThumb->run(engine::sequence(engine::delay(pieceShows), engine::hide()));
    play("maker_knife_cut.mp3");
    blueBoneThumb->setPosition(at(*this, pieceInGap));
    redPoints[0]->setPosition(at(*this, atTheCrack));
    after(*this, 0.7s, [] { play("pop_up_open.mp3"); });
    after(*this, 0.5s, [this] {
        boneMakingPopup->run(engine::scaleTo(leg, units.scale()).eased(engine::Ease::BackOut));
        tool_come(0);
    });
    return true;
}

// --- the shaping cut ----------------------------------------------------------------------------------

bool Shoulder_surgery::shapeBone(engine::Vec2 p) {
    // Upright now, and over the shaping pop-up.
    boneCutterInUse->setRotation(0);
    boneCutterInUse->setLocalZOrder(shapingOrder);
    boneCutterInUse->setPosition(p);
    if (!touches(*boneCutterInUse, *redPoints[0])) return false;
    stepCode = code(S::ShapingCut);
    const Cut shaping{.start = shapingStart,
                      .turns = engine::sequence(engine::rotateTo(leg, 0), engine::rotateTo(leg, -90),
                                                engine::rotateTo(leg, -120), engine::delay(1s),
                                                engine::rotateTo(0.05s, -80), engine::delay(0.95s),
                                                engine::rotateTo(leg, -20)),
                      .path = shapingPath,
                      .doneSound = 6.3s,
                      .home = shapingHome,
                      .thumb = shapingThumb};
    runCutter(*this, shaping, [this] {
        boneDisc->setVisible(false);
        boneShapeMark->setVisible(false);
        boneShape->setVisible(true);
    });
    return true;
}

void Shoulder_surgery::boneShaped() {
    stepCode = code(S::ToPlates);
    stopSoundsNow();
    blueBone->setVisible(true);
    redPoints[0]->setPosition(at(*this, inTheGap));
    stepDoneChime(at(*this, gapBurst));
    departureSound();
    boneCutterThumb->run(shoulder::sinkAway());
    after(*this, 0.5s, [this] {
        boneMakingPopup->run(engine::scaleTo(shapingPopupCloses, 0).eased(engine::Ease::BackIn));
        tool_come(0);
    });
}

}  // namespace game
