/*
 * Sets up the stage a panel level plays on and supplies its bursts, rings, hint hands, progress
 * slides and exit. Burst, ring and hint places arrive in design units and are converted here
 * through `DesignUnits`, so a caller that converted them first would scale them twice. Tool,
 * step-done and background bursts share the slots of `latest_`, where a newer burst replaces the
 * pointer of an older one in the same slot; the free burst functions only return theirs.
 */
#include "scenes/common/panel_stage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/bursts.h"
#include "scenes/common/hint_hand.h"
#include "scenes/common/level_exit.h"
#include "scenes/common/progress_bar.h"

namespace game::panel {
namespace {

constexpr engine::Vec2 backgroundPlace{384, 512};
// Given to the pop-up layer as it stands, without `u.at`, so unlike the places around it this one
// does not follow the design scale.
constexpr engine::Vec2 popupRest{1200, 0};
constexpr engine::Vec2 hintHandWait{405.6f, 716.5f};
constexpr float hintHandScale = 0.5f;
constexpr engine::Vec2 toolBurstPlace{331.2f, 554.4f};
constexpr float toolBurstSeconds = 0.5f;
constexpr float sparkleSeconds = 0.7f;
constexpr engine::Seconds stageMoveTime = 0.5s;
constexpr engine::Seconds barSlideTime = 0.5s;
constexpr engine::Seconds hintLeg = 0.7s;
constexpr engine::Seconds hopWait = 0.2s;
constexpr engine::Seconds hopTime = 0.3s;
constexpr float hopHeight = 30;
constexpr int finaleOrder = 5;
constexpr float finaleSeconds = 3.0f;

constexpr std::array stagePraiseVoices{
    "amazing.mp3",  "great.mp3", "Excellent.mp3", "Vary_Good.mp3", "oh_wow.mp3",
    "GOOD_JOB.mp3", "cool.mp3",  "Well_Done.mp3", "perfect.mp3",
};
constexpr std::array backgroundBurstFiles{
    "BAckgrpund_1.plist",
    "BAckgrpund_2.plist",
    "BAckgrpund_3.plist",
    "BAckgrpund_4.plist",
};
constexpr engine::Vec2 backgroundBurstPlace{402.0f, 548.1f};
constexpr std::array toolBurstFiles{
    "toolsParticle_1.plist",
    "toolsParticle_2.plist",
    "toolsParticle_3.plist",
    "toolsParticle_4.plist",
};

}  // namespace

engine::ParticleSystem* burst(engine::Node& layer, const char* file, engine::Vec2 at, float seconds,
                              const DesignUnits& u, int z) {
    return addBurst(layer, file, u.at(at.x, at.y), {.order = z, .seconds = seconds});
}

engine::ParticleSystem* finaleConfetti(engine::Node& layer, engine::Vec2 at, const DesignUnits& u) {
    auto* confetti =
        layer.addChild(engine::make<engine::ParticleSystem>("FinalParticle_1.plist"), finaleOrder);
    confetti->setPosition(u.at(at.x, at.y));
    confetti->setDuration(finaleSeconds);
    return confetti;
}

engine::Sprite* openPanelStage(engine::Layer& layer, int tag, const DesignUnits& u, const char* picture) {
    startTreatmentScene(layer, true);
    layer.setTag(tag);
    auto* background = layer.addChild(engine::make<engine::Sprite>(picture));
    background->setPosition(u.at(backgroundPlace.x, backgroundPlace.y));
    background->setScale(u.scale());
    return background;
}

engine::Layer* addPopup(engine::Node& parent) {
    auto* view = addClosedLayer(parent);
    view->setPosition(popupRest);
    return view;
}

engine::Sprite* addRing(engine::Node& parent, engine::Vec2 at, float k, int opacity, bool shown,
                        const DesignUnits& u, float a, float b) {
    auto* ring = addSprite(parent, "Round.png", {at}, design(k), u);
    ring->setOpacity(opacity);
    ring->setVisible(shown);
    ring->run(pulse(a, b));
    return ring;
}

engine::Vec2 touchPoint(const engine::Node& layer, const engine::Touch& touch) {
    return layer.toNodeSpace(touch.location);
}

Exit_PopUp_Ad_View* openPanelExit(engine::Node& layer) { return openLevelExit(layer, exitPopUpOrder, 0); }

void randomSound() { playPraise(stagePraiseVoices); }

void ToolBursts::call(engine::Node& layer, int kind) {
    play("Change_Sound.mp3");
    // The sound has already started, so a kind outside 1 to 4 gives a sound without a burst and
    // leaves `latest_` as it was.
    if (kind < 1 || kind > static_cast<int>(toolBurstFiles.size())) return;
    const auto slot = static_cast<std::size_t>(kind - 1);
    latest_[slot] = burst(layer, toolBurstFiles[slot], toolBurstPlace, toolBurstSeconds, designUnits());
}

engine::ParticleSystem* ToolBursts::stepDone(engine::Node& layer, engine::Vec2 at, bool praise,
                                             const DesignUnits& u) {
    // The burst of its kind, with the change sound and a praise, but at the worked spot.
    const auto slot = static_cast<std::size_t>(stepDoneKind - 1);
    // Kept under `stepDoneKind`, so `latest(stepDoneKind)` finds it until another burst takes that
    // slot.
    latest_[slot] =
        stepDoneBurst(layer, u.at(at.x, at.y),
                      {.file = toolBurstFiles[slot],
                       .look = {.order = stageBurstOrder, .seconds = toolBurstSeconds},
                       .sound = "Change_Sound.mp3",
                       .praise = praise ? std::function<void()>{randomSound} : std::function<void()>{},
                       .praiseAfter = 0s});
    return latest_[slot];
}

void ToolBursts::background(engine::Node& layer) {
    const std::uint32_t pick = engine::Director::get().random().next32();
    play("Change_Sound.mp3");
    // The low two bits pick one of the four files: a draw of 10 gives slot 2,
    // "BAckgrpund_3.plist", which `latest(3)` then returns. The mask fits only while there are
    // exactly four files.
    const std::size_t slot = pick & 3U;
    latest_[slot] =
        burst(layer, backgroundBurstFiles[slot], backgroundBurstPlace, toolBurstSeconds, designUnits());
}

engine::ParticleSystem* ToolBursts::latest(int kind) const {
    // Kinds count from 1. The check must come before the cast, because kind 0 would become -1 and
    // wrap to a huge index.
    if (kind < 1 || kind > static_cast<int>(latest_.size())) return nullptr;
    return latest_[static_cast<std::size_t>(kind - 1)];
}

engine::ParticleSystem* sparkleBurst(engine::Node& layer, engine::Vec2 at, bool praise,
                                     const DesignUnits& u) {
    // Lasts 0.7 s where the tool bursts last 0.5 s, and is not recorded for `latest`.
    engine::ParticleSystem* sparkle = burst(layer, "BAckgrpund_3.plist", at, sparkleSeconds, u);
    if (praise) randomSound();
    play("Change_Sound.mp3");
    return sparkle;
}

engine::Action hopOnto(engine::Vec2 point) {
    // A 0.2 s wait and a 0.3 s jump: the landing comes 0.5 s after the start.
    return engine::sequence(engine::delay(hopWait), engine::jumpTo(hopTime, point, hopHeight, 1));
}

// `tool` is a reference to the caller's pointer because the returned span views that very
// variable, not a copy, so the variable must outlive every use of the span.
MarkPlacing dropOnto(engine::Sprite* const& tool, engine::Node& mark, engine::Vec2 place,
                     std::vector<engine::Action> landed) {
    // The hop goes in front so that the caller's actions start only on landing; the placing's own
    // `.hop` is 0, which leaves the jump to this one.
    landed.insert(landed.begin(), hopOnto(place));
    return {.tool = std::span(&tool, 1),
            .mark = mark,
            .rest = place,
            .hop = 0s,
            .landed = std::move(landed),
            .sound = nullptr,
            .markGoes = MarkGoes::Stays};
}

void progressBarComesOut(engine::Node& frame, engine::ProgressBar& fill, int mode, const DesignUnits& u,
                         const BarPlaces& places) {
    // Another mode returns before anything is touched, so a slide under way goes on.
    if (mode != barSlidesIn && mode != barSlidesOut) return;
    const bool in = mode == barSlidesIn;
    // Emptied only on the way in; on the way out the bar keeps its level while it leaves.
    if (in) fill.setPercentage(0);
    // An earlier slide still running would pull the frame towards its own goal at the same time.
    frame.stopAllActions();
    const engine::Vec2 goal = in ? places.in : places.out;
    const Slide slide{.time = barSlideTime, .to = u.at(goal.x, goal.y)};
    frame.run(in ? barIn(0s, slide) : barOut(0s, slide));
}

// The first hand's waiting place is fixed here, while the tap hand takes its own from the caller.
// Only the tap hand gets a motion now; the other moves once `playHint` gives it a path.
HintHands addHintHands(engine::Layer& layer, const DesignUnits& u, engine::Vec2 tapHandWait) {
    HintHands hands;
    hands.hand = layer.addChild(engine::make<engine::Sprite>("Hand_Indicator.png"), hintHandOrder);
    hands.hand->setPosition(u.at(hintHandWait.x, hintHandWait.y));
    hands.hand->setScale(hintHandScale * u.scale());
    hands.hand->setVisible(false);
    hands.tapHand = layer.addChild(engine::make<engine::Sprite>("Hand_Indicator.png"), hintHandOrder);
    hands.tapHand->setPosition(u.at(tapHandWait.x, tapHandWait.y));
    hands.tapHand->setScale(u.scale());
    hands.tapHand->setVisible(false);
    hands.tapHand->run(pulse(0.95f, 1));
    return hands;
}

void playHint(engine::Sprite& hand, std::vector<engine::Vec2> path, float turn, engine::Seconds back,
              const DesignUnits& u, std::optional<engine::Vec2> backTo) {
    // `path` is this function's own copy, so it can be converted in place while the caller's
    // points stay in design units.
    for (engine::Vec2& p : path) p = u.at(p.x, p.y);
    if (backTo) backTo = u.at(backTo->x, backTo->y);
    // No rest at the end: the hand hides as soon as it arrives.
    HintHand(&hand).drag(path, {.leg = hintLeg, .rest = 0s, .back = back, .turn = turn, .backTo = backTo});
}

void stopHint(engine::Sprite& hand) { HintHand(&hand).stop(); }

// `To` reads `amount` as a design place and converts it; otherwise `amount` is a shift used as
// given, so (0, 100) moves by 100 of the parent's units whatever the design scale.
engine::Action stageMove(StageMove move, const DesignUnits& u) {
    const engine::Action plain = move.kind == StageMove::Kind::To
                                     ? engine::moveTo(stageMoveTime, u.at(move.amount.x, move.amount.y))
                                     : engine::moveBy(stageMoveTime, move.amount);
    return move.ease == engine::Ease::Linear ? plain : plain.eased(move.ease);
}

}  // namespace game::panel
