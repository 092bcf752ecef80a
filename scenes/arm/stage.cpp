// The stage: the room, the patient and his arm, the pictures of the opened arm, the close-up,
// the tool panel with the tools that wait below it, the injection, germ and clock pop-ups, the
// red flash, the bar, the hint hand, the tip probe and the corner buttons. Everything is built
// here, in drawing order, and never removed.

#include <array>
#include <string>

#include "scenes/arm/arm_surgery.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/scene_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

// Fills the view with its nodes and keeps a pointer to each one that later steps move, show or
// hide. Siblings are drawn in the order they are added unless an order number is given, so moving
// a line can put a picture behind another. Tools wait as a thumb below the screen and a hidden
// picture for use, and pop-ups wait at scale 0. Endless pulses and hops start here, so a later
// step has only to show the node. Places are design coordinates of a 768 by 1024 screen, converted
// through the units, which must be set first; children of a sprite use its own pixels instead.
constexpr Vec2 screenMiddle{384, 512};
constexpr int cornerOrder = 3;
constexpr int hintOrder = 10;
constexpr int clockOrder = 100;
constexpr int barOrder = 2;

// Runs from right to left, so index 0 is the mark next to stapleRing.
constexpr std::array<Vec2, 6> stapleMarkPlaces{
    {{561.6f, 302}, {530.4f, 299.3f}, {489.6f, 295.7f}, {448.8f, 295.7f}, {420, 299.3f}, {393.6f, 302.9f}}};
// Clockwise from the upper left; holeTable lists its rows in the same order.
constexpr std::array<Vec2, 4> holePlaces{{{432, 319.1f}, {528, 316.4f}, {525.6f, 267.7f}, {424.8f, 274}}};
/// The screws wait 1000 above their places in the holes.
constexpr std::array<Vec2, 4> screwWaits{
    {{426, 1331.7f}, {522, 1328.1f}, {519.6f, 1281.2f}, {421.2f, 1288.5f}}};

// A target ring: hidden, pulsing between 0.9 and 1 of `k` times the design scale from the start.
engine::Sprite* ring(engine::Node& parent, Vec2 at, const DesignUnits& u, float k = 1, float low = 0.9f) {
    engine::Sprite* r = hidden(addSprite(parent, "wuvk_circle.png", at, design(k), u));
    // low is not multiplied by k: the hole rings pass 0.6 and 0.5 and pulse between 0.6 and 0.5 of
    // the design scale. A smaller k therefore needs its own low, or the default 0.9 would lie
    // above it.
    r->run(pulse(low * u.scale(), k * u.scale(), 0.5s));
    return r;
}

// A bar-type picture hung from its top-left corner, scaled by the window's two factors.
engine::ProgressBar* line(engine::Node& parent, const char* picture, Vec2 at, Vec2 midpoint, float percent,
                          const DesignUnits& u) {
    auto bar = engine::make<engine::ProgressBar>(picture);
    // With the anchor at the top left, the position passed in is where the line begins, not its
    // middle.
    bar->setAnchor({0, 1});
    bar->setMidpoint(midpoint);
    // The percentage changes the width alone; the height stays whole.
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(percent);
    bar->setPosition(u.at(at.x, at.y));
    bar->setScaleX(u.fx);
    bar->setScaleY(u.fy);
    // bar is empty after the move, so the pointer that addChild returns is the one to keep.
    return parent.addChild(std::move(bar));
}

// Returns an empty layer at full size; each caller fills it and then sets its scale to 0, which is
// how a pop-up stays closed without being hidden.
engine::Layer* popup(engine::Node& parent) {
    engine::Layer* view = parent.addChild(engine::make<engine::Layer>());
    return view;
}

}  // namespace

void ArmsurgeryView::buildStage() {
    const DesignUnits& u = units;
    background = addSprite(*this, "bgqoxmain.png", screenMiddle, design(), u);
    patient = addChild(engine::make<engine::Skeleton>("Hand_Ani.json", "Hand_Ani.atlas", u.scale()));
    patient->setPosition(pt(265.2f, 313.7f));
    // Slows the looping animation to three tenths of its speed.
    patient->setTimeScale(0.3f);
    patient->setAnimation(0, "Sad", true);
    bigTable = addSprite(*this, "Tableqoxbig.png", Vec2{384, 198}, design(), u);
    armShadow = addSprite(*this, "Shadowqoxhand.png", Vec2{388.8f, 287.5f}, design(), u);
    armPicture = addSprite(*this, "Handqox.png", Vec2{386.4f, 453.4f}, design(), u);
    bigArm = addSprite(*this, "Big_handqox.png", Vec2{468, 299.3f}, design(), u);
    // Shares its place with bigArm and is added after it, so it lies exactly over the arm; move
    // the two together.
    painMark = addSprite(*this, "pain_imgqox.png", Vec2{468, 299.3f}, design(), u);
    hungBottle = hidden(
        anchored(addSprite(*this, "bottle_useqox.png", Vec2{44.4f, 896.9f}, design(), u), {0.2f, 0.9f}));
    // The hung bottle's line runs from its outlet down to her other forearm, in the bottle's pixels.
    engine::Sprite* tube = hungBottle->addChild(engine::make<engine::Sprite>("drip_tubeqox.png"));
    // A child of the bottle, so it is shown, moved and scaled with it and takes no pt()
    // conversion.
    tube->setPosition({90.6f, -127.9f});
}

void ArmsurgeryView::buildPopups() {
    const DesignUnits& u = units;
    closeUp = popup(*this);
    addSprite(*closeUp, "backqox.png", screenMiddle, design(), u);
    addSprite(*closeUp, "popqox.png", screenMiddle, design(), u);
    popMarker = clear(addSprite(*closeUp, "up_pointqox.png", Vec2{530.4f, 449.8f}, design(), u));
    // Has the same anchor as pinThumb, so a position means the same point of the pin for both.
    popPin = hidden(anchored(addSprite(*closeUp, "pinqox.png", screenMiddle, design(), u), {0.8f, 0.2f}));
    closeUp->setScale(0);

    // The guide starts full with its midpoint at the right, the cut empty with its midpoint at the
    // left.
    guideLine = line(*this, "lineqox.png", {346.8f, 311.9f}, {1, 0}, 100, u);
    guideLine->setVisible(false);
    cutLine = line(*this, "Cut1qox.png", {379.2f, 307.4f}, {0, 1}, 0, u);
    // Starts at full width and a tenth of its height. fullCut has the same place, so endInjections
    // can swap one for the other without a jump.
    openedCut = hidden(addSprite(*this, "Cut2qox.png", Vec2{472.8f, 295.7f}, perAxis(1, 0.1f), u));
    fullCut = hidden(addSprite(*this, "Cut_Full_withqox.png", Vec2{472.8f, 295.7f}, perAxis(), u));
    // The loop runs to the length of stapleMarks, so stapleMarkPlaces needs at least as many
    // entries.
    for (std::size_t i = 0; i < stapleMarks.size(); ++i) {
        stapleMarks[i] = hidden(addSprite(*this, "Stichqox.png", stapleMarkPlaces[i], design(), u));
    }
    creamCoat = clear(addSprite(*this, "Cream_useqox.png", Vec2{478.8f, 289.4f}, design(), u));
    oxygen = addChild(engine::make<engine::ParticleSystem>("Oxygen_Particle.plist"));
    oxygen->setPosition(pt(352.8f, 841));
    oxygen->setScale(u.scale());
    oxygen->setVisible(false);
}

void ArmsurgeryView::buildTools() {
    const DesignUnits& u = units;
    toolPanel = addSprite(*this, "Panelqox.png", Vec2{360, 100}, design(), u);
    dripBottle =
        anchored(addSprite(*this, "bottle_useqox.png", Vec2{350.4f, -306.2f}, design(), u), {0.2f, 0.9f});
    // The bowl is two pictures at one place with the stick added between them, so the stick seems
    // to stand inside; keep this order.
    bowlBack = addSprite(*this, "back_bowlqox.png", Vec2{388.8f, -427}, design(), u);
    creamStick = addSprite(*this, "Stickqox.png", Vec2{369.6f, -351.3f}, design(), u);
    // The cream is a child of the stick and travels with it, placed in the stick's own pixels.
    engine::Sprite* blob = creamStick->addChild(engine::make<engine::Sprite>("Creamqox.png"));
    blob->setPosition({150, 21.6f});
    bowlFront = addSprite(*this, "up_bowlqox.png", Vec2{388.8f, -427}, design(), u);
    gunThumb = addSprite(*this, "Gun_Thumbqox.png", Vec2{372, -417.1f}, design(), u);
    gun = hidden(addSprite(*this, "Gun_use1qox.png", Vec2{645.6f, 564.3f}, design(), u));
    plaster = hidden(addSprite(*this, "Plaster1qox.png", Vec2{478.8f, 285.7f}, design(), u));
    roll = addSprite(*this, "rollqox.png", Vec2{393.6f, -412.6f}, design(), u);
    cutterThumb = addSprite(*this, "Cutter_thumbqox.png", Vec2{390, -436}, design(), u);
    // Same x as its thumb and 500 higher, -436 + 500 = 64; the scope and the holer keep the same
    // distance to theirs.
    cutter = hidden(addSprite(*this, "Cutter_Useqox.png", Vec2{390, 64}, design(), u));
    iodine = addSprite(*this, "Iodine_bottleqox.png", Vec2{540, -385.5f}, design(), u);
    dripStand = hidden(addSprite(*this, "Standqox.png", Vec2{64.8f, 962.7f}, design(), u));
    dripTop = hidden(addSprite(*this, "up_imgqox.png", Vec2{96, 946.5f}, design(), u));
    scissorsThumb = addSprite(*this, "Thum_siccorqox.png", Vec2{210, -417.1f}, design(), u);
    scissors = hidden(addSprite(*this, "use_siccorqox.png", Vec2{505.2f, 288.9f}, design(), u));
    scissors->setRotation(90);
    iodineTop = addSprite(*this, "up_iodineqox.png", Vec2{502.8f, -383.7f}, design(), u);
    pinThumb = anchored(addSprite(*this, "pinqox.png", Vec2{322.8f, -384.6f}, design(), u), {0.8f, 0.2f});
    scopeThumb = addSprite(*this, "Scope_thumbqox.png", Vec2{355.2f, -383.7f}, design(), u);
    scope = hidden(
        anchored(addSprite(*this, "Scope_useqox.png", Vec2{355.2f, 116.3f}, design(), u), {0.5f, 0.9f}));
    // The rings come after the tools above, so they are drawn over them.
    scopeRing = ring(*this, {282, 522.8f}, u);
    rollRing = ring(*this, {361.2f, 302}, u);
    stapleRing = ring(*this, {562.8f, 297.5f}, u);
    heart = hidden(addSprite(*this, "Heartqox.png", Vec2{118.8f, 738.3f}, design(), u));
    heart->run(pulse(0.9f * u.scale(), u.scale(), 0.5s));
    sprayShadow = hidden(addSprite(*this, "Shadowqox.png", Vec2{146.4f, 24.3f}, design(), u));
    spray = addSprite(*this, "Spray1qox.png", Vec2{150, -389.1f}, design(), u);
    // A child of the spray, so the jet follows the can wherever it is dragged and needs only to be
    // shown.
    sprayJet = spray->addChild(engine::make<engine::ParticleSystem>("spraynew.plist"));
    sprayJet->setPosition({63.6f, 165.9f});
    sprayJet->setRotation(180);
    sprayJet->setVisible(false);
    maskThumb =
        anchored(addSprite(*this, "thumb_Maskqox.png", Vec2{348, -293.6f}, design(), u), {0.8f, 0.8f});
    // Anchored like its thumb, so the two can change places around the same point.
    mask = hidden(
        anchored(addSprite(*this, "oxygen_useqox.png", Vec2{400.8f, 136.1f}, design(), u), {0.8f, 0.8f}));
    maskRing = ring(*this, {358.8f, 862.6f}, u);
    openerThumb = addSprite(*this, "opner_thumbqox.png", Vec2{411.6f, -423.4f}, design(), u);
    opener = hidden(addSprite(*this, "opner_use1_Handqox.png", Vec2{656.4f, 258.7f}, design(), u));
    openerRing = ring(*this, {618, 287.5f}, u);
    plateThumb = addSprite(*this, "Plate_thumbqox.png", Vec2{390, -424.3f}, design(), u);
    plate = hidden(addSprite(*this, "Plate_useqox.png", Vec2{476.4f, 295.7f}, design(), u));
    for (std::size_t i = 0; i < holeMarks.size(); ++i) {
        // Built at scale 0 rather than hidden: holerDrag grows a mark when its hole is drilled,
        // and driverDrag later tests the first mark as its target.
        holeMarks[i] = addSprite(*this, "holeqox.png", holePlaces[i], plain(0), u);
    }
    for (std::size_t i = 0; i < holeRings.size(); ++i)
        holeRings[i] = ring(*this, holePlaces[i], u, 0.6f, 0.5f);
    for (std::size_t i = 0; i < screws.size(); ++i) {
        // Visible from the start, but with y above 1024 the screws are off the screen until
        // screwsFlyIn. Added after the plate, marks and rings, they are drawn on top of them.
        screws[i] = addSprite(*this, "Skru_use_ani1qox.png", screwWaits[i], design(), u);
    }

    injectionPopup = popup(*this);
    engine::Node& inj = *injectionPopup;
    addSprite(inj, "bgqox.png", screenMiddle, design(), u);
    // Each line, its dot at scale 0 on its foot, and its ring (on the scene itself) over the dot.
    addSprite(inj, "Green_lineqox.png", Vec2{156, 518.3f}, design(), u);
    lineDots[1] = addSprite(inj, "Dot_Greenqox.png", Vec2{144, 494}, plain(0), u);
    // On the scene the ring does not open or close with the pop-up, so plateTap and endInjections
    // switch it. The probe is a child of the scene too, so syringeDrag compares boxes in the same
    // coordinates.
    lineRings[1] = ring(*this, {144, 494}, u);
    addSprite(inj, "red_pqox.png", Vec2{538.8f, 500.3f}, design(), u);
    lineDots[0] = addSprite(inj, "Dot_orangeqox.png", Vec2{532.8f, 502.1f}, plain(0), u);
    lineRings[0] = ring(*this, {532.8f, 502.1f}, u);
    addSprite(inj, "blue_lineqox.png", Vec2{328.8f, 544.5f}, design(), u);
    lineDots[2] = addSprite(inj, "Dot_blueqox.png", Vec2{297.6f, 492.2f}, plain(0), u);
    lineRings[2] = ring(*this, {297.6f, 492.2f}, u);
    // The pop-up covers the scene's tool panel, so the panel is drawn again at the same place; the
    // syringe thumbs are added to the scene afterwards and so rise in front of it.
    addSprite(inj, "Panelqox.png", Vec2{360, 100}, design(), u);
    syringeThumbs[0] = addSprite(*this, "Injection_Thumb2qox.png", Vec2{162, -427}, design(), u);
    syringeThumbs[2] = addSprite(*this, "Injection_Thumb1qox.png", Vec2{630, -427.9f}, design(), u);
    syringeThumbs[1] = addSprite(*this, "Injection_Thumb3qox.png", Vec2{403.2f, -422.5f}, design(), u);
    // Each syringe is built on the landing point that lineTable gives for its own line; picking it
    // up moves it to its thumb.
    syringes[0] = hidden(addSprite(*this, "injection_use_04qox.png", Vec2{645.6f, 564.3f}, design(), u));
    // The picture with Green in its name belongs to index 2, the blue line. syringeFrames has the
    // same pairing, and its first frame must match the picture here, since a wrong drop puts that
    // frame back.
    syringes[2] = hidden(addSprite(*this, "Green_injection_Use1qox.png", Vec2{412.8f, 557.1f}, design(), u));
    syringes[1] = hidden(addSprite(*this, "injection_use_0001qox.png", Vec2{262.8f, 556.2f}, design(), u));
    // Scaled down here, the pop-up takes its own children with it but not the rings, thumbs and
    // syringes on the scene.
    injectionPopup->setScale(0);

    holerThumb = addSprite(*this, "Holer_thumbqox.png", Vec2{388.8f, -390}, design(), u);
    holer = hidden(addSprite(*this, "Holer1qox.png", Vec2{388.8f, 110}, design(), u));
    driverThumb = addSprite(*this, "Driver_thumbqox.png", Vec2{382.8f, -431.5f}, design(), u);
    driver = hidden(addSprite(*this, "Driver_use1qox.png", Vec2{388.8f, 110}, design(), u));
}

void ArmsurgeryView::buildGermsAndClock() {
    const DesignUnits& u = units;
    germLayer = popup(*this);
    engine::Node& g = *germLayer;
    addSprite(g, "bg_transqox.png", screenMiddle, design(), u);
    addSprite(g, "Tableqox.png", Vec2{384, 49.6f}, design(), u);
    addSprite(g, "Shadow2qox.png", Vec2{84, 48.7f}, design(), u);
    cylinder = anchored(addSprite(g, "Cilender1qox.png", Vec2{86.4f, 60.4f}, design(), u), {0.4f, 0.1f});
    // A layer of its own inside the pop-up, so the big germ and its mouth can be moved or scaled
    // as one.
    bigGermLayer = g.addChild(engine::make<engine::Layer>());
    addSprite(*bigGermLayer, "germqox.png", Vec2{612, 142.4f}, design(), u);
    germMouth = addSprite(*bigGermLayer, "Smile_1qox.png", Vec2{613.2f, 96.5f}, design(), u);
    germLayer->setScale(0);
    for (std::size_t i = 0; i < germs.size(); ++i) {
        // The pictures are numbered from 1, so index 0 loads O2_Germ1qox.png. The germs sit on the
        // scene, not in germLayer, and are out of sight at scale 0.
        germs[i] =
            addSprite(*this, numbered("O2_Germ%dqox.png", static_cast<int>(i) + 1), parked, plain(0), u);
    }
    germProbe = hidden(addSprite(*this, "CloseNormal.png", Vec2{610, 94}, design(), u));
    germClock = addChild(engine::make<engine::Node>());

    clockLayer = popup(*this);
    engine::Node& c = *clockLayer;
    addSprite(c, "bg_transqox.png", screenMiddle, design(), u);
    // The first jump carries the sprite from where it was built to its target; later ones start
    // and end there, so it hops on the spot. The face is built on its target, while the hands
    // shift a little in their first second. The height of 50 is not converted by the units.
    auto hopping = [&u](engine::Sprite* s, Vec2 to) {
        s->run(engine::forever(engine::jumpTo(1s, u.at(to.x, to.y), 50, 1)));
        return s;
    };
    clockFace = hidden(hopping(
        addSprite(c, "clock_part_01.png", Vec2{396.5f, 473.6f}, design(), u, clockOrder), {396.5f, 473.6f}));
    // Anchored near its lower end, so a rotation swings the hand around that end; the other hand
    // is anchored near its left end for the same reason.
    clockHands[0] = hidden(hopping(
        anchored(addSprite(c, "clock_part_1.png", Vec2{393.2f, 467}, design(), u, clockOrder), {0.5f, 0.1f}),
        {396.5f, 477.2f}));
    clockHands[1] = hidden(
        hopping(anchored(addSprite(c, "clock_part_2.png", Vec2{393.2f, 467.9f}, design(), u, clockOrder),
                         {0.1f, 0.5f}),
                {397.4f, 474.8f}));
    clockLayer->setScale(0);

    redScreen = hidden(addSprite(*this, "Red_Screen.png", screenMiddle, design(), u));
    // The flash runs from the start, half a second a round, and a wrong drop just shows it for 3
    // s, about six rounds. Other code must not stop its actions, or the screen would show without
    // flashing.
    redScreen->run(engine::forever(engine::sequence(engine::fadeTo(0.25s, 150), engine::fadeTo(0.25s, 255))));
}

void ArmsurgeryView::buildCorners() {
    const DesignUnits& u = units;
    progressFrame = addSprite(*this, "Progress_Bar_Up_Part.png", Vec2{711.6f, 500}, design(), u);
    auto bar = engine::make<engine::ProgressBar>("Progress_Bar_Down_Part.png");
    bar->setMidpoint({1, 0});
    // The bar changes in height alone, and its midpoint at y 0 keeps the lower edge fixed as it
    // fills.
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(0);
    bar->setAnchor({0.1f, 0});
    bar->setPosition({43.2f, 25.2f});
    progressBar = progressFrame->addChild(std::move(bar), barOrder);
    // Moves the frame 300 to the right, past the 768 wide design screen, so it waits out of sight;
    // the bar is its child and goes along.
    progressFrame->setPosition(pt(1011.6f, 500));

    hintHand = hidden(addSprite(*this, "wuv_Hand.png", Vec2{248.8f, 230.4f}, design(), u, hintOrder));
    // Copies the pointer set just above, so the hand must be built first; the same holds for the
    // three buttons and LevelButtons below.
    hint = HintHand{hintHand, leaningHandTurns};
    // Hidden for good use: the drags need only its bounding box, which they place at a tool's tip
    // and compare with the targets.
    probe = hidden(addSprite(*this, "CloseNormal.png", Vec2{523, 563}, design(1.5f), u));
    levelButton = addSprite(*this, "level_buttonqox.png", Vec2{690, 850}, design(), u, cornerOrder);
    moreGamesButton = addSprite(*this, "Moregamesqox.png", moreGamesAway, design(), u, cornerOrder);
    nextButton = hidden(addSprite(*this, "next_buttonqox.png", Vec2{690, 750}, design(), u, cornerOrder));
    // Pulses while still hidden, so showing the button is enough to draw the eye to it.
    nextButton->run(pulse(0.9f * u.scale(), u.scale(), 0.5s));
    buttons = LevelButtons{levelButton, moreGamesButton, nextButton};
}

}  // namespace game
