// The shoulder surgery's node tree, built once at creation in drawing order: the shoulder with
// its marks and lines, the tool panel and the first tools, the x-ray window, the clock, the bone
// pop-up, the later tools and stickers, the calendar, the scissors, hints and corner buttons.

#include <array>
#include <cstdio>
#include <string>

#include "scenes/common/progress_bar.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/step_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

constexpr Vec2 park = parked;
// Thumbnails wait below the panel until they rise.
constexpr Vec2 belowPanel{376.8f, -300};
constexpr Vec2 belowPopupPanel{370, -919};
constexpr Vec2 offRight{2000, -300};

constexpr std::array redPointPlaces{Vec2{207.6f, 733.7f}, Vec2{286.8f, 535.4f}, Vec2{469.2f, 655.3f}, park,
                                    park};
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

std::string numbered(const char* pattern, int k) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, k);
    return name;
}

// A sprite at a design point, at the design scale.
engine::Sprite* put(engine::Node& parent, const std::string& picture, Vec2 at, const DesignUnits& u,
                    int z = 0) {
    auto* sprite = parent.addChild(engine::make<engine::Sprite>(picture), z);
    sprite->setPosition(u.at(at.x, at.y));
    sprite->setScale(u.scale());
    return sprite;
}

engine::Sprite* hidden(engine::Sprite* sprite) {
    sprite->setVisible(false);
    return sprite;
}

engine::ProgressBar* putBar(engine::Node& parent, std::unique_ptr<engine::ProgressBar> bar, Vec2 at,
                            const DesignUnits& u) {
    auto* raw = parent.addChild(std::move(bar));
    raw->setPosition(u.at(at.x, at.y));
    raw->setScale(u.scale());
    return raw;
}

}  // namespace

void Shoulder_surgery::buildBody() {
    const DesignUnits& u = units;
    background = put(*this, "shoulder_view_bg.png", {384, 512}, u);
    bodyShadow = put(*this, "body_shadow.png", {384, 512}, u);
    body = put(*this, "body_.png", {384, 512}, u);
    gelLayer = put(*this, "gel_cream_body_1.png", {429.6f, 677.0f}, u);
    gelLayer->setOpacity(0);
    for (int k = 1; k <= 2; ++k) {
        openerInUse[k - 1] = hidden(put(*this, numbered("Scissor_opener_youse_%d.png", k), park, u));
    }
    markerLine = putBar(*this, makeLineReveal("marker_mark.png"), {468.0f, 740.1f}, u);
    cutLine = putBar(*this, makeLineReveal("cutter_cut.png"), {468.0f, 740.1f}, u);
    crackPicture = hidden(put(*this, "crack_bone_frame_1.png", {452.4f, 702.2f}, u));
    for (int k = 1; k <= 3; ++k) {
        engine::Sprite* spot = hidden(put(*this, numbered("blood_%d.png", k), bloodPlaces[k - 1], u));
        spot->setTag(markTag);
        bloodSpots[k - 1] = spot;
    }
    for (std::size_t i = 0; i < redPoints.size(); ++i) {
        redPoints[i] = hidden(put(*this, "hammer_red_indicator.png", redPointPlaces[i], u));
        redPoints[i]->setFlippedY(true);
        redPoints[i]->setTag(markTag);
    }
    redScreen = hidden(put(*this, "Red_Screen.png", {384, 512}, u));
    redScreen->run(engine::forever(engine::sequence(engine::fadeTo(0.25s, 255), engine::fadeTo(0.25s, 150))));
    for (std::size_t i = 0; i < stitchPins.size(); ++i) {
        stitchPins[i] = hidden(put(*this, "stitching_pin.png", stitchPlaces[i], u));
        stitchPins[i]->setTag(markTag);
    }
    stitchCreamLayer = put(*this, "stitching_cream_body.png", {475.2f, 723.8f}, u);
    stitchCreamLayer->setOpacity(0);
    plasterHalf1 = putBar(*this, makeLineReveal("youse_plaster_1.png", true), {379.2f, 668.8f}, u);
    plasterHalf2 = putBar(*this, makeLineReveal("youse_plaster_2.png"), {379.2f, 649.0f}, u);
}

void Shoulder_surgery::buildPanelAndXray() {
    const DesignUnits& u = units;
    toolPanel = put(*this, "penal.png", {380.4f, -500}, u);
    hammerThumb = put(*this, "hammer_thumb.png", belowPanel, u);
    hammerInUse = put(*this, "hammer_youse.png", park, u);
    tipProbe = hidden(put(*this, "dummy_dot.png", park, u));
    skeleton = hidden(put(*this, "skeleton.png", {384, 512}, u));
    skeletonBack = hidden(put(*this, "skeleton_back.png", {384, 512}, u));
    xrayTarget = hidden(put(*this, "hammer_red_indicator.png", park, u));
    // The window lies over the skeleton: its body copy hides the bones but under the lens.
    xray.build(*this, "body_.png", {384, 512}, "x-ray_machine2.png", u);
    xrayThumb = put(*this, "x-ray_thumb.png", belowPanel, u);
    xrayInUse = put(*this, "x-ray_youse 2rr.png", park, u);
    progressFrame = put(*this, "Progress_Bar_Up_Part.png", {-400, 521.0f}, u);
    progressBar = progressFrame->addChild(makeRisingBar("Progress_Bar_Down_Part.png"));
    progressBar->setPosition(u.at(68.4f, 277.6f));
    joystick = hidden(put(*this, "joystick.png", {401.0f, 120}, u, hiddenOrder));
    joystickButton = hidden(put(*this, "joystick_red_button.png", {401.0f, 120}, u, hiddenOrder));
    joystickPicture = hidden(put(*this, "mini3joystick_am.png", {384, 512}, u, hiddenOrder));
    joystickPicture->setScale(0.6f * u.scale());
    joystickPicture->setColor({255, 255, 255});
    injectionThumb = put(*this, "injection_thumb.png", belowPanel, u);
    injectionInUse = put(*this, "injection_use_0001qox.png", park, u);
    gelBottle = put(*this, "Gel_bottle.png", belowPanel, u);
    gelCap = put(*this, "Gel_bottle_cap.png", belowPanel, u);
    gelApplicator = put(*this, "Gel_use_tool.png", offRight, u);
    gelApplicatorLoaded = put(*this, "Gel_use_tool_cream.png", offRight, u);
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
    markerThumb = put(*this, "marker_thumb.png", belowPanel, u);
    markerInUse = put(*this, "marker_youse.png", offRight, u);
    cutterThumb = put(*this, "Cutter_thumb.png", belowPanel, u);
    cutterInUse = put(*this, "Cutter_youse.png", offRight, u);
    openerThumb = put(*this, "Scissor_opener_thumb.png", belowPanel, u);
}

void Shoulder_surgery::buildBonePopup() {
    const DesignUnits& u = units;
    bonePopup = addChild(engine::make<engine::Layer>(), popupOrder);
    bonePopup->setScale(0);
    engine::Layer& pop = *bonePopup;
    popupDimmer = put(pop, "popup_black_page.png", {384, 512}, u);
    popupFrame = put(pop, "bone_popup.png", {396.0f, 512.9f}, u);
    popupBone = put(pop, "popup_bone.png", {428.4f, 431.8f}, u);
    popupCrack = put(pop, "popup_bone_creack.png", {392.4f, 511.1f}, u);
    boneCutMark = put(pop, "bone_cutter_mark.png", {439.2f, 428.2f}, u);
    popupPanel = put(pop, "penal.png", {380.4f, 142.4f}, u);
    boneCutterThumb = put(pop, "Bone_cutter_thumb.png", belowPopupPanel, u);
    boneCutterInUse = hidden(put(pop, "bone_cutter_up.png", {477.6f, 482.3f}, u));
    boneCutterInUse->setRotation(-90);
    cutterBlade =
        boneCutterInUse->addChild(engine::make<engine::Sprite>("KVTJ_plate_Cutter.png"), bladeOrder);
    cutterBlade->setPosition(u.at(32.4f, 55.0f));
    cutterBlade->setScale(u.scale());
    cutterBlade->run(engine::forever(engine::rotateBy(0.5s, 360)));
    blueBoneThumb = put(pop, "blue_born_thumb.png", belowPopupPanel, u);
    blueBone = hidden(put(pop, "blue_born.png", {428.4f, 460.6f}, u));
    boneMakingPopup = put(pop, "born_macking_popup.png", {388.8f, 492.2f}, u);
    boneMakingPopup->setScale(0);
    boneDisc = put(*boneMakingPopup, "round_bone.png", {394.8f, 305.6f}, u);
    boneMakingLid = put(*boneMakingPopup, "born_macking_popup_up.png", {398.4f, 569.7f}, u);
    boneShapeMark = put(*boneMakingPopup, "bone_shape_mark.png", {386.4f, 345.2f}, u);
    boneShape = hidden(put(*boneMakingPopup, "bone_shape.png", {386.4f, 345.2f}, u));
    for (std::size_t i = 0; i < plateMarks.size(); ++i) {
        plateMarks[i] = hidden(put(pop, "ZIW_bone_joint_plate_indicator_1.png", plateMarkPlaces[i], u));
    }
    for (int k = 1; k <= 2; ++k) {
        plateThumbs[k - 1] =
            put(pop, numbered("bone_joint_plate_thumb_%d.png", k), plateThumbPlaces[k - 1], u);
    }
    for (std::size_t i = 0; i < holeMarks.size(); ++i) {
        holeMarks[i] = hidden(put(pop, "injection_indicator.png", holePlaces[i], u));
    }
    for (std::size_t i = 0; i < screws.size(); ++i) screws[i] = put(pop, "scru_1.png", screwPlaces[i], u);
    spareScrew = put(pop, "scru_1.png", {469.2f, -500}, u);
    driverThumb = put(pop, "Driver_thumb.png", {469.2f, -500}, u);
    for (std::size_t i = 0; i < driverAtHole.size(); ++i) {
        driverAtHole[i] = hidden(put(pop, "Driver_youse.png", driverPlaces[i], u));
    }
    driverInUse = put(pop, "Driver_youse.png", {469.2f, -500}, u);
}

void Shoulder_surgery::buildLaterTools() {
    const DesignUnits& u = units;
    constexpr Vec2 lowPanel{469.2f, -500};
    cottonThumb = put(*this, "cotton_thumb.png", lowPanel, u);
    cottonInUse = put(*this, "cotton_youse.png", lowPanel, u);
    stitchingThumb = put(*this, "stitching_machine_thumb.png", lowPanel, u);
    stitchingInUse = put(*this, "stitching_machine_youse.png", lowPanel, u);
    creamBottle = put(*this, "stitching_cream_bottel.png", belowPanel, u);
    creamCap = put(*this, "stitching_cream_cap.png", belowPanel, u);
    creamApplicator = put(*this, "stitching_cream_tool.png", offRight, u);
    creamApplicatorLoaded = put(*this, "stitching_cream_tool_cream.png", offRight, u);
    plasterThumb = put(*this, "plaster_thumb.png", lowPanel, u);
    plasterInUse = put(*this, "plaster_icon_youse.png", lowPanel, u);
    for (int k = 1; k <= 5; ++k) {
        engine::Sprite* sticker = put(*this, numbered("sticker_%d.png", k), stickerThumbPlaces[k - 1], u);
        sticker->setScale(0);
        stickerThumbs[k - 1] = sticker;
    }
    for (std::size_t i = 0; i < stickerSpots.size(); ++i) {
        stickerSpots[i] = hidden(put(*this, "final1.png", stickerSpotPlaces[i], u));
        stickerSpots[i]->setColor({0, 0, 255});
    }
    stickerDoneButton = hidden(put(*this, "next_buttonqox.png", {680.4f, 203.7f}, u, popupOrder));
    stickerLayer = addChild(engine::make<engine::Layer>(), popupOrder);
    stickerLayer->setScale(u.scale());
}

void Shoulder_surgery::buildCalendar() { calendar.build(*this, {}, units); }

void Shoulder_surgery::buildFinaleAndButtons() {
    const DesignUnits& u = units;
    scissorsPanel = put(*this, "panal_scisser.png", {367.2f, -300}, u);
    scissorsInUse = hidden(put(*this, "scissor_01.png", {367.2f, -300}, u));
    cottonParticles = scissorsInUse->addChild(
        engine::make<engine::ParticleSystem>("JOQ_4_White_Cotton_Particle.plist"), cottonOrder);
    cottonParticles->setPosition({217, 175});
    cottonParticles->setDuration(-1);
    cottonParticles->setStartColor({1, 1, 1, 1});
    cottonParticles->setEndColor({1, 1, 1, 1});
    // Shown only while the scissors cut.
    cottonParticles->setVisible(false);
    targetRing = hidden(put(*this, "injection_indicator.png", {469.2f, 655.3f}, u, hintOrder));
    targetRing->run(pulse(0.7f * u.scale(), u.scale(), 0.5s));
    hintHand = hidden(put(*this, "Hand_Indicator.png", {384, 512}, u, hintOrder));
    hint = HintHand(hintHand);
    constexpr std::array cutHalfPlaces{Vec2{207.6f, 661.6f}, Vec2{496.8f, 708.5f}};
    for (int k = 1; k <= 2; ++k) {
        plasterCutHalves[k - 1] = hidden(
            put(*this, numbered("final_plaster_cut_%d.png", k), cutHalfPlaces[k - 1], u, cutHalfOrder));
    }
    buttons.build(*this, {}, u);
}

}  // namespace game
