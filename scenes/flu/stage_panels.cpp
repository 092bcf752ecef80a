// The stages' panels and hints: which tools each stage brings on screen and sends away, what
// their arrival callbacks show, and the twelve drag hints. Rises and slides are relative to where
// a node is when the call comes, so a stage called twice would move its tools twice as far.

#include <optional>
#include <vector>

#include "engine/director.h"
#include "scenes/flu/care_build_kit.h"
#include "scenes/flu/flue_care_view.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Sprite = engine::Sprite* FlueCareVIew::*;
using Then = void (*)(FlueCareVIew&);

enum class Move { Rise, Sink, InFromRight, OutToRight, To };

// One node's trip of a stage's arrival or departure, and what its callback does.
struct Trip {
    Sprite node;
    Move move;
    Then then = nullptr;
    flu::Place to{};  // for Move::To
    float wait = 0;   // before the move
};

struct StageCase {
    int stage;
    std::vector<Trip> trips;
    Then first = nullptr;  // runs before any move starts
};

void toolSound(FlueCareVIew&) { FlueCareVIew::play("tools_comes.mp3"); }
template <int Hint>
void soundThenHint(FlueCareVIew& s) {
    toolSound(s);
    s.handAction(Hint);
}
template <int Hint>
void hintOnly(FlueCareVIew& s) {
    s.handAction(Hint);
}

// The rings of a rubbing stage come onto their items as the tool arrives.
template <std::size_t N>
void showRings(FlueCareVIew& s, const std::array<engine::Sprite*, N>& rings,
               const std::array<engine::Vec2, N>& spots) {
    for (std::size_t k = 0; k < N; ++k) {
        rings[k]->setPosition(s.at(spots[k]));
        rings[k]->setVisible(true);
    }
}

// Laser-mark ring 4 sits 30 right of its mark.
constexpr std::array<engine::Vec2, 4> laserRingSpots{
    {{85.2f, 800.0f}, {88.8f, 596.7f}, {100.8f, 285.7f}, {374.4f, 775.2f}}};
constexpr std::array<engine::Vec2, 6> massRingSpots{{{469.2f, 594.0f},
                                                     {530.4f, 907.7f},
                                                     {211.2f, 800.5f},
                                                     {238.8f, 514.7f},
                                                     {255.6f, 295.7f},
                                                     {504.0f, 294.8f}}};
constexpr engine::Vec2 dripDropZone{390.0f, 627.4f};

const std::vector<StageCase>& arrivals() {
    static const std::vector<StageCase> cases{
        {1,
         {{&FlueCareVIew::toolPanel, Move::Rise, soundThenHint<1>}, {&FlueCareVIew::maskThumb, Move::Rise}}},
        {2,
         {{&FlueCareVIew::toolPanel, Move::Rise, soundThenHint<2>},
          {&FlueCareVIew::thermometerThumb, Move::Rise},
          {&FlueCareVIew::thermometerInUse, Move::Rise}}},
        {3, {{&FlueCareVIew::toolPanel, Move::Rise, soundThenHint<8>}, {&FlueCareVIew::dropper, Move::Rise}}},
        {4,
         {{&FlueCareVIew::laser,
           Move::To,
           [](FlueCareVIew& s) {
               toolSound(s);
               showRings(s, s.laserMarkRings, laserRingSpots);
           },
           {{712.8f, 70.3f}}}}},
        {5,
         {{&FlueCareVIew::mouthCleaningTool,
           Move::To,
           [](FlueCareVIew& s) {
               toolSound(s);
               s.handAction(11);
               showRings(s, s.mouthMassRings, massRingSpots);
           },
           {{657.6f, 147.8f}}}}},
        {6,
         {{&FlueCareVIew::noseCleaningThumb, Move::Rise},
          {&FlueCareVIew::noseCleaningTool, Move::Rise},
          {&FlueCareVIew::nosePanel, Move::Rise, soundThenHint<12>}}},
        {7,
         {{&FlueCareVIew::dripNeedle, Move::InFromRight,
           [](FlueCareVIew& s) {
               s.handAction(13);
               toolSound(s);
           }}},
         [](FlueCareVIew& s) { s.dropZone->setPosition(s.at(dripDropZone)); }},
        {8,
         {{&FlueCareVIew::scissorCottonThumb, Move::Rise, hintOnly<14>},
          {&FlueCareVIew::scissorCottonTool, Move::Rise, toolSound}}},
        {9, {{&FlueCareVIew::syringe, Move::Rise, hintOnly<14>}}},
        {10,
         {{&FlueCareVIew::microscopePanel, Move::Rise, toolSound},
          {&FlueCareVIew::microscopeStrip, Move::Rise},
          {&FlueCareVIew::bloodTestSyringe, Move::InFromRight, soundThenHint<15>, {}, 0.7f}},
         [](FlueCareVIew& s) {
             flu::applyScale(*s.microscopePanel, flu::ds(), s.units);
             flu::applyScale(*s.microscopeStrip, flu::ds(), s.units);
         }},
        {11,
         {{&FlueCareVIew::eyeDropBottle, Move::To, nullptr, {{392.4f, 144.2f}}},
          {&FlueCareVIew::eyePanel, Move::Rise,
           [](FlueCareVIew& s) {
               toolSound(s);
               for (engine::Sprite* ring : s.eyeRings) ring->setVisible(true);
               s.handAction(16);
           }}}},
        {12,
         {{&FlueCareVIew::eyeCleanStick, Move::Rise},
          {&FlueCareVIew::eyePanel,
           Move::To,
           [](FlueCareVIew& s) {
               toolSound(s);
               for (engine::Sprite* ring : s.eyeDustRings) ring->setVisible(true);
               s.handAction(17);
           },
           {{378.0f, 111.7f}}}},
         [](FlueCareVIew& s) {
             s.eyeCleanStick->stopAllActions();
             s.eyePanel->stopAllActions();
         }},
    };
    return cases;
}

const std::vector<StageCase>& departures() {
    static const std::vector<StageCase> cases{
        {1, {{&FlueCareVIew::toolPanel, Move::Sink, toolSound}}},
        {2,
         {{&FlueCareVIew::toolPanel, Move::Sink, toolSound},
          {&FlueCareVIew::thermometerThumb, Move::Sink},
          {&FlueCareVIew::thermometerInUse, Move::Sink}}},
        {3, {{&FlueCareVIew::toolPanel, Move::Sink, toolSound}, {&FlueCareVIew::dropper, Move::Sink}}},
        {4, {{&FlueCareVIew::laser, Move::To, toolSound, {{712.8f, 70.3f}, flu::below1000}}}},
        {5, {{&FlueCareVIew::mouthCleaningTool, Move::To, toolSound, {{712.8f, 70.3f}, {0, -700}}}}},
        // The nose cleaning leaves without a sound.
        {6,
         {{&FlueCareVIew::noseCleaningThumb, Move::Sink},
          {&FlueCareVIew::noseCleaningTool, Move::Sink},
          {&FlueCareVIew::nosePanel, Move::Sink}}},
        {7, {{&FlueCareVIew::dripNeedle, Move::OutToRight, toolSound}}},
        {8,
         {{&FlueCareVIew::scissorCottonThumb, Move::Sink, toolSound},
          {&FlueCareVIew::scissorCottonTool, Move::Sink}}},
        {9, {{&FlueCareVIew::syringe, Move::Sink}}},
        {10, {{&FlueCareVIew::bloodTestSyringe, Move::OutToRight, toolSound, {}, 0.7f}}},
        {11,
         {{&FlueCareVIew::eyeDropBottle, Move::Sink,
           [](FlueCareVIew& s) { s.eyeDropBottle->setOpacity(flu::Available); }},
          {&FlueCareVIew::eyePanel, Move::Sink, toolSound}}},
        {12, {{&FlueCareVIew::eyeCleanStick, Move::Sink}, {&FlueCareVIew::eyePanel, Move::Sink, toolSound}}},
    };
    return cases;
}

void runStage(FlueCareVIew& s, const std::vector<StageCase>& cases, int n) {
    for (const StageCase& c : cases) {
        if (c.stage != n) continue;
        if (c.first) c.first(s);
        for (const Trip& trip : c.trips) {
            engine::Sprite& node = *(s.*trip.node);
            const engine::Vec2 from = node.position();
            engine::Vec2 to = from;
            switch (trip.move) {
                case Move::Rise:
                    to.y += 1000;
                    break;
                case Move::Sink:
                    to.y -= 1000;
                    break;
                case Move::InFromRight:
                    to.x -= 1000;
                    break;
                case Move::OutToRight:
                    to.x += 1000;
                    break;
                case Move::To:
                    to = s.at(trip.to.design) + trip.to.off;
                    break;
            }
            const Then then = trip.then;
            std::vector<engine::Action> steps;
            if (trip.wait > 0) steps.push_back(engine::delay(engine::Seconds{trip.wait}));
            steps.push_back(engine::moveTo(0.5s, to));
            steps.push_back(engine::call([&s, then] {
                if (then) then(s);
            }));
            node.run(engine::sequence(std::move(steps)));
        }
        return;
    }
}

// --- the drag hints ----------------------------------------------------------------------------

struct DragHint {
    int n;
    engine::Vec2 start;
    engine::Vec2 end;
    std::optional<engine::Vec2> via{};
    float back = 0.3f;
};

constexpr float hintTurnPopup = -90;  // hints 1 to 7 point sideways
constexpr float hintTurnRoom = 0;

const std::vector<DragHint>& dragHints() {
    static const std::vector<DragHint> hints{
        {1, {385.2f, 101.0f}, {349.2f, 688.7f}},
        {2, {385.2f, 101.0f}, {441.6f, 832.9f}},
        {3, {639.6f, 460.6f}, {372.0f, 182.1f}},
        {4, {525.6f, 683.3f}, {366.0f, 181.2f}},
        {5, {112.8f, 494.9f}, {361.2f, 175.8f}},
        {6, {261.6f, 489.5f}, {368.4f, 170.4f}},
        {7, {651.6f, 138.8f}, {346.8f, 166.8f}, engine::Vec2{494.4f, 273.1f}},
        {8, {391.2f, 108.2f}, {358.8f, 727.4f}, std::nullopt, 0.2f},
        {9, {399.6f, 884.3f}, {367.2f, 94.6f}, std::nullopt, 0.2f},
        {11, {601.2f, 103.7f}, {246.0f, 372.3f}},
        {12, {378.0f, 95.5f}, {352.8f, 530.0f}},
        {13, {580.8f, 220.8f}, {390.0f, 627.4f}},
        {14, {380.4f, 135.2f}, {374.4f, 600.3f}},
        {15, {640.8f, 629.2f}, {344.4f, 228.1f}},
        {16, {384.0f, 144.2f}, {180.0f, 452.5f}},
        {17, {406.8f, 101.9f}, {254.4f, 393.0f}},
    };
    return hints;
}

}  // namespace

void FlueCareVIew::toolsComes(int n) { runStage(*this, arrivals(), n); }

void FlueCareVIew::toolsGoes(int n) { runStage(*this, departures(), n); }

void FlueCareVIew::handAction(int n) {
    for (const DragHint& h : dragHints()) {
        if (h.n != n) continue;
        const engine::Vec2 start = at(h.start);
        hintHand->stopAllActions();
        hintHand->setRotation(n <= 7 ? hintTurnPopup : hintTurnRoom);
        hintHand->setPosition(start);
        hintHand->setVisible(true);
        hintHand->stopAllActions();
        std::vector<engine::Action> loop;
        if (h.via) loop.push_back(engine::moveTo(0.7s, at(*h.via)));
        loop.push_back(engine::moveTo(0.7s, at(h.end)));
        loop.push_back(engine::hide());
        loop.push_back(engine::moveTo(engine::Seconds{h.back}, start));
        loop.push_back(engine::show());
        hintHand->run(engine::forever(engine::sequence(std::move(loop))));
        return;
    }
}

// --- praise and bursts -------------------------------------------------------------------------

void FlueCareVIew::randomSound() {
    static constexpr std::array<const char*, 9> voices{"amazing.mp3",   "great.mp3",     "Excellent.mp3",
                                                       "Vary_Good.mp3", "oh_wow.mp3",    "GOOD_JOB.mp3",
                                                       "cool.mp3",      "Well_Done.mp3", "perfect.mp3"};
    play(voices[engine::Director::get().random().next32() % voices.size()]);
}

engine::ParticleSystem* FlueCareVIew::burst(const char* file, engine::Vec2 where, float seconds, int z) {
    auto* system = addChild(engine::make<engine::ParticleSystem>(file), z);
    system->setPosition(at(where));
    system->setScale(units.scale());
    system->setDuration(seconds);
    return system;
}

void FlueCareVIew::ParticleCallTools(int kind) {
    play("Change_Sound.mp3");
    if (kind < 1 || kind > 4) return;
    static constexpr std::array<const char*, 4> files{"toolsParticle_1.plist", "toolsParticle_2.plist",
                                                      "toolsParticle_3.plist", "toolsParticle_4.plist"};
    toolBursts[kind - 1] = burst(files[kind - 1], {331.2f, 554.4f}, 0.5f);
}

void FlueCareVIew::stepDone(engine::Vec2 where) {
    ParticleCallTools(3);
    randomSound();
    toolBursts[2]->setPosition(at(where));
}

void FlueCareVIew::sparkle(engine::Vec2 where, bool praise) {
    sparkleBurst = burst("BAckgrpund_3.plist", where, 0.7f);
    if (praise) randomSound();
    play("Change_Sound.mp3");
}

void FlueCareVIew::progressBarComesOut(int mode) {
    if (mode != 1 && mode != 2) return;
    if (mode == 1) progressFill->setPercentage(0);
    progressFrame->stopAllActions();
    const engine::Vec2 in = at({698.4f, 511.1f});
    progressFrame->run(engine::moveTo(0.5s, mode == 1 ? in : in + engine::Vec2{1000, 0}));
}

}  // namespace game
