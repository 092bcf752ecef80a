// The pop-ups several stretches open, all built closed: the design choosers, the stone and laser
// pop-ups, the tape chooser and the healing clock, panels and layers at scale 0, pieces hidden or
// transparent. The steps open them by scaling up and showing the pieces one by one. A pop-up of
// one stretch alone (the finger's, the nail's, the laser close-up, the ice bag) is built in that
// stretch's file.

#include <array>

#include "scenes/common/build_kit.h"
#include "scenes/common/markers.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/shared.h"

namespace game {
namespace {

using engine::Vec2;

template <std::size_t N>
using Points = std::array<Vec2, N>;

constexpr Vec2 screenMiddle{384, 512};

// --- choosers: two rows of five patterns ---
constexpr std::array<float, 5> patternXs{122.399f, 262.799f, 400.799f, 536.399f, 657.599f};
constexpr float upperRowY = 560.676f;
constexpr float lowerRowY = 360.676f;
constexpr std::array<float, 5> tapeXs{144, 264, 384, 504, 624};
constexpr float tapeRowY = 483.155f;
// Pop-ups that must draw over every ordinary node, whatever their parent.
constexpr float popupGlobalOrder = 5;

// --- stone and laser pop-ups ---
constexpr Vec2 popupStonePlace{391.199f, 100.958f};
constexpr Points<3> blueGermPlaces{{{385.199f, 499.380f}, {382.799f, 467.831f}, {391.199f, 604.845f}}};

// --- healing clock ---
constexpr int clockOrder = 100;
constexpr ClockLayout clockLayout{{396.507f, 523.600f},
                                  {393.199f, 516.986f},
                                  {396.507f, 527.200f},
                                  {393.199f, 517.887f},
                                  {397.408f, 524.800f}};

}  // namespace

void Hand_Surgery::buildChoosers() {
    const DesignUnits& u = units;
    auto chooser = [&](engine::Sprite** backdrop, engine::Sprite*& panel, Sprites10& designs) {
        if (backdrop) {
            *backdrop = addSprite(*this, "back_screenkvx.png", screenMiddle, design(), u);
            (*backdrop)->setVisible(false);
        }
        panel = addSprite(*this, "Poppokvxkvx.png", screenMiddle, design(), u);
        panel->setScale(0);
        for (int k = 1; k <= 10; ++k)
            designs[k - 1] = addSprite(*this, numbered("0%dkvxkvx.png", k), {}, design(), u);
        for (std::size_t i = 0; i < designs.size(); ++i) {
            designs[i]->setScale(0);
            designs[i]->setPosition(u.at(patternXs[i % 5], i < 5 ? upperRowY : lowerRowY));
        }
    };
    chooser(&frontChooserBackdrop, frontChooserPanel, frontChooserDesigns);
    chooser(&backChooserBackdrop, backChooserPanel, backChooserDesigns);
    // The stone wound's chooser shows the front chooser's backdrop.
    chooser(nullptr, woundChooserPanel, woundChooserDesigns);
}

void Hand_Surgery::buildStoneAndLaserPopups() {
    const DesignUnits& u = units;
    stoneLayer = addClosedLayer(*this, 0);
    stonePopupBg = addSprite(*stoneLayer, "Stone_Pop_BGkvxkvx.png", screenMiddle, design(), u);
    stonePopupStone = addSprite(*stoneLayer, "Stone_Pop_Stonekvxkvx.png", popupStonePlace, design(), u);

    laserLayer = addClosedLayer(*this, 0);
    laserPopupBg = addSprite(*laserLayer, "Leser_R_Pop_BGkvxkvx.png", screenMiddle, design(), u);
    laserPopupBg2 = addSprite(*laserLayer, "Leser_R_Pop_BG_01kvxkvx.png", screenMiddle, design(), u);
    for (int k = 1; k <= 3; ++k)
        blueGerms[k - 1] = addSprite(*laserLayer, numbered("Blue_0%dkvxkvx.png", k), {}, design(), u);
    for (int k = 1; k <= 3; ++k)
        blueGermsB[k - 1] = addSprite(*laserLayer, numbered("Blue_000%dkvxkvx.png", k), {}, design(), u);
    for (std::size_t i = 0; i < blueGermPlaces.size(); ++i) {
        for (engine::Sprite* germ : {blueGerms[i], blueGermsB[i]})
            germ->setPosition(u.at(blueGermPlaces[i].x, blueGermPlaces[i].y));
        blueGerms[i]->setOpacity(0);
    }
    for (const auto& child : laserLayer->children()) child->setGlobalZOrder(popupGlobalOrder);
}

void Hand_Surgery::buildTapeChooserAndClock() {
    const DesignUnits& u = units;
    tapeChooserPanel = addSprite(*this, "Poppopkvxkvx.png", screenMiddle, design(), u);
    tapeChooserPanel->setScale(0);
    tapeChooserPanel->setGlobalZOrder(popupGlobalOrder);
    for (int k = 1; k <= 5; ++k)
        tapeDesigns[k - 1] = addSprite(*this, numbered("F_T_0%dkvxkvx.png", k), {}, design(), u);
    for (std::size_t i = 0; i < tapeDesigns.size(); ++i) {
        tapeDesigns[i]->setPosition(u.at(tapeXs[i], tapeRowY));
        tapeDesigns[i]->setScale(0);
        tapeDesigns[i]->setGlobalZOrder(popupGlobalOrder);
    }
    clock.build(*this, clockLayout, u, clockOrder);
}

}  // namespace game
