// The routines the steps call at fixed moments: the praise voice, the calendar's flip and its
// close, and the chain that drives screws 2 to 4 after the player has driven the first.

#include <algorithm>
#include <array>

#include "engine/director.h"
#include "scenes/common/bursts.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/step_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

// Three random bits pick one of eight voices.
constexpr std::array<const char*, 8> praiseVoices{
    "amezing.mp3",   "wonderful.mp3", "great.mp3",   "wow.mp3",
    "fantastic.mp3", "welldone.mp3",  "awesome.mp3", "perfect.mp3",
};

// The driver's chain from hole 2 on: where it goes next, and how far the screw under it sinks.
struct ScrewTurn {
    int hole;
    float sink;
    Vec2 next;
};
constexpr std::array screwTurns{
    ScrewTurn{2, 9, {482.4f, 656.2f}}, ScrewTurn{3, 13, {481.2f, 628.3f}},
    ScrewTurn{4, 13, {881.2f, 628.3f}},  // away to the right: the last screw is in
};
constexpr engine::Seconds press = 0.6s;
constexpr float pressDepth = 20;

}  // namespace

void Shoulder_surgery::setRandom_Soun() { lastPraise = static_cast<int>(playPraise(praiseVoices)) + 1; }

void Shoulder_surgery::calenderAction(float) {
    calendar.flip([this] { cl_completed(0); });
}

void Shoulder_surgery::cl_completed(float) {
    calendar.backdrop->run(engine::sequence(engine::delay(0.2s), engine::fadeTo(0.7s, 0)));
    setRandom_Soun();
    stepDoneBurst(redPoints[2]->position());
    stepBurst->setDuration(2);
    calendar.layer->run(engine::sequence(
        engine::delay(0.2s),
        engine::together(engine::scaleTo(0.7s, 0), engine::call([] { play("pop_up_open.mp3"); })),
        engine::call([this] { tool_come(0); })));
}

void Shoulder_surgery::ScrewManage(float) {
    const auto* turn = std::find_if(screwTurns.begin(), screwTurns.end(),
                                    [this](const ScrewTurn& t) { return t.hole == holeIndex; });
    if (turn == screwTurns.end()) return;
    const bool last = turn->hole == screwTurns.back().hole;
    holeIndex = turn->hole + 1;
    auto& audio = engine::Director::get().audio();
    audio.play("K619_screw_rotate.mp3", true);
    engine::Sprite& screw = *screws[turn->hole - 1];
    screw.run(engine::animate({"scru_2.png", "scru_3.png"}, 0.3s));
    screw.run(engine::moveBy(0.2s, {0, -turn->sink}));
    // Driver 1 travels from screw to screw; the others never move.
    engine::Sprite& driver = *driverAtHole[0];
    const engine::Action then =
        last ? engine::call([this] { toolCompleted(0); }) : engine::call([this] { ScrewManage(0); });
    driver.run(engine::sequence(engine::moveBy(press, {0, -pressDepth}), stopSounds(),
                                engine::moveTo(press, at(*this, turn->next)), then));
}

}  // namespace game
