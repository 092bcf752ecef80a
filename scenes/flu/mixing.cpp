// The mixing pop-up between the thermometer and the nose drops: four bottles poured into the bowl
// in turn, the dropper dipped into the bowl and tapped to fill it, then the worn mask tapped.

#include <array>
#include <string>

#include "scenes/common/build_kit.h"
#include "scenes/common/placing.h"
#include "scenes/flu/care_build_kit.h"
#include "scenes/flu/flue_care_view.h"
#include "scenes/flu/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The pouring order: which bottle, which recipe liquid pulses with it, how long its fill runs,
// which hint shows it and where it flies back to when let go off the bowl. Bottles 10, 4, 6 and
// 7; the other six only stand on the shelves.
struct Pour {
    std::size_t bottle;
    std::size_t recipe;
    engine::Seconds fill;
    flu::Hint hint;
};
constexpr std::array pours{
    Pour{9, 3, 4.8s, flu::Hint::Bottle10ToBowl},
    Pour{3, 2, 4.5s, flu::Hint::Bottle4ToBowl},
    Pour{5, 1, 4.5s, flu::Hint::Bottle6ToBowl},
    Pour{6, 0, 3.2s, flu::Hint::Bottle7ToBowl},
};

// The ten bottles stand five on each shelf, 1 to 5 on the upper one; a bottle let go flies back
// to its place there.
constexpr std::array<float, 5> upperX{110.4f, 250.8f, 385.2f, 514.8f, 637.2f};
constexpr std::array<float, 5> lowerX{116.4f, 248.4f, 376.8f, 513.6f, 638.4f};
constexpr float upperY = 684.2f;
constexpr float lowerY = 492.2f;
constexpr engine::Vec2 bottlePlace(std::size_t k) {
    return k < upperX.size() ? engine::Vec2{upperX[k], upperY}
                             : engine::Vec2{lowerX[k - upperX.size()], lowerY};
}
constexpr flu::Hint dropperHint = flu::Hint::DropperToBowl;

constexpr engine::Vec2 bowl{386.4f, 174.9f};
constexpr engine::Vec2 tippedBottle{433.2f, 249.7f};
constexpr engine::Vec2 bottleUp{433.2f, 244.7f};
constexpr engine::Vec2 bottleDown{433.2f, 254.7f};
constexpr float tipAngle = -110;
constexpr engine::Vec2 pourBurst{362.4f, 146.9f};
constexpr engine::Vec2 dropperInBowl{374.4f, 217.2f};
constexpr engine::Vec2 dropperTapHint{384.0f, 240.5f};
constexpr engine::Vec2 dropperDone{363.6f, 168.6f};
constexpr engine::Vec2 wornMaskTapHint{344.4f, 667.7f};
// Let go off the bowl, the dropper flies back to the shelf's edge and lies down there.
constexpr engine::Vec2 dropperHome{649.2f, 82.0f};
constexpr float dropperLying = 90;
constexpr float dropperUpright = 0;

}  // namespace

engine::Action FlueCareVIew::recipePulse() { return pulse(1.1f, 1); }

void FlueCareVIew::openMixing() {
    openPopup(*mixingPopup, [this] { bottleDue(0); });
}

void FlueCareVIew::bottleDue(std::size_t k) {
    if (k >= pours.size()) {
        handAction(dropperHint);
        mixingDropper->setOpacity(flu::Available);
        return;
    }
    const Pour& pour = pours[k];
    recipeLiquids[pour.recipe]->run(recipePulse());
    engine::Sprite& bottle = *bottles[pour.bottle];
    bottle.run(pulse(0.9f, 1));
    bottle.setOpacity(flu::Available);
    handAction(pour.hint);
}

namespace {

bool dragBottle(FlueCareVIew& s, std::size_t k, engine::Vec2 p) {
    const Pour& pour = pours[k];
    engine::Sprite& bottle = *s.bottles[pour.bottle];
    s.stopHint();
    if (!reachesMark(bottle, *s.dropZone, p)) return false;
    bottle.setRotation(tipAngle);
    bottle.setPosition(at(s, tippedBottle));
    s.recipeLiquids[pour.recipe]->setOpacity(flu::Poured);
    engine::ParticleSystem& stream = *s.liquidPours[k];
    s.run(engine::sequence(engine::delay(0.2s), engine::call([&stream] { stream.setVisible(true); })));
    bottle.setOpacity(flu::Done);
    bottle.run(engine::repeat(
        4, engine::sequence(engine::moveTo(0.3s, at(s, bottleUp)), engine::moveTo(0.3s, at(s, bottleDown)))));
    play("Effect_water.mp3");
    s.bowlFills[k]->run(engine::progressFromTo(pour.fill, 0, 100));
    // The pour ends, the bottle stands up and leaves, and the next one comes due.
    s.run(engine::sequence(engine::delay(3.5s), engine::call([&s, &stream, &bottle] {
                               stream.setVisible(false);
                               s.stageBursts[0] = s.burst("toolsParticle_2.plist", pourBurst, 0.7f);
                               play("Change_Sound.mp3");
                               s.randomSound();
                               bottle.setRotation(0);
                           }),
                           engine::delay(0.5s), engine::call([&bottle] {
                               bottle.run(engine::moveBy(0.5s, {1000, 0}));
                               play("tools_comes.mp3");
                           }),
                           engine::delay(0.7s), engine::call([&s, k] { s.bottleDue(k + 1); })));
    return true;
}

// Bottle k of the pouring order is in hand.
template <std::size_t K>
bool bottleHeld(const FlueCareVIew& s) {
    return FlueCareVIew::state(*s.bottles[pours[K].bottle]) == flu::InHand;
}

// Bottle k of the pouring order, let go off the bowl, stands due again: its recipe liquid pulses
// once more.
template <std::size_t K>
void bottleBack(FlueCareVIew& s) {
    s.bottles[pours[K].bottle]->setOpacity(flu::Available);
    engine::Sprite& recipe = *s.recipeLiquids[pours[K].recipe];
    recipe.setOpacity(flu::Available);
    recipe.run(FlueCareVIew::recipePulse());
}

template <std::size_t K>
void bottleHint(FlueCareVIew& s) {
    s.handAction(pours[K].hint);
}

// Bottle k of the pouring order, taken: it stands at its plain size, and the bowl waits for it.
template <std::size_t K>
void bottleTaken(FlueCareVIew& s) {
    s.bottles[pours[K].bottle]->setScale(s.units.scale());
    s.dropZone->setPosition(at(s, bowl));
}

// A bottle of the pouring order: its pick-up (its pulse and its liquid's end with it), its pour
// onto the bowl, its way back.
template <std::size_t K>
void bottleRows(flu::Rows& r, FlueCareVIew& s, flu::Handler pour) {
    engine::Sprite* bottle = s.bottles[pours[K].bottle];
    flu::Tool tool = flu::own(bottle);
    tool.stopped = {bottle, s.recipeLiquids[pours[K].recipe]};
    tool.sound = "button_touch.mp3";
    flu::take(r, std::move(tool), bottleTaken<K>);
    flu::drag(r, bottleHeld<K>, pour);
    flu::flyBack(r, s, bottleHeld<K>, s.bottles[pours[K].bottle], bottlePlace(pours[K].bottle), bottleBack<K>,
                 bottleHint<K>);
}

}  // namespace

bool FlueCareVIew::dragBottle10(engine::Vec2 p) { return dragBottle(*this, 0, p); }
bool FlueCareVIew::dragBottle4(engine::Vec2 p) { return dragBottle(*this, 1, p); }
bool FlueCareVIew::dragBottle6(engine::Vec2 p) { return dragBottle(*this, 2, p); }
bool FlueCareVIew::dragBottle7(engine::Vec2 p) { return dragBottle(*this, 3, p); }

bool FlueCareVIew::dragMixingDropper(engine::Vec2 p) {
    stopHint();
    // The dropper dips into the bowl itself, not into the drop zone.
    if (!reachesMark(*mixingDropper, *bowlBack, p)) return false;
    mixingDropper->setOpacity(flu::Placed);
    placeOnMark(panel::dropOnto(mixingDropper, *bowlBack, at(*this, dropperInBowl), {engine::call([this] {
                                    mixingDropper->setOpacity(flu::NotYet);
                                    showTapHint(dropperTapHint);
                                })}));
    return true;
}

bool FlueCareVIew::tapMixingDropper(engine::Vec2 p) {
    if (state(*mixingDropper) != flu::NotYet || dropperTapped != 0 || !touched(*mixingDropper, p))
        return false;
    stopHint();
    dropperTapped = 1;
    play("Button_Click.mp3");
    tapHintHand->setVisible(false);
    mixingDropper->setOpacity(flu::Tapped);
    // Four squeezes draw the mixture up.
    const engine::Action squeeze =
        engine::sequence(engine::call([this] { mixingDropper->setPicture("tube_02.png"); }),
                         engine::delay(0.3s), engine::call([this] {
                             mixingDropper->setPicture("tube_01.png");
                             play("drop.mp3");
                         }),
                         engine::delay(0.3s));
    mixingDropper->run(engine::sequence(panel::hopOnto(at(*this, dropperInBowl)), engine::call([this] {
                                            mixingDropper->setOpacity(flu::NotYet);
                                            tapHintHand->setPosition(at(*this, dropperTapHint));
                                        }),
                                        engine::repeat(4, squeeze)));
    dropperLiquid->run(engine::sequence(engine::delay(0.5s), engine::scaleTo(2.5s, 1)));
    run(engine::sequence(engine::delay(3.5s), engine::call([this] {
                             stepDone(dropperDone);
                             dropperLiquid->run(engine::moveBy(0.3s, {0, 110}));
                             mixingDropper->run(engine::moveBy(0.3s, {0, 110}));
                         }),
                         engine::delay(0.6s), engine::call([this] { sparkle(pourBurst); }),
                         engine::delay(1.5s), engine::call([this] {
                             for (const std::size_t k : {6, 5, 9, 3}) bottles[k]->setVisible(false);
                             closePopup(*mixingPopup);
                         }),
                         engine::delay(0.7s), engine::call([this] {
                             showTapHint(wornMaskTapHint);
                             wornMask->setOpacity(flu::NotYet);
                         })));
    return true;
}

bool FlueCareVIew::tapWornMask(engine::Vec2 p) {
    if (state(*wornMask) != flu::NotYet || !touched(*wornMask, p)) return false;
    play("Button_Click.mp3");
    tapHintHand->setVisible(false);
    wornMask->setOpacity(flu::Tapped);
    patientMood("Happy");
    wornMask->setPicture("flue_use_mask_02.png");
    run(engine::sequence(engine::delay(0.7s), engine::call([this] { randomSound(); }), engine::delay(0.7s),
                         engine::call([this] { toolsComes(flu::Stage::NoseDrops); })));
    return true;
}

// --- its nodes: the mixing pop-up -----------------------------------------------------------------
namespace {

using flu::addPopup;
using flu::addPopupArt;

constexpr engine::Vec2 upperShelfPlace{386.4f, 704.0f};
constexpr engine::Vec2 lowerShelfPlace{390.0f, 496.7f};
constexpr engine::Vec2 stripPlace{388.8f, 38.8f};
constexpr std::array<engine::Vec2, 3> plusSigns{{{208.8f, 906.8f}, {392.4f, 906.8f}, {566.4f, 907.7f}}};
constexpr std::array<engine::Vec2, 4> recipes{
    {{660.0f, 907.7f}, {475.2f, 912.2f}, {303.6f, 913.1f}, {118.8f, 911.3f}}};
// The recipe and the shelves wait a little below their places until the pop-up shows them.
constexpr engine::Vec2 recipeBelow{0, -50};
constexpr engine::Vec2 upperShelfBelow{0, -100};
constexpr engine::Vec2 lowerShelfBelow{0, -80};
constexpr engine::Vec2 bowlPlace{367.2f, 128.9f};
constexpr std::array<const char*, 4> pourFiles{"LiquiedYelloq_1.plist", "LiquiedSky.plist",
                                               "LiquiedPink.plist", "LiquiedPurple.plist"};
constexpr engine::Vec2 pourPlace{385.2f, 228.1f};
constexpr std::array<engine::Vec2, 4> fills{
    {{260.4f, 49.6f}, {260.4f, 46.0f}, {261.6f, 48.7f}, {261.6f, 57.7f}}};
constexpr engine::Vec2 dropperLiquidPlace{368.4f, 108.2f};

}  // namespace

void FlueCareVIew::buildMixingPopup() {
    mixingPopup = addPopup(*this);
    engine::Layer& v = *mixingPopup;
    buildMixingShelves(v);
    buildMixingBowl(v);
    buildMixingBottles(v);
}

// The dimmed room, the two shelves, the strip below and the recipe along the top.
void FlueCareVIew::buildMixingShelves(engine::Layer& v) {
    const DesignUnits& u = units;
    mixingBackdrop = addPopupArt(v, "black_bg.png", u);
    upperShelf = addSprite(v, "flue_panelWood.png", {upperShelfPlace, upperShelfBelow}, design(), u);
    upperShelf->setOpacity(flu::NotYet);
    lowerShelf = addSprite(v, "flue_panelWood.png", {lowerShelfPlace, lowerShelfBelow}, design(), u);
    lowerShelf->setOpacity(flu::NotYet);
    mixingStrip = addSprite(v, "flue_down_panel.png", {stripPlace}, design(), u);
    for (std::size_t k = 0; k < plusSigns.size(); ++k) {
        recipePlusSigns[k] = addSprite(v, "flue_plus.png", {plusSigns[k], recipeBelow}, design(), u);
        recipePlusSigns[k]->setOpacity(flu::NotYet);
    }
    for (int n = 1; n <= 4; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        const std::string picture = numbered("flue_panel_liquid_0%d.png", n);
        recipeLiquids[k] = addSprite(v, picture, {recipes[k], recipeBelow}, design(), u);
        recipeLiquids[k]->setOpacity(flu::NotYet);
    }
}

// The bowl's back, the four pours above it and the four fills inside it.
void FlueCareVIew::buildMixingBowl(engine::Layer& v) {
    const DesignUnits& u = units;
    bowlBack = addSprite(v, "flue_bowl_back.png", {bowlPlace}, design(), u);
    for (std::size_t k = 0; k < pourFiles.size(); ++k) {
        liquidPours[k] = v.addChild(engine::make<engine::ParticleSystem>(pourFiles[k]));
        place(*liquidPours[k], {pourPlace}, u);
        applyScale(*liquidPours[k], design(), u);
        liquidPours[k]->setDuration(-1);
        liquidPours[k]->setVisible(false);
    }
    for (int n = 1; n <= 4; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        const std::string picture = numbered("liquid_bowl_0%d.png", n);
        bowlFills[k] = v.addChild(engine::make<engine::ProgressBar>(picture));
        place(*bowlFills[k], {fills[k]}, u);
        // A vertical bar that fills from its bottom edge.
        bowlFills[k]->setBarChangeRate({0, 1});
        bowlFills[k]->setMidpoint({1, 0});
        bowlFills[k]->setAnchor({0.1f, 0});
        bowlFills[k]->setPercentage(0);
    }
}

// The dropper, the ten bottles on the shelves, and the bowl's rim in front of all.
void FlueCareVIew::buildMixingBottles(engine::Layer& v) {
    const DesignUnits& u = units;
    dropperLiquid = addSprite(v, "tube_liquid.png", {dropperLiquidPlace}, perAxis(1, 0), u);
    dropperLiquid->setAnchor({0.5f, 0});
    mixingDropper = addSprite(v, "tube_01.png", {dropperHome}, design(), u);
    mixingDropper->setOpacity(flu::MixingWaits);
    mixingDropper->setRotation(dropperLying);
    for (int n = 1; n <= 10; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        bottles[k] = addSprite(v, numbered("liquid_bottle_%d.png", n), {bottlePlace(k)}, design(), u);
        bottles[k]->setOpacity(flu::NotYet);
    }
    bowlFront = addSprite(v, "flue_bowl_top.png", {bowlPlace}, design(), u);
}

flu::Stretch flu::mixing(FlueCareVIew& scene) {
    using S = FlueCareVIew;
    Stretch stretch;
    Rows& r = stretch.rows;
    bottleRows<0>(r, scene, &S::dragBottle10);
    bottleRows<1>(r, scene, &S::dragBottle4);
    bottleRows<2>(r, scene, &S::dragBottle6);
    bottleRows<3>(r, scene, &S::dragBottle7);
    take(r, own(scene.mixingDropper), [](S& s) { s.mixingDropper->setRotation(dropperUpright); });
    pick(r, &S::tapMixingDropper);
    pick(r, &S::tapWornMask);
    drag(r, held<&S::mixingDropper>, &S::dragMixingDropper);
    flyBack(
        r, scene, held<&S::mixingDropper>, scene.mixingDropper, dropperHome,
        [](S& s) { s.mixingDropper->setOpacity(Available); },
        [](S& s) {
            s.handAction(Hint::DropperToBowl);
            s.mixingDropper->setRotation(dropperLying);
        });
    stretch.stages.hints = {
        {Hint::Bottle10ToBowl, {639.6f, 460.6f}, {372.0f, 182.1f}, sideways},
        {Hint::Bottle4ToBowl, {525.6f, 683.3f}, {366.0f, 181.2f}, sideways},
        {Hint::Bottle6ToBowl, {112.8f, 494.9f}, {361.2f, 175.8f}, sideways},
        {Hint::Bottle7ToBowl, {261.6f, 489.5f}, {368.4f, 170.4f}, sideways},
        {Hint::DropperToBowl,
         {651.6f, 138.8f},
         {346.8f, 166.8f},
         sideways,
         0.3s,
         {engine::Vec2{494.4f, 273.1f}}},
    };
    return stretch;
}

}  // namespace game
