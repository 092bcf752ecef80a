// The stage: every item on the front and the back of the hand, the plasters the choosers dress,
// and the corner buttons. Tables are in making order, which is their stacking order; each back
// series follows its front series and so lies beneath the front items made after it.

#include <array>

#include "scenes/common/build_kit.h"
#include "scenes/common/level_buttons.h"
#include "scenes/common/markers.h"
#include "scenes/hand/hand_surgery.h"

namespace game {
namespace {

using engine::Vec2;

// One entry of a series: where it stands and how it is turned.
struct Item {
    Vec2 at;
    float rotation = 0;
};

template <std::size_t N>
using Items = std::array<Item, N>;

constexpr std::array<Vec2, 2> iceFingerPlaces{{{289.199f, 762.591f}, {553.199f, 770.704f}}};
constexpr std::array<Vec2, 2> iceRedPlaces{{{281.999f, 747.268f}, {561.599f, 767.098f}}};
constexpr Vec2 iceParticle1Place{274.799f, 870.760f};
constexpr Vec2 iceParticle2Place{557.999f, 880.676f};

constexpr Vec2 backViewPlace{380.399f, 516.507f};
constexpr std::array<Vec2, 5> backNailPlaces{
    {{92.399f, 577.803f}, {679.199f, 749.070f}, {566.399f, 905.014f}, {427.199f, 954.591f}, {266.399f, 896}}};
// Only entry 2, the long nail, is ever shown; the others wait off screen.
constexpr std::array<Vec2, 5> cutNailPlaces{{{4393.599f, 445.296f},
                                             {425.999f, 955.493f},
                                             {4393.599f, 445.296f},
                                             {4458.399f, 438.986f},
                                             {4393.599f, 445.296f}}};

constexpr int cornerButtonOrder = 100;
constexpr Vec2 levelButtonPlace{71.999f, 955.493f};
constexpr Vec2 nextButtonPlace{-208.001f, 955.493f};  // left of the screen until the finale

constexpr Vec2 stoneWoundPlace{421.199f, 447.099f};
constexpr std::array<Vec2, 2> stoneWoundCreamPlaces{{{393.599f, 445.296f}, {458.399f, 438.986f}}};
constexpr float stoneWoundCreamTurn = -90;
constexpr Vec2 stoneInHandPlace{437.999f, 478.648f};

// The far entries of every plaster set wait off screen; the chooser dresses only entry k of set k.
constexpr Item parkedPlaster{{4547.199f, 771.606f}};
constexpr Items<10> plasterSet(const Items<4>& shown) {
    Items<10> set{};
    for (std::size_t i = 0; i < set.size(); ++i) set[i] = i < shown.size() ? shown[i] : parkedPlaster;
    return set;
}
constexpr Items<10> stoneWoundPlasterItems = plasterSet({{{{424.799f, 438.986f}},
                                                          {{8369.600f, 306.479f}, 15},
                                                          {{8556.799f, 389.409f}, -55},
                                                          {{8547.199f, 771.606f}, 90}}});
constexpr Items<10> frontPlasterItems = plasterSet({{{{225.599f, 456.113f}, 45},
                                                     {{369.599f, 306.479f}, 15},
                                                     {{556.799f, 389.409f}, -55},
                                                     {{547.199f, 771.606f}, 90}}});
// Back plasters 3 and 4 swap places between the first two sets and the last two.
constexpr Items<10> backPlasterItems(Vec2 third, Vec2 fourth) {
    return plasterSet({{{{335.999f, 509.296f}, 45}, {{470.399f, 341.634f}, 15}, {third, -55}, {fourth, 90}}});
}
constexpr Vec2 backPlaster3Place{604.799f, 557.972f};
constexpr Vec2 backPlaster4Place{551.999f, 758.986f};
constexpr Items<10> backPlasterItems12 = backPlasterItems(backPlaster3Place, backPlaster4Place);
constexpr Items<10> backPlasterItems34 = backPlasterItems(backPlaster4Place, backPlaster3Place);
constexpr float plasterScale = 0.8f;

constexpr std::array<Vec2, 2> injectionSpotPlaces{{{655.199f, 719.324f}, {542.399f, 514.704f}}};
constexpr std::array<Vec2, 4> bandaidWoundPlaces{
    {{225.599f, 456.113f}, {369.599f, 306.479f}, {556.799f, 389.409f}, {547.199f, 771.606f}}};
constexpr float bandaidWound2Scale = 0.6f;  // plain
constexpr float bandaidWound2Turn = -145;

// Cut 3 is drawn small, plain, on both sides. The cream waits 500 right of its cut.
constexpr float smallCutScale = 0.4f;
constexpr float creamWait = 500;
constexpr std::array<Vec2, 4> frontCutPlaces{
    {{129.599f, 555.268f}, {530.399f, 661.634f}, {273.599f, 860.845f}, {419.999f, 783.324f}}};
constexpr std::array<Vec2, 4> backCutPlaces{
    {{293.999f, 538.141f}, {477.599f, 330.817f}, {557.999f, 818.479f}, {605.999f, 531.577f}}};
constexpr int creamBlobOpacity = 11;

// Blood lies 20 below each stone.
constexpr std::array<Vec2, 4> frontStonePlaces{
    {{565.199f, 935.662f}, {178.799f, 518.310f}, {293.999f, 761.690f}, {430.799f, 677.859f}}};
constexpr std::array<Vec2, 4> backStonePlaces{
    {{537.599f, 687.775f}, {166.799f, 521.915f}, {487.199f, 501.183f}, {286.799f, 768.901f}}};
constexpr std::array<Vec2, 4> frontBloodPlaces{
    {{565.199f, 915.662f}, {178.799f, 498.310f}, {293.999f, 741.690f}, {430.799f, 657.859f}}};
constexpr std::array<Vec2, 4> backBloodPlaces{
    {{537.599f, 667.775f}, {166.799f, 501.915f}, {487.199f, 481.183f}, {286.799f, 748.901f}}};

constexpr std::array<Vec2, 7> frontDustPlaces{{{655.199f, 602.141f},
                                               {304.799f, 573.296f},
                                               {244.799f, 342.535f},
                                               {466.799f, 347.042f},
                                               {285.599f, 713.014f},
                                               {483.599f, 568.789f},
                                               {413.999f, 865.352f}}};
// Back dust 2 and 3 are parked and never shown.
constexpr std::array<Vec2, 7> backDustPlaces{{{627.599f, 501.183f},
                                              {4133.199f, 742.760f},
                                              {4476.799f, 793.239f},
                                              {428.399f, 340.733f},
                                              {278.399f, 696.789f},
                                              {335.999f, 520.113f},
                                              {410.399f, 836.507f}}};

constexpr std::array<Vec2, 4> frontGlassPlaces{
    {{160.799f, 608.451f}, {530.399f, 689.577f}, {277.199f, 873.465f}, {453.599f, 830.197f}}};
constexpr std::array<Vec2, 4> backGlassPlaces{
    {{331.199f, 583.211f}, {473.999f, 358.761f}, {555.599f, 826.591f}, {639.599f, 580.253f}}};

// Parts 1 and 4 are the wrapped bandage; the others are the pieces the scissors cut away.
constexpr std::array<Vec2, 6> bandagePlaces{{{404.399f, 398.423f},
                                             {471.599f, 444.394f},
                                             {297.599f, 368.676f},
                                             {449.999f, 493.070f},
                                             {542.399f, 473.239f},
                                             {343.199f, 536.338f}}};

// A series of one picture, each entry at its own place.
template <std::size_t N>
std::array<engine::Sprite*, N> series(engine::Node& parent, const char* picture,
                                      const std::array<Vec2, N>& at, Scale s, const DesignUnits& u) {
    std::array<engine::Sprite*, N> made{};
    for (std::size_t i = 0; i < N; ++i) made[i] = addSprite(parent, picture, at[i], s, u);
    return made;
}

template <std::size_t N>
std::array<engine::Sprite*, N> series(engine::Node& parent, const char* picture, const Items<N>& items,
                                      Scale s, const DesignUnits& u) {
    std::array<engine::Sprite*, N> made{};
    for (std::size_t i = 0; i < N; ++i) {
        made[i] = addSprite(parent, picture, items[i].at, s, u);
        made[i]->setRotation(items[i].rotation);
    }
    return made;
}

template <std::size_t N>
void hideAll(const std::array<engine::Sprite*, N>& sprites) {
    for (engine::Sprite* s : sprites) s->setVisible(false);
}

template <std::size_t N>
void fadeAll(const std::array<engine::Sprite*, N>& sprites, int opacity) {
    for (engine::Sprite* s : sprites) s->setOpacity(opacity);
}

template <std::size_t N>
std::array<Vec2, N> shifted(const std::array<Vec2, N>& at, Vec2 by) {
    std::array<Vec2, N> moved{};
    for (std::size_t i = 0; i < N; ++i) moved[i] = at[i] + by;
    return moved;
}

}  // namespace

void Hand_Surgery::buildStage() {
    const DesignUnits& u = units;
    for (int k = 1; k <= 2; ++k)
        iceFingers[k - 1] =
            addSprite(*this, numbered("Finager_00%dkvxkvx.png", k), iceFingerPlaces[k - 1], perAxis(), u);
    for (int k = 1; k <= 2; ++k)
        iceFingerReds[k - 1] =
            addSprite(*this, numbered("Red_0001%dkvxkvx.png", k), iceRedPlaces[k - 1], perAxis(), u);
    for (auto [particle, at] :
         {std::pair{&iceParticle1, iceParticle1Place}, {&iceParticle2, iceParticle2Place}}) {
        *particle = addChild(engine::make<engine::ParticleSystem>("IceBagParticle.plist"));
        (*particle)->setPosition(u.at(at.x, at.y));
        applyScale(**particle, design(), u);
        (*particle)->setVisible(false);
    }

    backSideView = addSprite(*this, "Hand_Back_Side_Viewkvxkvx.png", backViewPlace, design(), u);
    backSideView->setVisible(false);
    for (int k = 1; k <= 5; ++k)
        backNails[k - 1] =
            addSprite(*this, numbered("Nail_0%dkvxkvx.png", k), backNailPlaces[k - 1], perAxis(), u);
    for (int k = 1; k <= 5; ++k)
        cutNails[k - 1] =
            addSprite(*this, numbered("C_Nail_0%dkvxkvx.png", k), cutNailPlaces[k - 1], perAxis(), u);
    hideAll(backNails);
    hideAll(cutNails);

    levelButton = addSprite(*this, "level_buttonkvx.png", levelButtonPlace, design(), u, cornerButtonOrder);
    // More games stays parked for the whole scene; it and next pulse from the start, so that a
    // later move brings them in already pulsing.
    moreGamesButton = addSprite(*this, "Moregameskvx.png", {}, design(), u, cornerButtonOrder);
    park(*moreGamesButton, moreGamesAway);
    moreGamesButton->run(cornerPulse());
    nextButton = addSprite(*this, "next_buttonkvx.png", nextButtonPlace, design(), u, cornerButtonOrder);
    nextButton->run(cornerPulse());

    buildFrontItems();
}

void Hand_Surgery::buildFrontItems() {
    buildStoneWound();
    buildBandAidWounds();
    buildCutsAndCreams();
    buildDirt();
    buildOldBandage();
}

// The wound that holds a stone, its two creams, the stone thrown out of it and its plaster.
void Hand_Surgery::buildStoneWound() {
    const DesignUnits& u = units;
    stoneWound = addSprite(*this, "Red_Cuts_02kvxkvx.png", stoneWoundPlace, design(), u);
    stoneWoundCreams = series(*this, "Cream_USekvxkvx.png", stoneWoundCreamPlaces, perAxis(), u);
    for (engine::Sprite* cream : stoneWoundCreams) {
        cream->setOpacity(0);
        cream->setRotation(stoneWoundCreamTurn);
    }
    stoneInHand = addSprite(*this, "Stone_Use_Handkvxkvx.png", stoneInHandPlace, design(), u);
    stoneInHand->setVisible(false);
    stoneWoundPlasters = series(*this, "001kvxkvx.png", stoneWoundPlasterItems, perAxis(), u);
    hideAll(stoneWoundPlasters);
}

// The injection spots, the four wounds the band-aids cover and the plasters the front chooser dresses.
void Hand_Surgery::buildBandAidWounds() {
    const DesignUnits& u = units;
    injectionSpots = series(*this, "water_Bobblekvxkvx.png", injectionSpotPlaces, perAxis(), u);
    for (int k = 1; k <= 4; ++k)
        bandaidWounds[k - 1] =
            addSprite(*this, numbered("BandaidCut_%dkvxkvx.png", k), bandaidWoundPlaces[k - 1], perAxis(), u);
    applyScale(*bandaidWounds[1], plain(bandaidWound2Scale), u);
    bandaidWounds[1]->setRotation(bandaidWound2Turn);
    for (Sprites10& set : plasterSets) {
        set = series(*this, "001kvxkvx.png", frontPlasterItems, perAxis(plasterScale, plasterScale), u);
        hideAll(set);
    }
}

// The four cuts of each side, the cream blobs that wait beside them and the back's plasters.
void Hand_Surgery::buildCutsAndCreams() {
    const DesignUnits& u = units;
    for (int k = 1; k <= 4; ++k)
        woundCuts[k - 1] =
            addSprite(*this, numbered("Red_Cuto_0%dkvxkvx.png", k), frontCutPlaces[k - 1], perAxis(), u);
    for (int k = 1; k <= 4; ++k)
        backWoundCuts[k - 1] =
            addSprite(*this, numbered("Red_Cuto_0%dkvxkvx.png", k), backCutPlaces[k - 1], perAxis(), u);
    applyScale(*woundCuts[2], plain(smallCutScale), u);
    applyScale(*backWoundCuts[2], plain(smallCutScale), u);
    fadeAll(backWoundCuts, 0);
    creamBlobs = series(*this, "Cream_USekvxkvx.png", shifted(frontCutPlaces, {creamWait, 0}), perAxis(), u);
    backCreamBlobs =
        series(*this, "Cream_USekvxkvx.png", shifted(backCutPlaces, {creamWait, 0}), perAxis(), u);
    fadeAll(creamBlobs, creamBlobOpacity);
    fadeAll(backCreamBlobs, creamBlobOpacity);
    for (std::size_t set = 0; set < backPlasterSets.size(); ++set) {
        backPlasterSets[set] =
            series(*this, "001kvxkvx.png", set < 2 ? backPlasterItems12 : backPlasterItems34,
                   perAxis(plasterScale, plasterScale), u);
        hideAll(backPlasterSets[set]);
    }
}

// Blood, dust, stones and glass, each on the front and then on the back.
void Hand_Surgery::buildDirt() {
    const DesignUnits& u = units;
    bloodStains = series(*this, "Red_Cuts_09kvxkvx.png", frontBloodPlaces, perAxis(), u);
    backBloodStains = series(*this, "Red_Cuts_09kvxkvx.png", backBloodPlaces, perAxis(), u);
    hideAll(backBloodStains);
    for (int k = 1; k <= 7; ++k)
        dustSpots[k - 1] =
            addSprite(*this, numbered("Dust_0%dkvxkvx.png", k), frontDustPlaces[k - 1], perAxis(), u);
    for (int k = 1; k <= 7; ++k)
        backDustSpots[k - 1] =
            addSprite(*this, numbered("Dust_0%dkvxkvx.png", k), backDustPlaces[k - 1], perAxis(), u);
    hideAll(backDustSpots);
    for (int k = 1; k <= 4; ++k)
        stones[k - 1] =
            addSprite(*this, numbered("Stone_%dkvxkvx.png", k), frontStonePlaces[k - 1], perAxis(), u);
    for (int k = 1; k <= 4; ++k)
        backStones[k - 1] =
            addSprite(*this, numbered("Stone_%dkvxkvx.png", k), backStonePlaces[k - 1], perAxis(), u);
    hideAll(backStones);
    for (int k = 1; k <= 4; ++k)
        glassShards[k - 1] =
            addSprite(*this, numbered("Glass_%dkvxkvx.png", k), frontGlassPlaces[k - 1], perAxis(), u);
    for (int k = 1; k <= 4; ++k)
        backGlassShards[k - 1] =
            addSprite(*this, numbered("Glass_%dkvxkvx.png", k), backGlassPlaces[k - 1], perAxis(), u);
    hideAll(backGlassShards);
}

// The old bandage: only the wrapped parts show until the scissors cut them.
void Hand_Surgery::buildOldBandage() {
    for (int k = 1; k <= 6; ++k)
        oldBandage[k - 1] = addSprite(*this, numbered("White_Bandage_0%dkvxkvx.png", k), bandagePlaces[k - 1],
                                      perAxis(), units);
    for (std::size_t piece : {1u, 2u, 4u, 5u}) oldBandage[piece]->setVisible(false);
}

}  // namespace game
