// Stage 3 and the germ game: the dropper squeezed four times into the nose, then the mouth opens
// and germs rise out of it; eight tapped, the germ killer is dragged down onto the germs left in
// the mouth, which brings the laser.

#include <array>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/placing.h"
#include "scenes/flu/care_build_kit.h"
#include "scenes/flu/flue_care_view.h"
#include "scenes/flu/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Vec2 nose{345.6f, 750.0f};
constexpr engine::Vec2 dropperAtNose{420.0f, 831.1f};
constexpr engine::Vec2 dropperHome{369.6f, 109.1f};
constexpr float dropperHeld = 40;
constexpr float dropperLying = 90;
constexpr engine::Vec2 noseDropsBurst{339.6f, 709.4f};
constexpr engine::Vec2 panelSparkle{362.4f, 146.9f};

// The germs rise from the bottom of the screen, every one from the same spot; each kind drifts to
// its own corner off the top and pulses its own way.
constexpr const char* germSpawner = "Random_obj";
constexpr engine::Seconds germEvery = 2.5s;
constexpr engine::Seconds germRise = 6s;
constexpr float germX = 386.0f;
constexpr float germY = 83.8f;
constexpr int germKinds = 5;
constexpr int germSlots = 200;
struct GermKind {
    const char* picture;
    engine::Vec2 driftTo;
    float pulse;
};
constexpr std::array<GermKind, germKinds> germKindsTable{{
    {"flue_germs_01.png", {524.4f, 1500}, 1.1f},
    {"flue_germs_02.png", {171.6f, 1500}, 0.95f},
    {"flue_germs_03.png", {524.4f, 1500}, 1.1f},
    {"flue_germs_04.png", {171.6f, 1500}, 0.95f},
    {"flue_germs_05.png", {171.6f, 1500}, 1.1f},
}};
constexpr int germsToTap = 8;
// The tap hint rides beside the germ, 50 to its right, and drifts 60 right of its path.
constexpr float germHintBeside = 50;
constexpr float germHintDrift = 60;
constexpr float germHintTurn = -90;
constexpr int germHintOrder = 10;
constexpr flu::Hint germKillerHint = flu::Hint::GermKillerToMouth;
constexpr engine::Vec2 mouthSparkle{382.8f, 608.5f};
constexpr engine::Vec2 germsInTheMouth{382.8f, 99.2f};

constexpr engine::Vec2 germKillerHome{366.0f, 915.8f};
constexpr engine::Vec2 germKillerPlace{387.6f, 107.3f};
constexpr engine::Vec2 germsDoneBurst{387.6f, 114.5f};
constexpr int killerBurstOrder = 0;

// Scale to `k` and back to 1, 0.3 s each.
engine::Action bump(float k) { return engine::sequence(engine::scaleTo(0.3s, k), engine::scaleTo(0.3s, 1)); }

}  // namespace

// --- stage 3: nose drops -------------------------------------------------------------------------

bool FlueCareVIew::dragDropper(engine::Vec2 p) {
    stopHint();
    if (!reachesMark(*dropper, *dropZone, p)) return false;
    dropper->setOpacity(flu::Placed);
    const engine::Action squeeze = engine::sequence(engine::call([this] {
                                                        dropper->setPicture("tube_02.png");
                                                        noseDrop->setVisible(true);
                                                    }),
                                                    engine::delay(0.3s), engine::call([this] {
                                                        dropper->setPicture("tube_01.png");
                                                        noseDrop->setVisible(false);
                                                        play("drop.mp3");
                                                    }),
                                                    engine::delay(0.3s));
    placeOnMark(panel::dropOnto(dropper, *dropZone, at(*this, dropperAtNose), {engine::repeat(4, squeeze)}));
    // The drops are in: the dropper goes back up, its panel leaves, and the mouth opens.
    run(engine::sequence(engine::delay(3.5s), engine::call([this] {
                             stepDone(noseDropsBurst);
                             dropper->run(engine::sequence(engine::moveTo(0.3s, at(*this, dropperHome)),
                                                           engine::call([] { play("tool_fly_back.mp3"); })));
                         }),
                         engine::delay(0.6s), engine::call([this] {
                             sparkle(panelSparkle);
                             toolsGoes(flu::Stage::NoseDrops);
                         }),
                         engine::delay(0.9s), engine::call([this] {
                             openPopup(*mouthPopup);
                             schedule(
                                 germSpawner, [this] { Random_obj(0); },
                                 engine::TimerPlan{germEvery, engine::TimerPlan::forever, germEvery});
                         })));
    return true;
}

// --- the rising germs ----------------------------------------------------------------------------

void FlueCareVIew::Random_obj(float) {
    auto& random = engine::Director::get().random();
    germPathChoice = static_cast<int>(random.next32() % germKinds) + 1;
    const GermKind& kind = germKindsTable[static_cast<std::size_t>(germPathChoice - 1)];
    // Every germ starts at the same x: the range it is drawn from has two equal ends.
    const float x = static_cast<float>(random.range(static_cast<int>(germX), static_cast<int>(germX)));
    germSlot = random.range(1, germSlots);

    germTagCounter += 1;
    auto* germ = addChild(engine::make<engine::Sprite>(kind.picture), 0, germTagCounter);
    germ->setScale(units.scale());
    germ->setOpacity(flu::Available);
    germ->setPosition(at(*this, {x, germY}));
    germ->run(engine::moveTo(germRise, at(*this, kind.driftTo)));
    germ->run(engine::forever(bump(kind.pulse)));
    germSprites[static_cast<std::size_t>(germSlot)] = germ;
    germValues[static_cast<std::size_t>(germSlot)] = x;

    if (germHintOff != 0) return;
    // Until the first tap every germ brings its own hand; only the newest is kept.
    auto* hand = addChild(engine::make<engine::Sprite>("Hand_Indicator.png"), germHintOrder);
    hand->setPosition(at(*this, {x + germHintBeside, germY}));
    hand->setScale(0.5f * units.scale());
    hand->setRotation(germHintTurn);
    hand->run(pulse(0.6f, 0.5f));
    hand->run(engine::moveTo(germRise, at(*this, kind.driftTo + engine::Vec2{germHintDrift, 0})));
    germTapHint = hand;
}

bool FlueCareVIew::tapRisingGerm(engine::Vec2 p) {
    bool tapped = false;
    // Newest first; the lock lets one touch kill one germ.
    for (int tag = germTagCounter; tag >= firstGermTag; --tag) {
        engine::Node* germ = childByTag(tag);
        if (!germ || !touched(*germ, p) || state(*germ) != flu::Available || germTapLock != 0 ||
            germ->rotation() != flu::Pending) {
            continue;
        }
        germ->setRotation(flu::Cleared);
        if (germTapHint) germTapHint->setVisible(false);
        germHintOff = 1;
        germTapLock = 1;
        germsTapped += 1;
        germ->stopAllActions();
        germ->setVisible(false);
        germ->setOpacity(flu::InHand);
        play("Germ_kill_4.mp3");
        ParticleCallTools(panel::stepDoneKind);
        toolBursts.latest(panel::stepDoneKind)->setPosition(germ->position());
        tapped = true;
        // Exactly the eighth: a ninth germ still on the screen may be tapped, and ends nothing.
        if (germsTapped != germsToTap) continue;
        germSpawningStopped = 1;
        germ->stopAllActions();
        germ->setVisible(false);
        unschedule(germSpawner);
        run(engine::sequence(engine::delay(0.4s), engine::call([this] { sparkle(mouthSparkle, true); }),
                             engine::delay(0.3s), engine::call([this] {
                                 handAction(germKillerHint);
                                 germKiller->setOpacity(flu::Available);
                                 dropZone->setPosition(at(*this, germsInTheMouth));
                             })));
    }
    return tapped;
}

// --- the germ killer -------------------------------------------------------------------------------

bool FlueCareVIew::dragGermKiller(engine::Vec2 p) {
    stopHint();
    if (!reachesMark(*germKiller, *dropZone, p)) return false;
    germKiller->setOpacity(flu::Done);
    play("drop.mp3");
    germKiller->setRotation(flu::Cleared);
    // The killer gulps twice and bursts; the germs shudder three times and are gone.
    const engine::Action germsGo = engine::call([this] {
        germs->run(engine::sequence(engine::repeat(3, bump(1.1f)), engine::hide(), engine::call([this] {
                                        stepDone(germsDoneBurst);
                                        play("Germ_kill_4.mp3");
                                    }),
                                    engine::delay(0.8s), engine::call([this] {
                                        progressBarComesOut(panel::barSlidesIn);
                                        toolsComes(flu::Stage::Laser);
                                    })));
    });
    placeOnMark(panel::dropOnto(germKiller, *dropZone, at(*this, germKillerPlace),
                                {engine::repeat(2, bump(1.1f)), engine::call([this] {
                                     burst("CarAccident.plist", germKillerPlace, 0.7f, killerBurstOrder);
                                     play("monsterKill.mp3");
                                 }),
                                 engine::hide(), germsGo}));
    return true;
}

void FlueCareVIew::resetTappedGerms() {
    for (int tag = germTagCounter; tag >= firstGermTag; --tag) {
        const engine::Node* germ = childByTag(tag);
        if (!germ || germ->opacity() != flu::InHand) continue;
        // The germ stays hidden and keeps its rotation, so it is never tapped again.
        run(engine::sequence(engine::delay(0.5s), engine::call([this, tag] {
                                 if (engine::Node* g = childByTag(tag)) g->setOpacity(flu::Available);
                                 germTapLock = 0;
                             })));
    }
}

// --- its nodes ------------------------------------------------------------------------------------
namespace {

using flu::addPopup;
using flu::addPopupArt;
using flu::below1000;

constexpr engine::Vec2 noseLiquidPlace{345.6f, 716.6f};
constexpr engine::Vec2 noseDropPlace{344.4f, 744.6f};
constexpr float noseDropScale = 0.4f;
constexpr engine::Vec2 germsPlace{386.4f, 34.3f};
constexpr float germsTimeScale = 0.3f;
constexpr engine::Vec2 tonguePlace{376.8f, 941.1f};
constexpr engine::Vec2 killerEyePlace{94.8f, 93.7f};
constexpr engine::Vec2 killerMouthPlace{82.8f, 63.1f};

}  // namespace

// The nose drops: the liquid in the tube, the drop and the dropper, in the room below the pop-up.
void FlueCareVIew::buildNoseDropper() {
    const DesignUnits& u = units;
    noseLiquidArt = addSprite(*this, "tube_liquid.png", {noseLiquidPlace}, perAxis(), u);
    noseLiquidArt->setOpacity(0);
    noseLiquidArt->setAnchor({0.5f, 0});
    noseDrop = addSprite(*this, "flue_drop.png", {noseDropPlace}, design(noseDropScale), u);
    noseDrop->setVisible(false);
    dropper = addSprite(*this, "tube_01.png", {dropperHome, below1000}, design(), u);
    dropper->setRotation(dropperLying);
}

// The mouth pop-up and the germs in it; the laser's masses and marks come next.
void FlueCareVIew::buildMouthPopup() {
    mouthPopup = addPopup(*this);
    engine::Layer& v = *mouthPopup;
    mouthBackdrop = addPopupArt(v, "flue_mouth_inside_bg.png", units);
    germs = v.addChild(engine::make<engine::Skeleton>("germs.json", "germs.atlas", units.scale()));
    germs->setPosition(at(*this, germsPlace));
    germs->setTimeScale(germsTimeScale);
    germs->setOpacity(flu::Placed);
    germs->setAnimation(0, "animation", true);
}

// The tongue and the germ killer, over the masses and marks.
void FlueCareVIew::buildGermKiller() {
    const DesignUnits& u = units;
    engine::Layer& v = *mouthPopup;
    tongue = addSprite(v, "flue_mouth_inside_tong.png", {tonguePlace}, design(), u);
    tongue->setOpacity(flu::NotYet);
    germKiller = addSprite(v, "flue_germs_killer.png", {germKillerHome}, design(), u);
    germKiller->setOpacity(flu::NotYet);
    germKiller->run(pulse(0.97f, 1, 0.4s));
    germKillerEye = addSprite(*germKiller, "flue_germs_killer_eye.png", {killerEyePlace}, design(), u);
    germKillerEye->setOpacity(flu::NotYet);
    germKillerMouth = addSprite(*germKiller, "flue_germs_killer_mouth.png", {killerMouthPlace}, design(), u);
    germKillerMouth->setOpacity(flu::NotYet);
}

flu::Stretch flu::noseDropsAndGerms(FlueCareVIew& scene) {
    using S = FlueCareVIew;
    Stretch stretch;
    Rows& r = stretch.rows;
    take(r, own(scene.dropper), [](S& s) {
        s.patientMood("Flu");
        s.dropper->setRotation(dropperHeld);
        s.dropZone->setPosition(at(s, nose));
    });
    pick(r, &S::tapRisingGerm);
    // Only its flight home is dropped: its pulse from the scene's creation goes on.
    take(r, own(scene.germKiller));
    drag(r, held<&S::dropper>, &S::dragDropper);
    drag(r, held<&S::germKiller>, &S::dragGermKiller);
    flyBack(
        r, scene, held<&S::dropper>, scene.dropper, dropperHome,
        [](S& s) { s.dropper->setOpacity(Available); },
        [](S& s) {
            s.handAction(Hint::DropperToNose);
            s.dropper->setRotation(dropperLying);
        });
    flyBack(
        r, scene, held<&S::germKiller>, scene.germKiller, germKillerHome,
        [](S& s) { s.germKiller->setOpacity(Available); },
        [](S& s) { s.handAction(Hint::GermKillerToMouth); });
    stretch.stages = {
        .arrivals = {{Stage::NoseDrops, &S::toolPanel, panel::rise(), sound, Hint::DropperToNose},
                     {Stage::NoseDrops, &S::dropper, panel::rise()}},
        .departures = {{Stage::NoseDrops, &S::toolPanel, panel::sink(), sound},
                       {Stage::NoseDrops, &S::dropper, panel::sink()}},
        .hints = {{Hint::DropperToNose, {391.2f, 108.2f}, {358.8f, 727.4f}, upright, 0.2s},
                  {Hint::GermKillerToMouth, {399.6f, 884.3f}, {367.2f, 94.6f}, upright, 0.2s}},
    };
    return stretch;
}

}  // namespace game
