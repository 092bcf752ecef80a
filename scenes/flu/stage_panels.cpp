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
using Entry = panel::StageEntry<FlueCareVIew>;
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
    Entry{1, &S::toolPanel, rise(), sound, 1},
    Entry{1, &S::maskThumb, rise()},
    Entry{2, &S::toolPanel, rise(), sound, 2},
    Entry{2, &S::thermometerThumb, rise()},
    Entry{2, &S::thermometerInUse, rise()},
    Entry{3, &S::toolPanel, rise(), sound, 8},
    Entry{3, &S::dropper, rise()},
    // The laser stage shows no hint.
    Entry{4, &S::laser, to({712.8f, 70.3f}), sound, 0, &S::showLaserMarkRings},
    Entry{5, &S::mouthCleaningTool, to({657.6f, 147.8f}), sound, 11, &S::showMouthMassRings},
    Entry{6, &S::noseCleaningThumb, rise()},
    Entry{6, &S::noseCleaningTool, rise()},
    Entry{6, &S::nosePanel, rise(), sound, 12},
    Entry{7, &S::dripNeedle, slideIn, sound, 13, nullptr, &S::placeDripZone},
    Entry{8, &S::scissorCottonThumb, rise(), silent, 14},
    Entry{8, &S::scissorCottonTool, rise(), sound},
    Entry{9, &S::syringe, rise(), silent, 14},
    Entry{10, &S::microscopePanel, rise(), sound, 0, nullptr, &S::growMicroscope},
    Entry{10, &S::microscopeStrip, rise()},
    Entry{10, &S::bloodTestSyringe, slideIn, sound, 15, nullptr, nullptr, 0.7s},
    Entry{11, &S::eyeDropBottle, to({392.4f, 144.2f})},
    Entry{11, &S::eyePanel, rise(), sound, 16, &S::showEyeRings},
    Entry{12, &S::eyeCleanStick, rise(), silent, 0, nullptr, &S::stopEyeStageMoves},
    Entry{12, &S::eyePanel, to({378.0f, 111.7f}), sound, 17, &S::showEyeDustRings},
};

// Every stage's departure. Stage 1 takes only the panel: the mask stays with its own stage.
constexpr std::array departures{
    Entry{1, &S::toolPanel, sink(), sound},
    Entry{2, &S::toolPanel, sink(), sound},
    Entry{2, &S::thermometerThumb, sink()},
    Entry{2, &S::thermometerInUse, sink()},
    Entry{3, &S::toolPanel, sink(), sound},
    Entry{3, &S::dropper, sink()},
    Entry{4, &S::laser, to({712.8f, 70.3f - 1000}), sound},
    Entry{5, &S::mouthCleaningTool, to({712.8f, 70.3f - 700}), sound},
    // The nose cleaning leaves without a sound.
    Entry{6, &S::noseCleaningThumb, sink()},
    Entry{6, &S::noseCleaningTool, sink()},
    Entry{6, &S::nosePanel, sink()},
    Entry{7, &S::dripNeedle, slideOut, sound},
    Entry{8, &S::scissorCottonThumb, sink(), sound},
    Entry{8, &S::scissorCottonTool, sink()},
    Entry{9, &S::syringe, sink()},
    Entry{10, &S::bloodTestSyringe, slideOut, sound, 0, nullptr, nullptr, 0.7s},
    Entry{11, &S::eyeDropBottle, sink(), silent, 0, &S::eyeDropBottleAvailable},
    Entry{11, &S::eyePanel, sink(), sound},
    Entry{12, &S::eyeCleanStick, sink()},
    Entry{12, &S::eyePanel, sink(), sound},
};

// The drag hints: hints 1 to 7 point sideways, the rest straight up.
constexpr float sideways = -90;
constexpr float upright = 0;
constexpr std::array hints{
    panel::HintCase{1, {385.2f, 101.0f}, {349.2f, 688.7f}, sideways},
    panel::HintCase{2, {385.2f, 101.0f}, {441.6f, 832.9f}, sideways},
    panel::HintCase{3, {639.6f, 460.6f}, {372.0f, 182.1f}, sideways},
    panel::HintCase{4, {525.6f, 683.3f}, {366.0f, 181.2f}, sideways},
    panel::HintCase{5, {112.8f, 494.9f}, {361.2f, 175.8f}, sideways},
    panel::HintCase{6, {261.6f, 489.5f}, {368.4f, 170.4f}, sideways},
    panel::HintCase{7, {651.6f, 138.8f}, {346.8f, 166.8f}, sideways, 0.3s, engine::Vec2{494.4f, 273.1f}},
    panel::HintCase{8, {391.2f, 108.2f}, {358.8f, 727.4f}, upright, 0.2s},
    panel::HintCase{9, {399.6f, 884.3f}, {367.2f, 94.6f}, upright, 0.2s},
    panel::HintCase{11, {601.2f, 103.7f}, {246.0f, 372.3f}, upright},
    panel::HintCase{12, {378.0f, 95.5f}, {352.8f, 530.0f}, upright},
    panel::HintCase{13, {580.8f, 220.8f}, {390.0f, 627.4f}, upright},
    panel::HintCase{14, {380.4f, 135.2f}, {374.4f, 600.3f}, upright},
    panel::HintCase{15, {640.8f, 629.2f}, {344.4f, 228.1f}, upright},
    panel::HintCase{16, {384.0f, 144.2f}, {180.0f, 452.5f}, upright},
    panel::HintCase{17, {406.8f, 101.9f}, {254.4f, 393.0f}, upright},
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

void FlueCareVIew::toolsComes(int n) { panel::runStage<FlueCareVIew>(*this, arrivals, n, units); }

void FlueCareVIew::toolsGoes(int n) { panel::runStage<FlueCareVIew>(*this, departures, n, units); }

void FlueCareVIew::handAction(int n) { panel::handAction(*hintHand, hints, n, units); }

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
