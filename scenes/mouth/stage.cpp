// The stage: the room, the boxer and his table, the mouth pop-up with its teeth, dirt, debris,
// germs and cavities, the ring layer, the cut lip, the panel with the tools that wait below it,
// the tooth box, the cavity close-up, the clock, the bar, the hint hand, the tip probe and the
// corner buttons. Everything is built here, in drawing order, and never removed.

#include <array>

#include "scenes/common/build_kit.h"
#include "scenes/common/scene_kit.h"
#include "scenes/mouth/mouth_surgery.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

constexpr Vec2 screenMiddle{384, 512};
// Offset between a tool's panel slot and its waiting place. buildTools moves the teeth tray by the
// same amount, so the tray's pieces wait at the same depth as the single thumbnails.
constexpr Vec2 below{0, -500};
// cornerOrder and hintOrder rank children of the view itself, 3 for the buttons and 10 for the
// hint hand. clockOrder counts only inside clockPopup and barOrder only inside barFrame, so those
// two numbers can't be compared with the first pair.
constexpr int cornerOrder = 3;
constexpr int hintOrder = 10;
constexpr int clockOrder = 100;
constexpr int barOrder = 2;

// Index i means the same tooth in brokenPlaces, gapPlaces and boxToothPlaces, and toothRings
// reuses brokenPlaces. boxToothTake relies on this when it shows toothRings[i] for box tooth i.
// Reordering one table alone would light the ring of a different tooth.
constexpr std::array<Vec2, 4> brokenPlaces{
    {{280.8f, 645.4f}, {338.4f, 646.3f}, {409.2f, 640}, {468, 644.5f}}};
constexpr std::array<Vec2, 4> gapPlaces{{{279.6f, 640.9f}, {331.2f, 638.2f}, {408, 637.3f}, {468, 641.8f}}};
// Shared by the debris and its target rings, so moving an entry moves both. The loops run to the
// size of the member arrays, so each table of places needs at least as many entries as the array
// it fills.
constexpr std::array<Vec2, 5> debrisPlaces{
    {{147.6f, 485}, {603.6f, 464.2f}, {498, 624.7f}, {193.2f, 640}, {351.6f, 385.8f}}};
constexpr std::array<Vec2, 7> germPlaces{{{140.4f, 581.4f},
                                          {326.4f, 572.4f},
                                          {621.6f, 587.7f},
                                          {218.4f, 469.6f},
                                          {351.6f, 447.1f},
                                          {501.6f, 568.8f},
                                          {498, 460.6f}}};
constexpr std::array<Vec2, 3> cavityPlaces{{{237.6f, 407.4f}, {404.4f, 375}, {589.2f, 440.8f}}};
// Places inside teethTray, not in the scene: the tray's own position is added on screen, and
// boxToothTake takes it off again before testing a touch.
constexpr std::array<Vec2, 4> boxToothPlaces{
    {{277.2f, 110.9f}, {350.4f, 119}, {428.4f, 119.9f}, {500.4f, 120.8f}}};
constexpr std::array<Vec2, 4> ringButtonPlaces{
    {{280.8f, 642.7f}, {354, 637.3f}, {429.6f, 636.4f}, {498, 647.2f}}};
// Runs along the cut from right to left, x falling from 466.8 to 295.2, so stitches[0] is the
// rightmost stitch. Code that goes through the stitches by index follows that direction.
constexpr std::array<Vec2, 10> stitchPlaces{{{466.8f, 379.5f},
                                             {451.2f, 375.9f},
                                             {429.6f, 372.3f},
                                             {404.4f, 371.4f},
                                             {385.2f, 368.7f},
                                             {363.6f, 368.7f},
                                             {343.2f, 369.6f},
                                             {325.2f, 375.9f},
                                             {309.6f, 381.3f},
                                             {295.2f, 383.1f}}};

// A target ring: hidden, pulsing between `low` and `k` times the design scale from the start.
engine::Sprite* targetRing(engine::Node& parent, Vec2 at, const DesignUnits& u, float k = 1,
                           float low = 0.9f) {
    // The pulse runs while the ring is still hidden, so showing a ring later takes no more than
    // setVisible(true). A k under 0.9 needs its own low: with k 0.7 and the default 0.9, the low
    // end would lie above the high one, which is why the tooth rings pass 0.6.
    engine::Sprite* r = hidden(addSprite(parent, "wuvk_circle.png", at, design(k), u));
    r->run(pulse(low * u.scale(), k * u.scale(), 0.5s));
    return r;
}

// The parent owns the layer and the caller keeps a plain pointer. Whatever is added to the layer
// scales and moves with it, so a whole pop-up can be opened, closed or slid away through one node.
engine::Layer* popup(engine::Node& parent) { return parent.addChild(engine::make<engine::Layer>()); }

// A thumbnail parked 500 below its panel slot.
engine::Sprite* parkedThumb(engine::Node& parent, const char* picture, Vec2 slot, const DesignUnits& u) {
    return addSprite(parent, picture, Place{slot, below}, design(), u);
}

}  // namespace

// The patient is added between the background and the table, which puts the table in front of him.
// His bounding box is also the touch target of patientFirstTap, patientSecondTap and lipTap, so
// moving or rescaling him moves those targets too.
void MouthSurgeryView::buildStage() {
    const DesignUnits& u = units;
    background = addSprite(*this, "mouth_surgery_bgvyq.png", screenMiddle, design(), u);
    patient = addChild(engine::make<engine::Skeleton>("Dentist.json", "Dentist.atlas", u.scale()));
    patient->setPosition(pt(356.4f, 107.3f));
    patient->setTimeScale(0.5f);
    patient->setAnimation(0, "Sad", true);
    table = addSprite(*this, "Tableqoxbig.png", Vec2{384, 198}, design(), u);
}

// Fills the pop-up while it is open at full size and shrinks it to nothing at the end. Most pieces
// are therefore left visible, and only those that must not show on opening are hidden one by one.
// Later pieces cover earlier ones, so the order of the blocks matters.
void MouthSurgeryView::buildMouth() {
    const DesignUnits& u = units;
    mouthPopup = popup(*this);
    engine::Node& m = *mouthPopup;
    addSprite(m, "bg_transqox.png", screenMiddle, design(), u);
    addSprite(m, "mouth_popapvyq.png", screenMiddle, design(), u);
    // Starts with a height scale of 0, so no water is seen although the sprite is visible. The
    // anchor at a tenth of the height makes it grow mostly upward when the y scale is raised.
    mouthWater = anchored(addSprite(m, "watervyq.png", Vec2{378, 379.5f}, perAxis(0.5f, 0), u), {0.5f, 0.1f});
    addSprite(m, "mouth_popap_teethvyq.png", Vec2{376.8f, 518.3f}, design(), u);
    tongueDirt = addSprite(m, "Tongue_dustvyq.png", Vec2{388.8f, 434.5f}, design(), u);
    for (std::size_t i = 0; i < brokenTeeth.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        brokenTeeth[i] = addSprite(m, numbered("broken_teeth_%dvyq.png", k), brokenPlaces[i], design(), u);
    }
    // Each gap lies over the broken tooth of the same index and stays hidden while that tooth is
    // still in the mouth picture.
    for (std::size_t i = 0; i < toothGaps.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        toothGaps[i] =
            hidden(addSprite(m, numbered("teeth_%dvyq.png", k), gapPlaces[i], perAxis(1.1f, 1), u));
    }
    for (std::size_t i = 0; i < toothRings.size(); ++i)
        toothRings[i] = targetRing(m, brokenPlaces[i], u, 0.7f, 0.6f);
    // The indexes run against the picture numbers: toothDirt[0] is picture 2 on the upper row, y
    // 709.4, and toothDirt[1] is picture 1 on the lower row, y 386.7.
    toothDirt[0] = addSprite(m, "brush_use_2vyq.png", Vec2{375.6f, 709.4f}, design(), u);
    toothDirt[1] = addSprite(m, "brush_use_1vyq.png", Vec2{367.2f, 386.7f}, design(), u);
    for (std::size_t i = 0; i < germs.size(); ++i) {
        germs[i] =
            addSprite(m, numbered("germ_%dvyq.png", static_cast<int>(i) + 1), germPlaces[i], design(), u);
        // The pulse sets absolute scales, so both ends are multiplied by the design scale. A bare
        // 0.9 to 1 would drop the scale that the sprite was built with.
        germs[i]->run(pulse(0.9f * u.scale(), u.scale(), 0.5s));
    }
    for (std::size_t i = 0; i < debris.size(); ++i) {
        debris[i] = addSprite(m, numbered("pluker_use_%dvyq.png", static_cast<int>(i) + 1), debrisPlaces[i],
                              design(), u);
    }
    for (std::size_t i = 0; i < debrisRings.size(); ++i) debrisRings[i] = targetRing(m, debrisPlaces[i], u);
    for (std::size_t i = 0; i < cavities.size(); ++i)
        cavities[i] = addSprite(m, "kevitivyq.png", cavityPlaces[i], design(), u);
    for (std::size_t i = 0; i < cavityRings.size(); ++i) cavityRings[i] = targetRing(m, cavityPlaces[i], u);
    throat = addSprite(m, "use_throatvyq.png", Vec2{370.8f, 529.1f}, design(), u);
    // The ring sits well below the middle of the throat picture, y 389.4 against 529.1. The
    // pick-ups of the Remover and Bottle steps turn it on.
    throatRing = targetRing(m, {370.8f, 389.4f}, u);

    // A sibling of mouthPopup and not its child, so opening the mouth does not scale it, and
    // ringTap can drop the ring with its buttons while the mouth stays put. Since this layer
    // itself stays at full size, its pieces have to be hidden singly.
    ringLayer = popup(*this);
    engine::Node& r = *ringLayer;
    ring = hidden(addSprite(r, "ringvyq.png", Vec2{376.8f, 646.3f}, design(), u));
    for (std::size_t i = 0; i < ringButtons.size(); ++i)
        ringButtons[i] = hidden(addSprite(r, "ring_buttonvyq.png", ringButtonPlaces[i], design(), u));
    for (std::size_t i = 0; i < ringButtonRings.size(); ++i)
        ringButtonRings[i] = targetRing(r, ringButtonPlaces[i], u);
    // Closed until patientSecondTap scales it up over half a second.
    mouthPopup->setScale(0);
}

// Works like the mouth pop-up: built open, then closed at the end, until lipTap opens it. The
// order stacks the blood over the cut, the cream over the blood and the stitches on top of them
// all.
void MouthSurgeryView::buildLip() {
    const DesignUnits& u = units;
    lipPopup = popup(*this);
    engine::Node& l = *lipPopup;
    addSprite(l, "bg_transqox.png", screenMiddle, design(), u);
    addSprite(l, "Mouth_Opennewjux.png", screenMiddle, design(), u);
    lipCut = addSprite(l, "Mouth_Cutnewjux.png", Vec2{367.2f, 379.5f}, design(), u);
    lipBlood = addSprite(l, "blood_scissor_usevyq.png", Vec2{381.6f, 365.1f}, design(), u);
    lipCream = clear(addSprite(l, "lip_creamvyq.png", Vec2{374.4f, 377.7f}, design(), u));
    for (std::size_t i = 0; i < stitches.size(); ++i)
        stitches[i] = hidden(addSprite(l, "Stichqox.png", stitchPlaces[i], design(), u));
    lipPopup->setScale(0);
}

// The panel comes first so that the tools lie over it. A tool may have two sprites, a thumbnail
// that waits below the panel and a larger one for use that is hidden until the pick-up. Tools with
// a single sprite, such as the spray or the injection, are themselves what is picked up.
void MouthSurgeryView::buildTools() {
    const DesignUnits& u = units;
    panel = addSprite(*this, "Panelqox.png", Vec2{360, 100}, design(), u);
    tubeThumb = parkedThumb(*this, "tube_thumevyq.png", {199.2f, 74.8f}, u);
    brushThumb = parkedThumb(*this, "brush_thumevyq.png", {560.4f, 70.3f}, u);
    pasteStrip = hidden(addSprite(*this, "tube_usevyq.png", Vec2{430.8f, 89.2f}, design(), u));
    brush = hidden(addSprite(*this, "brushvyq.png", Vec2{560.4f, 70.3f}, design(), u));
    tube = hidden(addSprite(*this, "tubevyq.png", Vec2{199.2f, 74.8f}, design(), u));
    tube->setRotation(-50);
    pluckerThumb = parkedThumb(*this, "pluker_thumevyq.png", {394.8f, 75.7f}, u);
    // Parked only to give it a starting place: the pick-up copies the thumbnail's position onto
    // it, wherever the thumbnail stands by then. The forceps below work the same way.
    plucker = parkedThumb(*this, "pluker_1vyq.png", {394.8f, 75.7f}, u);
    plucker->setVisible(false);
    spray = parkedThumb(*this, "germ_killervyq.png", {364.8f, 123.5f}, u);
    // A child of the spray, so the mist follows the can without being moved. Its position is in
    // the can's own coordinates, not in design units.
    sprayMist = spray->addChild(engine::make<engine::ParticleSystem>("spraynew.plist"));
    sprayMist->setPosition({13.2f, 200.1f});
    sprayMist->setVisible(false);
    cavityThumb = parkedThumb(*this, "keviti_tool_thumevyq.png", {379.2f, 87.4f}, u);
    // Uses the drill's picture turned upside down, with the anchor near the top where the drill
    // has it near the bottom.
    cavityTool = hidden(
        anchored(addSprite(*this, "keviti_toolvyq.png", Vec2{382.8f, 39.7f}, design(), u), {0.5f, 0.9f}));
    cavityTool->setFlippedY(true);
    forcepsThumb = parkedThumb(*this, "pakad_thumevyq.png", {360, 81.1f}, u);
    forceps = parkedThumb(*this, "pakad_1vyq.png", {360, 81.1f}, u);
    forceps->setVisible(false);

    // Box and teeth share one layer so that they arrive together. The teeth keep their tray places
    // meanwhile, which is what lets boxToothTake save a tooth's position as its home.
    teethTray = popup(*this);
    teethBox = addSprite(*teethTray, "teeth_boxvyq.png", Vec2{387.6f, 72.1f}, design(), u);
    for (std::size_t i = 0; i < boxTeeth.size(); ++i) {
        boxTeeth[i] = addSprite(*teethTray, numbered("box_teeth_%dvyq.png", static_cast<int>(i) + 1),
                                boxToothPlaces[i], design(), u);
    }
    teethTray->setPosition({0, -500});

    ringThumb = parkedThumb(*this, "ring_thumevyq.png", {261.6f, 69.4f}, u);
    ringButtonThumb = parkedThumb(*this, "ring_button_thumevyq.png", {475.2f, 64.9f}, u);
    ringButton = hidden(parkedThumb(*this, "ring_buttonvyq.png", {475.2f, 64.9f}, u));
    injection = parkedThumb(*this, "injection_use_01qox.png", {343.2f, 85.6f}, u);
    tongueCleaner = parkedThumb(*this, "Tongue_clinervyq.png", {388.8f, 54.1f}, u);
    remover = anchored(parkedThumb(*this, "water_removervyq.png", {396, 40.6f}, u), {0.5f, 0.9f});
    bottleThumb = parkedThumb(*this, "water_bottle_thumevyq.png", {380.4f, 130.7f}, u);
    bottle = hidden(addSprite(*this, "water_bottle_1vyq.png", Vec2{517.2f, 456.1f}, design(), u));
    spitSplash = addSprite(*this, "water_usevyq.png", Vec2{378, 549}, plain(0), u);
    swab = parkedThumb(*this, "blood_scissorvyq.png", {391.2f, 79.3f}, u);
    // The tip rides on the swab as its child. The place given here is only a stand-by: the next
    // line sets the real one in the swab's own coordinates, without going through the design
    // units.
    swabTip = clear(addSprite(*swab, "blood_scissor_bvyq.png", Vec2{0, 0}, plain(1), u));
    swabTip->setPosition({222, 52.3f});
    // The cream swab is added between the back and the front of the bowl, so a dipped swab is seen
    // inside it. Adding either half elsewhere would put the swab wholly before or behind the bowl.
    bowlBack = parkedThumb(*this, "newceateback_bowl.png", {523.2f, 71.2f}, u);
    creamSwab = parkedThumb(*this, "cream_scissorvyq.png", {243.6f, 66.7f}, u);
    creamTip = clear(addSprite(*creamSwab, "scissor_creamvyq.png", Vec2{0, 0}, plain(1), u));
    creamTip->setPosition({222, 52.3f});
    bowlFront = parkedThumb(*this, "newcrsteup_bowl.png", {523.2f, 71.2f}, u);
    gunRing = targetRing(*this, {470.4f, 377.7f}, u);
    gunThumb = parkedThumb(*this, "Gun_Thumbqox.png", {372, 82.9f}, u);
    gun = hidden(addSprite(*this, "Gun_use1qox.png", Vec2{566.4f, 413.7f}, design(), u));
}

// The two pop-ups wait in different ways: the cavity one is shrunk to 0, while the clock keeps its
// size and stands 1500 to the right.
void MouthSurgeryView::buildCavityAndClock() {
    const DesignUnits& u = units;
    cavityPopup = popup(*this);
    addSprite(*cavityPopup, "bg_transqox.png", screenMiddle, design(), u);
    cavityPicture = addSprite(*cavityPopup, "keviti_popapvyq.png", screenMiddle, design(), u);
    auto fill = engine::make<engine::ProgressBar>("teeth_kevitivyq.png");
    // The change rate {0, 1} lets the percentage alter the height only, and the midpoint fixes the
    // end it shrinks towards. The fill starts at 100, unlike the bar in buildCorners, which starts
    // at 0.
    fill->setMidpoint({0, 1});
    fill->setBarChangeRate({0, 1});
    fill->setAnchor({0.1f, 0});
    fill->setPercentage(100);
    fill->setPosition(pt(279.6f, 347));
    // The popup takes ownership here, so `fill` must not be used after the move; cavityFill is the
    // pointer to keep.
    cavityFill = cavityPopup->addChild(std::move(fill));
    cavityPopup->setScale(0);
    // Waits 1000 above its place, not below the panel, and belongs to the view, so scaling the
    // cavity pop-up leaves it alone.
    drill =
        anchored(addSprite(*this, "keviti_toolvyq.png", Place{Vec2{364.8f, 896}, Vec2{0, 1000}}, design(), u),
                 {0.5f, 0.1f});

    clockPopup = popup(*this);
    engine::Node& c = *clockPopup;
    addSprite(c, "bg_transqox.png", screenMiddle, design(), u);
    // Endless hops of one second, each landing on `to`. Where `to` differs from the sprite's
    // place, only the first hop travels: the long hand goes from {393.2, 467} to {396.5, 477.2}
    // and from then on hops on the spot.
    auto bouncing = [&u](engine::Sprite* s, Vec2 to) {
        s->run(engine::forever(engine::jumpTo(1s, u.at(to.x, to.y), 50, 1)));
        return s;
    };
    clockFace = bouncing(addSprite(c, "clock_part_01.png", Vec2{396.5f, 473.6f}, design(), u, clockOrder),
                         {396.5f, 473.6f});
    // The anchors of both hands lie near one end, at the bottom for the long hand and at the left
    // for the short one, so a rotation swings them about that end.
    longHand = bouncing(
        anchored(addSprite(c, "clock_part_1.png", Vec2{393.2f, 467}, design(), u, clockOrder), {0.5f, 0.1f}),
        {396.5f, 477.2f});
    shortHand =
        bouncing(anchored(addSprite(c, "clock_part_2.png", Vec2{393.2f, 467.9f}, design(), u, clockOrder),
                          {0.1f, 0.5f}),
                 {397.4f, 474.8f});
    clockPopup->setPosition({1500, 0});
}

void MouthSurgeryView::buildCorners() {
    const DesignUnits& u = units;
    // Shares its picture with the probe below. Both are hidden, and the probe serves as the tip in
    // rubAtProbe, so it counts for its place and not for its looks.
    bowlZone = hidden(addSprite(*this, "CloseNormal.png", Vec2{524.4f, 130.7f}, design(), u));
    barFrame = addSprite(*this, "Progress_Bar_Up_Part.png", Vec2{711.6f, 550}, design(), u);
    auto b = engine::make<engine::ProgressBar>("Progress_Bar_Down_Part.png");
    b->setMidpoint({1, 0});
    b->setBarChangeRate({0, 1});
    b->setPercentage(0);
    b->setAnchor({0.1f, 0});
    b->setPosition({43.2f, 25.2f});
    // A child of the frame, so the two slide together and the bar's position is measured in the
    // frame.
    bar = barFrame->addChild(std::move(b), barOrder);
    // Pushed 300 to the right of its final place. It reads the position that addSprite gave, so it
    // has to follow the placing; lipTap arms the bar's entrance.
    barFrame->setPosition(barFrame->position() + Vec2{300, 0});

    hintHand = hidden(addSprite(*this, "wuv_Hand.png", Vec2{248.8f, 230.4f}, design(), u, hintOrder));
    // Wraps the sprite made on the line above, so the two lines can't change places.
    hint = HintHand{hintHand, leaningHandTurns};
    probe = hidden(addSprite(*this, "CloseNormal.png", Vec2{523, 563}, design(), u));
    levelButton = addSprite(*this, "level_buttonqox.png", Vec2{75, 960}, design(), u, cornerOrder);
    moreGamesButton = addSprite(*this, "Moregamesqox.png", Vec2{0, 0}, design(), u, cornerOrder);
    // Decides where the button really waits; the {0, 0} above is not its place on screen.
    park(*moreGamesButton, moreGamesAway);
    nextButton = hidden(addSprite(*this, "next_buttonqox.png", Vec2{690, 850}, design(), u, cornerOrder));
    nextButton->run(pulse(0.9f * u.scale(), u.scale(), 0.5s));
    // Copies the three pointers, so it must come after all three buttons have been built.
    buttons = LevelButtons{.level = levelButton, .moreGames = moreGamesButton, .next = nextButton};
}

}  // namespace game
