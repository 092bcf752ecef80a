// The nose surgery's nodes: the boy in the full view, the close view of his face, the tool panel
// with its eighteen tools, the props of each tool, the bar, the hint and corner-button layers.

#include <chrono>
#include <cstdint>
#include <limits>
#include <string_view>

#include "app/application.h"
#include "app/globals.h"
#include "bridge/promolance.h"
#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/level_exit.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/scene_factory.h"
#include "scenes/nose/nose_kit.h"
#include "scenes/nose/nose_surgery.h"
#include "shell/corner_buttons.h"
#include "shell/hint_layer.h"

namespace game {

using namespace std::chrono_literals;

namespace {

constexpr int layerTag = 400;

// In points, unlike panelWaits, which build multiplies by units.fy.
constexpr float offLeft = -500;
constexpr float panelWaits = -500;
// A design point far beyond the right edge, where the first hand waits unseen although it is not
// hidden.
constexpr engine::Vec2 hintHandWaits{5920.225403f, 594.000427f};
constexpr engine::Vec2 gunHandPlace{425.999146f, 809.464661f};
constexpr float gunHandBob = 20;
constexpr engine::Seconds gunHandHalf = 0.5s;

// Row 0 of the table has null names and only keeps the index equal to the tool number. The loops
// over the table must start at 1, as a std::string cannot be assigned from a null pointer.
struct ToolRow {
    const char* thumb;
    const char* use;
    engine::Vec2 slot;
};
// The eighteen tools by number: thumbnail, tool in use and panel slot.
constexpr std::array<ToolRow, 19> toolRows{{
    {nullptr, nullptr, {}},
    {"A_NS_Thumb_1.png", "A_NS_Use_1.png", {361.47f, 115.14f}},
    {"A_NS_Thumb_2.png", "A_NS_Thumb_2.png", {148.48f, 33.78f}},
    {"A_NS_Thumb_3.png", "A_NS_Thumb_3.png", {237, 62}},
    {"A_NS_Thumb_4.png", "A_NS_Tool_4_1.png", {384, 72}},
    {"A_NS_Thumb_5.png", "A_NS_Thumb_5.png", {384, 72}},
    {"A_NS_Thumb_6.png", "A_NS_Thumb_6.png", {237, 62}},
    {"A_NS_Thumb_7.png", "A_NS_Use_7.png", {377, 72}},
    {"A_NS_Thumb_8.png", "A_NS_Use_8.png", {392.19f, 91.37f}},
    {"A_NS_Thumb_8.png", "A_NS_Use_8.png", {392.19f, 91.37f}},
    {"A_NS_Thumb_10.png", "A_NS_Thumb_10.png", {404.48f, 82.14f}},
    {"A_NS_Thumb_11.png", "A_NS_Use_11.png", {382, 79}},
    {"A_NS_Thumb_12.png", "A_NS_Use_12.png", {385.02f, 69.85f}},
    {"A_NS_Thumb_13.png", "A_NS_Use_13.png", {390.14f, 75.99f}},
    {"A_NS_Thumb_14.png", "A_NS_Use_14.png", {403, 74}},
    {"A_NS_Thumb_15.png", "A_NS_Use_15.png", {402.43f, 77.53f}},
    {"KVTJ_iStich_Gun_Thumb.png", "KVTJ_iGun_use1.png", {390.14f, 80.6f}},
    {"A_NS_Thumb_17.png", "A_NS_Use_17.png", {414.72f, 75.23f}},
    {"A_NS_Thumb_18.png", "A_NS_Use_18_1.png", {414.72f, 75.23f}},
}};

// A sprite of `picture` on `parent` at the design point `design`, stretched by each axis's factor.
engine::Sprite* stretched(engine::Node& parent, const DesignUnits& u, std::string_view picture,
                          engine::Vec2 design, int z) {
    return addSprite(parent, picture, design, perAxis(), u, z);
}

}  // namespace

// Leaves the node pointers null; init makes the nodes, so no other method may run before it.
Nose_Surgery::Nose_Surgery() = default;
// The shared pointers name this scene's layers only while it lives.
Nose_Surgery::~Nose_Surgery() {
    // The comparison matters when a newer scene of this level has already stored its own layers:
    // clearing without it would wipe the newer scene's pointers.
    if (Hand_Nose_Surgery == hints) Hand_Nose_Surgery = nullptr;
    if (coin_Nose_Surgery == corner) coin_Nose_Surgery = nullptr;
}

std::unique_ptr<engine::Scene> Nose_Surgery::createScene() { return sceneOf<Nose_Surgery>("Nose_Surgery"); }

// Works in a fixed order: units, the shared layers, the nodes, the listeners, and last the entry
// of the panel and of tool 1, which moves nodes that must exist by then.
bool Nose_Surgery::init() {
    // Needed before build, because at() and the sprite helpers turn design points into window
    // points through it.
    units = designUnits();
    const nose::SceneLayers layers = nose::openNoseScene(*this);
    setTag(layerTag);
    Promolance::hideRectangleBanner();
    hints = layers.hints;
    Hand_Nose_Surgery = hints;
    corner = layers.corner;
    coin_Nose_Surgery = corner;

    build();
    // Pictures it shows only later, decoded now rather than in the frame that first shows them.
    holdPictures({"A_NS_Bg_Zoom.png", "A_NS_Use_2.png", "A_NS_Boy_Happy.png", "KVTJ_iGun_use2.png",
                  "A_NS_Thumb_6.png", "A_NS_Use_10.png", "A_NS_Use_10_1.png", "A_NS_Use_11.png",
                  "A_NS_Use_14.png", "A_NS_Use_14_2.png"});
    holdPictures(numberedSeries("A_NS_Cut_Anim_%d.png", 1, 5));
    holdPictures(numberedSeries("A_NS_Tool_4_%d.png", 2, 4));

    // Comes after build because the touch handlers read the thumbnails, the cut and Busy_Node
    // without a null check.
    nose::listenAsNoseScene(*this);

    Panal_Entry();
    Enter_Tool(1, 1.5f);
    EyeBlink();
    Enter_Tool(1, 1.0f);
    return true;
}

void Nose_Surgery::EnabledKeyBack() { listenForKeys(*this); }

void Nose_Surgery::keyReleased(engine::KeyCode) {}

// The number between 2 and 3 is drawn once, when the blink starts, and handed to an endless
// action. The blink therefore goes on until someone stops the actions of `eyes`, as Hide_Character
// does for the full view.
void Nose_Surgery::blinkOn(engine::Sprite& eyes) {
    eyes.run(nose::blinkForEver(engine::Director::get().random().range(2, 3)));
}

void Nose_Surgery::EyeBlink() { blinkOn(*Eye_Blink); }

void Nose_Surgery::Zoom_EyeBlink() { blinkOn(*Zoom_Eye_Blink); }

// Swaps the two views by visibility alone, since build has already made the nodes of both. The
// first blink is stopped as well as hidden, or it would run on unseen. The close view's blink is
// not started here; Zoom_EyeBlink does that.
void Nose_Surgery::Hide_Character() {
    Bg->setPicture("A_NS_Bg_Zoom.png");
    Character_Layer->setVisible(false);
    Eye_Blink->stopAllActions();
    Eye_Blink->setVisible(false);
    Zoom_Eye_Blink->setVisible(true);
    Boy_Sad->setVisible(true);
    Nose_Injury->setVisible(true);
}

void Nose_Surgery::build() {
    const DesignUnits& u = units;
    const engine::Size win = engine::Director::get().windowSize();
    const engine::Vec2 centre{win.width / 2, win.height / 2};
    // The window's centre in design units, so that scaling it again lands on the centre. With a
    // width of 1536 and fx = 2, the centre is 768, the design value 384, and 384 * 2 gives 768
    // back.
    const engine::Vec2 middle{centre.x / u.fx, centre.y / u.fy};

    Bg = stretched(*this, u, "A_NS_Bg.png", middle, 1);
    // Its picture does not matter, as it stays hidden: the node is there to run the delays that
    // busy() looks for.
    Busy_Node = hidden(stretched(*this, u, "A_NS_Bg.png", middle, 1));
    // Holds the parts of the full view, so Hide_Character can take them away with one call. Its
    // children share draw order 0, so the boy must be built first to lie under his eyes, lip and
    // injury.
    Character_Layer = addChild(engine::make<engine::Layer>(), 1);
    Boy_Character = stretched(*Character_Layer, u, "A_NS_boy_character.png", middle, 0);
    Eye_Blink = hidden(stretched(*Character_Layer, u, "A_NS_boy_eye_blink.png", {377.86f, 758.4f}, 0));
    Sad_Lip = stretched(*Character_Layer, u, "A_NS_boy_sad_lip.png", {379.9f, 649.4f}, 0);
    Boy_Injury = stretched(*Character_Layer, u, "A_NS_boy_injury.png", {377.86f, 708.51f}, 0);
    // The three parts of the close view wait hidden in their places until Hide_Character shows
    // them.
    Zoom_Eye_Blink = hidden(stretched(*this, u, "A_NS_Boy_Zoom_eyeblink.png", {386.05f, 656.31f}, 1));
    Boy_Sad = hidden(stretched(*this, u, "A_NS_Boy_Sad.png", {382.98f, 579.55f}, 1));
    Nose_Injury = hidden(stretched(*this, u, "A_NS_Nose_Injury.png", {389.12f, 491.27f}, 1));

    Injection_Layer = addChild(engine::make<engine::Layer>(), 1);
    // Kept out of sight twice over, far away and at scale 0, so whoever opens the layer has to set
    // both its position and its scale.
    park(*Injection_Layer, farParked);
    Injection_Layer->setScale(0);
    Injection_Bg = stretched(*Injection_Layer, u, "bg_transqox.png", middle, 1);
    Injection_Popup = stretched(*Injection_Layer, u, "A_NS_Injection_popup.png", middle, 1);

    Panal = stretched(*this, u, "A_NS_Panal.png", {0, 0}, 2);
    // Set apart from the line above because x is the window's centre in points and needs no
    // factor. The panel waits below the bottom edge until Panal_Entry raises it.
    Panal->setPosition({win.width / 2, panelWaits * u.fy});

    buildTools();
    buildProps();
}

// Fills the tables first and builds the sprites from them after. The arrays have 20 places, of
// which 1 to 18 are used, so a tool's number is its index.
void Nose_Surgery::buildTools() {
    const DesignUnits& u = units;
    Tool1_Point = at(277.5f, 128.96f);
    Tool8_Target = at(312, 487.44f);
    Tool9_Target = at(455, 488.97f);
    // The open points lie at the same height as the targets but further out: 312 - 268.29 = 43.71
    // to the left for tool 8, and 499.71 - 455 = 44.71 to the right for tool 9.
    Tool8_Open_Point = at(268.29f, 487.44f);
    Tool9_Open_Point = at(499.71f, 488.97f);
    for (int n = 1; n <= nose::toolCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        Tool_Pos[i] = at(toolRows[i].slot);
        Thumb_Name[i] = toolRows[i].thumb;
        Use_Name[i] = toolRows[i].use;
    }
    for (int n = 1; n <= nose::toolCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        Tool_Thumb[i] = addSprite(*this, Thumb_Name[i], {0, 0}, perAxis(), u, 2);
        // The thumbnail already waits at the height of its slot, so Enter_Tool slides it in level.
        // It shares draw order 2 with the panel and lies over it because the panel was built
        // earlier.
        Tool_Thumb[i]->setPosition({offLeft, Tool_Pos[i].y});
        Tool_Use[i] = addSprite(*this, Use_Name[i], {0, 0}, perAxis(), u, 10);
        // Held tools wait far off the screen instead of hidden; place brings them to the finger.
        park(*Tool_Use[i], farParked);
    }
    // Tools 8 and 9 use the same two pictures, and mirroring one of them makes the pair.
    Tool_Thumb[8]->setFlippedX(true);
    Tool_Use[8]->setFlippedX(true);
}

// Built in drawing order: what is built first is drawn first at equal draw order.
void Nose_Surgery::buildProps() {
    buildCleaningProps();
    buildCutProps();
    buildHintsAndBar();
}

// The heart, the oxygen, and the first tools' dirt and bottles.
void Nose_Surgery::buildCleaningProps() {
    const DesignUnits& u = units;

    // Read by both hints when tool 17 is due or in the hand.
    Tool_Target[17] = at(394.24f, 556.52f);
    Heart = addSprite(*this, "Heartqox.png", engine::Vec2{156.67f, 650}, plain(0), u, 1);
    Oxygen_Particle = addChild(engine::make<engine::ParticleSystem>("Oxygen_Particle.plist"), 9);
    Oxygen_Particle->setPosition(at(387.07f, 680.88f));
    Oxygen_Particle->setScale(u.scale());
    Oxygen_Particle->setDuration(-1);
    Oxygen_Particle->setVisible(false);

    Tool3_Dirt_Pos = at(379.9f, 396.09f);
    Tool3_Dirt = clear(stretched(*this, u, "A_NS_Tool_3_Dirt.png", {379.9f, 396.09f}, 1));
    // Built at scale 0 and grown to 1 by Enter_Tool when tool 3 lands; Liquid_Bottle does the same
    // for tool 6.
    Tool3_Bottle = addSprite(*this, "A_NS_Tool_3_Bottle.png", engine::Vec2{548.86f, 111.3f}, plain(0), u, 2);
    // A child of the layer and not of the cotton, because tools 3 and 6 share it; dragHeld
    // therefore has to move it along. Order 9 puts the drops just under the held tools at 10.
    Cotton_Particle = addChild(engine::make<engine::ParticleSystem>("JOQ_4_White_Cotton_Particle.plist"), 9);
    Cotton_Particle->setPosition({23.23f, 20.98f});
    Cotton_Particle->stopSystem();
    Tool6_Dirt_Pos = at(399.36f, 577.25f);
    Tool6_Dirt = clear(stretched(*this, u, "A_NS_Tool_6_Dirt.png", {399.36f, 577.25f}, 1));
    Liquid_Bottle = addSprite(*this, "A_NS_liquid_bottle.png", engine::Vec2{548.86f, 71.3f}, plain(0), u, 2);
}

// The cut and what works in it: the cut's frames and lines, the opened nose, the pluckers, the
// drill and its lines, the dirt, the creams, the stitches and the bandages.
void Nose_Surgery::buildCutProps() {
    const DesignUnits& u = units;
    Cut_Pos = at(391.17f, 558.06f);
    // touchBegan tests only the box and the tag of this sprite, not its opacity. While it is
    // clear, it is the tag that keeps a touch on the nose from counting as a tap on the cut.
    Cut_Anim = clear(stretched(*this, u, "A_NS_Cut_Anim_0.png", {391.17f, 558.06f}, 2));
    Line_Timer = addChild(makeRisingBar("A_NS_7_Line.png"), 1);
    // The line is anchored at its bottom and the cut below at its top, in keeping with the cut
    // points, which run downwards.
    Line_Timer->setMidpoint({0, 0});
    Line_Timer->setPercentage(100);
    Line_Timer->setPosition(Cut_Pos);
    Line_Timer->setOpacity(0);
    Cut_Timer = addChild(makeDownwardReveal("A_NS_Cut_Anim_0.png"), 1);
    Cut_Timer->setMidpoint({0, 1});
    Cut_Timer->setPosition(Cut_Pos);
    for (int k = 0; k < nose::cutPoints; ++k) {
        auto* point = hidden(stretched(*this, u, "dummy_dot.png", {0, 0}, 1));
        // Thirteen points from the top down, 23 apart: y is 700 for k = 0 and 700 - 23 * 12 = 424
        // for the last. Their order is the order of the cut, since Nose_Counter indexes them. The
        // height is in points, while x is scaled by fx.
        point->setPosition({394 * u.fx, 700.0f - 23.0f * static_cast<float>(k)});
        Cut_Point[static_cast<std::size_t>(k)] = point;
    }
    Open_Nose = hidden(stretched(*this, u, "A_NS_open_nose.png", {388.1f, 558.06f}, 2));
    // Listed from 0, but stored at 1 to 3 to match the numbers in the picture names, hence the i -
    // 1.
    constexpr std::array<engine::Vec2, 3> plucks{{{385.02f, 566.5f}, {386.05f, 518.91f}, {386.05f, 606.42f}}};
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Plucker_Pos[i] = at(plucks[i - 1]);
        Plucker_Use[i] =
            hidden(stretched(*this, u, numbered("A_NS_Plucker_Use_%d.png", k), plucks[i - 1], 2));
    }
    Drill_Use_Pos = at(395.26f, 568.04f);
    Drill_Use = hidden(stretched(*this, u, "A_NS_Drill_Use.png", {395.26f, 568.04f}, 2));
    constexpr std::array<engine::Vec2, 2> lines{{{362.5f, 639.42f}, {361.47f, 497.42f}}};
    for (int k = 1; k <= 2; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Drill_Line_Pos[i] = at(lines[i - 1]);
        Drill_Line[i] = addSprite(*this, "A_NS_Drill_Line.png", lines[i - 1], plain(0), u, 2);
        // With the anchor at the middle of the left edge, the position is the line's left end, and
        // growing the scale draws the line from there.
        Drill_Line[i]->setAnchor({0, 0.5f});
    }
    Detective_Particle = addChild(engine::make<engine::ParticleSystem>("JOQ_detective.plist"), 2);
    park(*Detective_Particle, farParked);
    Detective_Particle->setScaleX(u.fx);
    Detective_Particle->setScaleY(u.fy);
    Detective_Particle->setStartColor(nose::tint(234, 193, 162));
    Detective_Particle->setEndColor(nose::tint(234, 193, 162));
    // It dusts only while a line is drilled; far off the screen it has nothing to show.
    Detective_Particle->stopSystem();
    Tool12_Dirt_Pos = at(391.17f, 568.8f);
    Tool12_Dirt = clear(stretched(*this, u, "A_NS_Tool_12_Dirt.png", {391.17f, 568.8f}, 2));
    // A child of tool 12, so it follows the drag without help, and its position is measured within
    // the tool. Being a child, it also hides with the tool.
    Drop_Particle =
        Tool_Use[12]->addChild(engine::make<engine::ParticleSystem>("QIM_Dettol_drop_part.plist"), 1);
    Drop_Particle->setPosition({-1.95f, 29.7f});
    Drop_Particle->setStartColor(nose::tint(240, 190, 66));
    Drop_Particle->setEndColor(nose::tint(240, 190, 66));
    Drop_Particle->stopSystem();
    Tool13_Use_Pos = at(391.17f, 568.04f);
    Tool13_Use = hidden(stretched(*this, u, "A_NS_Use_13.png", {391.17f, 568.04f}, 2));
    Tool14_Dirt_Pos = at(395.26f, 490.51f);
    // Order 3 lifts this above the opened nose and the other props at 2.
    Tool14_Dirt = hidden(stretched(*this, u, "A_NS_Tool_14_Dirt.png", {395.26f, 490.51f}, 3));
    Tool15_Dirt_Pos = at(385.02f, 498.95f);
    Tool15_Dirt = hidden(stretched(*this, u, "A_NS_Tool_15_Dirt.png", {385.02f, 498.95f}, 2));
    constexpr std::array<engine::Vec2, 2> creams{{{356.35f, 495.11f}, {424.96f, 494.34f}}};
    for (int k = 1; k <= 2; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Cream_Pos[i] = at(creams[i - 1]);
        // Starts clear, because the arrow hint for tool 15 takes an opacity below 255 as a cream
        // still to be done.
        Cream[i] = clear(stretched(*this, u, numbered("A_NS_Tool_15_Cream_%d.png", k), creams[i - 1], 2));
    }
    for (int k = 0; k < nose::stitches; ++k) {
        auto* stitch = hidden(addSprite(*this, "A_NS_Stich.png", engine::Vec2{0, 0}, design(), u, 2));
        // Fourteen stitches, 22 apart, from y = 703 down to 703 - 22 * 13 = 417, so the row
        // reaches a little past both ends of the cut points, 700 to 424.
        stitch->setPosition({394 * u.fx, 703.0f - 22.0f * static_cast<float>(k)});
        Stich[static_cast<std::size_t>(k)] = stitch;
    }
    constexpr std::array<engine::Vec2, 2> bandages{{{395.26f, 593.37f}, {392.19f, 478.99f}}};
    for (int k = 1; k <= 2; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Bandage_Pos[i] = at(bandages[i - 1]);
        // Order 22 keeps the bandages above the held tools at 10 and above the gun, which place
        // raises to 20.
        Bandage[i] = hidden(stretched(*this, u, numbered("A_NS_Use_18_%d.png", k), bandages[i - 1], 22));
    }
}

// The hint hands, the progress bar and the probes.
void Nose_Surgery::buildHintsAndBar() {
    const DesignUnits& u = units;
    Hand_Sprite = addSprite(*this, "A_Hand_Indication.png", hintHandWaits, design(), u, 15);
    Hand_Sprite->setRotation(90);
    Hand_Sprite2 = hidden(addSprite(*this, "A_Hand_Indication.png", gunHandPlace, design(), u, 15));
    Hand_Sprite2->setFlippedY(true);
    // Bobs from the start, even while hidden, so place only has to show it. The two moves cancel
    // out, 20 down and 20 up in 1 s, so the hand does not drift however long it runs.
    Hand_Sprite2->run(engine::forever(engine::sequence(engine::moveBy(gunHandHalf, {0, -gunHandBob}),
                                                       engine::moveBy(gunHandHalf, {0, gunHandBob}))));

    Progress_Frame = stretched(*this, u, "Progress_Bar_Up_Part.png", {0, 0}, 2);
    // Must match barOutPlace in panel.cpp, where the frame goes when it leaves.
    Progress_Frame->setPosition({1200, 621.070435f});
    // As a child of the frame, the filling travels with it, so only the frame is moved in and out.
    // Its position is the frame's middle, measured in the frame's own space.
    Progress_Bar = Progress_Frame->addChild(makeRisingBar("Progress_Bar_Down_Part.png"));
    const engine::Size frame = Progress_Frame->contentSize();
    Progress_Bar->setPosition({frame.width / 2, frame.height / 2});

    Gun_Probe = hidden(addSprite(*this, "CloseNormal.png", engine::Vec2{0, 0}, design(2), u, -1));
    park(*Gun_Probe);
    // At order -1 it lies behind the background, which suits a probe used for its position and
    // box. When place turns it into the gun, it has to raise the order too.
    Dummy_Dot = stretched(*this, u, "A_dummy_dot.png", {0, 0}, -1);
    park(*Dummy_Dot, farParked);
}

}  // namespace game
