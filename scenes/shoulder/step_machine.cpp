// The step machine: the level's table, the stretches joined in playing order, the shoulder's
// ways with a tool's rows, and the touch's way through the table: the step kit runs its rows, one
// pick-up or tap a touch, one drag walk a move, one release a lift and one end a step.

#include <array>
#include <utility>

#include "engine/director.h"
#include "scenes/common/bursts.h"
#include "scenes/common/tool_moves.h"
#include "scenes/shoulder/panel_moves.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/stretches.h"

namespace game {

using namespace std::chrono_literals;

shoulder::Rows shoulder::table(Shoulder_surgery& s) {
    return steps::join<Shoulder_surgery>({examination(s), gelAndClock(s), incision(s), bonePopup(s),
                                          platesAndScrews(s), closing(s), cottonStitchCream(s),
                                          plasterAndStickers(s), scissorsAndFinale(s)});
}

namespace shoulder {

// The shoulder's ways with a tool: its pick-up shows the tool, stops what still moves and may take
// the tool from a second node, from anywhere, or straight to the finger; a released tool flies
// home and only then does its step wait again, with its hint; every sound ends at the release,
// and the tools' way-back sound follows.
void tool(Rows& r, ShoulderStep waiting, const Use& use) {
    steps::tool(r, waiting,
                {.thumb = use.thumb,
                 .shown = {use.tool},
                 .frames = {use.tool},
                 .home = use.thumb,
                 .letGo = use.back,
                 .orTouched = use.orTouched,
                 .anywhere = use.anywhere,
                 .toFinger = use.toFinger,
                 .stopped = {use.thumb, use.tool},
                 .stoppedAtRelease = {use.thumb, use.tool},
                 .hideAtOnce = use.hideAtOnce,
                 .dueWhile = use.dueWhile,
                 .then = use.then,
                 .loopEnd = steps::LoopEnd::AllSounds,
                 .restore = steps::Restore::OnLanding,
                 .hintBack = steps::HintBack::OnLanding});
}

void own(Rows& r, ShoulderStep waiting, const Use& use, Frames extra) {
    extra.push_back(use.tool);
    steps::own(r, waiting,
               {.thumb = use.tool,
                .shown = {use.tool},
                .letGo = use.back,
                .orTouched = use.orTouched,
                .anywhere = use.anywhere,
                .toFinger = use.toFinger,
                .stopped = {use.tool},
                .stoppedAtRelease = std::move(extra),
                .hideAtOnce = use.hideAtOnce,
                .dueWhile = use.dueWhile,
                .then = use.then,
                .loopEnd = steps::LoopEnd::AllSounds,
                .restore = steps::Restore::OnLanding,
                .hintBack = steps::HintBack::OnLanding},
               false);
}

}  // namespace shoulder

void Shoulder_surgery::beginStep(engine::Vec2 p) { kit.pickUp(table, p); }

void Shoulder_surgery::dragStep(engine::Vec2 p) { kit.drag(table, p); }

void Shoulder_surgery::releaseTool(engine::Vec2 p) {
    // A held sticker, or else the tool of the in-hand code: at most one of them is in the hand.
    if (dropSticker(p)) return;
    kit.release(table);
}

void Shoulder_surgery::toolCompleted(float) { kit.end(table); }

void Shoulder_surgery::hintAgain() { HandIndicator(0); }

void Shoulder_surgery::stepDoneBurst(engine::Vec2 at, const char* file) {
    stepBurst = addBurst(*this, file, at);
}

void Shoulder_surgery::setRandom_Soun() {
    // Three random bits pick one of eight voices.
    static constexpr std::array<const char*, 8> voices{
        "amezing.mp3",   "wonderful.mp3", "great.mp3",   "wow.mp3",
        "fantastic.mp3", "welldone.mp3",  "awesome.mp3", "perfect.mp3",
    };
    playPraise(voices);
}

void Shoulder_surgery::stepDoneChime(engine::Vec2 at) {
    stepBurst = game::stepDoneBurst(*this, at,
                                    {.file = shoulder::runningStars,
                                     .sound = "magic_wand.mp3",
                                     .praise = [this] { setRandom_Soun(); },
                                     .praiseAfter = 0s});
}

void Shoulder_surgery::thumbReturns(engine::Node& thumb, engine::Seconds wait) {
    thumb.run(
        engine::sequence(engine::delay(wait), engine::show(), engine::call([this] { toolCompleted(0); })));
}

void Shoulder_surgery::thumbLeaves(engine::Node& thumb, float by) {
    thumb.run(engine::sequence(shoulder::sinkAway(by), engine::call([this] { tool_come(0); })));
}

void Shoulder_surgery::departureSound() {
    after(*this, 0.5s, [] { play("Pachhu_gayu.mp3"); });
}

}  // namespace game
