// The stage, in drawing order: the room and the knee with its x-ray window, the cracks, debris and
// stones, the cover slots, the tool panel and every tool, the picture pop-up, the wound layer, the
// calendar, the clock, the progress bar, the probe, the hands and the corner buttons.

#include <array>

#include "scenes/common/build_kit.h"
#include "scenes/common/level_buttons.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/scene_kit.h"
#include "scenes/knee/knee_surgery.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

constexpr Vec2 screenMiddle{384, 512};

engine::Sprite* hidden(engine::Sprite* s) {
    s->setVisible(false);
    return s;
}

engine::Sprite* clear(engine::Sprite* s) {
    s->setOpacity(0);
    return s;
}

constexpr std::array<Vec2, 16> crackPlaces{{{476, 234},
                                            {226, 507},
                                            {264, 773},
                                            {350, 335},
                                            {600, 662},
                                            {581, 822},
                                            {433, 689},
                                            {378, 848},
                                            {313, 454},
                                            {218, 351},
                                            {222, 362},
                                            {555, 489},
                                            {317, 617},
                                            {326, 582},
                                            {218, 336},
                                            {398, 830}}};
// Crack 10's ring is never shown: it waits far off, clear.
constexpr std::size_t hiddenRing = 9;
constexpr std::array<Vec2, 4> debrisPlaces{{{226, 673}, {348, 364}, {490, 267}, {495, 917}}};
constexpr std::array<Vec2, 4> stonePlaces{{{225, 502}, {267, 763}, {595, 817}, {600, 645}}};
struct SlotPlace {
    Vec2 at;
    float turn;
};
constexpr std::array<SlotPlace, 5> slotPlaces{
    {{{328, 604}, 0}, {{329, 609}, 90}, {{230, 338}, 90}, {{391, 835}, 130}, {{531, 521}, 0}}};
constexpr std::array<Vec2, 10> picturePlaces{{{146, 591},
                                              {277, 584},
                                              {406, 576},
                                              {523, 566},
                                              {642, 554},
                                              {140, 379},
                                              {255, 371},
                                              {376, 367},
                                              {494, 365},
                                              {614, 366}}};
constexpr std::array<Vec2, 3> gelPlaces{{{358, 548}, {358, 538}, {390, 557}}};
constexpr std::array<Vec2, 4> targetBPlaces{{{434, 696}, {509, 696}, {345, 469}, {419, 449}}};
constexpr std::array<Vec2, 23> stitchPlaces{
    {{555, 829}, {528, 809}, {503, 791}, {480, 772}, {460, 752}, {442, 730}, {428, 712}, {415, 693},
     {406, 674}, {396, 653}, {388, 633}, {380, 609}, {375, 588}, {369, 565}, {364, 541}, {363, 517},
     {361, 492}, {361, 467}, {362, 443}, {362, 417}, {365, 395}, {367, 373}, {370, 350}}};
constexpr std::size_t steeperStitches = 14;
constexpr std::array<Vec2, 4> stripPlaces{{{386, 377}, {394, 469}, {430, 588}, {418, 721}}};
constexpr std::array<Vec2, 4> screwFirstPlaces{{{433, 1743}, {505, 1743}, {433, 1706}, {506, 1705}}};
constexpr std::array<Vec2, 4> screwSecondPlaces{{{354, 1514}, {418, 1496}, {335, 1482}, {416, 1460}}};
constexpr std::array<Vec2, 4> spotHandPlaces{{{327, 531}, {231, 267}, {412, 778}, {567, 469}}};
constexpr Vec2 pageTop{371.6f, 683.7f};
constexpr int pages = 12;

// A pulse between 0.9 and 1 of `k`, half a second each way, for ever.
engine::Action slowPulse(float k) {
    return engine::forever(engine::sequence(engine::scaleTo(0.5s, 0.9f * k), engine::scaleTo(0.5s, k)));
}

}  // namespace

void KneeSurgery::buildStage() {
    const DesignUnits& u = units;
    const float k = u.scale();
    auto perAxisOf = [&u](engine::Sprite* s) {
        applyScale(*s, perAxis(), u);
        return s;
    };
    background = addSprite(*this, "BGKS.png", screenMiddle, design(), u);
    xrayPicture = addSprite(*this, "X_Ray_UseKS.png", Vec2{402, 596}, design(), u);
    xray.build(*this, "KneeKS.png", Vec2{460, 512}, "x-ray_machine2.png", u,
               {.bodyShown = true, .spareNode = false});
    for (std::size_t i = 0; i < cracks.size(); ++i) {
        cracks[i] = addSprite(*this, numbered("Knee_Crack_%dKS.png", static_cast<int>(i) + 1), crackPlaces[i],
                              design(), u);
    }
    for (std::size_t i = 0; i < crackRings.size(); ++i) {
        crackRings[i] = hidden(addSprite(*this, "circle_indicatore.png", crackPlaces[i], design(), u));
        crackRings[i]->run(engine::forever(engine::rotateTo(2s, 720)));
    }
    clear(crackRings[hiddenRing]);
    place(*crackRings[hiddenRing], parked, u);
    for (std::size_t i = 0; i < debris.size(); ++i) {
        debris[i] = addSprite(*this, "Pan_01KS.png", debrisPlaces[i], design(), u);
    }
    for (std::size_t i = 0; i < stones.size(); ++i) {
        stones[i] = addSprite(*this, "Stone_02KS.png", stonePlaces[i], design(), u);
    }
    for (std::size_t i = 0; i < coverSlots.size(); ++i) {
        coverSlots[i] = hidden(addSprite(*this, "001KS.png", slotPlaces[i].at, design(0.8f), u));
        coverSlots[i]->setRotation(slotPlaces[i].turn);
    }
    toolPanel = addSprite(*this, "PanelKS.png", Vec2{384, 141}, design(), u);
    plucker = addSprite(*this, "Placker_ThumbKS.png", Vec2{384, -926}, design(), u);
    // The first tool comes: the plucker rises onto the panel a second after the scene opens.
    after(*this, 1s, [] { play("panel_come.mp3"); });
    plucker->run(
        engine::sequence(engine::delay(1s), engine::moveTo(0.5s, pt(384, 74)).eased(engine::Ease::BackOut)));
    iodineBottle = addSprite(*this, "Iodine_bottleKS.png", Vec2{450, -891}, design(), u);
    swab = addSprite(*this, "Thum_siccorKS.png", Vec2{485, -930}, design(), u);
    swab->setFlippedX(true);
    swab->setAnchor({0.9f, 0.5f});

    picturePopup = addChild(engine::make<engine::Layer>());
    picturePopup->setScale(0);
    picturePopupBack = addSprite(*picturePopup, "PoppoKS.png", screenMiddle, design(), u);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i] = addSprite(*picturePopup, numbered("0%dKS.png", static_cast<int>(i) + 1),
                                picturePlaces[i], design(), u);
    }

    xrayMachine = addSprite(*this, "x-ray_machine.png", Vec2{384, -898}, design(), u);
    gelTarget = hidden(addSprite(*this, "CloseNormal.png", Vec2{343, 567}, perAxis(1, 4), u));
    for (std::size_t i = 0; i < gelLayers.size(); ++i) {
        gelLayers[i] = clear(perAxisOf(addSprite(
            *this, numbered("Gel_Use_0%dKS.png", static_cast<int>(i) + 1), gelPlaces[i], design(), u)));
    }
    gelThumb = addSprite(*this, "Gel_ThambKS.png", Vec2{245, -933}, design(), u);
    gelStick = addSprite(*this, "Stick_UseKS.png", Vec2{616, -848}, design(), u);
    gelStick->setAnchor({0.9f, 0.7f});
    auto line = [this, &u](const char* picture, Vec2 at, float kx, float ky) {
        auto bar = makeDownwardReveal(picture);
        bar->setPosition(u.at(at.x, at.y));
        bar->setScaleX(kx);
        bar->setScaleY(ky);
        return addChild(std::move(bar));
    };
    markerLine = line("MarkKS.png", {419, 565}, u.fx, 0.9f * k);
    markerThumb = addSprite(*this, "Marker_thumbKS.png", Vec2{384, -944}, design(), u);
    marker = hidden(addSprite(*this, "Marker_UseKS.png", Vec2{388, 62}, design(), u));
    cutLine = line("Cut_02KS.png", {418, 561}, u.fx, 0.9f * u.fy);
    woundOpening = hidden(addSprite(*this, "Fame_Animation_1.png", Vec2{376, 550}, design(), u));
    cutterThumb = addSprite(*this, "Cutter_thumbKS.png", Vec2{359, -934}, design(), u);
    cutter = hidden(addSprite(*this, "Cutter_useKS.png", Vec2{359, -934}, design(), u));
    cutter->setAnchor({0.8f, 0.8f});
    // The cut mark and the bone pieces wait closed sideways; no step opens them.
    cutMark = addSprite(*this, "Cut_01KS.png", Vec2{420, 566}, perAxis(0, 1), u);
    const std::array<const char*, 3> pieceFiles{"Cut_Bone_04L.png", "Cut_Bone_06L.png", "Bone_03KS.png"};
    for (std::size_t i = 0; i < bonePieces.size(); ++i) {
        bonePieces[i] = addSprite(*this, pieceFiles[i], Vec2{360, 566}, perAxis(0, 1), u);
    }
    openerThumb = addSprite(*this, "opner_thumbKS.png", Vec2{359, -934}, design(), u);
    const std::array<float, 2> openerTurns{100, -75};
    for (std::size_t i = 0; i < openers.size(); ++i) {
        openers[i] = hidden(addSprite(*this, "opner_useKS.png", Vec2{359, -934}, design(), u));
        openers[i]->setRotation(openerTurns[i]);
    }
    woundClosing = hidden(addSprite(*this, "Fame_Animation_P_4.png", Vec2{398, 567}, design(), u, 2));

    woundLayer = addChild(engine::make<engine::Layer>());
    woundLayer->setScale(0);
    engine::Node& w = *woundLayer;
    woundBackdrop = addSprite(w, "Pop_BG_05KS.png", screenMiddle, design(), u);
    woundFrameBack = addSprite(w, "Pop_BG_03KS.png", Vec2{384, 562}, design(), u);
    woundFrameFront = addSprite(w, "Pop_BG_04KS.png", Vec2{384, 562}, design(), u);
    redWound = addSprite(w, "Red_shape.png", Vec2{399, 566}, design(), u);
    cutPieces[1] = clear(addSprite(w, "Cut_Bone_02L.png", Vec2{438, 740}, perAxis(), u));
    cutPieces[0] = clear(addSprite(w, "Cut_Bone_01L.png", Vec2{350, 423}, perAxis(), u));
    targetC1 = hidden(addSprite(w, "Steel_P_01KS.png", Vec2{383, 524}, perAxis(), u));
    targetA1 = hidden(addSprite(w, "Steel_P_02KS.png", Vec2{438, 627}, perAxis(), u));
    targetsB[0] = hidden(addSprite(w, "Steel_P_03KS.png", targetBPlaces[0], perAxis(), u));
    targetsB[1] = hidden(addSprite(w, "Steel_P_03KS.png", targetBPlaces[1], perAxis(), u));
    bonesUnderCuts[0] = addSprite(w, "Cut_Bone_07L.png", Vec2{383, 426}, perAxis(), u);
    bonesUnderCuts[1] = addSprite(w, "Cut_Bone_11L.png", Vec2{441, 728}, perAxis(), u);
    flapClosed = addSprite(w, "P_Bone_Top_2.png", Vec2{369, 600}, perAxis(), u);
    flapOpen = hidden(addSprite(w, "P_Bone_Top_1.png", Vec2{329, 607}, perAxis(), u));
    targetsB[2] = hidden(addSprite(w, "Steel_P_03KS.png", targetBPlaces[2], perAxis(), u));
    targetsB[2]->setRotation(30);
    targetsB[3] = hidden(addSprite(w, "Steel_P_03KS.png", targetBPlaces[3], perAxis(), u));
    closedCutLine = hidden(addSprite(w, "Cut_02KS.png", Vec2{465, 579}, design(), u));
    for (std::size_t i = 0; i < stitchMarks.size(); ++i) {
        engine::Sprite* mark = hidden(addSprite(w, "StichKS.png", stitchPlaces[i], perAxis(), u));
        mark->setRotation(i < steeperStitches ? -70 : -80);
        mark->setOpacity(i == 0 ? 255 : 254);
        stitchMarks[i] = mark;
    }
    for (std::size_t i = 0; i < plasterStrips.size(); ++i) {
        plasterStrips[i] = hidden(addSprite(w, numbered("Patto_0%dKS.png", static_cast<int>(i) + 1),
                                            stripPlaces[i], i == 2 ? perAxis(0.95f, 1) : perAxis(), u));
    }

    scissorsThumb = addSprite(*this, "scissor_thumbKS.png", Vec2{384, -937}, design(), u, 3);
    scissors = hidden(addSprite(*this, "scissor_USeKS.png", Vec2{417, -923}, design(), u, 3));
    scissors->setRotation(50);
    scissors->setFlippedX(true);
    sawThumb = addSprite(*this, "KVTJ_im_Cutter_thumb.png", Vec2{370, -919}, design(), u, 3);
    constexpr int sawOrder = 5;
    saw = hidden(addSprite(*this, "KVTJ_iMachin_up.png", Vec2{376, -873}, design(), u, sawOrder));
    sawBlade = saw->addChild(engine::make<engine::Sprite>("KVTJ_plate_Cutter.png"), sawOrder - 6);
    sawBlade->setPosition({62.4f, 38.8f});
    sawBlade->run(engine::forever(engine::rotateBy(0.5s, 360)));
    sawSparks = saw->addChild(engine::make<engine::ParticleSystem>("eye_hair 2.plist"), sawOrder - 7);
    sawSparks->setPosition({79.2f, 0});
    sawSparks->setVisible(false);
    plateThumbA = addSprite(*this, "Steel_P_Thumb_02KS.png", Vec2{370, -930}, design(), u, 3);
    plateA = hidden(addSprite(*this, "Steel_P_02KS.png", Vec2{370, -930}, design(), u, 3));
    plateThumbB = addSprite(*this, "Steel_P_Thumb_03KS.png", Vec2{370, -930}, design(), u, 5);
    plateB = hidden(addSprite(*this, "Steel_P_03KS.png", Vec2{370, -930}, design(), u, 3));
    for (std::size_t i = 0; i < screwsFirst.size(); ++i) {
        screwsFirst[i] = addSprite(*this, "Screw1KS.png", screwFirstPlaces[i], perAxis(), u, i >= 2 ? 3 : 0);
    }
    plateThumbC = addSprite(*this, "Steel_P_Thumb_01KS.png", Vec2{370, -930}, design(), u, 3);
    plateC = hidden(addSprite(*this, "Steel_P_01KS.png", Vec2{370, -930}, design(), u, 3));
    for (std::size_t i = 0; i < screwsSecond.size(); ++i) {
        screwsSecond[i] =
            addSprite(*this, "Screw1KS.png", screwSecondPlaces[i], perAxis(), u, i >= 2 ? 3 : 0);
    }
    driverThumb = addSprite(*this, "Driver_thumbKS.png", Vec2{374, -938}, design(), u, 3);
    driver = hidden(addSprite(*this, "Driver_use1KS.png", Vec2{372, -865}, design(), u, 3));
    driver->setAnchor({0.5f, 0.8f});
    retractors[0] = addSprite(w, "opner_useKS.png", Vec2{659, 700}, design(), u, 5);
    retractors[0]->setRotation(100);
    retractors[1] = addSprite(w, "opner_useKS.png", Vec2{143, 564}, design(), u, 5);
    retractors[1]->setRotation(-75);
    staplerThumb = addSprite(*this, "Gun_ThumbKS.png", Vec2{372, -921}, design(), u, 3);
    stapler = hidden(addSprite(*this, "Gun_use1KS.png", Vec2{379, -920}, design(), u, 3));
    stapler->setRotation(90);
    rollThumb = addSprite(*this, "Patto_ThumbKS.png", Vec2{390, -905}, design(), u, 3);
    roll = addSprite(*this, "Patto_Use_02KS.png", Vec2{393, -896}, design(), u, 3);
    darkBackdrop = hidden(addSprite(*this, "back_screen.png", screenMiddle, design(), u));
    calendarBack = hidden(addSprite(*this, "calander_back.png", Vec2{424, 562}, design(), u));
    for (int i = 0; i < pages; ++i) {
        const auto at = static_cast<std::size_t>(i);
        calendarPages[at] = hidden(addSprite(*this, "calander_page.png", pageTop, perAxis(), u, pages - i));
        calendarPages[at]->setAnchor({0.5f, 1});
    }
    for (int i = 0; i < pages; ++i) {
        const auto at = static_cast<std::size_t>(i);
        dayNumbers[at] =
            hidden(addSprite(*this, numbered("D_0%d.png", i + 1), pageTop, perAxis(), u, pages - i));
        dayNumbers[at]->setAnchor({0.5f, 1});
    }
    cutPlasterHalves[0] = hidden(addSprite(*this, "cut_plaster_01.png", Vec2{462, 554}, perAxis(), u));
    cutPlasterHalves[1] = hidden(addSprite(*this, "cut_plaster_02.png", Vec2{325, 537}, perAxis(), u));
    plasterScissorsThumb =
        addSprite(*this, "plaster_panal_scisser.png", Vec2{396.0f, -406.3f}, design(), u, 5);
    plasterScissors =
        hidden(addSprite(*this, "plaster_scissor_01.png", Vec2{396.0f, -406.3f}, design(), u, 5));
    plasterScissors->setRotation(-90);
    plasterDust = plasterScissors->addChild(
        engine::make<engine::ParticleSystem>("JOQ_4_White_Cotton_Particle.plist"), 9);
    plasterDust->setPosition({217, 175});
    plasterDust->setDuration(-1);
    plasterDust->setStartColor({1, 1, 1, 1});
    plasterDust->setEndColor({1, 1, 1, 1});
    plasterDust->setVisible(false);

    clockLayer = addChild(engine::make<engine::Layer>(), 7);
    clockLayer->setPosition(pt(1100, 0));
    engine::Node& c = *clockLayer;
    clockBackdrop = addSprite(c, "trans-bg.png", screenMiddle, design(), u);
    auto jumping = [&u](engine::Sprite* s) {
        s->run(engine::forever(engine::jumpTo(1s, s->position(), 50 * u.fy, 1)));
        return s;
    };
    clockFace = jumping(addSprite(c, "clock_bgKS.png", Vec2{394.8f, 585.9f}, design(), u, 7));
    clockHands[0] = addSprite(c, "clock_point_01KS.png", Vec2{392.4f, 574.2f}, design(), u, 7);
    clockHands[0]->setAnchor({0.5f, 0.1f});
    jumping(clockHands[0]);
    clockHands[1] = addSprite(c, "clock_point_02KS.png", Vec2{387.6f, 577.8f}, design(), u, 7);
    clockHands[1]->setAnchor({0.1f, 0.5f});
    jumping(clockHands[1]);

    progressFrame = addSprite(*this, "Progress_Bar_Up_Part.png", Vec2{-251, 647}, design(), u);
    auto bar = std::make_unique<engine::ProgressBar>("Progress_Bar_Down_Part.png");
    bar->setMidpoint({1, 0});
    bar->setBarChangeRate({0, 1});
    bar->setAnchor({0.1f, 0});
    bar->setPosition({43.2f, 25.2f});
    bar->setPercentage(0);
    progressBar = progressFrame->addChild(std::move(bar), 10);
    tipProbe = hidden(addSprite(*this, "CloseNormal.png", Vec2{665.6f, 245.6f}, design(), u, 20));
    for (std::size_t i = 0; i < spotHands.size(); ++i) {
        spotHands[i] = hidden(addSprite(*this, "Hand_Indicator.png", spotHandPlaces[i], design(), u, 10));
        spotHands[i]->run(slowPulse(k));
    }
    hintHand = hidden(perAxisOf(addSprite(*this, "Hand_Indicator.png", Vec2{247, 453}, design(), u, 50)));
    hint = HintHand(hintHand);
    // The first hint: from the plucker's home up to the debris.
    hintStart = pt(407, 43);
    hintEnd = pt(530, 874);
    arm("callhandpointer", 1.5s);
    LevelButtons buttons;
    buttons.level = addSprite(*this, "level_buttonqox.png", Vec2{75, 960}, design(), u, 3);
    buttons.moreGames = addSprite(*this, "Moregamesqox.png", parkingPlace, plain(k), u, 3);
    buttons.moreGames->setPosition(parkingPlace);
    buttons.next = hidden(addSprite(*this, "next_buttonqox.png", Vec2{690, 850}, design(), u, 3));
    buttons.next->run(slowPulse(k));
    levelButton = buttons.level;
    moreGamesButton = buttons.moreGames;
    nextButton = buttons.next;
}

}  // namespace game
