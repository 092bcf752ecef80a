// The shoulder surgery's node tree, built once at creation in drawing order: the shoulder with
// its marks and lines, the tool panel and the first tools, the x-ray window, the clock, the bone
// pop-up, the later tools and stickers, the calendar, the scissors, hints and corner buttons.

#include <array>
#include <string>

#include "scenes/common/build_kit.h"
#include "scenes/common/progress_bar.h"
#include "scenes/shoulder/panel_moves.h"
#include "scenes/shoulder/shoulder_surgery.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

// Thumbnails wait below the panel until they rise.
constexpr Vec2 belowPanel{376.8f, -300};
constexpr Vec2 belowPopupPanel{370, -919};
constexpr Vec2 offRight{2000, -300};

constexpr std::array redPointPlaces{Vec2{207.6f, 733.7f}, Vec2{286.8f, 535.4f}, Vec2{469.2f, 655.3f}, parked,
                                    parked};
constexpr std::array bloodPlaces{Vec2{414.0f, 814.9f}, Vec2{451.2f, 753.6f}, Vec2{512.4f, 669.7f}};
constexpr std::array stitchPlaces{Vec2{387.6f, 849.1f}, Vec2{405.6f, 829.3f}, Vec2{420.0f, 807.7f},
                                  Vec2{438.0f, 785.1f}, Vec2{457.2f, 760.8f}, Vec2{476.4f, 736.5f},
                                  Vec2{499.2f, 706.7f}, Vec2{517.2f, 684.2f}, Vec2{529.2f, 656.2f},
                                  Vec2{546.0f, 634.6f}};
constexpr std::array plateMarkPlaces{Vec2{336.0f, 472.3f}, Vec2{460.8f, 524.6f}};
constexpr std::array plateThumbPlaces{Vec2{336.0f, -500}, Vec2{460.8f, -500}};
constexpr std::array holePlaces{Vec2{328.8f, 494.8f}, Vec2{340.8f, 474.1f}, Vec2{464.4f, 546.2f},
                                Vec2{458.4f, 518.2f}};
constexpr std::array screwPlaces{Vec2{332.4f, 1200}, Vec2{340.8f, 1200}, Vec2{464.4f, 1200},
                                 Vec2{461.4f, 1200}};
constexpr std::array driverPlaces{Vec2{348.0f, 604.8f}, Vec2{357.6f, 587.7f}, Vec2{482.4f, 656.2f},
                                  Vec2{481.2f, 628.3f}};
constexpr std::array stickerThumbPlaces{Vec2{182.4f, 63.1f}, Vec2{296.4f, 75.7f}, Vec2{405.6f, 74.8f},
                                        Vec2{499.2f, 64.0f}, Vec2{582.0f, 50.5f}};
constexpr std::array stickerSpotPlaces{Vec2{447.6f, 827.5f}, Vec2{502.8f, 779.7f}, Vec2{553.2f, 730.1f},
                                       Vec2{592.8f, 655.3f}, Vec2{598.8f, 539.0f}, Vec2{306.0f, 785.1f},
                                       Vec2{266.4f, 694.1f}, Vec2{252.0f, 594.0f}, Vec2{256.8f, 531.8f},
                                       Vec2{152.4f, 720.2f}, Vec2{108.0f, 614.8f}, Vec2{135.6f, 513.8f},
                                       Vec2{429.6f, 526.4f}};

// The shoulder's marks share tag 1; nothing looks them up by it.
constexpr int markTag = 1;
constexpr int hiddenOrder = 5;
constexpr int hintOrder = 700;
constexpr int popupOrder = 100;
constexpr int cutHalfOrder = 900;
constexpr int cottonOrder = 9;
constexpr int bladeOrder = -6;  // behind the bone cutter it belongs to
// His face in pain lies on his own face in the pain flash's picture, and under its red edge.
constexpr Vec2 ouchFacePlace{150, 899};
constexpr int ouchFaceOrder = -1;

engine::Sprite* hidden(engine::Sprite* sprite) {
    sprite->setVisible(false);
    return sprite;
}

engine::ProgressBar* putBar(engine::Node& parent, std::unique_ptr<engine::ProgressBar> bar, Vec2 at,
                            const DesignUnits& u) {
    auto* raw = parent.addChild(std::move(bar));
    place(*raw, {at}, u);
    applyScale(*raw, design(), u);
    return raw;
}

}  // namespace

void Shoulder_surgery::buildBody() {
    const DesignUnits& u = units;
    background = addSprite(*this, "shoulder_view_bg.png", {384, 512}, design(), u);
    bodyShadow = addSprite(*this, "body_shadow.png", {384, 512}, design(), u);
    body = addSprite(*this, "body_.png", {384, 512}, design(), u);
    gelLayer = addSprite(*this, "gel_cream_body_1.png", {429.6f, 677.0f}, design(), u);
    gelLayer->setOpacity(0);
    for (int k = 1; k <= 2; ++k) {
        openerInUse[k - 1] =
            hidden(addSprite(*this, numbered("Scissor_opener_youse_%d.png", k), parked, design(), u));
    }
    markerLine = putBar(*this, makeLineReveal("marker_mark.png"), {468.0f, 740.1f}, u);
    cutLine = putBar(*this, makeLineReveal("cutter_cut.png"), {468.0f, 740.1f}, u);
    crackPicture = hidden(addSprite(*this, "crack_bone_frame_1.png", {452.4f, 702.2f}, design(), u));
    for (int k = 1; k <= 3; ++k) {
        engine::Sprite* spot =
            hidden(addSprite(*this, numbered("blood_%d.png", k), bloodPlaces[k - 1], design(), u));
        spot->setTag(markTag);
        bloodSpots[k - 1] = spot;
    }
    for (std::size_t i = 0; i < redPoints.size(); ++i) {
        redPoints[i] = hidden(addSprite(*this, "hammer_red_indicator.png", redPointPlaces[i], design(), u));
        redPoints[i]->setFlippedY(true);
        redPoints[i]->setTag(markTag);
    }
    redScreen = hidden(addSprite(*this, "Red_Screen.png", {384, 512}, design(), u));
    redScreen->run(engine::forever(engine::sequence(engine::fadeTo(0.25s, 255), engine::fadeTo(0.25s, 150))));
    redScreen->addChild(engine::make<engine::Sprite>("body_ouch.png"), ouchFaceOrder)
        ->setPosition(ouchFacePlace);
    for (std::size_t i = 0; i < stitchPins.size(); ++i) {
        stitchPins[i] = hidden(addSprite(*this, "stitching_pin.png", stitchPlaces[i], design(), u));
        stitchPins[i]->setTag(markTag);
    }
    stitchCreamLayer = addSprite(*this, "stitching_cream_body.png", {475.2f, 723.8f}, design(), u);
    stitchCreamLayer->setOpacity(0);
    plasterHalf1 = putBar(*this, makeLineReveal("youse_plaster_1.png", true), {379.2f, 668.8f}, u);
    plasterHalf2 = putBar(*this, makeLineReveal("youse_plaster_2.png"), {379.2f, 649.0f}, u);
}

void Shoulder_surgery::buildPanelAndXray() {
    const DesignUnits& u = units;
    toolPanel = addSprite(*this, "penal.png", {380.4f, -500}, design(), u);
    hammerThumb = addSprite(*this, "hammer_thumb.png", belowPanel, design(), u);
    hammerInUse = addSprite(*this, "hammer_youse.png", parked, design(), u);
    tipProbe = hidden(addSprite(*this, "dummy_dot.png", parked, design(), u));
    skeleton = hidden(addSprite(*this, "skeleton.png", {384, 512}, design(), u));
    skeletonBack = hidden(addSprite(*this, "skeleton_back.png", {384, 512}, design(), u));
    xrayTarget = hidden(addSprite(*this, "hammer_red_indicator.png", parked, design(), u));
    // The window lies over the skeleton: its body copy hides the bones but under the lens.
    xray.build(*this, "body_.png", {384, 512}, "x-ray_machine2.png", u);
    xrayThumb = addSprite(*this, "x-ray_thumb.png", belowPanel, design(), u);
    xrayInUse = addSprite(*this, "x-ray_youse 2rr.png", parked, design(), u);
    progressFrame = addSprite(*this, "Progress_Bar_Up_Part.png", {-400, 521.0f}, design(), u);
    progressBar = progressFrame->addChild(makeRisingBar("Progress_Bar_Down_Part.png"));
    place(*progressBar, {68.4f, 277.6f}, u);
    joystick = hidden(addSprite(*this, "joystick.png", {401.0f, 120}, design(), u, hiddenOrder));
    joystickButton =
        hidden(addSprite(*this, "joystick_red_button.png", {401.0f, 120}, design(), u, hiddenOrder));
    joystickPicture = hidden(addSprite(*this, "mini3joystick_am.png", {384, 512}, design(), u, hiddenOrder));
    joystickPicture->setScale(0.6f * u.scale());
    joystickPicture->setColor({255, 255, 255});
    injectionThumb = addSprite(*this, "injection_thumb.png", belowPanel, design(), u);
    injectionInUse = addSprite(*this, "injection_use_0001qox.png", parked, design(), u);
    gelBottle = addSprite(*this, "Gel_bottle.png", belowPanel, design(), u);
    gelCap = addSprite(*this, "Gel_bottle_cap.png", belowPanel, design(), u);
    gelApplicator = addSprite(*this, "Gel_use_tool.png", offRight, design(), u);
    gelApplicatorLoaded = addSprite(*this, "Gel_use_tool_cream.png", offRight, design(), u);
}

void Shoulder_surgery::buildClockAndIncisionTools() {
    const DesignUnits& u = units;
    clockPopup = addChild(engine::make<engine::Layer>());
    clockPopup->setScale(0);
    const ClockLayout layout{.face = {396.5f, 473.6f},
                             .hand1 = {393.2f, 467.0f},
                             .hand1Hop = {396.5f, 477.2f},
                             .hand2 = {393.2f, 467.9f},
                             .hand2Hop = {397.4f, 474.8f}};
    clock.build(*clockPopup, layout, u, popupOrder,
                {.backdrop = "bg_transqox.png",
                 .face = "clock_part_01.png",
                 .hand1 = "clock_part_1.png",
                 .hand2 = "clock_part_2.png"});
    // The backdrop is the pop-up's own, shown with it; it lies under the clock.
    clock.clockBackdrop->setVisible(true);
    clock.clockBackdrop->setLocalZOrder(0);
    markerThumb = addSprite(*this, "marker_thumb.png", belowPanel, design(), u);
    markerInUse = addSprite(*this, "marker_youse.png", offRight, design(), u);
    cutterThumb = addSprite(*this, "Cutter_thumb.png", belowPanel, design(), u);
    cutterInUse = addSprite(*this, "Cutter_youse.png", offRight, design(), u);
    openerThumb = addSprite(*this, "Scissor_opener_thumb.png", belowPanel, design(), u);
}

void Shoulder_surgery::buildBonePopup() {
    const DesignUnits& u = units;
    bonePopup = addChild(engine::make<engine::Layer>(), popupOrder);
    bonePopup->setScale(0);
    engine::Layer& pop = *bonePopup;
    popupDimmer = addSprite(pop, "popup_black_page.png", {384, 512}, design(), u);
    popupFrame = addSprite(pop, "bone_popup.png", {396.0f, 512.9f}, design(), u);
    popupBone = addSprite(pop, "popup_bone.png", {428.4f, 431.8f}, design(), u);
    popupCrack = addSprite(pop, "popup_bone_creack.png", {392.4f, 511.1f}, design(), u);
    boneCutMark = addSprite(pop, "bone_cutter_mark.png", {439.2f, 428.2f}, design(), u);
    popupPanel = addSprite(pop, "penal.png", {380.4f, 142.4f}, design(), u);
    boneCutterThumb = addSprite(pop, "Bone_cutter_thumb.png", belowPopupPanel, design(), u);
    boneCutterInUse = hidden(addSprite(pop, "bone_cutter_up.png", {477.6f, 482.3f}, design(), u));
    boneCutterInUse->setRotation(-90);
    cutterBlade =
        addSprite(*boneCutterInUse, "KVTJ_plate_Cutter.png", {32.4f, 55.0f}, design(), u, bladeOrder);
    cutterBlade->run(engine::forever(engine::rotateBy(0.5s, 360)));
    blueBoneThumb = addSprite(pop, "blue_born_thumb.png", belowPopupPanel, design(), u);
    blueBone = hidden(addSprite(pop, "blue_born.png", {428.4f, 460.6f}, design(), u));
    boneMakingPopup = addSprite(pop, "born_macking_popup.png", {388.8f, 492.2f}, design(), u);
    boneMakingPopup->setScale(0);
    boneDisc = addSprite(*boneMakingPopup, "round_bone.png", {394.8f, 305.6f}, design(), u);
    boneMakingLid = addSprite(*boneMakingPopup, "born_macking_popup_up.png", {398.4f, 569.7f}, design(), u);
    boneShapeMark = addSprite(*boneMakingPopup, "bone_shape_mark.png", {386.4f, 345.2f}, design(), u);
    boneShape = hidden(addSprite(*boneMakingPopup, "bone_shape.png", {386.4f, 345.2f}, design(), u));
    for (std::size_t i = 0; i < plateMarks.size(); ++i) {
        plateMarks[i] =
            hidden(addSprite(pop, "ZIW_bone_joint_plate_indicator_1.png", plateMarkPlaces[i], design(), u));
    }
    for (int k = 1; k <= 2; ++k) {
        plateThumbs[k - 1] = addSprite(pop, numbered("bone_joint_plate_thumb_%d.png", k),
                                       plateThumbPlaces[k - 1], design(), u);
    }
    for (std::size_t i = 0; i < holeMarks.size(); ++i) {
        holeMarks[i] = hidden(addSprite(pop, "injection_indicator.png", holePlaces[i], design(), u));
    }
    for (std::size_t i = 0; i < screws.size(); ++i)
        screws[i] = addSprite(pop, "scru_1.png", screwPlaces[i], design(), u);
    spareScrew = addSprite(pop, "scru_1.png", {469.2f, -500}, design(), u);
    driverThumb = addSprite(pop, "Driver_thumb.png", {469.2f, -500}, design(), u);
    for (std::size_t i = 0; i < driverAtHole.size(); ++i) {
        driverAtHole[i] = hidden(addSprite(pop, "Driver_youse.png", driverPlaces[i], design(), u));
    }
    driverInUse = addSprite(pop, "Driver_youse.png", {469.2f, -500}, design(), u);
}

void Shoulder_surgery::buildLaterTools() {
    const DesignUnits& u = units;
    constexpr Vec2 lowPanel{469.2f, -500};
    cottonThumb = addSprite(*this, "cotton_thumb.png", lowPanel, design(), u);
    cottonInUse = addSprite(*this, "cotton_youse.png", lowPanel, design(), u);
    stitchingThumb = addSprite(*this, "stitching_machine_thumb.png", lowPanel, design(), u);
    stitchingInUse = addSprite(*this, "stitching_machine_youse.png", lowPanel, design(), u);
    creamBottle = addSprite(*this, "stitching_cream_bottel.png", belowPanel, design(), u);
    creamCap = addSprite(*this, "stitching_cream_cap.png", belowPanel, design(), u);
    creamApplicator = addSprite(*this, "stitching_cream_tool.png", offRight, design(), u);
    creamApplicatorLoaded = addSprite(*this, "stitching_cream_tool_cream.png", offRight, design(), u);
    plasterThumb = addSprite(*this, "plaster_thumb.png", lowPanel, design(), u);
    plasterInUse = addSprite(*this, "plaster_icon_youse.png", lowPanel, design(), u);
    for (int k = 1; k <= 5; ++k) {
        engine::Sprite* sticker =
            addSprite(*this, numbered("sticker_%d.png", k), stickerThumbPlaces[k - 1], design(), u);
        sticker->setScale(0);
        stickerThumbs[k - 1] = sticker;
    }
    for (std::size_t i = 0; i < stickerSpots.size(); ++i) {
        stickerSpots[i] = hidden(addSprite(*this, "final1.png", stickerSpotPlaces[i], design(), u));
        stickerSpots[i]->setColor({0, 0, 255});
    }
    stickerDoneButton =
        hidden(addSprite(*this, "next_buttonqox.png", {680.4f, 203.7f}, design(), u, popupOrder));
    stickerLayer = addChild(engine::make<engine::Layer>(), popupOrder);
    stickerLayer->setScale(u.scale());
}

void Shoulder_surgery::buildCalendar() { calendar.build(*this, {}, units); }

void Shoulder_surgery::buildFinaleAndButtons() {
    const DesignUnits& u = units;
    scissorsPanel = addSprite(*this, "panal_scisser.png", {367.2f, -300}, design(), u);
    scissorsInUse = hidden(addSprite(*this, "scissor_01.png", {367.2f, -300}, design(), u));
    cottonParticles = scissorsInUse->addChild(
        engine::make<engine::ParticleSystem>("JOQ_4_White_Cotton_Particle.plist"), cottonOrder);
    cottonParticles->setPosition({217, 175});
    cottonParticles->setDuration(-1);
    cottonParticles->setStartColor({1, 1, 1, 1});
    cottonParticles->setEndColor({1, 1, 1, 1});
    // Shown only while the scissors cut.
    cottonParticles->setVisible(false);
    targetRing =
        hidden(addSprite(*this, "injection_indicator.png", {469.2f, 655.3f}, design(), u, hintOrder));
    targetRing->run(pulse(0.7f * u.scale(), u.scale(), 0.5s));
    hintHand = hidden(addSprite(*this, "Hand_Indicator.png", {384, 512}, design(), u, hintOrder));
    hint = HintHand(hintHand);
    constexpr std::array cutHalfPlaces{Vec2{207.6f, 661.6f}, Vec2{496.8f, 708.5f}};
    for (int k = 1; k <= 2; ++k) {
        plasterCutHalves[k - 1] = hidden(addSprite(*this, numbered("final_plaster_cut_%d.png", k),
                                                   cutHalfPlaces[k - 1], design(), u, cutHalfOrder));
    }
    buttons.build(*this, {}, u);
}

}  // namespace game
