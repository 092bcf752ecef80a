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

// Half of 768 by 1024, the layout size in which the positions below are written. Y grows upwards,
// so a negative y lies below the bottom edge and a y above 1024 lies over the top edge. Tools and
// screws wait in those two bands until they are wanted.
constexpr Vec2 screenMiddle{384, 512};

// Cracks and their rings share this table, index for index, and the crack's picture number is the
// index plus one: entry 0 belongs to Knee_Crack_1KS.png. Reordering the entries therefore puts
// pictures on the wrong spots. The loops run over the member arrays and index here without a
// check, so the table must be at least as long as they are.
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
// The first two slots lie almost on one point, (328, 604) and (329, 609), with a quarter turn
// between them, so their copies of the same picture cross each other. The turn goes straight to
// setRotation, in degrees.
constexpr std::array<SlotPlace, 5> slotPlaces{
    {{{328, 604}, 0}, {{329, 609}, 90}, {{230, 338}, 90}, {{391, 835}, 130}, {{531, 521}, 0}}};
// Two rows of five, the upper row first, each from left to right. Index i holds the picture
// numbered i + 1, so index 5 at (140, 379) starts the lower row with 06KS.png.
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
// The first pair places plate3_zones_1 and the second pair plate3_zones_2. The pairs are built on
// either side of the bones in drawing order, so moving an entry from one half to the other also
// changes what covers it.
constexpr std::array<Vec2, 4> targetBPlaces{{{434, 696}, {509, 696}, {345, 469}, {419, 449}}};
// Listed from the upper end of the wound downwards, y falling from 829 to 350, so the index of a
// mark is also its rank along the cut.
constexpr std::array<Vec2, 23> stitchPlaces{
    {{555, 829}, {528, 809}, {503, 791}, {480, 772}, {460, 752}, {442, 730}, {428, 712}, {415, 693},
     {406, 674}, {396, 653}, {388, 633}, {380, 609}, {375, 588}, {369, 565}, {364, 541}, {363, 517},
     {361, 492}, {361, 467}, {362, 443}, {362, 417}, {365, 395}, {367, 373}, {370, 350}}};
// Marks 0 to 13 follow the slanting upper stretch of the cut and get -70 degrees; marks 14 to 22,
// where the cut runs nearly straight down, get -80.
constexpr std::size_t steeperStitches = 14;
constexpr std::array<Vec2, 4> stripPlaces{{{386, 377}, {394, 469}, {430, 588}, {418, 721}}};
// With y between 1705 and 1743 these screws start well over the top edge at 1024. The second set
// below does the same from 1460 upwards.
constexpr std::array<Vec2, 4> screwFirstPlaces{{{433, 1743}, {505, 1743}, {433, 1706}, {506, 1705}}};
constexpr std::array<Vec2, 4> screwSecondPlaces{{{354, 1514}, {418, 1496}, {335, 1482}, {416, 1460}}};
constexpr std::array<Vec2, 4> spotHandPlaces{{{327, 531}, {231, 267}, {412, 778}, {567, 469}}};
// The pages and day numbers are anchored at the middle of their top edge, so this is the point
// they hang from, not their centre.
constexpr Vec2 pageTop{371.6f, 683.7f};
// Serves both as the loop bound and as the highest draw order of the calendar, so changing it also
// shifts the pages against the other sprites.
constexpr int pages = 12;

// `s` scaled by each axis's factor of the window.
engine::Sprite* perAxisOf(engine::Sprite* s, const DesignUnits& u) {
    // Sets the scale after the sprite has been made with another one, and hands back the same
    // pointer so that the call can sit inside hidden() or clear().
    applyScale(*s, perAxis(), u);
    return s;
}

// A pulse between 0.9 and 1 of `k`, half a second each way, for ever.
engine::Action slowPulse(float k) {
    // scaleTo aims at absolute scales, so `k` has to be the sprite's own full scale and not a
    // factor on top of it. With k = 0.5 the sprite swings between 0.45 and 0.5.
    return engine::forever(engine::sequence(engine::scaleTo(0.5s, 0.9f * k), engine::scaleTo(0.5s, k)));
}

}  // namespace

// Built in drawing order: what is built first is drawn first at equal draw order.
void KneeSurgery::buildStage() {
    // The order of these calls is fixed by more than drawing: buildLaterTools hangs the retractors
    // in bone_popup, which buildWoundPopup creates.
    buildRoom();
    buildCutTools();
    buildWoundPopup();
    buildLaterTools();
    buildClockBarsAndHints();
}

// The room, the knee in its x-ray window with its cracks, debris and stones, and the panel with
// the first tools.
void KneeSurgery::buildRoom() {
    const DesignUnits& u = units;
    background = addSprite(*this, "BGKS.png", screenMiddle, design(), u);
    xrayPicture = addSprite(*this, "X_Ray_UseKS.png", Vec2{402, 596}, design(), u);
    xray.build(*this, "KneeKS.png", Vec2{460, 512}, "x-ray_machine2.png", u,
               {.bodyShown = true, .spareNode = false});
    xray_stencil = xray.lens;
    for (std::size_t i = 0; i < cracks.size(); ++i) {
        cracks[i] = addSprite(*this, numbered("Knee_Crack_%dKS.png", static_cast<int>(i) + 1), crackPlaces[i],
                              design(), u);
    }
    for (std::size_t i = 0; i < crack_rings.size(); ++i) {
        // The rings get a loop of their own after the cracks, so at equal draw order no crack
        // covers a ring. Their turning starts here while they are still hidden.
        crack_rings[i] = hidden(addSprite(*this, "circle_indicatore.png", crackPlaces[i], design(), u));
        crack_rings[i]->run(engine::forever(engine::rotateTo(2s, 720)));
    }
    clear(crack_rings[hiddenRing]);
    place(*crack_rings[hiddenRing], parked, u);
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
    // Built ahead of the tools so that they are drawn over the panel when they come to rest on it.
    toolPanel = addSprite(*this, "PanelKS.png", Vec2{384, 141}, design(), u);
    plucker = addSprite(*this, "Placker_ThumbKS.png", Vec2{384, -926}, design(), u);
    // The first tool comes: the plucker rises onto the panel a second after the scene opens.
    after(*this, 1s, [] { play("panel_come.mp3"); });
    // The delay of one second matches the timer of the sound above, so the two must be changed
    // together. The plucker is in place after 1.5 seconds, and BackOut carries it slightly past y
    // = 74 before it settles.
    plucker->run(
        engine::sequence(engine::delay(1s), engine::moveTo(0.5s, pt(384, 74)).eased(engine::Ease::BackOut)));
    // This bottle and most later tools start near y = -900, out of sight below the screen. Many
    // come as a pair: a thumb picture for the panel, and a hidden picture of the tool in use that
    // is built after it.
    iodine_bottle = addSprite(*this, "Iodine_bottleKS.png", Vec2{450, -891}, design(), u);
    siccor = addSprite(*this, "Thum_siccorKS.png", Vec2{485, -930}, design(), u);
    siccor->setFlippedX(true);
    // The position of the sprite now means a point at nine tenths of its width and half its
    // height, so any target given to it refers to that point and not to the centre.
    siccor->setAnchor({0.9f, 0.5f});
}

// The picture pop-up, the x-ray machine, the gel, the marker and the cut, the opener.
void KneeSurgery::buildCutTools() {
    const DesignUnits& u = units;
    const float k = u.scale();
    picturePopup = addClosedLayer(*this);
    picturePopupBack = addSprite(*picturePopup, "PoppoKS.png", screenMiddle, design(), u);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The pictures are children of the pop-up, so they show, hide and move with it and need no
        // handling of their own for that.
        pictures[i] = addSprite(*picturePopup, numbered("0%dKS.png", static_cast<int>(i) + 1),
                                picturePlaces[i], design(), u);
    }

    xray_machine = addSprite(*this, "x-ray_machine.png", Vec2{384, -898}, design(), u);
    // Hidden, with its height stretched four times and its width left alone, which gives a tall,
    // narrow area over the knee.
    gel_zone = hidden(addSprite(*this, "CloseNormal.png", Vec2{343, 567}, perAxis(1, 4), u));
    for (std::size_t i = 0; i < gel_images.size(); ++i) {
        gel_images[i] =
            clear(perAxisOf(addSprite(*this, numbered("Gel_Use_0%dKS.png", static_cast<int>(i) + 1),
                                      gelPlaces[i], design(), u),
                            u));
    }
    gel_thumb = addSprite(*this, "Gel_ThambKS.png", Vec2{245, -933}, design(), u);
    gel_stick = addSprite(*this, "Stick_UseKS.png", Vec2{616, -848}, design(), u);
    gel_stick->setAnchor({0.9f, 0.7f});
    // Makes a line that is uncovered downwards and gives it to the stage, which owns it from then
    // on; the returned pointer only refers to it. The scales are set directly, so callers must
    // pass factors that already include the window's.
    auto line = [this, &u](const char* picture, Vec2 at, float kx, float ky) {
        auto bar = makeDownwardReveal(picture);
        bar->setPosition(u.at(at.x, at.y));
        bar->setScaleX(kx);
        bar->setScaleY(ky);
        return addChild(std::move(bar));
    };
    // The height follows the common scale `k` here, while the cut line uses u.fy, so the two lines
    // differ in length wherever those factors differ.
    mark_line = line("MarkKS.png", {419, 565}, u.fx, 0.9f * k);
    markerThumb = addSprite(*this, "Marker_thumbKS.png", Vec2{384, -944}, design(), u);
    marker = hidden(addSprite(*this, "Marker_UseKS.png", Vec2{388, 62}, design(), u));
    cut_line = line("Cut_02KS.png", {418, 561}, u.fx, 0.9f * u.fy);
    woundOpening = hidden(addSprite(*this, "Fame_Animation_1.png", Vec2{376, 550}, design(), u));
    cutter_thumb = addSprite(*this, "Cutter_thumbKS.png", Vec2{359, -934}, design(), u);
    cutter = hidden(addSprite(*this, "Cutter_useKS.png", Vec2{359, -934}, design(), u));
    cutter->setAnchor({0.8f, 0.8f});
    // The cut mark and the bone pieces wait closed sideways; no step opens them.
    cutMark = addSprite(*this, "Cut_01KS.png", Vec2{420, 566}, perAxis(0, 1), u);
    const std::array<const char*, 3> pieceFiles{"Cut_Bone_04L.png", "Cut_Bone_06L.png", "Bone_03KS.png"};
    for (std::size_t i = 0; i < bonePieces.size(); ++i) {
        // All three pieces share one spot and have a width of zero, so nothing of them is seen
        // although they are not hidden.
        bonePieces[i] = addSprite(*this, pieceFiles[i], Vec2{360, 566}, perAxis(0, 1), u);
    }
    opener_thumb = addSprite(*this, "opner_thumbKS.png", Vec2{359, -934}, design(), u);
    opener_a = hidden(addSprite(*this, "opner_useKS.png", Vec2{359, -934}, design(), u));
    // Both openers use the same picture; the angles 100 and -75 make them face opposite sides of
    // the cut. The retractors in the wound pop-up repeat the same two angles.
    opener_a->setRotation(100);
    opener_b = hidden(addSprite(*this, "opner_useKS.png", Vec2{359, -934}, design(), u));
    opener_b->setRotation(-75);
    // Draw order 2 puts it over the order 0 sprites of the stage, even those built later, but
    // under the tools at 3 and 5.
    woundClosing = hidden(addSprite(*this, "Fame_Animation_P_4.png", Vec2{398, 567}, design(), u, 2));
}

// The wound pop-up: the opened knee, the plates' targets, the stitch marks and the plaster strips.
void KneeSurgery::buildWoundPopup() {
    const DesignUnits& u = units;
    bone_popup = addClosedLayer(*this);
    engine::Node& w = *bone_popup;
    woundBackdrop = addSprite(w, "Pop_BG_05KS.png", screenMiddle, design(), u);
    woundFrameBack = addSprite(w, "Pop_BG_03KS.png", Vec2{384, 562}, design(), u);
    woundFrameFront = addSprite(w, "Pop_BG_04KS.png", Vec2{384, 562}, design(), u);
    redWound = addSprite(w, "Red_shape.png", Vec2{399, 566}, design(), u);
    // Piece 1 is built before piece 0 on purpose of drawing: where they overlap, piece 0 lies on
    // top. The indices do not tell the drawing order.
    cutPieces[1] = clear(addSprite(w, "Cut_Bone_02L.png", Vec2{438, 740}, perAxis(), u));
    cutPieces[0] = clear(addSprite(w, "Cut_Bone_01L.png", Vec2{350, 423}, perAxis(), u));
    // The targets for plates 1 and 2 and the first pair for plate 3 are built before the bones, so
    // once shown they lie behind them. The second pair follows after the bones and lies in front.
    plate1_zone = hidden(addSprite(w, "Steel_P_01KS.png", Vec2{383, 524}, perAxis(), u));
    plate2_zone = hidden(addSprite(w, "Steel_P_02KS.png", Vec2{438, 627}, perAxis(), u));
    plate3_zones_1[0] = hidden(addSprite(w, "Steel_P_03KS.png", targetBPlaces[0], perAxis(), u));
    plate3_zones_1[1] = hidden(addSprite(w, "Steel_P_03KS.png", targetBPlaces[1], perAxis(), u));
    bonesUnderCuts[0] = addSprite(w, "Cut_Bone_07L.png", Vec2{383, 426}, perAxis(), u);
    bonesUnderCuts[1] = addSprite(w, "Cut_Bone_11L.png", Vec2{441, 728}, perAxis(), u);
    // Of the two bone tops this one is visible at the start and bone_top_1 waits hidden, drawn
    // above it.
    bone_top_2 = addSprite(w, "P_Bone_Top_2.png", Vec2{369, 600}, perAxis(), u);
    bone_top_1 = hidden(addSprite(w, "P_Bone_Top_1.png", Vec2{329, 607}, perAxis(), u));
    plate3_zones_2[0] = hidden(addSprite(w, "Steel_P_03KS.png", targetBPlaces[2], perAxis(), u));
    plate3_zones_2[0]->setRotation(30);
    plate3_zones_2[1] = hidden(addSprite(w, "Steel_P_03KS.png", targetBPlaces[3], perAxis(), u));
    closedCutLine = hidden(addSprite(w, "Cut_02KS.png", Vec2{465, 579}, design(), u));
    for (std::size_t i = 0; i < stitch_marks.size(); ++i) {
        engine::Sprite* mark = hidden(addSprite(w, "StichKS.png", stitchPlaces[i], perAxis(), u));
        mark->setRotation(i < steeperStitches ? -70 : -80);
        // 254 looks the same as 255 to the eye, but the value sets the first mark apart from the
        // others for code that reads the opacity.
        mark->setOpacity(i == 0 ? 255 : 254);
        stitch_marks[i] = mark;
    }
    for (std::size_t i = 0; i < plasterStrips.size(); ++i) {
        // The third strip, index 2, is narrowed to 0.95 of its width; the others keep the full
        // window factors.
        plasterStrips[i] = hidden(addSprite(w, numbered("Patto_0%dKS.png", static_cast<int>(i) + 1),
                                            stripPlaces[i], i == 2 ? perAxis(0.95f, 1) : perAxis(), u));
    }
}

// The later tools, from the scissors to the plaster scissors, the retractors in the wound pop-up,
// and the calendar.
void KneeSurgery::buildLaterTools() {
    const DesignUnits& u = units;
    engine::Node& w = *bone_popup;
    scissor_thumb = addSprite(*this, "scissor_thumbKS.png", Vec2{384, -937}, design(), u, 3);
    scissor = hidden(addSprite(*this, "scissor_USeKS.png", Vec2{417, -923}, design(), u, 3));
    scissor->setRotation(50);
    scissor->setFlippedX(true);
    cut_machine_thumb = addSprite(*this, "KVTJ_im_Cutter_thumb.png", Vec2{370, -919}, design(), u, 3);
    constexpr int sawOrder = 5;
    cut_machine = hidden(addSprite(*this, "KVTJ_iMachin_up.png", Vec2{376, -873}, design(), u, sawOrder));
    // The child orders come out as 5 - 6 = -1 for the blade and 5 - 7 = -2 for the dust, so the
    // dust lies beneath the blade. Both positions are in the machine's own space and are not
    // converted with `u`, since the parent's place and scale carry them along.
    sawBlade = cut_machine->addChild(engine::make<engine::Sprite>("KVTJ_plate_Cutter.png"), sawOrder - 6);
    sawBlade->setPosition({62.4f, 38.8f});
    // rotateBy is relative, so each round goes on from where the last one ended: two full turns a
    // second without a jump back.
    sawBlade->run(engine::forever(engine::rotateBy(0.5s, 360)));
    cut_dust = cut_machine->addChild(engine::make<engine::ParticleSystem>("eye_hair 2.plist"), sawOrder - 7);
    cut_dust->setPosition({79.2f, 0});
    cut_dust->setVisible(false);
    plate2_thumb = addSprite(*this, "Steel_P_Thumb_02KS.png", Vec2{370, -930}, design(), u, 3);
    plate2 = hidden(addSprite(*this, "Steel_P_02KS.png", Vec2{370, -930}, design(), u, 3));
    plate3_thumb = addSprite(*this, "Steel_P_Thumb_03KS.png", Vec2{370, -930}, design(), u, 5);
    plate3 = hidden(addSprite(*this, "Steel_P_03KS.png", Vec2{370, -930}, design(), u, 3));
    for (std::size_t i = 0; i < screws_1.size(); ++i) {
        // The first two screws get order 0 and the last two order 3, so the latter are drawn over
        // the former and over other order 0 sprites.
        screws_1[i] = addSprite(*this, "Screw1KS.png", screwFirstPlaces[i], perAxis(), u, i >= 2 ? 3 : 0);
    }
    plate1_thumb = addSprite(*this, "Steel_P_Thumb_01KS.png", Vec2{370, -930}, design(), u, 3);
    plate1 = hidden(addSprite(*this, "Steel_P_01KS.png", Vec2{370, -930}, design(), u, 3));
    for (std::size_t i = 0; i < screws_2.size(); ++i) {
        screws_2[i] = addSprite(*this, "Screw1KS.png", screwSecondPlaces[i], perAxis(), u, i >= 2 ? 3 : 0);
    }
    driver_thumb = addSprite(*this, "Driver_thumbKS.png", Vec2{374, -938}, design(), u, 3);
    driver = hidden(addSprite(*this, "Driver_use1KS.png", Vec2{372, -865}, design(), u, 3));
    driver->setAnchor({0.5f, 0.8f});
    // Children of the wound pop-up rather than of the stage, so they appear with it. Order 5 keeps
    // them over the bones, plates' targets and stitches, which were added there without an order.
    retractors[0] = addSprite(w, "opner_useKS.png", Vec2{659, 700}, design(), u, 5);
    retractors[0]->setRotation(100);
    retractors[1] = addSprite(w, "opner_useKS.png", Vec2{143, 564}, design(), u, 5);
    retractors[1]->setRotation(-75);
    gun_thumb = addSprite(*this, "Gun_ThumbKS.png", Vec2{372, -921}, design(), u, 3);
    gun = hidden(addSprite(*this, "Gun_use1KS.png", Vec2{379, -920}, design(), u, 3));
    gun->setRotation(90);
    roll_thumb = addSprite(*this, "Patto_ThumbKS.png", Vec2{390, -905}, design(), u, 3);
    // Unlike most pictures of a tool in use it is not hidden; its start below the bottom edge
    // alone keeps it out of sight.
    roll = addSprite(*this, "Patto_Use_02KS.png", Vec2{393, -896}, design(), u, 3);
    darkBackdrop = hidden(addSprite(*this, "back_screen.png", screenMiddle, design(), u));
    calendarBack = hidden(addSprite(*this, "calander_back.png", Vec2{424, 562}, design(), u));
    for (int i = 0; i < pages; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Page 0 gets order 12 and page 11 order 1, so the first page lies on top of the pile and
        // taking it away uncovers the next.
        calendarPages[at] = hidden(addSprite(*this, "calander_page.png", pageTop, perAxis(), u, pages - i));
        calendarPages[at]->setAnchor({0.5f, 1});
    }
    for (int i = 0; i < pages; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Each number has the same order as its page and is built later, so it is drawn on that
        // page yet under the page before. Number 1 has order 11: over page 1, also 11, but covered
        // by page 0 at 12. Both loops must keep the same formula.
        dayNumbers[at] =
            hidden(addSprite(*this, numbered("D_0%d.png", i + 1), pageTop, perAxis(), u, pages - i));
        dayNumbers[at]->setAnchor({0.5f, 1});
    }
    cutPlasterHalves[0] = hidden(addSprite(*this, "cut_plaster_01.png", Vec2{462, 554}, perAxis(), u));
    cutPlasterHalves[1] = hidden(addSprite(*this, "cut_plaster_02.png", Vec2{325, 537}, perAxis(), u));
    plaster_scissors_thumb =
        addSprite(*this, "plaster_panal_scisser.png", Vec2{396.0f, -406.3f}, design(), u, 5);
    plaster_scissors =
        hidden(addSprite(*this, "plaster_scissor_01.png", Vec2{396.0f, -406.3f}, design(), u, 5));
    plaster_scissors->setRotation(-90);
    // The dust is a child of the scissors and follows them, with its position given in their own
    // space.
    plasterDust = plaster_scissors->addChild(
        engine::make<engine::ParticleSystem>("JOQ_4_White_Cotton_Particle.plist"), 9);
    plasterDust->setPosition({217, 175});
    plasterDust->setDuration(-1);
    // Start and end colour are both opaque white, replacing the values from the plist, so the base
    // colour does not change over a particle's life.
    plasterDust->setStartColor({1, 1, 1, 1});
    plasterDust->setEndColor({1, 1, 1, 1});
    plasterDust->setVisible(false);
}

// The clock pop-up, the progress bar, the probe, the hint hands and the corner buttons.
void KneeSurgery::buildClockBarsAndHints() {
    const DesignUnits& u = units;
    const float k = u.scale();
    clock_layer = addChild(engine::make<engine::Layer>(), 7);
    // The whole layer waits to the right of the 768 wide screen. Its children keep their final
    // places inside it, so moving the layer to x = 0 brings backdrop, face and hands in together.
    clock_layer->setPosition(pt(1100, 0));
    engine::Node& c = *clock_layer;
    clockBackdrop = addSprite(c, "trans-bg.png", screenMiddle, design(), u);
    auto jumping = [&u](engine::Sprite* s) {
        // The jump ends at the position read at this moment, so the sprite must already be in its
        // final place when it is passed in. Face and hands get the same time and height, which
        // keeps the hands on the face while it bounces.
        s->run(engine::forever(engine::jumpTo(1s, s->position(), 50 * u.fy, 1)));
        return s;
    };
    clockFace = jumping(addSprite(c, "clock_bgKS.png", Vec2{394.8f, 585.9f}, design(), u, 7));
    clock_hands[0] = addSprite(c, "clock_point_01KS.png", Vec2{392.4f, 574.2f}, design(), u, 7);
    // The pivot is near the lower end of this hand and near the left end of the other, so turning
    // them swings them like clock hands instead of spinning them about their middles.
    clock_hands[0]->setAnchor({0.5f, 0.1f});
    jumping(clock_hands[0]);
    clock_hands[1] = addSprite(c, "clock_point_02KS.png", Vec2{387.6f, 577.8f}, design(), u, 7);
    clock_hands[1]->setAnchor({0.1f, 0.5f});
    jumping(clock_hands[1]);

    bar_frame = addSprite(*this, "Progress_Bar_Up_Part.png", Vec2{-251, 647}, design(), u);
    auto filling = std::make_unique<engine::ProgressBar>("Progress_Bar_Down_Part.png");
    // With a change rate of 0 across and 1 upwards, only the height follows the percentage, and
    // the midpoint's y of 0 makes the filling grow from the bottom.
    filling->setMidpoint({1, 0});
    filling->setBarChangeRate({0, 1});
    filling->setAnchor({0.1f, 0});
    filling->setPosition({43.2f, 25.2f});
    filling->setPercentage(0);
    // Ownership moves to the frame here, leaving `filling` empty, so the settings have to be made
    // before this line and later changes go through `bar`. As a child, the filling travels with
    // the frame, which starts beyond the left edge.
    bar = bar_frame->addChild(std::move(filling), 10);
    tipProbe = hidden(addSprite(*this, "CloseNormal.png", Vec2{665.6f, 245.6f}, design(), u, 20));
    for (std::size_t i = 0; i < spotHands.size(); ++i) {
        spotHands[i] = hidden(addSprite(*this, "Hand_Indicator.png", spotHandPlaces[i], design(), u, 10));
        spotHands[i]->run(slowPulse(k));
    }
    // Order 50 puts this hand over the spot hands at 10 and the probe at 20. It must exist before
    // the HintHand below is made from it.
    hint_hand = hidden(perAxisOf(addSprite(*this, "Hand_Indicator.png", Vec2{247, 453}, design(), u, 50), u));
    hint = HintHand(hint_hand);
    LevelButtons buttons;
    buttons.level = addSprite(*this, "level_buttonqox.png", Vec2{75, 960}, design(), u, 3);
    buttons.moreGames = addSprite(*this, "Moregamesqox.png", moreGamesAway, plain(k), u, 3);
    park(*buttons.moreGames, moreGamesAway);
    buttons.next = hidden(addSprite(*this, "next_buttonqox.png", Vec2{690, 850}, design(), u, 3));
    // The pulse already runs while the button is hidden, so it is under way whenever the button is
    // shown.
    buttons.next->run(slowPulse(k));
    // `buttons` ends with this method, so the pointers are kept in members; the sprites themselves
    // belong to the stage.
    levelButton = buttons.level;
    moreGamesButton = buttons.moreGames;
    nextButton = buttons.next;
}

}  // namespace game
