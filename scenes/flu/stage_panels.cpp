// The stages' panels and hints: which tools each stage brings on screen and sends away, what
// their arrival callbacks show, and the twelve drag hints. Rises and slides are relative to where
// a node is when the call comes, so a stage called twice would move its tools twice as far.

#include <array>

#include "scenes/common/panel_stage.h"
#include "scenes/flu/care_build_kit.h"
#include "scenes/flu/flue_care_view.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Entry = panel::StageEntry<FlueCareVIew, flu::Stage, flu::Hint>;
using flu::Hint;
using flu::Stage;
using panel::rise;
using panel::sink;
using panel::slideIn;
using panel::slideOut;
using panel::to;
using S = FlueCareVIew;

constexpr bool sound = true;
constexpr bool silent = false;

// Every stage's arrival, node by node: its move, and what the end of the move does.
constexpr std::array arrivals{
    Entry{Stage::Mask, &S::toolPanel, rise(), sound, Hint::MaskToFace},
    Entry{Stage::Mask, &S::maskThumb, rise()},
    Entry{Stage::Thermometer, &S::toolPanel, rise(), sound, Hint::ThermometerToForehead},
    Entry{Stage::Thermometer, &S::thermometerThumb, rise()},
    Entry{Stage::Thermometer, &S::thermometerInUse, rise()},
    Entry{Stage::NoseDrops, &S::toolPanel, rise(), sound, Hint::DropperToNose},
    Entry{Stage::NoseDrops, &S::dropper, rise()},
    // The laser stage shows no hint.
    Entry{Stage::Laser, &S::laser, to({712.8f, 70.3f}), sound, Hint::None, &S::showLaserMarkRings},
    Entry{Stage::MouthCleaning, &S::mouthCleaningTool, to({657.6f, 147.8f}), sound, Hint::MouthCleaning,
          &S::showMouthMassRings},
    Entry{Stage::NoseCleaning, &S::noseCleaningThumb, rise()},
    Entry{Stage::NoseCleaning, &S::noseCleaningTool, rise()},
    Entry{Stage::NoseCleaning, &S::nosePanel, rise(), sound, Hint::NoseCleaning},
    Entry{Stage::Drip, &S::dripNeedle, slideIn, sound, Hint::NeedleToBottle, nullptr, &S::placeDripZone},
    Entry{Stage::HandCleaning, &S::scissorCottonThumb, rise(), silent, Hint::PanelToHand},
    Entry{Stage::HandCleaning, &S::scissorCottonTool, rise(), sound},
    Entry{Stage::BloodSample, &S::syringe, rise(), silent, Hint::PanelToHand},
    Entry{Stage::BloodTest, &S::microscopePanel, rise(), sound, Hint::None, nullptr, &S::growMicroscope},
    Entry{Stage::BloodTest, &S::microscopeStrip, rise()},
    Entry{Stage::BloodTest, &S::bloodTestSyringe, slideIn, sound, Hint::SyringeToSlide, nullptr, nullptr,
          0.7s},
    Entry{Stage::EyeDrops, &S::eyeDropBottle, to({392.4f, 144.2f})},
    Entry{Stage::EyeDrops, &S::eyePanel, rise(), sound, Hint::BottleToEyes, &S::showEyeRings},
    Entry{Stage::EyeCleaning, &S::eyeCleanStick, rise(), silent, Hint::None, nullptr, &S::stopEyeStageMoves},
    Entry{Stage::EyeCleaning, &S::eyePanel, to({378.0f, 111.7f}), sound, Hint::EyeCleaning,
          &S::showEyeDustRings},
};

// Every stage's departure. The mask's takes only the panel: the mask stays with its own stage.
constexpr std::array departures{
    Entry{Stage::Mask, &S::toolPanel, sink(), sound},
    Entry{Stage::Thermometer, &S::toolPanel, sink(), sound},
    Entry{Stage::Thermometer, &S::thermometerThumb, sink()},
    Entry{Stage::Thermometer, &S::thermometerInUse, sink()},
    Entry{Stage::NoseDrops, &S::toolPanel, sink(), sound},
    Entry{Stage::NoseDrops, &S::dropper, sink()},
    Entry{Stage::Laser, &S::laser, to({712.8f, 70.3f - 1000}), sound},
    Entry{Stage::MouthCleaning, &S::mouthCleaningTool, to({712.8f, 70.3f - 700}), sound},
    // The nose cleaning leaves without a sound.
    Entry{Stage::NoseCleaning, &S::noseCleaningThumb, sink()},
    Entry{Stage::NoseCleaning, &S::noseCleaningTool, sink()},
    Entry{Stage::NoseCleaning, &S::nosePanel, sink()},
    Entry{Stage::Drip, &S::dripNeedle, slideOut, sound},
    Entry{Stage::HandCleaning, &S::scissorCottonThumb, sink(), sound},
    Entry{Stage::HandCleaning, &S::scissorCottonTool, sink()},
    Entry{Stage::BloodSample, &S::syringe, sink()},
    Entry{Stage::BloodTest, &S::bloodTestSyringe, slideOut, sound, Hint::None, nullptr, nullptr, 0.7s},
    Entry{Stage::EyeDrops, &S::eyeDropBottle, sink(), silent, Hint::None, &S::eyeDropBottleAvailable},
    Entry{Stage::EyeDrops, &S::eyePanel, sink(), sound},
    Entry{Stage::EyeCleaning, &S::eyeCleanStick, sink()},
    Entry{Stage::EyeCleaning, &S::eyePanel, sink(), sound},
};

// The drag hints: up to the mixing dropper's they point sideways, the rest straight up.
constexpr float sideways = -90;
constexpr float upright = 0;
using HintCase = panel::HintCaseOf<Hint>;
constexpr std::array hints{
    HintCase{Hint::MaskToFace, {385.2f, 101.0f}, {349.2f, 688.7f}, sideways},
    HintCase{Hint::ThermometerToForehead, {385.2f, 101.0f}, {441.6f, 832.9f}, sideways},
    HintCase{Hint::Bottle10ToBowl, {639.6f, 460.6f}, {372.0f, 182.1f}, sideways},
    HintCase{Hint::Bottle4ToBowl, {525.6f, 683.3f}, {366.0f, 181.2f}, sideways},
    HintCase{Hint::Bottle6ToBowl, {112.8f, 494.9f}, {361.2f, 175.8f}, sideways},
    HintCase{Hint::Bottle7ToBowl, {261.6f, 489.5f}, {368.4f, 170.4f}, sideways},
    HintCase{Hint::DropperToBowl,
             {651.6f, 138.8f},
             {346.8f, 166.8f},
             sideways,
             0.3s,
             engine::Vec2{494.4f, 273.1f}},
    HintCase{Hint::DropperToNose, {391.2f, 108.2f}, {358.8f, 727.4f}, upright, 0.2s},
    HintCase{Hint::GermKillerToMouth, {399.6f, 884.3f}, {367.2f, 94.6f}, upright, 0.2s},
    HintCase{Hint::MouthCleaning, {601.2f, 103.7f}, {246.0f, 372.3f}, upright},
    HintCase{Hint::NoseCleaning, {378.0f, 95.5f}, {352.8f, 530.0f}, upright},
    HintCase{Hint::NeedleToBottle, {580.8f, 220.8f}, {390.0f, 627.4f}, upright},
    HintCase{Hint::PanelToHand, {380.4f, 135.2f}, {374.4f, 600.3f}, upright},
    HintCase{Hint::SyringeToSlide, {640.8f, 629.2f}, {344.4f, 228.1f}, upright},
    HintCase{Hint::BottleToEyes, {384.0f, 144.2f}, {180.0f, 452.5f}, upright},
    HintCase{Hint::EyeCleaning, {406.8f, 101.9f}, {254.4f, 393.0f}, upright},
};

constexpr engine::Vec2 dripDropZone{390.0f, 627.4f};

// The rings of a rubbing stage come onto their items as the tool arrives.
template <std::size_t N>
void showRings(const FlueCareVIew& s, const std::array<engine::Sprite*, N>& rings,
               const std::array<engine::Vec2, N>& spots) {
    for (std::size_t k = 0; k < N; ++k) {
        rings[k]->setPosition(at(s, spots[k]));
        rings[k]->setVisible(true);
    }
}

}  // namespace

void FlueCareVIew::toolsComes(Stage n) { panel::runStage<FlueCareVIew>(*this, arrivals, n, units); }

void FlueCareVIew::toolsGoes(Stage n) { panel::runStage<FlueCareVIew>(*this, departures, n, units); }

void FlueCareVIew::handAction(Hint n) { panel::handAction(*hintHand, hints, n, units); }

void FlueCareVIew::showLaserMarkRings() { showRings(*this, laserMarkRings, flu::laserRingPlaces); }
void FlueCareVIew::showMouthMassRings() { showRings(*this, mouthMassRings, flu::mouthMassPlaces); }
void FlueCareVIew::showEyeRings() {
    for (engine::Sprite* ring : eyeRings) ring->setVisible(true);
}
void FlueCareVIew::showEyeDustRings() {
    for (engine::Sprite* ring : eyeDustRings) ring->setVisible(true);
}
void FlueCareVIew::placeDripZone() { dropZone->setPosition(at(*this, dripDropZone)); }
void FlueCareVIew::growMicroscope() {
    microscopePanel->setScale(units.scale());
    microscopeStrip->setScale(units.scale());
}
void FlueCareVIew::stopEyeStageMoves() {
    eyeCleanStick->stopAllActions();
    eyePanel->stopAllActions();
}
void FlueCareVIew::eyeDropBottleAvailable() { eyeDropBottle->setOpacity(flu::Available); }

// --- praise and bursts -------------------------------------------------------------------------

void FlueCareVIew::randomSound() { panel::randomSound(); }

engine::ParticleSystem* FlueCareVIew::burst(const char* file, engine::Vec2 where, float seconds, int z) {
    return panel::burst(*this, file, where, seconds, units, z);
}

void FlueCareVIew::ParticleCallTools(int kind) { toolBursts.call(*this, kind); }

void FlueCareVIew::stepDone(engine::Vec2 where) { toolBursts.stepDone(*this, where, true, units); }

void FlueCareVIew::sparkle(engine::Vec2 where, bool praise) {
    sparkleBurst = panel::sparkleBurst(*this, where, praise, units);
}

void FlueCareVIew::progressBarComesOut(int mode) {
    panel::progressBarComesOut(*progressFrame, *progressFill, mode, units);
}

}  // namespace game
